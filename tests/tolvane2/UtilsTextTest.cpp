/*
 * Checks the text helpers: trimming, missing values, cutting, capitals, replacement and the code
 * point functions beneath them. Many rows use Chinese, Cyrillic or accented text, so code that
 * treats one byte as one character fails them. Optional strings are tested beside plain ones
 * because a missing text and an empty text are different inputs, which some helpers join and
 * others keep apart.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tolvane2/Text.h"
#include "tolvane2/Utils.h"

using tolvane2::Utils;
using Maybe = std::optional<std::string>;

namespace {

// Trimming takes spaces off both ends but leaves a tab in place, and spaces inside the text stay.
TEST(UtilsText, TrimAndBlankTests) {
    struct Case {
        const char* text;
        const char* trimmed;
        bool empty;
    };
    const Case cases[] = {
        {"", "", true},
        {"   ", "", true},
        {"  a b  ", "a b", false},
        {"\ta ", "\ta", false},
        {"幸存者 ", "幸存者", false},
        {"x", "x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::trimSpaces(c.text), c.trimmed) << "[" << c.text << "]";
        EXPECT_EQ(Utils::isEmpty(std::string(c.text)), c.empty) << "[" << c.text << "]";
        EXPECT_EQ(Utils::isEmpty(Maybe(c.text)), c.empty) << "[" << c.text << "]";
    }
    // A missing text counts as empty too; the optionals in the loop above hold a string, so they
    // do not cover this case.
    EXPECT_TRUE(Utils::isEmpty(Maybe()));
}

// deNull turns a missing text into "", and reNull goes the other way for blank texts and the word
// null in any case. The word has to be the whole text: " null" with its leading space is kept.
TEST(UtilsText, MissingAndNullTexts) {
    EXPECT_EQ(Utils::deNull(Maybe()), "");
    EXPECT_EQ(Utils::deNull(Maybe("a")), "a");
    const std::pair<const char*, Maybe> cases[] = {
        {"", std::nullopt}, {"   ", std::nullopt}, {"null", std::nullopt}, {"NuLL", std::nullopt},
        {"nulls", "nulls"}, {" null", " null"},    {"名字", "名字"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Utils::reNull(std::string(text)), expected) << "[" << text << "]";
    }
    EXPECT_EQ(Utils::reNull(Maybe()), std::nullopt);
}

// The characters 幸存者 take three bytes each in UTF-8, so removing one must drop three bytes. A
// count beyond the length gives "", and so does a negative count.
TEST(UtilsText, RemoveLastCharactersCountsCodePoints) {
    struct Case {
        const char* text;
        int count;
        const char* expected;
    };
    const Case cases[] = {
        {"abc", 1, "ab"}, {"abc", 0, "abc"},     {"abc", 3, ""},  {"abc", 5, ""},
        {"abc", -1, ""},  {"幸存者", 1, "幸存"}, {"a幸", 1, "a"}, {"", 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::removeLastCharacter(c.text, c.count), c.expected) << c.text << " " << c.count;
    }
}

// The letters after the first one are lowered as well: ABC becomes Abc. With allWords a new word
// starts after a space, and runs of spaces survive.
TEST(UtilsText, Capitalize) {
    struct Case {
        const char* text;
        bool allWords;
        const char* expected;
    };
    const Case cases[] = {
        {"hello  world", true, "Hello  World"},
        {"ABC def", false, "Abc def"},
        {"ABC def", true, "Abc Def"},
        {"", true, ""},
        {" lead", true, " Lead"},
        {"élan ÉTÉ", true, "Élan Été"},
        {"中文 abc", true, "中文 Abc"},
        {"x", false, "X"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::capitalize(c.text, c.allWords), c.expected) << c.text;
    }
}

// With capitals on, the capitalised form of the search text is replaced by the capitalised
// replacement: [Job] gives Soldier, but [JOB] matches neither form. The scan goes on behind each
// replacement: "aaa" with aa to a gives "aa", which is not searched again. An empty search text
// changes nothing.
TEST(UtilsText, ReplaceAll) {
    struct Case {
        const char* text;
        const char* find;
        const char* replacement;
        bool capitals;
        const char* expected;
    };
    const Case cases[] = {
        {"[job] and [Job], [JOB]", "[job]", "soldier", true, "soldier and Soldier, [JOB]"},
        {"[job] and [Job]", "[job]", "soldier", false, "soldier and [Job]"},
        {"name Name", "name", "bob", true, "bob Bob"},
        {"[he] [He]", "[he]", "", true, " "},
        {"aaaa", "aa", "b", false, "bb"},
        {"aaa", "aa", "a", false, "aa"},
        {"abc", "", "x", true, "abc"},
        {"[名字]来了", "[名字]", "小明", true, "小明来了"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::replaceAll(c.text, c.find, c.replacement, c.capitals), c.expected) << c.text;
    }
    EXPECT_EQ(Utils::replaceAll(Maybe(), "a", "b"), std::nullopt);
    EXPECT_EQ(Utils::replaceAll(Maybe("a"), "a", "b"), Maybe("b"));
}

TEST(TextBasics, CodePointsAndCase) {
    EXPECT_EQ(tolvane2::codePointCount("幸存者 ok"), 6u);
    // A broken sequence counts byte by byte and passes through case mapping unchanged.
    const std::string broken =
        "a\xE5\xB9"
        "b\xFF";
    EXPECT_EQ(tolvane2::codePointCount(broken), 5u);
    // The literal is split because a hex escape takes in any hex digits that follow, and the
    // letter B is one.
    EXPECT_EQ(tolvane2::upperCase(broken),
              "A\xE5\xB9"
              "B\xFF");
    // ß has no single-letter capital in this mapping and stays as it is.
    EXPECT_EQ(tolvane2::upperCase("straße ÿ жёлтый ω"), "STRAßE Ÿ ЖЁЛТЫЙ Ω");
    EXPECT_EQ(tolvane2::lowerCase("ŁÓDŹ ΣΟΦΙΑ"), "łódź σοφια");
}

}  // namespace
