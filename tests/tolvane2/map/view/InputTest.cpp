// The player's hands on the map: clicks on squares, dragging, key panning, sliding to a square,
// the horde marker and the square under a point.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/display/Event.h"
#include "platform/services/Trace.h"
#include "tolvane2/map/view/ViewFixture.h"

namespace {

using namespace view_testing;
using platform::display::Event;
using tolvane2::game::Tutorial;
using tolvane2::game::TutorialMessage;
namespace Keyboard = platform::display::Keyboard;

class InputTest : public ViewFixture {
  protected:
    Point view() { return map().viewPosition(); }
    // The content's move on screen since `from` (the window moves the other way).
    Point movedSince(Point from) { return {from.x - view().x, from.y - view().y}; }
};

// ---- Clicks ----

TEST_F(InputTest, ClickOpensThePanelOnTheSquareAndASecondClickClosesIt) {
    auto office = put(3, 4, MapSquareType::office);
    auto gas = put(6, 4, MapSquareType::gas);
    fieldCity(2);
    map().centerMap(office, false);
    stage_.pumpFrames(1);
    // A stage point is good only for the view it was computed in, so it is taken after the
    // centring and again once the map has moved to the gas station.
    const Point onOffice = pointOnPart(office);
    stage_.click(onOffice.x, onOffice.y);
    EXPECT_EQ(tolvane2::game::Context::ui().panelSquare(), office);
    EXPECT_TRUE(tolvane2::game::Context::ui().squarePanelShowing());
    EXPECT_EQ(testing_support::screens().clicks, 1);
    EXPECT_TRUE(office->gfx()->isHighlighted());

    // Another square takes the panel and the highlight.
    map().centerMap(gas, false);
    stage_.pumpFrames(1);
    const Point onGas = pointOnPart(gas);
    stage_.click(onGas.x, onGas.y);
    EXPECT_EQ(tolvane2::game::Context::ui().panelSquare(), gas);
    EXPECT_FALSE(office->gfx()->isHighlighted());
    EXPECT_DOUBLE_EQ(buildingFactor(office), 0.5);
    EXPECT_TRUE(gas->gfx()->isHighlighted());

    // The view has not moved, so the same point hits the gas station again; the click that closes
    // the panel is counted like the others, which makes three.
    stage_.click(onGas.x, onGas.y);
    EXPECT_FALSE(tolvane2::game::Context::ui().panelSquare());
    EXPECT_FALSE(tolvane2::game::Context::ui().squarePanelShowing());
    EXPECT_FALSE(gas->gfx()->isHighlighted());
    EXPECT_EQ(testing_support::screens().clicks, 3);
}

TEST_F(InputTest, NoClickWhileTheMissionScreenIsOpenOrOnTheForestOrUnderTheFog) {
    auto office = put(3, 4, MapSquareType::office);
    fieldCity(2);
    testing_support::screens().missionMenuOpen = true;
    office->gfx()->mouseUp();
    EXPECT_FALSE(tolvane2::game::Context::ui().panelSquare());
    // Lowered before the next checks, or the open mission screen alone would explain why the
    // forest and the hidden square ignore their clicks.
    testing_support::screens().missionMenuOpen = false;

    // City squares start at 1 in both directions, so x = 0 is in the ring of forest.
    auto forest = map().getMapsquare(0, 4);
    forest->gfx()->clicked();
    auto hidden = map().getMapsquare(9, 9);
    ASSERT_TRUE(hidden->hiddenUnderFog());
    hidden->gfx()->clicked();
    EXPECT_FALSE(tolvane2::game::Context::ui().panelSquare());
    EXPECT_EQ(testing_support::screens().clicks, 0);
}

TEST_F(InputTest, ClickReachesTheSquareWhoseDrawingIsVisibleThere) {
    // The apartment block stands in front of (south of) the field and rises over the field's ground.
    auto field = put(3, 3, MapSquareType::field);
    // One step in both x and y is 132 pixels straight down on screen, so the block stands directly
    // below the field and its height covers part of it.
    auto tower = put(4, 4, MapSquareType::apartment);
    put(2, 2, MapSquareType::field);
    fillRest();
    // With the whole map scouted, no fog or missing art can decide which square a point hits.
    for (const auto& square : map().allSquares) square->setScouted(true);
    map().getMapsquare(5, 5)->setFortified(true);
    finish();
    map().centerMap(field, false);
    stage_.pumpFrames(1);

    auto art = tower->gfx()->gfx();
    ASSERT_TRUE(art);
    // Scan the field's own cell for a point covered by the tower and one that is not.
    Point covered{-1, -1}, open{-1, -1};
    for (double dy = -60; dy <= 60; dy += 4) {
        for (double dx = -110; dx <= 110; dx += 4) {
            // A cell is a diamond reaching 121 to the sides and 66 up and down, where this sum is
            // 1 on the edge. Stopping at 0.9 keeps clear of the border: (-106, 0) gives 0.88 and
            // is tried, (-110, 0) gives 0.91 and is skipped.
            if (std::abs(dx) / 121 + std::abs(dy) / 66 > 0.9) continue;
            const Point p = onStage(field, {dx, dy});
            // This lookup goes by the ground alone and names the field even where the tower's art
            // covers it; clicks go by the drawn pixels instead.
            EXPECT_EQ(map().getSquareUnderPoint(p), field);
            const bool towerThere = platform::render::hitsPixels(*art, p.x, p.y);
            // A negative x means not found yet, so the first point of each kind is kept.
            if (towerThere && covered.x < 0) covered = p;
            if (!towerThere && open.x < 0 && squareAt(p) == field) open = p;
        }
    }
    ASSERT_GE(covered.x, 0) << "the tower covers part of the field";
    ASSERT_GE(open.x, 0);

    stage_.click(covered.x, covered.y);
    EXPECT_EQ(tolvane2::game::Context::ui().panelSquare(), tower);
    stage_.click(open.x, open.y);
    EXPECT_EQ(tolvane2::game::Context::ui().panelSquare(), field);
}

struct TipCase {
    const char* what;
    // The catalogue's named types are made at start-up, after this table: it keeps where they are.
    const MapSquareType* const* type;
    bool fortified;
    bool scouted;
    int pellins;
    int food;
    int zombies;
    const char* seenBefore;  // a tip already seen, or none
    const char* expected;    // the tip raised, or none
};

class TipTest : public InputTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(TipTest, FirstClickRaisesTheTipThatFitsTheSquare) {
    const TipCase& c = GetParam();
    // (6, 4) lies next to the fort; the square is given its state after the map has loaded.
    auto square = put(6, 4, *c.type);
    fieldCity(0);
    if (c.fortified) square->setFortified(true);
    // Called for false too, so that an unscouted row does not depend on what loading the city left
    // behind.
    square->setScouted(c.scouted);
    square->numPellins = c.pellins;
    square->numFood = c.food;
    square->setNumZombies(c.zombies);
    if (c.seenBefore) fort().seenTutorialMessages.push_back(c.seenBefore);
    // Emptied after the setup, so that the list holds only what the click below raises.
    testing_support::screens().tipsShown.clear();
    square->gfx()->clicked();
    const auto& shown = testing_support::screens().tipsShown;
    if (c.expected) {
        // Must stop the test on a mismatch, since the next line reads the first element.
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_EQ(shown[0], c.expected) << c.what;
    } else {
        EXPECT_TRUE(shown.empty()) << c.what << ": " << (shown.empty() ? "" : shown[0]);
    }
}

// The later rows change one thing at a time to show which tip wins. With survivors, food and
// zombies all present, an unscouted square gives Scouting, a scouted one Recruiting, and
// Scavenging once Recruiting has been seen; zombies get their tip when the other two are 0. The
// large farm has a row of its own because it raises nothing, unlike the plain farm.
const TipCase kTips[] = {
    {"fortified farm", &MapSquareType::farm, true, true, 0, 0, 0, nullptr, "Farms"},
    {"fortified police", &MapSquareType::police, true, true, 0, 0, 0, nullptr, "Defenses"},
    {"fortified houses", &MapSquareType::burbs, true, true, 0, 0, 0, nullptr, "Houses"},
    {"fortified apartment", &MapSquareType::apartment, true, true, 0, 0, 0, nullptr, "Houses"},
    {"fortified laboratory", &MapSquareType::laboratory, true, true, 0, 0, 0, nullptr, "Research"},
    {"fortified gas station", &MapSquareType::gas, true, true, 0, 0, 0, nullptr, "Useless Buildings"},
    {"fortified large farm", &MapSquareType::farmTall, true, true, 0, 0, 0, nullptr, nullptr},
    {"unscouted", &MapSquareType::office, false, false, 2, 5, 3, nullptr, "Scouting"},
    {"survivors and food", &MapSquareType::office, false, true, 2, 5, 3, nullptr, "Recruiting"},
    {"recruiting seen", &MapSquareType::office, false, true, 2, 5, 3, "Recruiting", "Scavenging"},
    {"zombies next to the fort", &MapSquareType::office, false, true, 0, 0, 3, nullptr, "Killing Zombies"},
    {"empty next to the fort", &MapSquareType::office, false, true, 0, 0, 0, nullptr, "Fortifying"},
};

INSTANTIATE_TEST_SUITE_P(Clicks, TipTest, ::testing::ValuesIn(kTips));

// ---- Dragging ----

TEST_F(InputTest, DragThresholdDecidesWhetherTheReleaseClicks) {
    auto office = put(3, 4, MapSquareType::office);
    fieldCity(2);
    struct Case {
        double dx, dy;
        bool clicks;
    };
    // The limit is on the sum of the two distances: 6 + 4 = 10 still clicks and 6 + 5 = 11 does
    // not, although the straight distance of the latter is under 8. The other two cases test each
    // axis alone and negative moves.
    for (const Case& c : {Case{6, 4, true}, Case{6, 5, false}, Case{-11, 0, false}, Case{0, -10, true}}) {
        SCOPED_TRACE(testing::Message() << "move " << c.dx << "," << c.dy);
        // A case that clicked leaves the panel open on the office, and the next click would then
        // close it.
        tolvane2::game::Context::ui().showSquarePanel(nullptr);
        map().centerMap(office, false);
        stage_.pumpFrames(1);
        const Point p = pointOnPart(office);
        const Point start = view();
        stage_.mouseDown(p.x, p.y);
        stage_.mouseMove(p.x + c.dx, p.y + c.dy);
        EXPECT_EQ(map().draggingNotClicking, !c.clicks);
        // The map follows the pointer whether or not the gesture still counts as a click.
        EXPECT_EQ(movedSince(start).x, c.dx);
        EXPECT_EQ(movedSince(start).y, c.dy);
        stage_.mouseUp(p.x + c.dx, p.y + c.dy);
        EXPECT_EQ(tolvane2::game::Context::ui().panelSquare() == office, c.clicks);
        EXPECT_FALSE(map().mouseIsDown());
    }
}

TEST_F(InputTest, DragMovesWithThePointerUntilReleasedAnywhere) {
    fieldCity(2);
    const Point start = view();
    // A press where no square is drawn still takes the map: past the city's right end, where the view
    // is held, below the forest.
    map().moveView(-5000, 0);
    // The hold cuts the 5000 short, so the position is read back instead of being worked out.
    const Point far = view();
    const Point empty{720, 570};
    ASSERT_FALSE(squareAt(empty));
    stage_.mouseDown(empty.x, empty.y);
    stage_.mouseMove(empty.x + 30, empty.y + 10);
    // Moves are measured from the press and not added up: after (30, 10) and then (70, 0) the map
    // stands at 70 and 0, not at 100 and 10.
    stage_.mouseMove(empty.x + 70, empty.y);
    EXPECT_EQ(movedSince(far).x, 70);
    EXPECT_EQ(movedSince(far).y, 0);
    stage_.mouseUp(empty.x + 70, empty.y);
    stage_.mouseMove(500, 350);
    EXPECT_EQ(movedSince(far).x, 70) << "no move after the release";
    EXPECT_TRUE(map().draggingNotClicking) << "kept until the next press";
    (void)start;
}

// ---- Keys ----

struct KeyCase {
    unsigned key;
    bool shift;
    // The expected move of the content, opposite to the window's: W takes the window up, so the
    // city shifts down by 50.
    double dx, dy;
};

TEST_F(InputTest, KeysPanTheViewAndShiftTakesFiveTimesTheStep) {
    // Enough of the city in sight that no step meets the edge of the view's hold.
    fieldCity(3);
    const KeyCase cases[] = {
        {'W', false, 0, 50},
        {Keyboard::UP, false, 0, 50},
        {'A', false, 50, 0},
        {Keyboard::LEFT, false, 50, 0},
        {'S', false, 0, -50},
        {Keyboard::DOWN, false, 0, -50},
        {'D', false, -50, 0},
        {Keyboard::RIGHT, false, -50, 0},
        {'D', true, -250, 0},
        {'W', true, 0, 250},
        {Keyboard::LEFT, true, 250, 0},
        {'Q', false, 0, 0},
        {Keyboard::SPACE, true, 0, 0},
    };
    // The view is not recentred between cases, so their order matters. The eight plain steps
    // cancel out, and the shifted LEFT undoes the shifted D, so the content is never more than 250
    // from its start on either axis and stays clear of the hold.
    for (const KeyCase& c : cases) {
        const Point start = view();
        stage_.key(c.key, 0, c.shift);
        EXPECT_EQ(movedSince(start).x, c.dx) << "key " << c.key << " shift " << c.shift;
        EXPECT_EQ(movedSince(start).y, c.dy) << "key " << c.key << " shift " << c.shift;
    }
}

TEST_F(InputTest, KeysDoNothingWhileAScreenKeepsThemOrTheMapIsOffStage) {
    fieldCity(1);
    const Point start = view();
    testing_support::screens().keyScreenOpen = true;
    stage_.key('D', 0, true);
    EXPECT_EQ(view(), start);
    testing_support::screens().keyScreenOpen = false;
    // The map leaves the stage but Context::map still owns it, so its view can be read afterwards.
    // The screen flag is already down, leaving the missing stage as the only reason for the key to
    // do nothing.
    root_->removeChild(Context::map.get());
    stage_.key('D');
    EXPECT_EQ(view(), start);
}

// ---- Sliding ----

TEST_F(InputTest, JumpPutsTheSquareOriginExactlyOnTheFocusPoint) {
    fieldCity(1);
    for (const auto& square :
         {map().getMapsquare(1, 1), map().getMapsquare(10, 3), map().getMapsquare(7, 9)}) {
        // A jump is complete when the call returns, so the position is read without pumping a
        // frame.
        map().centerMap(square, false);
        const Point at = onStage(square);
        EXPECT_DOUBLE_EQ(at.x, Map::CENTERED_SQUARE_POS_BASE.x);
        EXPECT_DOUBLE_EQ(at.y, Map::CENTERED_SQUARE_POS_BASE.y);
    }
}

TEST_F(InputTest, SlideSpeedsUpFiveAFrameAndEndsOnTheSquare) {
    // Enough of the city in sight that the view can be moved away from the square unheld.
    fieldCity(3);
    struct Case {
        double distance;
        std::vector<double> steps;
    };
    // The speed grows by 5 a frame up to 45, and the last step is whatever distance remains. For
    // 100, the first five steps make 75 and the last covers 25 instead of 30. For 400, nine steps
    // make 225, three more at 45 make 360, and 40 is left.
    const Case cases[] = {
        {100, {5, 10, 15, 20, 25, 25}},
        {400, {5, 10, 15, 20, 25, 30, 35, 40, 45, 45, 45, 45, 40}},
    };
    auto square = map().getMapsquare(5, 5);
    for (const Case& c : cases) {
        map().centerMap(square, false);
        // Put the square `distance` pixels off the focus point, along a slant.
        map().moveView(c.distance * 0.6, c.distance * 0.8);
        map().centerMap(square);
        std::vector<double> steps;
        // The longest case takes 13 frames; the limit of 30 only stops a slide that would never
        // end.
        for (int frame = 0; frame < 30 && map().slidingToSquare(); ++frame) {
            const Point before = view();
            stage_.pumpFrames(1);
            steps.push_back(std::hypot(view().x - before.x, view().y - before.y));
        }
        // Equal lengths are required before the loop below indexes both lists.
        ASSERT_EQ(steps.size(), c.steps.size()) << "distance " << c.distance;
        for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], c.steps[i], 1e-9) << i;
        const Point at = onStage(square);
        EXPECT_NEAR(at.x, Map::CENTERED_SQUARE_POS_BASE.x, 1e-9);
        EXPECT_NEAR(at.y, Map::CENTERED_SQUARE_POS_BASE.y, 1e-9);
        EXPECT_EQ(map().slidingPixelsPerFrame(), 0);
    }
}

