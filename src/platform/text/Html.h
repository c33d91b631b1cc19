#pragma once
// The game's simple HTML (font colour/size/face, bold, italic, underline, line breaks, paragraph
// alignment and "event:" links) turned into Pango markup, one hard line at a time. This is the only
// place that reads that HTML; plain text goes through the same path after escaping.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Utf8.h"

namespace platform::text {

// Every field falls back to this face; it carries both the Chinese and the Latin glyphs.
inline constexpr const char* kDefaultFont = "Noto Sans CJK SC";

enum class TextAlign { Left, Center, Right, Justify };

struct TextFormat {
    std::string font = kDefaultFont;
    double size = 12;         // pixels of the em
    std::uint32_t color = 0;  // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;
};

// An "event:" link: bytes [begin, end) of a line's plain text, and the event's text after "event:".
struct TextLink {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string event;
};

// One hard line (ended by a line break or a paragraph end). Its markup is self-contained.
struct MarkupLine {
    std::string markup;
    std::string plain;  // the characters shown, entities decoded
    TextAlign align = TextAlign::Left;
    std::vector<TextLink> links;
};

// What escapeHtml turns into entities besides "&", "<" and ">".
struct EscapeOptions {
    bool quotes = true;           // '"' and "'", so the text may also stand in an attribute value
    bool squareBrackets = false;  // "[" and "]", so a tag filter never takes the text for its tags
};

// Escapes text from data (names, anything read from storage) before it is put into HTML, so that
// "<", ">", "&" and quotes (and brackets, when asked) show as themselves.
std::string escapeHtml(std::string_view text, EscapeOptions options = {});

// The game's HTML as lines. Unknown tags are dropped with their text kept; a "<" that opens no tag
// and an unknown entity show as written; "\n", "\r" and "\r\n" break lines as "<br>" does.
std::vector<MarkupLine> htmlToLines(std::string_view html, const TextFormat& base);

// Plain text as lines: every character shows as itself, only line breaks break.
std::vector<MarkupLine> plainToLines(std::string_view text, const TextFormat& base);

// The shown characters of HTML, lines joined by "\n".
std::string htmlToPlain(std::string_view html);

}  // namespace platform::text
