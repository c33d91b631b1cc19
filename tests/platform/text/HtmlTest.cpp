/*
 * Checks how game HTML and plain data strings become lines of text, each holding its plain
 * characters, Pango markup, alignment and links. Plain data goes through plainToLines, markup
 * through htmlToLines, and htmlToPlain gives the bare characters. Most tests first assert the
 * number of lines, because a failed ASSERT leaves the test before a missing line is indexed.
 * Markup is matched by fragments, so attributes outside a fragment may change freely.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/Html.h"

using namespace platform::text;

namespace {

bool has(const std::string& s, const std::string& needle) {
    return s.find(needle) != std::string::npos;
}

TEST(Html, DataTextShowsMarkupCharactersAsThemselves) {
    // A survivor named with markup in it: the characters show, nothing turns bold.
    const std::string name = "<b>&Zed \"Li\" 李</b>";
    auto plain = plainToLines(name, TextFormat{});
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].plain, name);
    EXPECT_FALSE(has(plain[0].markup, "weight=\"bold\""));
    EXPECT_TRUE(has(plain[0].markup, "&lt;b&gt;&amp;Zed"));

    // The same name escaped and wrapped in the game's own markup.
    auto html = htmlToLines("<b>" + escapeHtml(name) + "</b>", TextFormat{});
    ASSERT_EQ(html.size(), 1u);
    EXPECT_EQ(html[0].plain, name);
    EXPECT_TRUE(has(html[0].markup, "weight=\"bold\""));
    // Escaping and then parsing must give back the same bytes, quotes and Chinese included.
    EXPECT_EQ(htmlToPlain(escapeHtml(name)), name);
}

TEST(Html, StylesBecomePangoAttributes) {
    TextFormat base;
    base.size = 14;
    base.color = 0x336699;
    auto lines = htmlToLines("a<font color=\"#1E1EC1\" size=\"+4\"><i>b</i></font><u>c</u>", base);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].plain, "abc");
    const std::string& m = lines[0].markup;
    // Three runs: the base, the blue bigger italic, the underlined.
    EXPECT_TRUE(has(m, "size=\"14336\" foreground=\"#336699\">a</span>"));
    EXPECT_TRUE(has(m, "size=\"18432\" foreground=\"#1E1EC1\" style=\"italic\">b</span>"));
    EXPECT_TRUE(has(m, "foreground=\"#336699\" underline=\"single\">c</span>"));
}

// The two lists run in parallel, one entry per expected line. Only the length of plains is
// checked, so a new case must give aligns as many entries.
struct LineCase {
    const char* html;
    std::vector<std::string> plains;
    std::vector<TextAlign> aligns;
};

TEST(Html, LineBreaksAndParagraphs) {
    using A = TextAlign;
    // Empty input still makes one line, and a closing break leaves an empty one after it. A
    // paragraph opening on an empty line takes that line over, so two breaks before the signature
    // give three lines, not four.
    const LineCase cases[] = {
        {"", {""}, {A::Left}},
        {"one<br>two<br/>three<BR />", {"one", "two", "three", ""}, {A::Left, A::Left, A::Left, A::Left}},
        {"a\nb\r\nc\rd", {"a", "b", "c", "d"}, {A::Left, A::Left, A::Left, A::Left}},
        // A report text followed by its signature in a right-aligned paragraph.
        {"夜里很冷。<br /><br /><p align='right'>Anna Li</p>",
         {"夜里很冷。", "", "Anna Li"},
         {A::Left, A::Left, A::Right}},
        {"<p align=\"center\">x</p><p>y</p>z", {"x", "y", "z"}, {A::Center, A::Left, A::Left}},
        {"<p align=\"center\">x<br>y</p>", {"x", "y"}, {A::Center, A::Center}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        auto lines = htmlToLines(c.html, TextFormat{});
        ASSERT_EQ(lines.size(), c.plains.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].plain, c.plains[i]) << i;
            EXPECT_EQ(lines[i].align, c.aligns[i]) << i;
        }
    }
}

TEST(Html, EventLinksKnowTheirCharacters) {
    auto lines = htmlToLines(
        "住房 <a href=\"event:pellins\"><font color=\"#1e1ec1\"><u>查看幸存者</u></font></a> 完<br>"
        "<a href=\"http://example.org\">web</a>",
        TextFormat{});
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].links.size(), 1u);
    const TextLink& link = lines[0].links[0];
    EXPECT_EQ(link.event, "pellins");
    // Link ends are byte offsets into plain, not character counts: 住房 and the blank take 7 bytes,
    // the five linked characters 15, so the link spans 7 to 22.
    EXPECT_EQ(lines[0].plain.substr(link.begin, link.end - link.begin), "查看幸存者");
    // Only "event:" links raise events; other addresses are plain text.
    EXPECT_TRUE(lines[1].links.empty());
    EXPECT_EQ(lines[1].plain, "web");
}

TEST(Html, BadInputShowsAsText) {
    struct Case {
        std::string html, plain;
    };
    // Unknown tags vanish but keep their content, while an unfinished tag or an invalid entity
    // stays as typed. Each broken byte here becomes one U+FFFD; control characters are dropped,
    // except the tab.
    const Case cases[] = {
        {"a < b > c", "a < b > c"},
        {"&lt;&amp;&gt;&quot;&apos;&#20013;&#x6587;", "<&>\"'中文"},
        {"&bogus; & &#0; &#xD800;", "&bogus; & &#0; &#xD800;"},
        {"<textformat leading=\"2\">kept</textformat><!-- gone -->", "kept"},
        {"<b>unclosed", "unclosed"},
        {"</i>stray close", "stray close"},
        {"<font color=\"red\" size=\"huge\">x</font>", "x"},
        {"<a href='event:x", "<a href='event:x"},
        {std::string("bad\xff utf\xc3"), "bad\xEF\xBF\xBD utf\xEF\xBF\xBD"},
        {std::string("ctrl\x01\x02tab\tok"), "ctrltab\tok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(htmlToPlain(c.html), c.plain);
    }
}

}  // namespace