TEST_F(InputTest, ANewSlideTakesOverAndStartsSlowAgain) {
    fieldCity(1);
    auto first = map().getMapsquare(1, 1), second = map().getMapsquare(9, 9);
    map().centerMap(map().getMapsquare(5, 5), false);
    map().centerMap(first);
    stage_.pumpFrames(4);
    EXPECT_EQ(map().slidingPixelsPerFrame(), 20);
    map().centerMap(second);
    EXPECT_EQ(map().slidingToSquare(), second);
    stage_.pumpFrames(1);
    // Going on from the old speed would give 25 here; 5 shows that the new slide began from rest.
    EXPECT_EQ(map().slidingPixelsPerFrame(), 5);
    // Dragging meanwhile does not stop it.
    stage_.mouseDown(400, 300);
    stage_.mouseMove(450, 300);
    stage_.mouseUp(450, 300);
    // The slide is bound for a square and not for a fixed offset, so it makes up for the 50 pixels
    // dragged. The way is under 600 pixels, fewer than 20 frames at these speeds, so 120 is ample.
    stage_.pumpFrames(120);
    EXPECT_FALSE(map().slidingToSquare());
    EXPECT_NEAR(onStage(second).x, Map::CENTERED_SQUARE_POS_BASE.x, 1e-9);
}

