// The fog of war: black over the city but for soft holes at the scouted and fortified squares,
// rebuilt at most once a frame.
#include <gtest/gtest.h>

#include "tolvane2/map/view/ViewFixture.h"

namespace {

using namespace view_testing;

// Checks the fog through its pixels, its mask and the pointer. fogAt reads the cover at a stage
// point, 255 where it is full and under 26 where a hole is open, while the children of fogMask are
// counted as the holes themselves. A change to a square reaches the fog only with the next frame,
// so the tests pump one between changing and reading. The two helpers sort squares by their
// distance from lit ones, because a square beside a hole need be neither fully dark nor open.
class FogTest : public ViewFixture {
  protected:
    // Looks at the side and corner neighbours but not at the square itself, so a lone scouted
    // square gives false and callers test its own state separately.
    bool nextToScouted(const SquarePtr& square) {
        for (const auto& list : {square->adjacentSquares(), square->kittycornerSquares()}) {
            for (const auto& near : list) {
                if (near->isScouted() || near->isFortified()) return true;
            }
        }
        return false;
    }
    // A city square two or more steps from everything scouted: hidden, and with no hole near it.
    SquarePtr farHiddenSquare() {
        for (const auto& square : map().allSquares) {
            if (square->type() == MapSquareType::outside || square->isScouted() || nextToScouted(square))
                continue;
            bool nearUncovered = false;
            // Asking the side neighbours the same question reaches two steps out: for (5, 5), a
            // scouted (7, 5) is no neighbour, but it is one of (6, 5).
            for (const auto& near : square->adjacentSquares()) nearUncovered |= nextToScouted(near);
            if (!nearUncovered) return square;
        }
        return nullptr;
    }
};

TEST_F(FogTest, FoundedCityIsCoveredButForTheScoutedSquares) {
    foundCity();
    int scouted = 0, hidden = 0;
    // Squares that are dark themselves but touch a lit one match neither branch, since the soft
    // edge of a hole may reach their centres.
    for (const auto& square : map().allSquares) {
        const Point centre = onStage(square);
        if (square->isScouted() || square->isFortified()) {
            ++scouted;
            EXPECT_LT(fogAt(centre), 26) << square->toString();
            // The outer gfx() is the square's view; the inner one is its art, which stays null
            // while the square is hidden.
            EXPECT_TRUE(square->gfx()->gfx()) << square->toString();
        } else if (!nextToScouted(square)) {
            ++hidden;
            EXPECT_EQ(fogAt(centre), 255) << square->toString();
            EXPECT_FALSE(square->gfx()->gfx()) << "hidden squares are not drawn: " << square->toString();
        }
    }
    // These floors keep the loop from passing without having checked anything.
    EXPECT_GE(scouted, 4);
    EXPECT_GT(hidden, 40);

    // On screen: a hidden square shows black, the first square of the fort shows its art.
    auto far = farHiddenSquare();
    ASSERT_TRUE(far);
    map().centerMap(far, false);
    stage_.pumpFrames(1);
    EXPECT_EQ(pixelAt(Map::CENTERED_SQUARE_POS_BASE), 0xFF000000u);
    map().centerMap(map().firstPoliceStation(), false);
    stage_.pumpFrames(1);
    EXPECT_GT(lightness(pixelAt(pointOnPart(map().firstPoliceStation()))), 60);
}

TEST_F(FogTest, OneHolePerScoutedOrFortifiedCellAndNoneForMerelyUncoveredSquares) {
    auto mall = put(7, 2, MapSquareType::mall);  // two cells tall, unscouted
    fieldCity(1);
    int cells = 0;
    for (const auto& square : map().allSquares) {
        if (square->isScouted() || square->isFortified()) cells += square->doubleSize() ? 2 : 1;
    }
    EXPECT_EQ(static_cast<int>(map().fogMask()->numChildren()), cells);

    // Scouting the mall opens both its cells; its uncovered neighbour keeps the dark border.
    mall->setScouted(true);
    stage_.pumpFrames(1);
    EXPECT_EQ(static_cast<int>(map().fogMask()->numChildren()), cells + 2);
    EXPECT_LT(fogAt(onStage(mall)), 26);
    // One step in y on the grid is 121 right and 66 down on screen, so this point is the middle of
    // the mall's second cell, (7, 3).
    EXPECT_LT(fogAt(onStage(mall, {121, 66})), 26);
    auto uncovered = map().getMapsquare(8, 2);  // beside the mall's first cell, toward the south-west
    // Not hidden and open are separate states: a scouted neighbour uncovers this square, but only
    // its own scouting would give it a hole.
    EXPECT_FALSE(uncovered->hiddenUnderFog());
    EXPECT_GT(fogAt(onStage(uncovered)), 100);
}

TEST_F(FogTest, ScoutingAndFortifyingOpenTheFogAtTheNextFrameInOneRedraw) {
    fieldCity(1);
    auto a = map().getMapsquare(1, 8), b = map().getMapsquare(8, 1), c = map().getMapsquare(9, 9);
    for (const auto& square : {a, b, c}) EXPECT_EQ(fogAt(onStage(square)), 255) << square->toString();
    const auto& pixels = map().fogOfWar()->bitmapData();
    // Every redraw lays the holes out afresh.
    int holesLaid = 0;
    // ADDED bubbles up from a hole to the mask, so one redraw counts exactly as many events as
    // there are children afterwards, and a redraw per setter would count more.
    map().fogMask()->addEventListener(platform::display::Event::ADDED,
                                      [&](platform::display::Event&) { ++holesLaid; });

    const auto before = pixels->revision();
    a->setScouted(true);
    b->setScouted(true);
    c->setFortified(true);
    EXPECT_EQ(pixels->revision(), before) << "nothing is redrawn until the frame";
    stage_.pumpFrames(1);
    EXPECT_NE(pixels->revision(), before);
    for (const auto& square : {a, b, c}) EXPECT_LT(fogAt(onStage(square)), 26) << square->toString();
    EXPECT_EQ(holesLaid, static_cast<int>(map().fogMask()->numChildren())) << "one redraw for three changes";

    holesLaid = 0;
    stage_.pumpFrames(2);
    EXPECT_EQ(holesLaid, 0) << "no change, no redraw";
}

TEST_F(FogTest, TheFogSwitchDropsTheLayerAndTurningItBackBuildsItAnew) {
    fieldCity(1);
    ASSERT_TRUE(map().fogOfWar());
    Config::DISABLE_FOGOFWAR = true;
    // Dropping the layer takes effect within this call, so no frame is pumped before the checks;
    // the rebuilding further down is given one.
    map().updateFogOfWar();
    EXPECT_FALSE(map().fogOfWar());
    EXPECT_EQ(map().fogOfWarContainer()->numChildren(), 0u);

    Config::DISABLE_FOGOFWAR = false;
    map().updateFogOfWar();
    stage_.pumpFrames(1);
    ASSERT_TRUE(map().fogOfWar());
    EXPECT_EQ(map().fogOfWarContainer()->numChildren(), 1u);
    EXPECT_EQ(fogAt(onStage(map().getMapsquare(9, 9))), 255);
}

TEST_F(FogTest, ClicksGoThroughTheFogToTheSquaresUnderIt) {
    auto office = put(4, 7, MapSquareType::office);
    fieldCity(2);
    map().centerMap(office, false);
    stage_.pumpFrames(1);
    const Point p = pointOnPart(office);
    EXPECT_EQ(squareAt(p), office);
    stage_.click(p.x, p.y);
    EXPECT_EQ(tolvane2::game::Context::ui().panelSquare(), office);
}

}  // namespace
