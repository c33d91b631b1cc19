#pragma once
// UTF-8, the one encoding of every text in the program: splitting it into code points, counting
// them, reading and writing one, and cleaning text that comes from outside. A byte that starts no
// complete sequence is a code point of its own, so broken text is never split mid-way or dropped.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

// Bytes a sequence starting with `lead` should have; 1 for ASCII and for a byte that starts none.
std::size_t sequenceLength(unsigned char lead);

inline bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The bytes of the code point that starts at byte `at` (before the end): the whole sequence when
// it is complete, else that byte alone.
std::string_view codePointAt(std::string_view text, std::size_t at);

std::vector<std::string_view> codePoints(std::string_view text);
std::size_t codePointCount(std::string_view text);

// The value of one code point's bytes, as codePointAt gives them; a lone byte is its own value.
char32_t decodeCodePoint(std::string_view bytes);

void appendUtf8(std::string& out, char32_t codePoint);

// Invalid UTF-8 (stray and cut-short bytes, overlong forms, surrogates, values past U+10FFFF)
// becomes U+FFFD byte by byte, so nothing from outside can break the markup parser.
std::string sanitizeUtf8(std::string_view text);

// Text fit to be shown in a message: at most maxBytes, cut at a character boundary (with "..."
// after a cut), C0 and C1 controls, DEL and bytes that are no UTF-8 character written as \xNN, one
// escape a byte.
std::string printableText(std::string_view text, std::size_t maxBytes);

}  // namespace platform::text