TEST_F(InputTest, ReplacingTheMapStopsItsSlide) {
    fieldCity(1);
    // This second owner keeps the map alive once Context::map is replaced, so that it can still be
    // inspected.
    auto old = Context::map;
    old->centerMap(old->getMapsquare(1, 1));
    stage_.pumpFrames(2);
    // Read before the replacement, so the equality below also rules out one last step on the
    // following frame.
    const Point at = old->viewPosition();
    Context::map = std::make_shared<Map>();
    stage_.pumpFrames(3);
    EXPECT_EQ(old->viewPosition(), at);
    EXPECT_FALSE(old->slidingToSquare());
    EXPECT_FALSE(old->hasEventListener(Event::ENTER_FRAME));
    root_->removeChild(old.get());
}

TEST_F(InputTest, CentringOnNoSquareIsLoggedAndChangesNothing) {
    fieldCity(1);
    const Point start = view();
    platform::services::TraceCapture trace;
    map().centerMap(nullptr);
    map().centerMap(nullptr, false);
    // A slide would only show once a frame has passed, so the view is compared after one.
    stage_.pumpFrames(1);
    EXPECT_EQ(view(), start);
    EXPECT_TRUE(trace.contains("Tried to center map on a null square"));
}

// ---- Horde marker ----

TEST_F(InputTest, HordeMarkerStandsOnTheHordeSquareAndActsAsIt) {
    auto office = put(3, 4, MapSquareType::office, 30);
    fieldCity(2);
    EXPECT_EQ(map().mobIndicatorHolder()->numChildren(), 0u);
    // The marker is expected as soon as the setter returns, with no frame pumped.
    office->setHasZombieMob(true);
    ASSERT_EQ(map().mobIndicatorHolder()->numChildren(), 1u);
    // The marker sits in a holder of its own yet carries the square's coordinates unchanged.
    EXPECT_EQ(map().mobIndicator()->x(), office->x());
    EXPECT_EQ(map().mobIndicator()->y(), office->y());

    map().centerMap(office, false);
    stage_.pumpFrames(1);
    const Point p = onStage(office, {0, 30});
    auto* target = stage_.stage().targetAt(p.x, p.y);
    ASSERT_TRUE(target);
    EXPECT_TRUE(map().mobIndicator()->parent() == map().mobIndicatorHolder().get());
    EXPECT_EQ(target, map().mobIndicator().get()) << "the marker lies over its square";
    // The pointer meets the marker and not the office's art, so hovering and clicking reach the
    // office only because the marker passes them on.
    stage_.mouseMove(p.x, p.y);
    EXPECT_TRUE(office->gfx()->mouseIsOver());
    stage_.click(p.x, p.y);
    EXPECT_EQ(tolvane2::game::Context::ui().panelSquare(), office);

    office->setHasZombieMob(false);
    EXPECT_EQ(map().mobIndicatorHolder()->numChildren(), 0u);
}

