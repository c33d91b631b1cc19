/*
 * Keeps an editable string, its caret and a text layout in step. Setters store the new source or
 * box and go through textChanged() or boxChanged(), which mark what is stale; layout() rebuilds it
 * on demand and refreshes plain_ and caret_ on the way. Methods therefore call text() or layout()
 * before they rely on either. The caret is a UTF-8 byte offset into plain_ and moves by whole code
 * points, while caretIndex() and setCaretIndex() convert from and to character counts. The
 * player's edits work on a copy of the text and come back through replaceText().
 */
#include "platform/display/TextField.h"

#include <cairo.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/text/Utf8.h"

namespace platform::display {
namespace {

// Steps back over continuation bytes, so an edit cannot split a UTF-8 sequence. In "aé" (three
// bytes), i = 3 passes the last byte of "é" and gives 1.
std::size_t prevBoundary(std::string_view s, std::size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && text::isContinuation(s[i])) --i;
    return i;
}

std::size_t nextBoundary(std::string_view s, std::size_t i) {
    if (i >= s.size()) return s.size();
    ++i;
    while (i < s.size() && text::isContinuation(s[i])) ++i;
    return i;
}

// Unlike prevBoundary(), leaves an offset that is already on a boundary where it is. Past the end
// becomes s.size(), which is a valid caret position but not a readable byte, hence the bound in
// the loop.
std::size_t clampToBoundary(std::string_view s, std::size_t i) {
    i = std::min(i, s.size());
    while (i > 0 && i < s.size() && text::isContinuation(s[i])) --i;
    return i;
}

std::string joinLines(const std::vector<text::MarkupLine>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += lines[i].plain;
    }
    return out;
}

}  // namespace

TextField::TextField() = default;

TextField::~TextField() = default;

// A cache in two stages: stale text rebuilds the lines and then forces the box step, a stale box
// alone just wraps again. It is const but fills mutable members, so even a getter can change
// plain_ and caret_.
const text::TextLayout& TextField::layout() const {
    if (linesDirty_) {
        auto lines = isHtml_ ? text::htmlToLines(source_, format_) : text::plainToLines(source_, format_);
        plain_ = joinLines(lines);
        // Turns the "end" marker left by setText() and setHtmlText() into plain_.size(). This has
        // to come before the substr() calls below, which throw for a position past the end.
        caret_ = clampToBoundary(plain_, caret_);
        if (!composition_.empty()) {
            // The composition goes into the layout but not into plain_: with "ab", the caret at 1
            // and "x" being composed, the field shows "axb" and text() still gives "ab". All three
            // pieces are escaped so that a typed "<" stays a character.
            lines = text::htmlToLines(text::escapeHtml(plain_.substr(0, caret_)) + "<u>" +
                                          text::escapeHtml(composition_) + "</u>" +
                                          text::escapeHtml(plain_.substr(caret_)),
                                      format_);
        }
        layout_.setLines(std::move(lines), format_);
        linesDirty_ = false;
        boxDirty_ = true;
    }
    if (boxDirty_) {
        layout_.setBox(boxWidth_, boxHeight_, wordWrap_);
        boxDirty_ = false;
    }
    return layout_;
}

std::string TextField::text() const {
    layout();
    return plain_;
}

void TextField::setText(std::string_view value) {
    source_ = std::string(value);
    isHtml_ = false;
    composition_.clear();
    caret_ = std::numeric_limits<std::size_t>::max();  // the end, once the text is known
    textChanged();
}

std::string TextField::htmlText() const {
    return isHtml_ ? source_ : text::escapeHtml(text());
}

void TextField::setHtmlText(std::string_view html) {
    source_ = std::string(html);
    isHtml_ = true;
    composition_.clear();
    caret_ = std::numeric_limits<std::size_t>::max();
    textChanged();
}

// Marks the text stale, not just the box, because the format goes into building the lines. source_
// is kept as set, so HTML is parsed again with the new defaults.
void TextField::setDefaultTextFormat(const TextFormat& format) {
    format_ = format;
    textChanged();
}

