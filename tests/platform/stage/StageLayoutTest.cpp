#include <gtest/gtest.h>

#include <cmath>

#include "platform/stage/StageLayout.h"

using platform::stage::Align;
using platform::stage::Point;
using platform::stage::Rect;
using platform::stage::ScaleMode;
using platform::stage::StageLayout;

namespace {

struct LayoutCase {
    int w, h;
    ScaleMode mode;
    Align align;
    Rect visible;        // the layout coordinates the window shows
    Point windowOrigin;  // where layout (0, 0) lands in the window
    Point windowCorner;  // where layout (800, 600) lands in the window
};

TEST(StageLayout, MappingForEachWindowAndMode) {
    const double k = 600.0 / 700.0;  // show-all scale inverse for a 1000x700 window
    const LayoutCase cases[] = {
        // No scale, aligned to the top: the layout stays 1:1, centred across the width.
        {800, 600, ScaleMode::NoScale, Align::Top, {0, 0, 800, 600}, {0, 0}, {800, 600}},
        {1000, 700, ScaleMode::NoScale, Align::Top, {-100, 0, 1000, 700}, {100, 0}, {900, 600}},
        {1024, 500, ScaleMode::NoScale, Align::Top, {-112, 0, 1024, 500}, {112, 0}, {912, 600}},
        {640, 800, ScaleMode::NoScale, Align::Top, {80, 0, 640, 800}, {-80, 0}, {720, 600}},
        {1000, 700, ScaleMode::NoScale, Align::TopLeft, {0, 0, 1000, 700}, {0, 0}, {800, 600}},
        {1000, 700, ScaleMode::NoScale, Align::BottomRight, {-200, -100, 1000, 700}, {200, 100}, {1000, 700}},
        // Show all, aligned to the top left: the whole layout, scaled down or up, the spare room right/below.
        {800, 600, ScaleMode::ShowAll, Align::TopLeft, {0, 0, 800, 600}, {0, 0}, {800, 600}},
        {1000, 700, ScaleMode::ShowAll, Align::TopLeft, {0, 0, 1000 * k, 600}, {0, 0}, {800 / k, 700}},
        {1024, 500, ScaleMode::ShowAll, Align::TopLeft, {0, 0, 1228.8, 600}, {0, 0}, {666.6666667, 500}},
        {640, 800, ScaleMode::ShowAll, Align::TopLeft, {0, 0, 800, 1000}, {0, 0}, {640, 480}},
        {1000,
         700,
         ScaleMode::ShowAll,
         Align::Center,
         {-(1000 * k - 800) / 2, 0, 1000 * k, 600},
         {(1000 - 800 / k) / 2, 0},
         {(1000 + 800 / k) / 2, 700}},
        // Exact fit: the layout stretched to the window, whatever the alignment.
        {800, 600, ScaleMode::ExactFit, Align::Top, {0, 0, 800, 600}, {0, 0}, {800, 600}},
        {1000, 700, ScaleMode::ExactFit, Align::Top, {0, 0, 800, 600}, {0, 0}, {1000, 700}},
        {1024, 500, ScaleMode::ExactFit, Align::BottomRight, {0, 0, 800, 600}, {0, 0}, {1024, 500}},
        {640, 800, ScaleMode::ExactFit, Align::Center, {0, 0, 800, 600}, {0, 0}, {640, 800}},
        // No border, centred: the window filled, the overflow cut equally on both sides.
        {800, 600, ScaleMode::NoBorder, Align::Center, {0, 0, 800, 600}, {0, 0}, {800, 600}},
        {1000, 700, ScaleMode::NoBorder, Align::Center, {0, 20, 800, 560}, {0, -25}, {1000, 725}},
        {1024, 500, ScaleMode::NoBorder, Align::Center, {0, 104.6875, 800, 390.625}, {0, -134}, {1024, 634}},
        {640,
         800,
         ScaleMode::NoBorder,
         Align::Center,
         {160, 0, 480, 600},
         {-213.3333333, 0},
         {853.3333333, 800}},
        {1000, 700, ScaleMode::NoBorder, Align::Top, {0, 0, 800, 560}, {0, 0}, {1000, 750}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " " << scaleModeName(c.mode) << " '"
                                        << alignName(c.align) << "'");
        StageLayout layout(c.w, c.h, c.mode, c.align);
        Rect v = layout.visibleArea();
        EXPECT_NEAR(v.x, c.visible.x, 1e-6);
        EXPECT_NEAR(v.y, c.visible.y, 1e-6);
        EXPECT_NEAR(v.width, c.visible.width, 1e-6);
        EXPECT_NEAR(v.height, c.visible.height, 1e-6);
        Point o = layout.layoutToWindow({0, 0});
        Point e = layout.layoutToWindow({800, 600});
        EXPECT_NEAR(o.x, c.windowOrigin.x, 1e-6);
        EXPECT_NEAR(o.y, c.windowOrigin.y, 1e-6);
        EXPECT_NEAR(e.x, c.windowCorner.x, 1e-6);
        EXPECT_NEAR(e.y, c.windowCorner.y, 1e-6);
        // The mouse mapping is the inverse: the window's corners are the visible area's corners.
        Point tl = layout.windowToLayout({0, 0});
        Point br = layout.windowToLayout({double(c.w), double(c.h)});
        EXPECT_NEAR(tl.x, v.x, 1e-6);
        EXPECT_NEAR(br.y, v.y + v.height, 1e-6);
        EXPECT_NEAR(br.x, v.x + v.width, 1e-6);
    }
}

TEST(StageLayout, MinimisedWindowKeepsTheMappingFinite) {
    StageLayout layout(0, 0, ScaleMode::ShowAll, Align::TopLeft);
    Point p = layout.windowToLayout({0, 0});
    EXPECT_TRUE(std::isfinite(p.x));
    EXPECT_TRUE(std::isfinite(layout.visibleArea().width));
}

TEST(StageLayout, NamesReadBack) {
    EXPECT_EQ(platform::stage::scaleModeFromString("showAll"), ScaleMode::ShowAll);
    EXPECT_EQ(platform::stage::scaleModeFromString("NOBORDER"), ScaleMode::NoBorder);
    EXPECT_EQ(platform::stage::scaleModeFromString("stretch"), std::nullopt);
    EXPECT_EQ(platform::stage::alignFromString("TL"), Align::TopLeft);
    EXPECT_EQ(platform::stage::alignFromString("lt"), Align::TopLeft);
    EXPECT_EQ(platform::stage::alignFromString(""), Align::Center);
    EXPECT_EQ(platform::stage::alignFromString("TB"), std::nullopt);
    EXPECT_EQ(platform::stage::alignFromString("top"), std::nullopt);
}

}  // namespace
