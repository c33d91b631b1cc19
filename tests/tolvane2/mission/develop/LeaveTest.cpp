// Leaving the city: where and when it is offered, its crew, and the move to the new-game screen
// behind the fade, which no other scene change of the same turn can drop.
#include <gtest/gtest.h>

#include "DevelopFixture.h"
#include "platform/display/Event.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/gui/FadeoutMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/main/MainMenu.h"
#include "tolvane2/gui/main/StartMenu.h"
#include "tolvane2/mission/MissionPlotLeave.h"

namespace {

using namespace develop_testing;
using tolvane2::events::plot::PlotAirport;
using namespace tolvane2::mission;
namespace endings = tolvane2::events::endings;
using platform::display::EventDispatcher;
using tolvane2::events::plot::PlotConstitution;
using tolvane2::gui::FadeoutMenu;

// Plays the departure from the offer to the new-game screen. The tests record the story keys that
// open the offer and build the mission on one of the fixture's squares; the longer ones start it,
// pass a night to finish it and then broadcast enter-frame events until the fade reaches its
// midpoint. Context, the pending departure and the shown ending are shared by these steps, so
// their order matters: the night marks the city as leaving, and the fort can still be read until
// the midpoint frame drops it.
class LeaveTest : public DevelopFixture {
  protected:
    void SetUp() override {
        DevelopFixture::SetUp();
        testing_support::buildInterface();
        city();
    }
    void TearDown() override {
        // A move left half-way would keep the next test's colony from leaving.
        frames(2 * FadeoutMenu::TOTAL_FRAMES);
        DevelopFixture::TearDown();
    }
    // A fresh colony with its defensive buildings, city hall and working helipad.
    void city() {
        // Null once a departure has passed the fade's midpoint. SetUp arrives with the fort that
        // the base fixture made, so this branch serves the second and later colonies of a test.
        if (!Context::fort) {
            Context::fort = std::make_shared<Fort>();
            Context::map = std::make_shared<Map>();
            fort().mapsize = Map::MAPSIZE_8x8;
        }
        fort().day = 40;
        police = fortified(1, 1, MapSquareType::police);
        fortified(2, 1, MapSquareType::apartment);
        hall = fortified(3, 1, MapSquareType::cityHall);
        mallDefenses = fortified(5, 1, MapSquareType::mallDefenses);
        helipad = fortified(6, 1, MapSquareType::airport);
        finishMap();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) EventDispatcher::broadcastEnterFrame();
    }
    SquarePtr police, hall, mallDefenses, helipad;
};

TEST_F(LeaveTest, WhereLeavingIsOffered) {
    struct Case {
        bool helicopter, constitution;
        bool helipad, elsewhere;
    };
    // The keys open separate places: the helicopter opens the helipad alone, the constitution the
    // other three squares but not the helipad. The last row shows that neither key cancels the
    // other.
    const Case cases[] = {
        {false, false, false, false},
        {true, false, true, false},
        {false, true, false, true},
        {true, true, true, true},
    };
    for (const auto& c : cases) {
        fort().plotEventDays.clear();
        if (c.helicopter) key(PlotAirport::WIN_FIXED_HELICOPTER);
        if (c.constitution) key(PlotConstitution::WIN_CONSTITUTION);
        EXPECT_EQ(MissionPlotLeave(helipad).canShow(), c.helipad);
        for (const auto& square : {police, hall, mallDefenses}) {
            EXPECT_EQ(MissionPlotLeave(square).canShow(), c.elsewhere) << square->squareName();
        }
    }
}

// The missions are built after the key is recorded, so the check also holds for a text chosen in
// the constructor. The second text is only required to differ. As leaving is no win mission,
// night() advances it in the ordinary pass, after the win missions.
TEST_F(LeaveTest, TheTooltipFollowsTheConstitution) {
    EXPECT_EQ(MissionPlotLeave(helipad).buttonTooltip, "逃离这座城市并依靠5名幸存者来开始一场新游戏.");
    key(PlotConstitution::WIN_CONSTITUTION);
    EXPECT_NE(MissionPlotLeave(police).buttonTooltip, "逃离这座城市并依靠5名幸存者来开始一场新游戏.");
    EXPECT_FALSE(MissionPlotLeave(police).isWinMission());
}

TEST_F(LeaveTest, TwoToFiveSurvivorsLeave) {
    struct Case {
        int crew;
        int overUnder;
        int days;
    };
    // A crew of 2 to 5 is neither over nor under and takes 1 day. One person gives -1 and six give
    // 1, and in both cases the days come out as -1, so a wrong crew has no length.
    const Case cases[] = {{1, -1, -1}, {2, 0, 1}, {5, 0, 1}, {6, 1, -1}};
    for (const auto& c : cases) {
        MissionPlotLeave leave(helipad);
        leave.replacePellins(survivors(c.crew));
        EXPECT_EQ(leave.numPellinsOverUnder(), c.overUnder) << c.crew;
        EXPECT_EQ(leave.daysRequiredCalculated(), c.days) << c.crew;
    }
    // The loop above made 1 + 2 + 5 + 6 = 14 survivors. With a new manager, the single one made
    // next is the only idle person, which is one short of the two needed.
    Context::pellinManager = std::make_shared<PellinManager>();
    key(PlotAirport::WIN_FIXED_HELICOPTER);
    survivor();
    MissionPlotLeave leave(helipad);
    EXPECT_FALSE(leave.canExecute());
    EXPECT_EQ(leave.executeDeniedReason, "我们至少需要2个闲置的人来开始这个任务.");
}

