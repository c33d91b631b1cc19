#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Html.h"
#include "platform/text/Utf8.h"

using namespace platform::text;

namespace {

const std::string kBad = "\xEF\xBF\xBD";

// Stray and cut-short bytes, and sequences whole by their bytes that are still no character
// (overlong, a surrogate, past U+10FFFF): every byte of them becomes U+FFFD.
TEST(Utf8, SanitizeKeepsCharactersAndReplacesEveryBadByte) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"ok 中文 \xF0\x9F\x98\x80", "ok 中文 \xF0\x9F\x98\x80"},
        {"\xC2\xA0\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", "\xC2\xA0\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF"},
        {"\xC0\xAF", kBad + kBad},                        // overlong "/"
        {"\xE0\x80\xAF", kBad + kBad + kBad},             // overlong, three bytes
        {"\xF0\x8F\xBF\xBF", kBad + kBad + kBad + kBad},  // overlong, four bytes
        {"\xED\xA0\x80", kBad + kBad + kBad},             // a surrogate
        {"\xF4\x90\x80\x80", kBad + kBad + kBad + kBad},  // past the last code point
        {"\xF5\x80\x80\x80", kBad + kBad + kBad + kBad},
        {"\xFF\x80"
         "a",
         kBad + kBad + "a"},
        {"\xE4\xB8"
         "a",
         kBad + kBad + "a"},               // cut short before another character
        {"a\xE4\xB8", "a" + kBad + kBad},  // cut short by the end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(sanitizeUtf8(c.in), c.out);
    }
}

// The splitter is lenient where the cleaner is strict: a whole overlong form stays one code point,
// and only a byte that starts no complete sequence stands alone.
TEST(Utf8, CodePointsSplitBrokenTextByteByByteAndRoundTrip) {
    struct Case {
        std::string in;
        std::vector<std::string> points;
    };
    const Case cases[] = {
        {"", {}},
        {"a中\xF0\x9F\x98\x80", {"a", "中", "\xF0\x9F\x98\x80"}},
        {"\xE4\xB8"
         "a\xFF\x80",
         {"\xE4", "\xB8", "a", "\xFF", "\x80"}},
        {"\xE0\x80\xAF\xC0\xAF", {"\xE0\x80\xAF", "\xC0", "\xAF"}},
        {"x\xF0\x9F\x98", {"x", "\xF0", "\x9F", "\x98"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        std::vector<std::string> got;
        for (auto cp : codePoints(c.in)) got.emplace_back(cp);
        EXPECT_EQ(got, c.points);
        EXPECT_EQ(codePointCount(c.in), c.points.size());
    }
    for (char32_t cp : {U'\x7F', U'\x80', U'\x7FF', U'\x800', U'中', U'\xFFFF', U'\x10000', U'\x10FFFF'}) {
        std::string bytes;
        appendUtf8(bytes, cp);
        ASSERT_EQ(codePoints(bytes).size(), 1u) << static_cast<unsigned>(cp);
        EXPECT_EQ(decodeCodePoint(bytes), cp);
    }
}

}  // namespace
