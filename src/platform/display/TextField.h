#pragma once
// A text field: plain or simple-HTML text laid out by Pango in a box, dynamic (shown) or input
// (typed into by the player).
//
// Text set by code shows whatever it holds; only the player's typing is limited by maxChars (counted
// in characters, not bytes) and by the restrict whitelist, and only the player's edits send the
// change event. A click on an "event:" link sends a TextEvent::LINK with the text after "event:".
// The layout is built when the text or the format changes and only re-wrapped when the box changes.
//
// The box is set with setSize/setWidth/setHeight (which change the box, not the scale, unlike the
// same calls made through a DisplayObject pointer). Text stands 2 pixels inside the box.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/DisplayObject.h"
#include "platform/text/Html.h"
#include "platform/text/TextLayout.h"

namespace platform::display {

using text::TextAlign;
using text::TextFormat;

// Sent to an object when it gains or loses the keyboard focus.
class FocusEvent : public Event {
  public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    explicit FocusEvent(std::string type) : Event(std::move(type), true) {}
    DisplayObject* relatedObject = nullptr;  // the object the focus came from or goes to
};

class TextField : public DisplayObject {
  public:
    enum class Type { Dynamic, Input };
    // With autoSize the box fits the text after each change: Left keeps the left edge, Center the
    // middle, Right the right edge; with word wrap only the height follows the text.
    enum class AutoSize { None, Left, Center, Right };

    TextField();
    ~TextField() override;

    // The characters shown, lines joined by "\n". Setting shows the text exactly as given.
    std::string text() const;
    void setText(std::string_view text);
    // The game's simple HTML (see platform/text/Html.h). Reading after setText gives it escaped.
    std::string htmlText() const;
    void setHtmlText(std::string_view html);

    // The look of plain text and of HTML outside its tags; a change applies to the shown text too.
    const TextFormat& defaultTextFormat() const { return format_; }
    void setDefaultTextFormat(const TextFormat& format);

    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize v);
    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }
    Type type() const { return type_; }
    void setType(Type t);
    // 0 means no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
    // The characters the player may type: single characters and ranges ("a-zA-Z"), "^" switches to
    // the characters excluded from then on, "\" takes the next character literally. None: any.
    const std::optional<std::string>& restrict() const { return restrict_; }
    void setRestrict(std::optional<std::string> chars) { restrict_ = std::move(chars); }

    // The box, in local coordinates.
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setSize(double width, double height);
    void setWidth(double w) { setSize(w, boxHeight_); }
    void setHeight(double h) { setSize(boxWidth_, h); }

    double textWidth() const { return layout().textWidth(); }
    double textHeight() const { return layout().textHeight(); }
    int numLines() const { return layout().numLines(); }

    // The event text of the link under a local point, if any.
    std::optional<std::string> linkAt(double localX, double localY) const;

    // Whether a click gives this field the keyboard focus.
    bool takesFocus() const { return type_ == Type::Input || selectable_; }
    bool isEditable() const { return type_ == Type::Input; }
    bool focused() const { return focused_; }
    // The stage tells the field when it gains or loses the focus (the caret shows while focused).
    void setFocused(bool focused);

    // The player's editing, sent by the stage while the field has the focus.
    // Typed (or IME-committed) text: filtered by restrict, cut at maxChars.
    void playerInsert(std::string_view utf8);
    // Text the IME is still composing; shown underlined at the caret, not yet part of the text.
    void setComposition(std::string_view utf8);
    // Backspace, delete, arrows, home, end and (multiline) enter; true when the key was used.
    bool playerKey(const KeyboardEvent& key);

    // The caret, in characters from the start of text().
    std::size_t caretIndex() const;
    void setCaretIndex(std::size_t characters);
    // The caret's rectangle in local coordinates (where the IME shows its candidates).
    Rect caretBounds() const;

    bool isInteractive() const override { return true; }
    Rect contentBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }
    void drawContent(cairo_t* cr, const RenderContext& ctx) const override;
    // The whole box takes the pointer, not only the glyphs.
    bool hitTestContent(double localX, double localY) const override;

  protected:
    void handleOwnEvent(Event& event) override;

  private:
    // The layout is made when first needed after a change (a field set up by several calls is laid
    // out once); with autoSize it is made at once, since the box follows the text.
    const text::TextLayout& layout() const;
    void textChanged();
    void boxChanged();
    void fitBox();
    bool allowed(char32_t c) const;
    void replaceText(std::string text, std::size_t caret);

    std::string source_;  // plain text or HTML as set
    bool isHtml_ = false;
    TextFormat format_;
    bool multiline_ = false;
    bool wordWrap_ = false;
    AutoSize autoSize_ = AutoSize::None;
    bool selectable_ = true;
    Type type_ = Type::Dynamic;
    int maxChars_ = 0;
    std::optional<std::string> restrict_;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    bool focused_ = false;
    std::string composition_;
    mutable std::size_t caret_ = 0;  // byte offset into plain_
    mutable std::string plain_;      // the characters of the text, without the composition
    mutable text::TextLayout layout_;
    mutable bool linesDirty_ = true;
    mutable bool boxDirty_ = true;
};

}  // namespace platform::display
