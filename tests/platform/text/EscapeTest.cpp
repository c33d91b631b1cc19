#include <gtest/gtest.h>

#include <string>

#include "platform/text/Html.h"

using namespace platform::text;

namespace {

// The default serves markup and attributes; the tag filter's choice keeps quotes as they are and
// hides brackets. Either way the text shows as itself.
TEST(Escape, OptionsChooseQuotesAndBrackets) {
    const std::string text = "<a href=\"x\">Li's [name] & co</a>";
    struct Case {
        EscapeOptions options;
        std::string escaped;
    };
    const Case cases[] = {
        {{}, "&lt;a href=&quot;x&quot;&gt;Li&apos;s [name] &amp; co&lt;/a&gt;"},
        {{.quotes = false, .squareBrackets = true},
         "&lt;a href=\"x\"&gt;Li's &#91;name&#93; &amp; co&lt;/a&gt;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapeHtml(text, c.options), c.escaped);
        EXPECT_EQ(htmlToPlain(c.escaped), text);
    }
}

}  // namespace
