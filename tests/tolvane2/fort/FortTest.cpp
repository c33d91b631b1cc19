/*
 * Checks the fort's rules and figures against small colonies built by hand: food, morale, defence,
 * story keys, research, scores, the losing condition and mission lookups. Tests lay squares, add
 * survivors and register missions through FortFixture, then read the results back from the fort.
 * Survivors, squares and progress added early in a test still count in its later figures, so the
 * order of the steps is part of the expected numbers. Bad input and repairs show up as trace
 * messages, so a TraceCapture has to exist before the call that writes them.
 */
#include <gtest/gtest.h>

#include <string>

#include "FortFixture.h"
#include "platform/services/Trace.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/mission/MissionRecovery.h"

namespace {

using namespace fort_testing;
using platform::services::TraceCapture;
using testing_support::ScriptedRandom;
using Kind = TestMission::Kind;

class FortTest : public FortFixture {};

// Constructing a Fort also replaces the shared roster in Context, so the old manager has to be
// read before the constructor runs. The remaining checks pin the defaults, among them a survivor
// id that starts at 1 while square and mission ids start at 0.
TEST_F(FortTest, ANewFort) {
    auto before = Context::pellinManager;
    Fort fresh;
    EXPECT_NE(Context::pellinManager, before);
    EXPECT_TRUE(Context::pellinManager->allPellins.empty());
    EXPECT_EQ(fresh.day, 1);
    EXPECT_EQ(fresh.numFood(), 0);
    EXPECT_EQ(fresh.morale(), 0);
    EXPECT_EQ(fresh.cityName, "unknown");
    EXPECT_EQ(fresh.difficulty, "有点麻烦");
    EXPECT_EQ(fresh.mapsize, "普通");
    EXPECT_EQ(fresh.startDay, 0);
    EXPECT_EQ(fresh.maxSquareId, 0);
    EXPECT_EQ(fresh.maxMissionId, 0);
    EXPECT_EQ(fresh.maxPellinId, 1);
    EXPECT_FALSE(fresh.rioting || fresh.riotingCelebrating || fresh.enddayInProgress);
    EXPECT_EQ(fresh.zombieMobSquare, nullptr);
    EXPECT_EQ(fresh.toString(), "Fort[name=unknown, food=0, morale=0, day=1]");
    EXPECT_EQ(Fort::DAY_ZERO, std::chrono::year_month_day(std::chrono::year{2014}, std::chrono::January,
                                                          std::chrono::day{21}));
}

TEST_F(FortTest, FoodIsHeldAndOnlyRisesAfterLoadingCount) {
    struct Case {
        int from, write, stored;
        bool loaded;
        int produced;
    };
    // Food is held between 0 and 999, and the produced score counts the stored rise, not the
    // requested one: 990 written to 1010 stores 999 and counts 9, not 20. A fall counts nothing
    // (40 to 10), and neither does a rise while the map is still loading (10 to 40 with loaded
    // false).
    const Case cases[] = {
        {0, 1200, 999, false, 0}, {5, -3, 0, true, 0},    {990, 1010, 999, true, 9},
        {10, 40, 40, true, 30},   {10, 40, 40, false, 0}, {40, 10, 10, true, 0},
    };
    for (const auto& c : cases) {
        Fort f;
        // The starting amount goes in with loading unfinished, so that this first rise does not
        // reach the produced score that the case measures.
        map().doneLoading = false;
        f.numFood(c.from);
        map().doneLoading = c.loaded;
        f.numFood(c.write);
        EXPECT_EQ(f.numFood(), c.stored) << c.from << "->" << c.write;
        EXPECT_EQ(f.getScore(Fort::SCORE_FOOD_PRODUCED), c.produced) << c.from << "->" << c.write;
    }
}

TEST_F(FortTest, MoraleIsHeldBetweenTheBuildingFloorAndAHundred) {
    fortified(1, 1, MapSquareType::church);
    fortified(2, 1, MapSquareType::church);
    // Each church adds 5 to the floor, so two of them lift both 3 and -20 to 10. 55 lies inside
    // the range and is kept, and 130 is cut to 100.
    const std::pair<int, int> cases[] = {{3, 10}, {-20, 10}, {55, 55}, {130, 100}};
    for (const auto& [written, stored] : cases) {
        fort().morale(written);
        EXPECT_EQ(fort().morale(), stored) << written;
    }
}

// The morale is written first, while the floor is still 0, so the bar leaves a stored 2 below the
// new floor of 5. The getter notices this, traces an error and stores the repaired value. The
// second read therefore returns 5 without a message, which a fresh capture shows.
TEST_F(FortTest, MoraleBelowANewFloorIsRepairedOnRead) {
    fort().morale(2);
    fortified(1, 1, MapSquareType::bar);
    {
        TraceCapture trace;
        EXPECT_EQ(fort().morale(), 5);
        EXPECT_TRUE(trace.contains("ERROR - Morale was lower than building bonus.")) << trace.text();
    }
    TraceCapture trace;
    EXPECT_EQ(fort().morale(), 5);
    EXPECT_FALSE(trace.contains("Morale was lower")) << trace.text();
}

// Once the constitution plot is recorded, the written value no longer matters: 20 goes in and 100
// comes out.
TEST_F(FortTest, MoraleStaysAtAHundredAfterTheConstitution) {
    fort().addPlot(tolvane2::events::plot::PlotConstitution::WIN_CONSTITUTION);
    fort().morale(20);
    EXPECT_EQ(fort().morale(), 100);
}

TEST_F(FortTest, TwentyFiveMoraleBuildingsGiveAFloorOfAHundred) {
    for (int i = 0; i < 25; ++i) {
        // Fills rows of eight from the top left: i = 7 lands on (8, 1), i = 8 on (1, 2) and i = 24
        // on (1, 4). At 5 each the 25 buildings would give 125, so the bonus itself has to be
        // capped at 100, or the floor would pass the top of the range.
        fortified(i % 8 + 1, i / 8 + 1, i % 2 ? MapSquareType::bar : MapSquareType::church);
    }
    EXPECT_EQ(fort().moraleBuildingBonus(), 100);
    fort().morale(0);
    EXPECT_EQ(fort().morale(), 100);
}

TEST_F(FortTest, SquareFigures) {
    fortified(1, 1, MapSquareType::farm);
    fortified(2, 1, MapSquareType::farmTall);
    fortified(3, 1, MapSquareType::farmTall);
    fortified(4, 1, MapSquareType::apartment);
    fortified(5, 1, MapSquareType::motel);
    fortified(6, 1, MapSquareType::hospital);
    auto gas = fortified(7, 1, MapSquareType::gas);
    auto office = fortified(1, 4, MapSquareType::office);
    fortified(2, 4, MapSquareType::allmart);
    onMission({survivor()}, office);

    // A tall farm counts as two farms, so one plain and two tall ones make 5, although the
    // property list below holds three squares.
    EXPECT_EQ(fort().numFarms(), 5);
    EXPECT_EQ(fort().numHospitals(), 1);
    // Two housing squares at 2 each plus 8 on the normal difficulty.
    EXPECT_EQ(fort().numHouses(), 12);
    // Two tall farms and the department store take two cells each.
    EXPECT_EQ(fort().numSquareChunks(), 12);
    // The office has a mission running on it and is not offered for upgrading; the gas station is
    // the one square left in the list.
    EXPECT_EQ(fort().upgradeableSquares(), SquareList{gas});
    EXPECT_EQ(fort().squaresWithProperty("farm").size(), 3u);
    EXPECT_EQ(fort().squaresOfType({MapSquareType::motel, MapSquareType::apartment}).size(), 2u);
    auto houses = fort().squaresWithProperty("houses");
    ASSERT_EQ(houses.size(), 2u);
    // Gathered type by type: apartments before motels.
    EXPECT_EQ(houses[0]->type(), MapSquareType::apartment);
    // Normal difficulty: 3 food per farm; no farmers yet.
    EXPECT_EQ(fort().foodPlusPerTurn(), 15);
    // The single survivor eats one unit of the 15 produced. Being at work on a mission does not
    // spare the food.
    EXPECT_EQ(fort().foodChangePerTurn(), 14);

    TraceCapture trace;
    // An unknown property gives an empty list and a traced error, so a misspelt name does not stop
    // the caller.
    EXPECT_TRUE(fort().squaresWithProperty("castles").empty());
    EXPECT_TRUE(trace.contains("ERROR - unknown property in squaresWithProperty: castles")) << trace.text();
}

// Neither mission is started: being in the fort's list is enough for a farm post to count, and
// being finished takes it out again. Two farms at 3 each plus the 2 from the unfinished post give
// 8; the finished post's 1 is left out.
TEST_F(FortTest, FarmPostsAddFoodFromTheMomentTheyAreRegistered) {
    auto farm = fortified(1, 1, MapSquareType::farm);
    auto registered = std::make_shared<TestMission>(farm, Kind::farm, 2);
    fort().missions.push_back(registered);
    auto finished = std::make_shared<TestMission>(fortified(2, 1, MapSquareType::farm), Kind::farm, 1);
    finished->finished = true;
    fort().missions.push_back(finished);
    EXPECT_EQ(fort().numFarmersBonusFood(), 2);
    EXPECT_EQ(fort().foodPlusPerTurn(), 8);
}

TEST_F(FortTest, DefenceValue) {
    fortified(1, 1, MapSquareType::police);
    EXPECT_EQ(fort().defenseBuildingBonus(), 15);
    EXPECT_EQ(fort().defenseValue(), 15);
    survivor();
    survivor();
    survivor({{"Soldiering", 16}});
    // 21 for the idle survivors, three quarters of it counted and cut.
    EXPECT_EQ(fort().defenseIdlePellinsBonus(), 15);
    EXPECT_EQ(fort().defenseValue(), 30);
    // Progress of 100 completes the research and raises the multiplier to 1, so the idle
    // survivors' 21 counts in full: 15 + 21 = 36.
    fort().techProgress["Zombie Antivenom"] = 100;
    EXPECT_DOUBLE_EQ(Fort::fortDefenseMultiplier(), 1);
    EXPECT_EQ(fort().defenseValue(), 36);

    // A guard defends; someone away on another job does not.
    auto guard = survivor({{"Soldiering", 100}});
    // Two figures move here: the mall defences raise the building bonus from 15 to 30, and the
    // guard adds 25 under the active guards. The guard is no longer idle, so the idle share stays
    // at 21.
    onMission({guard}, fortified(2, 1, MapSquareType::mallDefenses), Kind::guard);
    auto away = survivor({{"Soldiering", 100}});
    onMission({away}, put(5, 5, MapSquareType::park), Kind::away);
    EXPECT_EQ(fort().defenseActiveGuardBonus(), 25);
    EXPECT_EQ(fort().defenseBuildingBonus(), 30);
    EXPECT_EQ(fort().defenseValue(), 30 + 21 + 25);
}

// A key that was never recorded gives -1, which keeps it apart from one recorded today, which
// gives 0. Adding a key again moves its day: recorded on day 5 it is 4 days old on day 9, and the
// second addPlot sets it back to 0.
TEST_F(FortTest, StoryKeys) {
    const std::string key = "scientistJoined";
    EXPECT_FALSE(fort().hasPlot(key));
    EXPECT_EQ(fort().daysSincePlot(key), -1);
    fort().day = 5;
    fort().addPlot(key);
    EXPECT_TRUE(fort().hasPlot(key));
    EXPECT_EQ(fort().daysSincePlot(key), 0);
    fort().day = 9;
    EXPECT_EQ(fort().daysSincePlot(key), 4);
    fort().addPlot(key);
    EXPECT_EQ(fort().plotEventDays[key], 9);
    EXPECT_EQ(fort().daysSincePlot(key), 0);
}

// Research counts as known at 100 and not at 99. A name with no progress set here reads as
// unknown.
TEST_F(FortTest, Research) {
    fort().techProgress["Radio"] = 99;
    fort().techProgress["Signals"] = 100;
    EXPECT_FALSE(fort().hasTech("Radio"));
    EXPECT_TRUE(fort().hasTech("Signals"));
    EXPECT_FALSE(fort().hasTech("Electricity"));
}

TEST_F(FortTest, ScoreCounters) {
    EXPECT_EQ(fort().getScore(Fort::SCORE_MISSIONS_COMPLETED), 0);
    fort().addScore(Fort::SCORE_MISSIONS_COMPLETED, 3);
    fort().addScore(Fort::SCORE_MISSIONS_COMPLETED, 2);
    fort().setScore(Fort::SCORE_MAX_FORTIFIED, 7);
    EXPECT_EQ(fort().getScore(Fort::SCORE_MISSIONS_COMPLETED), 5);
    EXPECT_EQ(fort().getScore(Fort::SCORE_MAX_FORTIFIED), 7);

    TraceCapture trace;
    fort().setScore("bestHaircut", 4);
    EXPECT_TRUE(trace.contains("ERROR - Unknown score in Fort.setScore: bestHaircut")) << trace.text();
    trace.clear();
    EXPECT_EQ(fort().getScore("bestHaircut"), 0);
    EXPECT_TRUE(trace.contains("ERROR - Unknown score in Fort.getScore: bestHaircut")) << trace.text();
    trace.clear();
    // addScore reads the counter and then writes the sum, so one call with an unknown name traces
    // both the getter's and the setter's error.
    fort().addScore("bestHaircut", 1);
    EXPECT_TRUE(trace.contains("Fort.getScore: bestHaircut") && trace.contains("Fort.setScore: bestHaircut"));
    for (const auto& name : Fort::SCORES) {
        if (name != Fort::SCORE_MISSIONS_COMPLETED && name != Fort::SCORE_MAX_FORTIFIED) {
            EXPECT_EQ(fort().getScore(name), 0) << name;
        }
    }
}

TEST_F(FortTest, LossOfTheGame) {
    // beds: fortified squares after the permanently safe ones on which a wounded survivor's recovery
    // has started (safe for good until its first day); they still have to be held.
    struct Case {
        int able, injured, unhurtable, squares, permasafe, beds;
        bool lost;
    };
    // The game goes on while at least two survivors can fight and at least two squares can still
    // be lost. The wounded and those who cannot be hurt do not count as fighters, so one able
    // survivor with three wounded loses. Five survivors on 2 squares with 1 permanently safe also
    // lose, as one square is left to hold. With 3 squares, 1 safe and 1 bed they play on, because
    // the bed still counts.
    const Case cases[] = {
        {1, 0, 0, 6, 0, 0, true}, {2, 0, 0, 2, 0, 0, false},  {5, 0, 0, 2, 1, 0, true},
        {1, 3, 0, 6, 0, 0, true}, {1, 0, 2, 6, 0, 0, true},   {2, 2, 2, 3, 1, 0, false},
        {0, 0, 0, 0, 0, 0, true}, {19, 0, 0, 4, 0, 3, false}, {5, 0, 0, 3, 1, 1, false},
        {5, 0, 0, 2, 2, 0, true},
    };
    for (const auto& c : cases) {
        // Each case needs a colony of its own, so the fixture is rebuilt by hand inside the loop.
        SetUp();
        for (int i = 0; i < c.squares; ++i) {
            auto square = fortified(i + 1, 1, MapSquareType::field);
            if (i < c.permasafe) square->setPermasafe(true);
            if (i >= c.permasafe && i < c.permasafe + c.beds) {
                auto recovery = std::make_shared<tolvane2::mission::MissionRecovery>(square);
                recovery->addPellin(survivor());
                fort().missions.push_back(recovery);
                recovery->start();
                EXPECT_TRUE(square->isPermasafe());
            }
        }
        for (int i = 0; i < c.able; ++i) survivor();
        for (int i = 0; i < c.unhurtable; ++i) survivor({}, Pellin::NPC_CURE_ASSISTANT);
        for (int i = 0; i < c.injured; ++i) {
            auto p = survivor();
            // These recoveries lie on unfortified park in row 8 and are not started, so they take
            // survivors out of the count without changing the number of squares held.
            auto recovery =
                std::make_shared<tolvane2::mission::MissionRecovery>(put(i + 1, 8, MapSquareType::park));
            recovery->addPellin(p);
            fort().missions.push_back(recovery);
        }
        EXPECT_EQ(fort().lostTheGame(), c.lost)
            << c.able << " able, " << c.squares << " squares, " << c.beds << " beds";
        TearDown();
    }
    // The loop has torn down its last colony, so a new one is needed for the TearDown that gtest
    // runs after the body.
    SetUp();
}

TEST_F(FortTest, MissionQueries) {
    auto a = put(1, 1, MapSquareType::park);
    auto b = put(2, 2, MapSquareType::park);
    auto c = put(3, 3, MapSquareType::park);
    auto win = onMission({survivor()}, a, Kind::win);
    auto guard = onMission({survivor()}, b, Kind::guard);
    guard->isFinishable = false;
    auto plain = onMission({survivor()}, c);
    EXPECT_EQ(fort().endgameMission(), win);
    EXPECT_TRUE(fort().hasMission<TestMission>());
    // The lookup matches by base class as well, so asking for Mission finds a TestMission.
    EXPECT_TRUE(fort().hasMission<tolvane2::mission::Mission>());
    EXPECT_FALSE(fort().hasMission<tolvane2::mission::MissionRecovery>());

    // Two finishable missions: one draw picks among them, never the post.
    for (double r : {0.0, 0.49, 0.5, 0.99}) {
        // The draw is scaled by the two candidates: 0.49 gives index 0, the win mission, and 0.5
        // gives index 1, the plain one.
        ScriptedRandom script({r});
        auto picked = fort().randomFinishableMission();
        EXPECT_EQ(picked, r < 0.5 ? win : plain) << r;
    }
    // Finished missions can stay in the fort's list, so the lookups have to skip them. The same
    // holds for the recovery below, which is registered but already finished.
    win->finished = true;
    EXPECT_EQ(fort().endgameMission(), nullptr);

    auto recovery = std::make_shared<tolvane2::mission::MissionRecovery>(put(4, 4, MapSquareType::park));
    recovery->finished = true;
    fort().missions.push_back(recovery);
    EXPECT_FALSE(fort().hasMission<tolvane2::mission::MissionRecovery>());
}

}  // namespace