void TextField::setWordWrap(bool v) {
    if (wordWrap_ == v) return;
    wordWrap_ = v;
    boxChanged();
}

void TextField::setAutoSize(AutoSize v) {
    if (autoSize_ == v) return;
    autoSize_ = v;
    boxChanged();
}

void TextField::setType(Type t) {
    if (type_ == t) return;
    type_ = t;
    // The type does not affect the layout, but the caret is drawn for an editable field only, so a
    // repaint is enough.
    invalidateContent();
}

// Negative sizes become 0. With autoSize on, fitBox() replaces the height at once, and the width
// too unless word wrap is on.
void TextField::setSize(double width, double height) {
    boxWidth_ = std::max(0.0, width);
    boxHeight_ = std::max(0.0, height);
    boxChanged();
}

void TextField::textChanged() {
    // Must be set before fitBox(), which may call layout() straight away and would measure the old
    // text.
    linesDirty_ = true;
    fitBox();
}

void TextField::boxChanged() {
    boxDirty_ = true;
    fitBox();
}

void TextField::fitBox() {
    if (autoSize_ != AutoSize::None) {
        const text::TextLayout& l = layout();
        double oldWidth = boxWidth_;
        double newWidth = wordWrap_ ? boxWidth_ : l.textWidth() + 2 * text::TextLayout::kGutter;
        double newHeight = l.textHeight() + 2 * text::TextLayout::kGutter;
        if (newWidth != boxWidth_ || newHeight != boxHeight_) {
            boxWidth_ = newWidth;
            boxHeight_ = newHeight;
            // The layout was measured with the old box; the next layout() call hands it the new
            // one.
            boxDirty_ = true;
        }
        // Shrinking from 100 to 60 moves x by 20 for Center and by 40 for Right, which holds the
        // middle or the right edge in place.
        if (autoSize_ == AutoSize::Center && oldWidth != newWidth) setX(x() + (oldWidth - newWidth) / 2);
        if (autoSize_ == AutoSize::Right && oldWidth != newWidth) setX(x() + oldWidth - newWidth);
    }
    invalidateContent();
}

std::optional<std::string> TextField::linkAt(double localX, double localY) const {
    return layout().linkAt(localX, localY);
}

void TextField::setFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    // An unfinished composition is dropped, not committed. The lines must be rebuilt because the
    // underlined text is part of them.
    if (!focused && !composition_.empty()) {
        composition_.clear();
        textChanged();
    }
    invalidateContent();
}

// Reads the restrict string from left to right and lets the last entry that matches c decide. With
// "a-z^m", "m" is first accepted by the range and then refused after the "^". An empty string
// accepts nothing.
bool TextField::allowed(char32_t c) const {
    if (!restrict_) return true;
    std::vector<char32_t> r;
    for (std::string_view cp : text::codePoints(*restrict_)) r.push_back(text::decodeCodePoint(cp));
    // A leading "^" means everything is allowed except what follows: "^0-9" starts from true and
    // turns false for digits.
    bool result = !r.empty() && r[0] == U'^';
    bool include = true;
    for (std::size_t i = 0; i < r.size(); ++i) {
        char32_t lo = r[i];
        if (lo == U'^') {
            include = !include;
            continue;
        }
        if (lo == U'\\' && i + 1 < r.size()) lo = r[++i];
        char32_t hi = lo;
        // A range needs a character after the "-", so a "-" at the very end of the string stands
        // for itself.
        if (i + 2 < r.size() && r[i + 1] == U'-') {
            i += 2;
            hi = r[i];
            if (hi == U'\\' && i + 1 < r.size()) hi = r[++i];
        }
        if (c >= lo && c <= hi) result = include;
    }
    return result;
}

// The field holds plain text from here on, so the first edit of an HTML field gives up its markup.
// The caret is a byte offset into the new value.
void TextField::replaceText(std::string value, std::size_t caret) {
    source_ = std::move(value);
    isHtml_ = false;
    caret_ = caret;
    textChanged();
}

