/*
 * Turns a small HTML subset, or plain text, into lines that carry span markup, the bare text, an
 * alignment and the link ranges, and escapes text for such markup. Plain text is escaped first and
 * then takes the HTML path, so both kinds of input share one set of line and style rules. A
 * scanner splits the input into tags, entities, breaks and text; tags change the current style,
 * and text is stored with the style in force at that moment. Input that does not parse as a tag or
 * entity stays as literal text, so no input is refused. A converter holds state for one pass and
 * must not be run twice.
 */
#include "platform/text/Html.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/text/Ascii.h"

namespace platform::text {
namespace {

// The formatting in force for a stretch of text. The link fields never reach the markup; they feed
// the link ranges of the line.
struct Style {
    std::string font;
    double size = 12;
    std::uint32_t color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool link = false;
    std::string event;

    // Decides whether new text joins the previous run, so a field added to Style also splits runs.
    bool operator==(const Style&) const = default;
};

struct Run {
    Style style;
    std::string text;
};

// Decodes the entity that starts at `pos` ("&...;"); gives the text and the length consumed.
std::optional<std::pair<std::string, std::size_t>> readEntity(std::string_view s, std::size_t pos) {
    std::size_t semi = s.find(';', pos + 1);
    // With at most 10 bytes from "&" to ";", a lone "&" in prose does not pair up with a distant
    // semicolon.
    if (semi == std::string_view::npos || semi - pos > 10) return std::nullopt;
    std::string name(s.substr(pos + 1, semi - pos - 1));
    std::size_t len = semi - pos + 1;
    if (name.size() > 1 && name[0] == '#') {
        char32_t cp = 0;
        bool hex = name[1] == 'x' || name[1] == 'X';
        // Digits start after "#" or "#x": "&#65;" and "&#x41;" both give code point 65, the letter
        // A.
        std::size_t i = hex ? 2 : 1;
        if (i >= name.size()) return std::nullopt;
        for (; i < name.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(name[i]);
            int digit = -1;
            if (std::isdigit(c))
                digit = c - '0';
            else if (hex && std::isxdigit(c))
                digit = std::tolower(c) - 'a' + 10;
            if (digit < 0) return std::nullopt;
            cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(digit);
            // Checked after each digit, so the value stays small enough that the next
            // multiplication cannot overflow 32 bits.
            if (cp > 0x10FFFF) return std::nullopt;
        }
        // Zero and the surrogate range are not characters that UTF-8 can carry as text, so such an
        // entity stays literal.
        if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        std::string out;
        appendUtf8(out, cp);
        return std::make_pair(out, len);
    }
    std::string n = lowerAscii(name);
    if (n == "lt") return std::make_pair(std::string("<"), len);
    if (n == "gt") return std::make_pair(std::string(">"), len);
    if (n == "amp") return std::make_pair(std::string("&"), len);
    if (n == "quot") return std::make_pair(std::string("\""), len);
    if (n == "apos") return std::make_pair(std::string("'"), len);
    if (n == "nbsp") return std::make_pair(std::string("\xC2\xA0"), len);
    return std::nullopt;
}

std::string decodeEntities(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            if (auto e = readEntity(s, i)) {
                out += e->first;
                // The loop adds the last step itself. Decoded text is not scanned again:
                // "&amp;lt;" gives "&lt;", not "<".
                i += e->second - 1;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

struct Tag {
    std::string name;  // lower case, without "/"
    bool closing = false;
    bool selfClosing = false;
    std::vector<std::pair<std::string, std::string>> attributes;  // names lower case, values decoded

    // With a repeated attribute the first one wins; an attribute written without a value gives an
    // empty string, not none.
    std::optional<std::string> attribute(const std::string& key) const {
        for (const auto& [k, v] : attributes)
            if (k == key) return v;
        return std::nullopt;
    }
};

// Reads the tag that starts at `pos` ('<'); gives the tag and the position after '>'.
std::optional<std::pair<Tag, std::size_t>> readTag(std::string_view s, std::size_t pos) {
    std::size_t i = pos + 1;
    if (i >= s.size()) return std::nullopt;
    // A comment comes back as a tag named "!--", which the converter ignores like other unknown
    // tags. One that is never closed is no tag, so its "<" becomes text.
    if (s.substr(i, 3) == "!--") {
        std::size_t end = s.find("-->", i + 3);
        if (end == std::string_view::npos) return std::nullopt;
        return std::make_pair(Tag{"!--", false, true, {}}, end + 3);
    }
    Tag tag;
    if (s[i] == '/') {
        tag.closing = true;
        ++i;
    }
    // A letter must follow, which keeps "a < b" and "<3" as plain text.
    if (i >= s.size() || !std::isalpha(static_cast<unsigned char>(s[i]))) return std::nullopt;
    std::size_t start = i;
    while (i < s.size() && std::isalnum(static_cast<unsigned char>(s[i]))) ++i;
    tag.name = lowerAscii(s.substr(start, i - start));
    while (i < s.size()) {
        char c = s[i];
        if (c == '>') return std::make_pair(tag, i + 1);
        if (c == '/') {
            tag.selfClosing = true;
            ++i;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '<') return std::nullopt;  // a stray "<" inside: not a tag after all
        std::size_t nameStart = i;
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])) && s[i] != '=' &&
               s[i] != '>' && s[i] != '/')
            ++i;
        std::string key = lowerAscii(s.substr(nameStart, i - nameStart));
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        std::string value;
        if (i < s.size() && s[i] == '=') {
            ++i;
            while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
            if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
                char quote = s[i++];
                std::size_t close = s.find(quote, i);
                if (close == std::string_view::npos) return std::nullopt;
                value = decodeEntities(s.substr(i, close - i));
                i = close + 1;
            } else {
                // An unquoted value ends only at white space or ">", so a slash inside it, as in
                // href=event:a/b, belongs to the value.
                std::size_t vs = i;
                while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])) && s[i] != '>') ++i;
                value = decodeEntities(s.substr(vs, i - vs));
            }
        }
        tag.attributes.emplace_back(key, value);
    }
    return std::nullopt;
}