TEST_F(LeaveTest, TheCrewTheirItemsAndTheDayGoToTheNewGameScreen) {
    for (int size = 2; size <= 5; ++size) {
        // Each colony that leaves ends its game: the next one is founded anew.
        if (!Context::fort) city();
        key(PlotAirport::WIN_FIXED_HELICOPTER);
        auto crew = survivors(size);
        auto stays = survivor();
        give(crew.front(), EquipType::PISTOL);
        give(crew.back(), EquipType::SHOTGUN);
        give(stays, EquipType::BASEBALL_BAT);
        // A copy, because the fort is gone when the departure is compared. It keeps the order of
        // the gifts, pistol, shotgun, bat, so items 0 and 1 belong to the crew and item 2 to the
        // one who stays.
        const auto items = fort().equipment;
        auto leave = started<MissionPlotLeave>(helipad, crew);
        tolvane2::events::DayReport::clearResults();
        night();
        const int day = fort().day;

        EXPECT_TRUE(leave->finished);
        EXPECT_TRUE(pages().empty()) << "leaving makes no report";
        EXPECT_EQ(leave->pellinsClone(), crew) << "the crew stays with the mission";
        // Finishing does not take the mission off the list; finished missions are dropped at the
        // start of the next night, which this city never sees.
        EXPECT_TRUE(inFort(leave));
        EXPECT_TRUE(endings::showingEnd());
        EXPECT_TRUE(MissionPlotLeave::departurePending());
        ASSERT_TRUE(Context::fort) << "the city is left behind the fade";

        frames(FadeoutMenu::MIDPOINT_FRAME);
        EXPECT_FALSE(Context::fort);
        EXPECT_FALSE(endings::showingEnd());
        EXPECT_FALSE(MissionPlotLeave::departurePending());
        const auto& departure = MissionPlotLeave::lastDeparture();
        ASSERT_TRUE(departure);
        EXPECT_EQ(departure->pellins, crew);
        EXPECT_EQ(departure->equipment, (std::vector<tolvane2::fort::EquipmentPtr>{items[0], items[1]}));
        EXPECT_EQ(departure->day, day);
        EXPECT_TRUE(Context::gui->startMenu->showing());
        EXPECT_FALSE(Context::gui->mainMenu->showing());
        frames(FadeoutMenu::TOTAL_FRAMES);
    }
}

// Both keys are set, so hall and helipad would be on offer if nobody were leaving. Their refusals
// therefore come from the started mission and, after the night, from the pending departure.
TEST_F(LeaveTest, OnlyOneColonyLeavesAtATime) {
    key(PlotConstitution::WIN_CONSTITUTION);
    key(PlotAirport::WIN_FIXED_HELICOPTER);
    auto leave = started<MissionPlotLeave>(police, survivors(2));
    EXPECT_TRUE(leave->canShow()) << "the one leaving does not hide itself";
    EXPECT_FALSE(MissionPlotLeave(hall).canShow());
    EXPECT_FALSE(MissionPlotLeave(helipad).canShow());
    night();
    ASSERT_TRUE(leave->finished);
    EXPECT_FALSE(MissionPlotLeave(hall).canShow()) << "nor while the first is on its way";
    frames(FadeoutMenu::MIDPOINT_FRAME);
    EXPECT_FALSE(Context::fort);
}

TEST_F(LeaveTest, AnotherSceneChangeInTheSameTurnDoesNotLoseTheMove) {
    key(PlotAirport::WIN_FIXED_HELICOPTER);
    auto crew = survivors(3);
    started<MissionPlotLeave>(helipad, crew);
    night();
    // Later in the same turn something else takes over the fade.
    int otherChanges = 0;
    // This scene takes the fade over, so the midpoint below runs it and not the departure. The
    // departure has to stay pending to get its turn afterwards.
    Context::gui->fadeoutMenu->showScene([&otherChanges] { ++otherChanges; });
    frames(FadeoutMenu::MIDPOINT_FRAME);
    EXPECT_EQ(otherChanges, 1);
    ASSERT_TRUE(Context::fort) << "the other change took the fade";
    EXPECT_TRUE(MissionPlotLeave::departurePending());
    frames(FadeoutMenu::TOTAL_FRAMES - FadeoutMenu::MIDPOINT_FRAME);
    // One frame more than half a fade: the other change has played to its end, and the pending
    // move must begin a fade of its own and reach the midpoint.
    frames(1 + FadeoutMenu::MIDPOINT_FRAME);
    EXPECT_FALSE(Context::fort) << "the move came after it";
    ASSERT_TRUE(MissionPlotLeave::lastDeparture());
    EXPECT_EQ(MissionPlotLeave::lastDeparture()->pellins, crew);
    EXPECT_TRUE(Context::gui->startMenu->showing());
}

}  // namespace