void TextField::playerInsert(std::string_view utf8) {
    if (!isEditable()) return;
    TextEvent input(TextEvent::TEXT_INPUT, std::string(utf8));
    // Sent before the text is read and before any filtering, so changes a listener makes to the
    // field are part of what is edited below.
    dispatchEvent(input);
    // The committed text takes the composition's place.
    std::string plain = text();
    bool hadComposition = !composition_.empty();
    // Cleared before replaceText(), or the rebuilt layout would show the composition beside the
    // committed text.
    composition_.clear();

    // With maxChars_ 5 and four characters present, typing "abc" adds just "a". Text set by code
    // may already exceed the limit; the signed subtraction then goes below 0 and is raised to 0
    // instead of wrapping.
    std::size_t room =
        maxChars_ > 0 ? static_cast<std::size_t>(std::max<long>(
                            0, static_cast<long>(maxChars_) - static_cast<long>(text::codePointCount(plain))))
                      : std::numeric_limits<std::size_t>::max();
    std::string clean = text::sanitizeUtf8(utf8);
    std::string add;
    std::size_t len = 0;
    for (std::size_t i = 0; i < clean.size() && room > 0; i += len) {
        const std::string_view bytes = text::codePointAt(clean, i);
        len = bytes.size();
        char32_t c = text::decodeCodePoint(bytes);
        if (c == U'\r') {
            if (i + 1 < clean.size() && clean[i + 1] == '\n') continue;  // one break for "\r\n"
            c = U'\n';
        }
        if (c == U'\n') {
            // A single-line field drops the break and keeps the rest, so a pasted "a\nb" becomes
            // "ab". Line breaks are not checked against restrict.
            if (!multiline_) continue;
        } else if (c < 0x20 || c == 0x7F || !allowed(c)) {
            continue;
        }
        if (c == U'\n')
            add += '\n';
        else
            add.append(clean, i, len);
        --room;
    }
    if (add.empty()) {
        // Nothing was inserted, so no change event is sent, but the composition is still in the
        // layout and has to go.
        if (hadComposition) textChanged();
        return;
    }
    std::size_t at = std::min(caret_, plain.size());
    replaceText(plain.substr(0, at) + add + plain.substr(at), at + add.size());
    Event change(Event::CHANGE, true);
    dispatchEvent(change);
}

void TextField::setComposition(std::string_view utf8) {
    if (!isEditable()) return;
    std::string clean;
    // Filtering byte by byte is fine here: every byte of a multi-byte UTF-8 character is 0x80 or
    // above, so none is cut apart.
    for (char c : text::sanitizeUtf8(utf8))
        if (static_cast<unsigned char>(c) >= 0x20) clean += c;
    if (clean == composition_) return;
    std::string plain = text();
    composition_ = clean;
    // The text stays the same; this call serves to rebuild the layout with the new composition. No
    // change event is sent.
    replaceText(plain, caret_);
}

