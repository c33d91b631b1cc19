/*
 * Changes the letter case of UTF-8 text and gives strings, truth values and single characters
 * their text form. upperCase and lowerCase each hand mapCase one of the two code point mappings;
 * mapCase cuts the text into code points, maps them one at a time and builds a new string. The
 * mappings are fixed range arithmetic, so the result depends on neither the locale nor the
 * neighbouring letters.
 */
#include "tolvane2/Text.h"

namespace tolvane2 {
namespace {

// Latin Extended-A pairs: in 0100-0137 and 014A-0177 the even code is the capital, in 0139-0148
// and 0179-017E the odd one.
bool evenCapitalRange(char32_t c) {
    return (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
}
bool oddCapitalRange(char32_t c) {
    return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
}

char32_t toUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    // The dotless i has to be caught before the pair rule below, which would clear its low bit and
    // give 0x130, the dotted capital.
    if (c == 0x131) return 'I';
    if (c == 0x17F) return 'S';
    if (evenCapitalRange(c) && c != 0x130) return c & ~char32_t{1};
    if (oddCapitalRange(c)) return (c % 2 == 0) ? c - 1 : c;
    // Final sigma shares its capital with 0x3C3. Subtracting 32 would give 0x3A2, which is no
    // letter, so this test stands before the Greek range.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3C9) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

char32_t toLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0x80) return c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c == 0x130) return 'i';
    if (evenCapitalRange(c)) return c | char32_t{1};
    if (oddCapitalRange(c)) return (c % 2 == 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

template <class Map>
std::string mapCase(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (std::string_view cp : codePoints(text)) {
        // Unchanged characters keep their own bytes, so odd or broken sequences pass through as they are.
        const bool stray = cp.size() == 1 && static_cast<unsigned char>(cp[0]) >= 0x80;
        // A stray byte sets both c and mapped to 0, so the comparison below finds no change and
        // the byte is copied as it is.
        const char32_t c = stray ? 0 : platform::text::decodeCodePoint(cp);
        const char32_t mapped = stray ? 0 : map(c);
        if (mapped != c) {
            platform::text::appendUtf8(out, mapped);
        } else {
            out += cp;
        }
    }
    return out;
}

}  // namespace

std::string upperCase(std::string_view text) {
    return mapCase(text, toUpper);
}
std::string lowerCase(std::string_view text) {
    return mapCase(text, toLower);
}

std::string toText(const std::string& s) {
    return s;
}
std::string toText(std::string_view s) {
    return std::string(s);
}
std::string toText(const char* s) {
    // Building a std::string from a null pointer is undefined, so null gets a text of its own.
    return s ? std::string(s) : std::string("null");
}
std::string toText(bool b) {
    return b ? "true" : "false";
}
std::string toText(char c) {
    return std::string(1, c);
}

}  // namespace tolvane2