// Takes "#RRGGBB", "0xRRGGBB" or bare "RRGGBB". Exactly six hex digits must remain after the
// prefix, so short forms such as "#F80" give none.
std::optional<std::uint32_t> parseColor(std::string_view v) {
    std::string t(v);
    if (!t.empty() && t[0] == '#')
        t = t.substr(1);
    else if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
        t = t.substr(2);
    if (t.size() != 6) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : t) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 16 +
                static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                               ? c - '0'
                                               : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
    }
    return value;
}

std::optional<double> parseNumber(std::string_view v) {
    std::string t(v);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    double d = std::strtod(t.c_str(), &end);
    // The whole string must be a number, so "12px" gives none. Infinity and NaN are refused too,
    // as NaN would pass through the later size clamp unchanged.
    if (end == t.c_str() || *end != '\0' || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<TextAlign> parseAlign(std::string_view v) {
    std::string t = lowerAscii(v);
    if (t == "left") return TextAlign::Left;
    if (t == "center" || t == "centre") return TextAlign::Center;
    if (t == "right") return TextAlign::Right;
    if (t == "justify") return TextAlign::Justify;
    return std::nullopt;
}

// Puts the default font last as the fallback for a missing family or glyph, without naming it
// twice.
std::string familyList(const std::string& font) {
    if (font.empty() || font == kDefaultFont) return kDefaultFont;
    return font + "," + kDefaultFont;
}

std::string runMarkup(const Run& run) {
    char buf[64];
    std::string out = "<span font_family=\"" + escapeHtml(familyList(run.style.font)) + "\"";
    // Pango markup counts font size in 1024ths of a point, so size 12 is written as 12288.
    std::snprintf(buf, sizeof buf, " size=\"%ld\"", std::lround(run.style.size * 1024));
    out += buf;
    // The mask drops bits above the 24 colour bits, which keeps the output at exactly six digits.
    std::snprintf(buf, sizeof buf, " foreground=\"#%06X\"",
                  static_cast<unsigned>(run.style.color & 0xFFFFFF));
    out += buf;
    if (run.style.bold) out += " weight=\"bold\"";
    if (run.style.italic) out += " style=\"italic\"";
    if (run.style.underline) out += " underline=\"single\"";
    // Entities are already decoded here, so an input "&lt;" is a bare "<" by now and would open an
    // element unless escaped again.
    out += ">" + escapeHtml(run.text) + "</span>";
    return out;
}

// Builds the lines one at a time. Text gathers in runs_ and current_ until finishLine() turns them
// into a stored line; style_ and stack_ live on across lines, so formatting carries over a break.
class Converter {
  public:
    explicit Converter(const TextFormat& base) : base_(base) {
        style_.font = base.font;
        style_.size = base.size;
        style_.color = base.color;
        style_.bold = base.bold;
        style_.italic = base.italic;
        style_.underline = base.underline;
        paraAlign_ = base.align;
        current_.align = base.align;
    }

    std::vector<MarkupLine> run(std::string_view html) {
        std::string clean = sanitizeUtf8(html);
        // A view into clean, which must therefore outlive the loop.
        std::string_view s = clean;
        std::size_t i = 0;
        while (i < s.size()) {
            char c = s[i];
            if (c == '<') {
                if (auto tag = readTag(s, i)) {
                    handleTag(tag->first);
                    i = tag->second;
                    continue;
                }
                // Only the "<" itself becomes text; scanning resumes right behind it, so in "1 < 2
                // <b>x</b>" the real tag is still found.
                text("<");
                ++i;
            } else if (c == '&') {
                if (auto e = readEntity(s, i)) {
                    text(e->first);
                    i += e->second;
                    continue;
                }
                text("&");
                ++i;
            } else if (c == '\r' || c == '\n') {
                lineBreak();
                // "\r\n" counts as one break, a lone "\r" or "\n" also as one.
                i += (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ? 2 : 1;
            } else {
                std::size_t start = i;
                while (i < s.size() && s[i] != '<' && s[i] != '&' && s[i] != '\r' && s[i] != '\n') ++i;
                text(s.substr(start, i - start));
            }
        }
        // Runs without any condition, so empty input gives one empty line. A break still pending
        // from a closing </p> adds nothing: "<p>a</p>" is one line.
        finishLine();
        return std::move(lines_);
    }

  private:
    void handleTag(const Tag& tag) {
        const std::string& n = tag.name;
        if (n == "br") {
            lineBreak();
            return;
        }
        if (n == "p") {
            if (tag.closing) {
                // The break is only noted here and carried out when text, a break or another <p>
                // follows, so a final </p> leaves no empty line behind.
                pendingBreak_ = true;
                paraAlign_ = base_.align;
                return;
            }
            // A <p> at the start of a line that has no text yet reuses that line: "a<br><p>b"
            // gives two lines, not three. The old line must be finished before the alignment
            // changes below.
            if (hasContent_ || pendingBreak_) {
                finishLine();
                pendingBreak_ = false;
            }
            paraAlign_ = base_.align;
            if (auto a = tag.attribute("align"))
                if (auto parsed = parseAlign(*a)) paraAlign_ = *parsed;
            current_.align = paraAlign_;
            return;
        }
        if (n != "font" && n != "b" && n != "i" && n != "u" && n != "a") return;  // unknown: text kept
        if (tag.closing) {
            // Searches from the innermost open tag outwards and drops everything opened since the
            // match. In "<b><i>x</b>y</i>" the </b> also ends the italics, so y is plain and the
            // late </i> finds no match and does nothing.
            for (std::size_t k = stack_.size(); k-- > 0;) {
                if (stack_[k].first == n) {
                    style_ = stack_[k].second;
                    stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(k), stack_.end());
                    break;
                }
            }
            return;
        }
        // A self-closed tag encloses no text; pushing it would leave its style in force with no
        // closing tag to end it.
        if (tag.selfClosing) return;
        // Saves the style from before the tag, which is what the closing tag restores.
        stack_.emplace_back(n, style_);
        if (n == "b") style_.bold = true;
        if (n == "i") style_.italic = true;
        if (n == "u") style_.underline = true;
        if (n == "a") {
            std::string href = tag.attribute("href").value_or("");
            // Only "event:" addresses, in any letter case, make a link; "EVENT:Open" gives the
            // event "Open" with its case kept. Another href inside such a link switches the link
            // off until its </a>.
            style_.link = lowerAscii(href.substr(0, 6)) == "event:";
            style_.event = style_.link ? href.substr(6) : std::string();
        }
        if (n == "font") {
            if (auto v = tag.attribute("color"))
                if (auto col = parseColor(*v)) style_.color = *col;
            if (auto v = tag.attribute("face"); v && !v->empty()) style_.font = *v;
            if (auto v = tag.attribute("size")) {
                // A sign makes the size relative to the current one: within size 12, "+2" gives 14
                // and "-3" gives 9. Nested tags therefore add up, and the clamp keeps the result
                // from 1 to 500.
                bool relative = !v->empty() && ((*v)[0] == '+' || (*v)[0] == '-');
                if (auto num = parseNumber(*v)) {
                    double size = relative ? style_.size + *num : *num;
                    style_.size = std::clamp(size, 1.0, 500.0);
                }
            }
        }
    }

    void text(std::string_view t) {
        if (pendingBreak_) {
            finishLine();
            pendingBreak_ = false;
        }
        std::string kept;
        for (char c : t)
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') kept += c;
        if (kept.empty()) return;
        hasContent_ = true;
        if (style_.link) {
            // Link ranges are half-open byte offsets into the line's plain text, so begin must be
            // read before plainSize_ moves on.
            std::size_t begin = plainSize_;
            std::size_t end = begin + kept.size();
            auto& links = current_.links;
            // A style change inside a link does not split it: with "ab<b>cd</b>" in one link, the
            // range [0, 2) grows to [0, 4) while the text becomes two runs.
            if (!links.empty() && links.back().end == begin && links.back().event == style_.event)
                links.back().end = end;
            else
                links.push_back({begin, end, style_.event});
        }
        plainSize_ += kept.size();
        current_.plain += kept;
        if (!runs_.empty() && runs_.back().style == style_)
            runs_.back().text += kept;
        else
            runs_.push_back({style_, kept});
    }

    void lineBreak() {
        // The break owed by </p> comes first and the explicit one is added to it, so "a</p><br>b"
        // gives a, an empty line and b.
        if (pendingBreak_) {
            finishLine();
            pendingBreak_ = false;
        }
        finishLine();
    }

    void finishLine() {
        for (const Run& r : runs_) current_.markup += runMarkup(r);
        lines_.push_back(std::move(current_));
        // A moved-from line has no dependable content, so it is replaced before reuse. Offsets
        // restart at zero with it, and a link that spans a break gets a separate range on each
        // line.
        current_ = MarkupLine{};
        current_.align = paraAlign_;
        runs_.clear();
        plainSize_ = 0;
        hasContent_ = false;
    }

    TextFormat base_;
    Style style_;
    // Open inline tags, innermost last, each with the style to return to.
    std::vector<std::pair<std::string, Style>> stack_;
    // Alignment for the next line to be started; the line being built already has its own copy in
    // current_.
    TextAlign paraAlign_;
    std::vector<MarkupLine> lines_;
    MarkupLine current_;
    std::vector<Run> runs_;
    // Equals the byte length of current_.plain.
    std::size_t plainSize_ = 0;
    bool hasContent_ = false;
    bool pendingBreak_ = false;
};

}  // namespace

// "&", "<" and ">" are escaped whatever the options; quotes and square brackets only on request. A
// null from the lambda means the byte is copied as it is, which leaves UTF-8 intact.
std::string escapeHtml(std::string_view text, EscapeOptions options) {
    auto entity = [&options](char c) -> const char* {
        switch (c) {
            case '&':
                return "&amp;";
            case '<':
                return "&lt;";
            case '>':
                return "&gt;";
            case '"':
                return options.quotes ? "&quot;" : nullptr;
            case '\'':
                return options.quotes ? "&apos;" : nullptr;
            case '[':
                return options.squareBrackets ? "&#91;" : nullptr;
            case ']':
                return options.squareBrackets ? "&#93;" : nullptr;
            default:
                return nullptr;
        }
    };
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (const char* e = entity(c))
            out += e;
        else
            out += c;
    }
    return out;
}

std::vector<MarkupLine> htmlToLines(std::string_view html, const TextFormat& base) {
    return Converter(base).run(html);
}

// Escaping makes tags and entities in the text show literally, while line breaks pass through and
// still split lines.
std::vector<MarkupLine> plainToLines(std::string_view text, const TextFormat& base) {
    return htmlToLines(escapeHtml(text), base);
}

std::string htmlToPlain(std::string_view html) {
    std::string out;
    // A flag rather than a test for empty output, because the first line may itself be empty:
    // "<br>x" must give a newline and then x.
    bool first = true;
    for (const auto& line : htmlToLines(html, TextFormat{})) {
        if (!first) out += '\n';
        out += line.plain;
        first = false;
    }
    return out;
}

}  // namespace platform::text