bool TextField::playerKey(const KeyboardEvent& key) {
    // While the IME is composing, keys are reported as unused and do not touch the text or the
    // caret.
    if (!isEditable() || !composition_.empty()) return false;
    std::string plain = text();
    std::size_t at = std::min(caret_, plain.size());
    auto edited = [&](std::string value, std::size_t caret) {
        replaceText(std::move(value), caret);
        Event change(Event::CHANGE, true);
        dispatchEvent(change);
    };
    auto moved = [&](std::size_t caret) {
        // The caret is drawn apart from the layout, so moving it needs a repaint but no new lines.
        caret_ = caret;
        invalidateContent();
    };
    switch (key.keyCode) {
        case Keyboard::BACKSPACE:
            if (at > 0) {
                std::size_t prev = prevBoundary(plain, at);
                edited(plain.erase(prev, at - prev), prev);
            }
            return true;
        case Keyboard::DELETE_KEY:
            if (at < plain.size()) edited(plain.erase(at, nextBoundary(plain, at) - at), at);
            return true;
        case Keyboard::LEFT:
            moved(prevBoundary(plain, at));
            return true;
        case Keyboard::RIGHT:
            moved(nextBoundary(plain, at));
            return true;
        case Keyboard::HOME:
            // In "ab\ncd" with the caret at 4, the break at 2 gives 3. Without a break rfind()
            // returns npos, and adding 1 wraps to 0. At 0 the search is skipped, since at - 1
            // would wrap and search from the end.
            moved(at == 0 ? 0 : plain.rfind('\n', at - 1) + 1);
            return true;
        case Keyboard::END:
            moved(std::min(plain.find('\n', at), plain.size()));
            return true;
        case Keyboard::UP:
        case Keyboard::DOWN: {
            if (!multiline_) return false;
            const text::TextLayout& l = layout();
            text::TextRect r = l.caretRect(at);
            // Aims one unit above or below the caret's rectangle at the same x, which lands in the
            // neighbouring line.
            double y = key.keyCode == Keyboard::UP ? r.y - 1 : r.y + r.height + 1;
            // Beyond the first or last line the caret stays put, yet the key counts as used.
            if (y < 0 || y > text::TextLayout::kGutter + l.textHeight()) return true;
            moved(clampToBoundary(plain, l.indexAt(r.x, y)));
            return true;
        }
        case Keyboard::ENTER:
            if (!multiline_) return false;
            // Goes through playerInsert(), so Enter sends the text input event and counts towards
            // maxChars like typed text.
            playerInsert("\n");
            return true;
        default:
            return false;
    }
}

std::size_t TextField::caretIndex() const {
    std::string plain = text();
    return text::codePointCount(plain.substr(0, std::min(caret_, plain.size())));
}

void TextField::setCaretIndex(std::size_t characters) {
    std::string plain = text();
    std::size_t i = 0;
    // A count larger than the text stops at its end.
    for (std::size_t n = 0; n < characters && i < plain.size(); ++n) i = nextBoundary(plain, i);
    caret_ = i;
    invalidateContent();
}

Rect TextField::caretBounds() const {
    // Has to run before caret_ is read, because it brings the caret into range. The composition's
    // length is added since the layout contains it from caret_ on, and the caret stands behind it.
    const text::TextLayout& l = layout();
    text::TextRect r = l.caretRect(caret_ + composition_.size());
    return {r.x, r.y, std::max(1.0, r.width), r.height};
}

void TextField::drawContent(cairo_t* cr, const RenderContext& ctx) const {
    (void)ctx;
    layout().draw(cr);
    if (focused_ && isEditable()) {
        Rect caret = caretBounds();
        cairo_save(cr);
        // Keeps the caret from being painted outside the box when the text is larger; the restore
        // below lifts the clip again.
        cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, ((format_.color >> 16) & 0xFF) / 255.0,
                             ((format_.color >> 8) & 0xFF) / 255.0, (format_.color & 0xFF) / 255.0);
        cairo_rectangle(cr, caret.x, caret.y, 1, caret.height);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

bool TextField::hitTestContent(double localX, double localY) const {
    return localX >= 0 && localY >= 0 && localX < boxWidth_ && localY < boxHeight_;
}

void TextField::handleOwnEvent(Event& event) {
    if (auto* mouse = event.as<MouseEvent>()) {
        if (event.type() == MouseEvent::MOUSE_DOWN && isEditable() && composition_.empty()) {
            // Also brings plain_ up to date for the next line. With no composition in the layout,
            // its byte offsets are offsets into plain_.
            const text::TextLayout& l = layout();
            caret_ = clampToBoundary(plain_, l.indexAt(mouse->localX, mouse->localY));
            invalidateContent();
        } else if (event.type() == MouseEvent::CLICK) {
            if (auto link = linkAt(mouse->localX, mouse->localY)) {
                TextEvent linkEvent(TextEvent::LINK, *link);
                dispatchEvent(linkEvent);
            }
        }
    } else if (auto* key = event.as<KeyboardEvent>()) {
        if (event.type() == KeyboardEvent::KEY_DOWN && focused_) playerKey(*key);
    }
}

}  // namespace platform::display
