/*
 * Builds small display trees, renders them in software and compares single pixels with values
 * worked out by hand. The first tests draw through a new renderer and bitmap and look at colour,
 * blending, clipping, masks, filters and placement. The later ones keep one renderer and one
 * target over several frames, because what they check is reuse: whether a frame is drawn at all,
 * which shapes are rasterised again and which layers are composed again. The remaining tests cover
 * snapshots, PNG output and the memory budget of the raster cache, whose total is shared by the
 * whole process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/render/ObjectCache.h"
#include "platform/render/Renderer.h"

using namespace platform::display;
using platform::render::Renderer;

namespace {

// The coordinates go into the drawing itself and the shape stays at position (0, 0). A later setX
// therefore shifts the drawing by that amount and does not replace x.
std::shared_ptr<Shape> rect(double x, double y, double w, double h, std::uint32_t rgb, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<Shape> circle(double x, double y, double r, std::uint32_t rgb) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb);
    s->graphics().drawCircle(x, y, r);
    s->graphics().endFill();
    return s;
}

// Renders root into a fresh w x h bitmap over the background.
std::shared_ptr<BitmapData> draw(const DisplayObject& root, int w, int h,
                                 std::uint32_t background = 0xFF000000) {
    // The bitmap starts fully transparent, so a test that passes a zero background can read the
    // alpha the objects themselves produced. Renderer and target are new for each call, so nothing
    // is skipped as already drawn.
    auto bmp = std::make_shared<BitmapData>(w, h, true, 0);
    Renderer r;
    r.render(root, *bmp, Matrix{}, background);
    return bmp;
}

// Drops alpha, for checks that only care about the colour.
std::uint32_t rgbOf(std::uint32_t argb) {
    return argb & 0xFFFFFF;
}
// Shift 24 gives alpha, 16 red, 8 green and 0 blue: channel(0xFFC878A0, 16) is 0xC8, or 200.
int channel(std::uint32_t argb, int shift) {
    return int((argb >> shift) & 0xFF);
}

}  // namespace

TEST(Picture, GreyTransformGivesExactValues) {
    auto root = std::make_shared<DisplayObjectContainer>();
    auto s = rect(0, 0, 20, 20, 0xC82878);  // 200, 40, 120
    // Four multipliers come first, then four offsets, in the order red, green, blue, alpha. Red
    // gives 200 * 0.5 + 100 = 200, green 40 * 0.5 + 100 = 120 and blue 120 * 0.5 + 100 = 160.
    s->setColorTransform({0.5, 0.5, 0.5, 1, 100, 100, 100, 0});
    root->addChild(s);
    auto bmp = draw(*root, 30, 30);
    EXPECT_EQ(bmp->getPixel32(10, 10), 0xFFC878A0u);  // 200, 120, 160
    EXPECT_EQ(bmp->getPixel32(25, 25), 0xFF000000u);  // outside: background only
}

TEST(Picture, GreyTransformWorksOnStraightColourOfHalfTransparentPixels) {
    auto root = std::make_shared<DisplayObjectContainer>();
    auto s = rect(0, 0, 20, 20, 0xC82878, 0.5);
    root->addChild(s);
    // The transform sits on the parent: it applies to what the child draws.
    root->setColorTransform({0.5, 0.5, 0.5, 1, 100, 100, 100, 0});
    // On a transparent background the pixel keeps the shape's own alpha, about 128. The colours
    // must match the opaque case. Worked on premultiplied values, red would go from 100 to 150,
    // and dividing by the half alpha would give 300, clamped to 255, instead of 200. The
    // tolerances allow for rounding at half alpha.
    auto bmp = draw(*root, 30, 30, 0x00000000);
    std::uint32_t p = bmp->getPixel32(10, 10);
    EXPECT_NEAR(channel(p, 24), 128, 1);
    EXPECT_NEAR(channel(p, 16), 200, 2);
    EXPECT_NEAR(channel(p, 8), 120, 2);
    EXPECT_NEAR(channel(p, 0), 160, 2);
}

TEST(Picture, MultiplierAboveOneBrightensAndClamps) {
    auto root = std::make_shared<DisplayObjectContainer>();
    auto s = rect(0, 0, 20, 20, 0x6496DC);  // 100, 150, 220
    s->setColorTransform(ColorTransform::brightness(1.3));
    root->addChild(s);
    auto bmp = draw(*root, 20, 20);
    EXPECT_EQ(bmp->getPixel32(5, 5), 0xFF82C3FFu);  // 130, 195, 255 (286 clamped)
}

TEST(Picture, ErasedBlurredHoleInABlackLayer) {
    auto root = std::make_shared<DisplayObjectContainer>();
    auto fog = std::make_shared<DisplayObjectContainer>();
    // Layer mode draws the fog into a bitmap of its own first, so the erasing child cuts a hole in
    // the fog alone and leaves the white background whole.
    fog->setBlendMode(BlendMode::Layer);
    fog->addChild(rect(0, 0, 200, 200, 0x000000));
    auto hole = circle(100, 100, 60, 0xFFFFFF);
    hole->setBlendMode(BlendMode::Erase);
    hole->setFilters({Filter::blur(30, 30, 3)});
    fog->addChild(hole);
    root->addChild(fog);
    auto bmp = draw(*root, 200, 200, 0xFFFFFFFF);

    EXPECT_EQ(rgbOf(bmp->getPixel32(100, 100)), 0xFFFFFFu);  // the middle of the hole shows the white beneath
    EXPECT_EQ(rgbOf(bmp->getPixel32(5, 5)), 0x000000u);      // far away the layer stays black
    // Across the edge the fog fades in smoothly: lighter toward the middle, never a hard step.
    int previous = 256;
    // The samples run from x = 140 to 190, across the circle's edge at 160. The start value of 256
    // is above any channel value, so the first comparison holds.
    for (int x = 100 + 40; x <= 100 + 90; x += 5) {
        int v = channel(bmp->getPixel32(x, 100), 16);
        EXPECT_LE(v, previous) << x;
        previous = v;
    }
    // This point is exactly 60 pixels from the centre, on the edge of the unblurred circle. The
    // blur must leave it partly erased, neither clear nor black, and the wide limits do not tie
    // the test to one exact blur curve.
    int edge = channel(bmp->getPixel32(160, 100), 16);
    EXPECT_GT(edge, 40);
    EXPECT_LT(edge, 215);
}

TEST(Picture, ScrollWindowShowsOnlyItsPartShifted) {
    auto root = std::make_shared<DisplayObjectContainer>();
    auto window = std::make_shared<DisplayObjectContainer>();
    window->setPosition(50, 50);
    // The rectangle's corner (10, 10) lands on the window's position (50, 50), so content x
    // appears at x + 40. Only 20 x 20 pixels show, from 50 to 70 on the target, which puts 72 and
    // 71 just outside.
    window->setScrollRect(Rect{10, 10, 20, 20});
    window->addChild(rect(0, 0, 100, 100, 0xFF0000));
    window->addChild(rect(20, 20, 10, 10, 0x0000FF));
    root->addChild(window);
    auto bmp = draw(*root, 120, 120);
    EXPECT_EQ(rgbOf(bmp->getPixel32(55, 55)), 0xFF0000u);  // content (15, 15)
    EXPECT_EQ(rgbOf(bmp->getPixel32(65, 65)), 0x0000FFu);  // content (25, 25)
    EXPECT_EQ(rgbOf(bmp->getPixel32(45, 55)), 0x000000u);  // left of the window
    EXPECT_EQ(rgbOf(bmp->getPixel32(72, 60)), 0x000000u);  // right of the window
    EXPECT_EQ(rgbOf(bmp->getPixel32(60, 71)), 0x000000u);  // below it
}

TEST(Picture, MaskLimitsTheObjectAndIsNotDrawn) {
    auto root = std::make_shared<DisplayObjectContainer>();
    auto content = rect(0, 0, 100, 100, 0x00FF00);
    auto mask = rect(20, 20, 30, 30, 0xFF0000);
    content->setMask(mask);
    root->addChild(content);
    root->addChild(mask);
    // The mask is added last and would lie on top if it were drawn. Green at (30, 30) shows that
    // it is not, and black at (10, 10) shows that the content is cut off outside it.
    auto bmp = draw(*root, 100, 100);
    EXPECT_EQ(rgbOf(bmp->getPixel32(30, 30)), 0x00FF00u);
    EXPECT_EQ(rgbOf(bmp->getPixel32(10, 10)), 0x000000u);
    EXPECT_EQ(rgbOf(bmp->getPixel32(60, 60)), 0x000000u);
    // Moving the mask moves the window.
    mask->setX(40);
    // The mask now covers x from 60 to 90, so (30, 30) drops out and (70, 30) comes in, although
    // the content itself has not moved.
    bmp = draw(*root, 100, 100);
    EXPECT_EQ(rgbOf(bmp->getPixel32(30, 30)), 0x000000u);
    EXPECT_EQ(rgbOf(bmp->getPixel32(70, 30)), 0x00FF00u);
}

TEST(Picture, GlowSurroundsTheShapeInItsColour) {
    auto root = std::make_shared<DisplayObjectContainer>();
    auto s = rect(40, 40, 20, 20, 0x0000FF);
    s->setFilters({Filter::glow(0xFFFFFF, 1, 16, 16, 2, 2)});
    root->addChild(s);
    auto bmp = draw(*root, 100, 100);
    EXPECT_EQ(rgbOf(bmp->getPixel32(50, 50)), 0x0000FFu);  // the shape stays on top
    // Three pixels to the right of the shape, whose edge is at x = 60. White light on black is
    // grey, so red and green must be equal there.
    std::uint32_t near = bmp->getPixel32(63, 50);
    EXPECT_GT(channel(near, 16), 60);  // white glow just outside
    EXPECT_EQ(channel(near, 16), channel(near, 8));
    EXPECT_EQ(rgbOf(bmp->getPixel32(5, 5)), 0x000000u);
}

TEST(Picture, AlphaAndRotationCompose) {
    auto root = std::make_shared<DisplayObjectContainer>();
    auto s = rect(-10, -10, 20, 20, 0xFFFFFF);
    s->setPosition(50, 50);
    s->setRotation(45);
    s->setAlpha(0.5);
    root->addChild(s);
    auto bmp = draw(*root, 100, 100);
    EXPECT_NEAR(channel(bmp->getPixel32(50, 50), 16), 128, 2);
    // Half the diagonal of a 20 x 20 square is about 14.1, so the turned corner reaches y = 35.9,
    // while the unturned edge stops at 40. The point (40, 40) is 10 away on both axes, 20 in sum,
    // and so lies outside the turned square.
    EXPECT_NEAR(channel(bmp->getPixel32(50, 37), 16), 128, 2);  // the rotated corner reaches up here
    EXPECT_EQ(rgbOf(bmp->getPixel32(40, 40)), 0x000000u);       // the unrotated corner is empty
}

TEST(Picture, TheRootMatrixScalesTheWholePicture) {
    auto root = std::make_shared<DisplayObjectContainer>();
    root->addChild(rect(10, 10, 20, 20, 0xFFFFFF));
    BitmapData target(40, 40);
    // The square from 10 to 30 shrinks to 5 to 15, so 6 and 14 are just inside and 3 and 16
    // outside.
    Renderer().render(*root, target, Matrix::scaling(0.5, 0.5));
    EXPECT_EQ(rgbOf(target.getPixel32(6, 6)), 0xFFFFFFu);
    EXPECT_EQ(rgbOf(target.getPixel32(14, 14)), 0xFFFFFFu);
    EXPECT_EQ(rgbOf(target.getPixel32(16, 16)), 0x000000u);
    EXPECT_EQ(rgbOf(target.getPixel32(3, 3)), 0x000000u);
}

TEST(Picture, NothingChangedMeansNothingRedrawn) {
    auto root = std::make_shared<DisplayObjectContainer>();
    auto s = rect(0, 0, 10, 10, 0xFF0000);
    root->addChild(s);
    BitmapData target(40, 40);
    Renderer r;
    // render returns whether it drew. The first call always has to, since this renderer has not
    // yet filled the target.
    EXPECT_TRUE(r.render(*root, target));
    EXPECT_FALSE(r.needsRedraw(*root, target));
    EXPECT_FALSE(r.render(*root, target));
    s->setX(20);
    // Asking does not use up the change: the render call that follows must still find it and draw.
    EXPECT_TRUE(r.needsRedraw(*root, target));
    EXPECT_TRUE(r.render(*root, target));
    EXPECT_EQ(rgbOf(target.getPixel32(25, 5)), 0xFF0000u);
    // The old place must be cleared as well, or the square would leave a copy of itself behind.
    EXPECT_EQ(rgbOf(target.getPixel32(5, 5)), 0x000000u);
    // Content is rasterised once and reused when only the placement changes.
    EXPECT_EQ(r.lastStats().rasterised, 0);
    // Changing the drawing itself makes the stored raster out of date, so this one shape is
    // rasterised again.
    s->graphics().drawRect(0, 0, 2, 2);
    r.render(*root, target);
    EXPECT_EQ(r.lastStats().rasterised, 1);
}

TEST(Picture, BlurredLayerIsReusedWhileItsInsideStaysTheSame) {
    auto root = std::make_shared<DisplayObjectContainer>();
    auto blurred = std::make_shared<DisplayObjectContainer>();
    blurred->addChild(rect(10, 10, 30, 30, 0xFFFF00));
    blurred->setFilters({Filter::blur(8, 8, 2)});
    auto other = rect(60, 60, 10, 10, 0xFF0000);
    root->addChild(blurred);
    root->addChild(other);
    BitmapData target(100, 100);
    Renderer r;
    r.render(*root, target);
    EXPECT_EQ(r.lastStats().layersComposed, 1);
    // Moving the other shape forces a new frame. Without a change nothing would be drawn, and the
    // counts would say nothing about reuse.
    other->setX(61);
    r.render(*root, target);
    EXPECT_EQ(r.lastStats().layersComposed, 0);
    EXPECT_EQ(r.lastStats().layersReused, 1);
    blurred->setX(5);  // whole pixels: still the same layer
    r.render(*root, target);
    EXPECT_EQ(r.lastStats().layersReused, 1);
    // Moving a child changes what the layer contains, so the blurred result no longer fits and
    // must be composed again.
    blurred->getChildAt(0)->setY(12);
    r.render(*root, target);
    EXPECT_EQ(r.lastStats().layersComposed, 1);
}

TEST(Picture, ALayerBiggerThanTheScreenScrollsWithoutBeingDrawnAgain) {
    auto root = std::make_shared<DisplayObjectContainer>();
    auto fog = std::make_shared<DisplayObjectContainer>();
    fog->setBlendMode(BlendMode::Layer);
    fog->addChild(rect(0, 0, 2000, 2000, 0x000000));
    auto hole = circle(1000, 1000, 50, 0xFFFFFF);
    hole->setBlendMode(BlendMode::Erase);
    hole->setFilters({Filter::blur(20, 20, 2)});
    fog->addChild(hole);
    // The hole's centre at 1000 lands on 1000 - 900 = 100, the middle of the view, and only a 200
    // x 200 part of the 2000 x 2000 fog is visible.
    fog->setPosition(-900, -900);  // the hole in the middle of a 200 x 200 view
    root->addChild(fog);
    BitmapData target(200, 200);
    Renderer r;
    r.render(*root, target, Matrix{}, 0xFFFFFFFF);
    EXPECT_EQ(target.getPixel32(100, 100), 0xFFFFFFFFu);
    for (int step = 1; step <= 5; ++step) {
        fog->setX(-900 - 10 * step);  // dragging the view by whole pixels
        r.render(*root, target, Matrix{}, 0xFFFFFFFF);
        // The five steps move the view by 50 pixels in total. Composing nothing means the stored
        // layer already reaches beyond the visible part by at least that much.
        EXPECT_EQ(r.lastStats().layersComposed, 0) << step;
    }
    EXPECT_EQ(target.getPixel32(50, 100), 0xFFFFFFFFu);  // the hole moved along
    // This is fog content at x = 180 + 950 = 1130, 130 from the hole's centre and well clear of
    // its blurred edge.
    EXPECT_EQ(target.getPixel32(180, 100), 0xFF000000u);
    // The view now starts at content x = 1300, so the hole lies off to the left and the middle of
    // the target must be black. A stale layer would still show white from the hole or leave the
    // new part uncovered.
    fog->setX(-900 - 400);  // far beyond the spare margin: drawn again, correctly
    r.render(*root, target, Matrix{}, 0xFFFFFFFF);
    EXPECT_GE(r.lastStats().layersComposed, 1);
    EXPECT_EQ(target.getPixel32(100, 100), 0xFF000000u);
}

TEST(Picture, SnapshotDrawsTheObjectShiftedByTheBoundsCorner) {
    auto holder = std::make_shared<DisplayObjectContainer>();
    holder->setPosition(300, 300);  // its own placement is not part of the picture
    holder->setAlpha(0.2);
    holder->addChild(rect(10, 20, 5, 5, 0x00FF00));
    // Bounds taken in the holder's own space leave out its position: (10, 20, 5, 5) grows by 2 on
    // each side to (8, 18, 9, 9). Pixel (4, 4) is then content (12, 22), inside the rectangle, and
    // it comes out fully opaque because the holder's alpha of 0.2 is left out too.
    auto bmp = platform::render::snapshot(*holder, holder->getBounds(holder.get()).inflated(2, 2));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->width(), 9);
    EXPECT_EQ(bmp->height(), 9);
    EXPECT_EQ(bmp->getPixel32(4, 4), 0xFF00FF00u);
    EXPECT_EQ(bmp->getPixel32(0, 0), 0u);
    // The area from 0 to 12 ends above the rectangle, which starts at y = 20, so only the fill
    // colour shows.
    auto filled = platform::render::snapshot(*holder, Rect{0, 0, 12, 12}, false, 0xFF336699);
    EXPECT_EQ(filled->getPixel32(1, 1), 0xFF336699u);
    // An empty area gives a null pointer, so callers must check the result before using it.
    EXPECT_EQ(platform::render::snapshot(*holder, Rect{}), nullptr);
}

TEST(Picture, StageWrittenAsPngReadsBack) {
    auto root = std::make_shared<DisplayObjectContainer>();
    root->addChild(rect(0, 0, 8, 8, 0x123456));
    auto path = (std::filesystem::temp_directory_path() / "tolvane2_picture_test.png").string();
    ASSERT_TRUE(platform::render::writePng(*root, 16, 16, path));
    auto back = BitmapData::readPng(path);
    // The file goes before the result is checked, so a failed read does not leave it in the temp
    // directory.
    std::filesystem::remove(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getPixel32(3, 3), 0xFF123456u);
    EXPECT_EQ(back->getPixel32(12, 12), 0xFF000000u);
}

// The rasters of every object together stay within their budget when the picture is drawn at one
// scale after another, the scales drawn longest ago going first, and the frame just drawn keeps all
// of its own: drawn again at the same scale, nothing is rasterised anew.
TEST(Picture, RastersOfManyScalesStayWithinTheirBudget) {
    using platform::render::RasterCache;
    auto root = std::make_shared<DisplayObjectContainer>();
    // Each about 1 MB of pixels at scale 1, twelve of them: about 12 MB a scale.
    std::vector<std::shared_ptr<Shape>> shapes;
    for (int i = 0; i < 12; ++i) {
        shapes.push_back(rect(0, 0, 500, 500, 0x203040 + i));
        shapes.back()->setX(i * 10);
        root->addChild(shapes.back());
    }
    BitmapData target(400, 400);
    Renderer r;
    std::size_t most = 0;
    for (int i = 0; i < 40; ++i) {
        const double scale = 0.6 + 0.01 * i;
        // Scales run from 0.60 to 0.99. By the sizes given above, keeping the rasters of all forty
        // would take about 310 MB, so older ones have to be dropped along the way.
        r.render(*root, target, Matrix::scaling(scale, scale));
        EXPECT_EQ(r.lastStats().rasterised, 12) << "scale " << scale;
        most = std::max(most, RasterCache::totalBytes());
    }
    // The highest total seen after a frame may pass the budget by 16 MiB, a little more than the
    // 12 MB or so that one scale needs. After the last frame the total has to be within the budget
    // itself.
    EXPECT_LE(most, RasterCache::kBudgetBytes + (16u << 20));
    EXPECT_LE(RasterCache::totalBytes(), RasterCache::kBudgetBytes);
    // 0.99 is the scale the loop ended on, 0.6 + 0.01 * 39, so the twelve rasters must still be in
    // the cache.
    r.render(*root, target, Matrix::scaling(0.99, 0.99), 0xFF000000, true);
    EXPECT_EQ(r.lastStats().rasterised, 0) << "the frame just drawn keeps its rasters";
}
