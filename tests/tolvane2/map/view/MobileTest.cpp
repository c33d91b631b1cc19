// The mobile build's squares: each one bitmap, the fog drawn by the hidden squares themselves (lifted
// above their neighbours), no fog layer, no hover and no key panning.
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "tolvane2/map/MapSquareGraphicsMobile.h"
#include "tolvane2/map/view/ViewFixture.h"

namespace {

using namespace view_testing;
using tolvane2::map::GridPoint;
using tolvane2::map::MapSquareGraphicsMobile;

class MobileTest : public ViewFixture {
  protected:
    void SetUp() override {
        mobileSquares_ = true;
        ViewFixture::SetUp();
    }
    MapSquareGraphicsMobile& mobile(const SquarePtr& square) {
        return dynamic_cast<MapSquareGraphicsMobile&>(*square->gfx());
    }
    // The row and column order: a square stacks at its last cell, row by row.
    int key(const MapSquare& square) {
        const auto last = square.secondCoords();
        return last.y * (Map::squaresWide() + 2) + last.x;
    }
    // Squares that are drawn stand in stacking order, and every hidden one stands above them all.
    void expectStackingOrder() {
        bool liftedSeen = false;
        int lastKey = -1;
        for (const auto& child : map().rawSquaresContainer()->children()) {
            auto* square = dynamic_cast<MapSquare*>(child.get());
            ASSERT_TRUE(square);
            const bool lifted = square->gfx()->lifted();
            EXPECT_EQ(lifted, !square->gfx()->outsideFog()) << square->toString();
            if (lifted) {
                liftedSeen = true;
                continue;
            }
            EXPECT_FALSE(liftedSeen) << "a drawn square above a hidden one: " << square->toString();
            EXPECT_GT(key(*square), lastKey) << "out of order: " << square->toString();
            lastKey = key(*square);
        }
    }
};

TEST_F(MobileTest, NoFogLayerAndNoKeyPanning) {
    fieldCity(1);
    EXPECT_FALSE(map().fogOfWar());
    EXPECT_EQ(map().fogOfWarContainer()->numChildren(), 0u);
    const Point start = map().viewPosition();
    stage_.key('D', 0, true);
    stage_.key(platform::display::Keyboard::UP);
    EXPECT_EQ(map().viewPosition(), start);
}

TEST_F(MobileTest, UncoveredSquaresGoBackIntoTheRowAndColumnOrder) {
    auto mall = put(7, 7, MapSquareType::mall);  // cells (7, 7) and (7, 8): stacks at (7, 8)
    fieldCity(1);
    expectStackingOrder();
    EXPECT_TRUE(mobile(mall).lifted());
    // Uncover in an order unlike the one they were lifted in.
    for (auto cell : {GridPoint{8, 8}, GridPoint{2, 7}, GridPoint{7, 2}, GridPoint{9, 1}, GridPoint{1, 9},
                      GridPoint{6, 7}, GridPoint{3, 3}}) {
        map().getMapsquare(cell.x, cell.y)->setScouted(true);
        SCOPED_TRACE(cell.toString());
        expectStackingOrder();
    }
    EXPECT_FALSE(mobile(mall).lifted());
}

TEST_F(MobileTest, EachRedrawIsOneSnapshotWithTheMarginItsLookNeeds) {
    auto office = put(3, 4, MapSquareType::office);
    fieldCity(2);
    auto hidden = map().getMapsquare(9, 9);
    EXPECT_EQ(mobile(hidden).snapshotMargin(), MapSquareGraphicsMobile::FOG_MARGIN);
    EXPECT_EQ(mobile(office).snapshotMargin(), 0);
    ASSERT_EQ(office->gfx()->numChildren(), 1u);
    auto snapshot =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(office->gfx()->getChildAt(0));
    ASSERT_TRUE(snapshot);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::display::Bitmap>(snapshot->getChildAt(0)));

    // Listed on the shown report page: highlighted, with room for the glow.
    showReportPageListing(office);
    EXPECT_EQ(mobile(office).snapshotMargin(), MapSquareGraphicsMobile::HIGHLIGHT_MARGIN);
    EXPECT_EQ(office->gfx()->numChildren(), 1u);
    tolvane2::events::DayReport::clearResults();
    EXPECT_EQ(mobile(office).snapshotMargin(), 0);
}

TEST_F(MobileTest, ReleaseClicksAVisibleSquareAndIsIgnoredOnAHiddenOne) {
    auto office = put(3, 4, MapSquareType::office);
    fieldCity(2);
    map().centerMap(office, false);
    stage_.pumpFrames(1);
    const Point p = onStage(office);
    ASSERT_EQ(squareAt(p), office);
    stage_.mouseMove(p.x, p.y);
    EXPECT_FALSE(office->gfx()->mouseIsOver()) << "no hover on mobile";
    EXPECT_FALSE(office->gfx()->hasMouseHandlers());
    stage_.click(p.x, p.y);
    EXPECT_EQ(tolvane2::game::Context::ui().panelSquare(), office);
    tolvane2::game::Context::ui().showSquarePanel(nullptr);

    auto hidden = map().getMapsquare(9, 9);
    map().centerMap(hidden, false);
    stage_.pumpFrames(1);
    const Point q = onStage(hidden);
    // Whichever hidden square's fog lies on top there takes the click, and ignores it.
    auto under = squareAt(q);
    ASSERT_TRUE(under);
    EXPECT_TRUE(under->hiddenUnderFog());
    stage_.click(q.x, q.y);
    EXPECT_FALSE(tolvane2::game::Context::ui().panelSquare());
}

}  // namespace
