/*
 * Splits, counts, decodes, writes and cleans UTF-8 text. The scans rest on codePointAt, which
 * returns a whole sequence or a single byte, so each step moves forward by one to four bytes. It
 * looks only at the form of the bytes; isCharacter then rules out overlong forms, surrogates and
 * values that are too large. sanitizeUtf8 and printableText use that verdict to replace or escape
 * the bytes that fail.
 */
#include "platform/text/Utf8.h"

#include <algorithm>

namespace platform::text {
namespace {

// A sequence whose bytes are whole may still be no character.
bool isCharacter(std::string_view bytes) {
    // A lone byte from 0x80 up is a broken piece, yet it would decode to a plausible value, so it
    // is settled before decoding.
    if (bytes.size() == 1) return static_cast<unsigned char>(bytes[0]) < 0x80;
    const char32_t cp = decodeCodePoint(bytes);
    // E0 80 80 decodes to 0, which is below 0x800 and so overlong. Two-byte forms need no test,
    // since sequenceLength accepts no lead below C2.
    const bool overlong = (bytes.size() == 3 && cp < 0x800) || (bytes.size() == 4 && cp < 0x10000);
    return !overlong && !(cp >= 0xD800 && cp <= 0xDFFF) && cp <= 0x10FFFF;
}

}  // namespace

std::size_t sequenceLength(unsigned char lead) {
    // C0 and C1 could only start overlong forms, and leads above F4 would pass U+10FFFF, so they
    // count as single bytes.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

std::string_view codePointAt(std::string_view text, std::size_t at) {
    const std::size_t want = sequenceLength(static_cast<unsigned char>(text[at]));
    std::size_t len = 1;
    while (len < want && at + len < text.size() && isContinuation(text[at + len])) ++len;
    // All or nothing: E4 BD without its third byte gives E4 alone, and BD becomes the next piece.
    return text.substr(at, len == want ? len : 1);
}

std::vector<std::string_view> codePoints(std::string_view text) {
    std::vector<std::string_view> out;
    // The step is the size of the piece just stored. The pieces are views into the caller's text,
    // which must outlive them.
    for (std::size_t i = 0; i < text.size(); i += out.back().size()) out.push_back(codePointAt(text, i));
    return out;
}

std::size_t codePointCount(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += codePointAt(text, i).size()) ++n;
    return n;
}

char32_t decodeCodePoint(std::string_view bytes) {
    // Going through unsigned char keeps the sign of a plain char from spilling into the high bits.
    // The bytes must not be empty. E4 BD A0 gives 0x4000, 0xF40 and 0x20, together U+4F60.
    auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(bytes[i])); };
    switch (bytes.size()) {
        case 2:
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default:
            return b(0);
    }
}

// Picks the shortest form for the value: U+00E9 becomes C3 A9. The value is written as given,
// without a range test.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string sanitizeUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view cp = codePointAt(text, i);
        if (isCharacter(cp)) {
            out += cp;
            i += cp.size();
        } else {
            // Byte by byte: the bytes after a bad lead are looked at again on their own.
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

std::string printableText(std::string_view text, std::size_t maxBytes) {
    // The limit counts bytes read; escapes and the closing dots come on top. For "a" followed by
    // E4 BD A0 and a limit of 3, the cut backs up from 3 to 1 and the result is "a...".
    std::size_t cut = std::min(text.size(), maxBytes);
    // Back up over continuation bytes to the start of the character the cut falls in.
    if (cut < text.size()) {
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    }
    static const char* hex = "0123456789abcdef";
    const auto escape = [&](std::string& out, unsigned char c) {
        out += "\\x";
        out += hex[c >> 4];
        out += hex[c & 15];
    };
    const std::string_view shown = text.substr(0, cut);
    std::string out;
    for (std::size_t i = 0; i < shown.size();) {
        const std::string_view cp = codePointAt(shown, i);
        const char32_t value = decodeCodePoint(cp);
        // C0 and C1 controls and DEL act on a terminal; a byte of no character may garble it.
        const bool control = value < 0x20 || (value >= 0x7F && value <= 0x9F);
        if (isCharacter(cp) && !control) {
            out += cp;
            i += cp.size();
        } else if (isCharacter(cp)) {
            // A control may take two bytes: U+0085 is C2 85 and gives two escapes.
            for (char c : cp) escape(out, static_cast<unsigned char>(c));
            i += cp.size();
        } else {
            // Byte by byte, as sanitizeUtf8 reads them: the bytes after a bad lead are looked at again.
            escape(out, static_cast<unsigned char>(shown[i]));
            ++i;
        }
    }
    if (cut < text.size()) out += "...";
    return out;
}

}  // namespace platform::text