// ---- The square under a point ----

TEST_F(InputTest, SquareUnderAPointInvertsTheProjectionExactly) {
    fieldCity(1);
    // Moves the view off its starting place, so that the lookup has to take the view's offset into
    // account.
    map().moveView(-137, 58);
    struct Case {
        int x, y;
        double dx, dy;  // from the cell's origin
        int expectX, expectY;
    };
    // A step in x is (-121, 66) on screen and a step in y is (121, 66). The offsets come in pairs
    // just inside and just outside an edge or corner: (59, 31) gives 59/121 + 31/66 = 0.96 and
    // stays in (3, 4), while (62, 34) gives 1.03 and falls into (3, 5). Passing the right corner,
    // at 123, leads to (2, 5).
    const Case cases[] = {
        {3, 4, 0, 0, 3, 4},     {3, 4, 119, 0, 3, 4},  {3, 4, 123, 0, 2, 5},  {3, 4, 0, 64, 3, 4},
        {3, 4, 0, 68, 4, 5},    {3, 4, -119, 0, 3, 4}, {3, 4, -123, 0, 4, 3}, {3, 4, 0, -64, 3, 4},
        {3, 4, 0, -68, 2, 3},   {3, 4, 59, 31, 3, 4},  {3, 4, 62, 34, 3, 5},  {7, 2, -59, -31, 7, 2},
        {7, 2, -62, -34, 7, 1}, {0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const Point p = onStage(map().getMapsquare(c.x, c.y), {c.dx, c.dy});
        EXPECT_EQ(map().getSquareUnderPoint(p), map().getMapsquare(c.expectX, c.expectY))
            << "cell " << c.x << "," << c.y << " + (" << c.dx << "," << c.dy << ")";
    }
    // Beyond the grid there is no square.
    const Point outside = onStage(map().getMapsquare(0, 0), {0, -200});
    EXPECT_FALSE(map().getSquareUnderPoint(outside));
}

}  // namespace
