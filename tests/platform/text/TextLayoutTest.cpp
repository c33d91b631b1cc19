#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/text/Html.h"
#include "platform/text/TextLayout.h"

using namespace platform::text;

namespace {

// Counts pixels of an ARGB image surface that differ from fully transparent, inside and outside a
// rectangle.
struct InkCount {
    int inside = 0;
    int outside = 0;
};

InkCount countInk(cairo_surface_t* s, int bx, int by, int bw, int bh) {
    cairo_surface_flush(s);
    InkCount n;
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
            if ((row[x] >> 24) == 0) continue;
            bool in = x >= bx && x < bx + bw && y >= by && y < by + bh;
            (in ? n.inside : n.outside)++;
        }
    }
    return n;
}

TEST(TextLayout, ChineseAndLatinDrawInsideTheBoxOnly) {
    TextFormat format;
    format.size = 16;
    TextLayout layout;
    // Longer than the box: what would overflow is clipped, never drawn outside.
    layout.setLines(plainToLines("幸存者 Survivors 僵尸 zombies 城市 city", format), format);
    layout.setBox(120, 30, false);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 80);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, 40, 25);
    layout.draw(cr);
    cairo_destroy(cr);
    InkCount ink = countInk(surface, 40, 25, 120, 30);
    EXPECT_GT(ink.inside, 150);
    EXPECT_EQ(ink.outside, 0);
    cairo_surface_destroy(surface);

    // The glyphs are real: a CJK character is about an em wide, not a missing-glyph box of another size.
    TextLayout one;
    one.setLines(plainToLines("中", format), format);
    EXPECT_NEAR(one.textWidth(), 16, 1.5);
}

TEST(TextLayout, MeasuresLinesAndWraps) {
    TextFormat format;
    format.size = 12;
    TextLayout layout;
    layout.setLines(htmlToLines("第一行<br>第二行<br><p align='right'>签名</p>", format), format);
    layout.setBox(200, 100, false);
    EXPECT_EQ(layout.numLines(), 3);
    EXPECT_NEAR(layout.textWidth(), 36, 2);  // three characters of 12 pixels
    EXPECT_GT(layout.textHeight(), 3 * 12);
    EXPECT_LT(layout.textHeight(), 3 * 12 * 1.8);

    // Thirty characters in a box 100 wide (96 inside) wrap onto four lines of at most eight.
    TextLayout wrapped;
    std::string text;
    for (int i = 0; i < 30; ++i) text += "城";
    wrapped.setLines(plainToLines(text, format), format);
    wrapped.setBox(100, 200, true);
    EXPECT_EQ(wrapped.numLines(), 4);
    EXPECT_LE(wrapped.textWidth(), 96);
    wrapped.setBox(400, 200, true);  // a wider box re-wraps the same layout
    EXPECT_EQ(wrapped.numLines(), 1);
}

TEST(TextLayout, RightAlignedParagraphStandsAtTheRightEdge) {
    TextFormat format;
    TextLayout layout;
    layout.setLines(htmlToLines("左<br><p align='right'>右</p>", format), format);
    layout.setBox(200, 60, false);
    TextRect left = layout.caretRect(0);
    TextRect right = layout.caretRect(layout.plainText().size());  // after the last character
    EXPECT_NEAR(left.x, TextLayout::kGutter, 0.5);
    EXPECT_NEAR(right.x, 200 - TextLayout::kGutter, 0.5);
    EXPECT_GT(right.y, left.y);
}

TEST(TextLayout, FindsTheLinkUnderAPoint) {
    TextFormat format;
    format.size = 14;
    TextLayout layout;
    layout.setLines(htmlToLines("看看 <a href=\"event:pellins\"><u>幸存者</u></a> 吧<br>下一行", format),
                    format);
    layout.setBox(300, 60, false);
    std::string plain = layout.plainText();
    std::size_t linkStart = plain.find("幸存者");
    TextRect start = layout.caretRect(linkStart);
    TextRect end = layout.caretRect(linkStart + std::string("幸存者").size());
    double midY = start.y + start.height / 2;
    EXPECT_EQ(layout.linkAt((start.x + end.x) / 2, midY), std::optional<std::string>("pellins"));
    EXPECT_EQ(layout.linkAt(start.x - 10, midY), std::nullopt);  // the words before it
    EXPECT_EQ(layout.linkAt(280, midY), std::nullopt);           // past the end of the line
    EXPECT_EQ(layout.linkAt((start.x + end.x) / 2, midY + start.height), std::nullopt);  // next line
    // Clicking the link's middle puts a caret inside it.
    std::size_t index = layout.indexAt((start.x + end.x) / 2, midY);
    EXPECT_GT(index, linkStart);
    EXPECT_LT(index, linkStart + std::string("幸存者").size());
}

}  // namespace
