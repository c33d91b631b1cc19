/*
 * Plays the colony's meals through FoodManager and checks who goes hungry. startFood serves the
 * morning from the store and leaves the number of unfed people in numStarving; finishFood works
 * from that count, feeds the hungry from the harvest first and stores what is left. People still
 * hungry after that can lead to a starvation page in DayReport, with a morale loss and perhaps a
 * death.
 */
#include <gtest/gtest.h>

#include <string>

#include "FortFixture.h"
#include "platform/services/Trace.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/fort/FoodManager.h"
#include "tolvane2/mission/MissionRecovery.h"

namespace {

using namespace fort_testing;
using platform::services::TraceCapture;
using testing_support::ScriptedRandom;
using tolvane2::events::DayReport;
using tolvane2::events::Result;
using tolvane2::fort::FoodManager;

class FoodTest : public FortFixture {
  protected:
    // Ten survivors, the given food in store and farms that yield the given harvest (3 food each).
    void colony(int food, int farms, int people = 10) {
        for (int i = 0; i < farms; ++i) fortified(i + 1, 1, MapSquareType::farm);
        for (int i = 0; i < people; ++i) survivor();
        fort().numFood(food);
        fort().morale(50);
    }
};

TEST_F(FoodTest, EnoughFoodInTheMorning) {
    // 25 food less 10 meals leaves 15, and the harvest of 3 makes 18.
    colony(25, 1);
    FoodManager::startFood();
    EXPECT_EQ(fort().numFood(), 15);
    EXPECT_EQ(FoodManager::numStarving(), 0);
    FoodManager::finishFood();
    EXPECT_EQ(fort().numFood(), 18);
    EXPECT_TRUE(tolvane2::events::DayReport::results().empty());
    EXPECT_EQ(fort().morale(), 50);
}

TEST_F(FoodTest, HungryEveningCostsMoraleOrALife) {
    struct Case {
        double deathDraw;
        bool dies;
    };
    // 4 food for 10 in the morning, 3 harvested: 3 stay hungry, 27 percent chance of a death.
    const Case cases[] = {{0.269, true}, {0.27, false}, {0.9, false}};
    for (const auto& c : cases) {
        // Each case needs a fresh colony, since the one before ends with no food, morale 45 and
        // perhaps a death.
        SetUp();
        colony(4, 1);
        FoodManager::startFood();
        EXPECT_EQ(fort().numFood(), 0);
        EXPECT_EQ(FoodManager::numStarving(), 6);
        // Draws: who the page is about, the death roll, the text shown.
        ScriptedRandom script({0.5, c.deathDraw, 0.0});
        Config::DEBUG_MODE = true;
        TraceCapture trace;
        FoodManager::finishFood();
        EXPECT_EQ(fort().numFood(), 0);
        EXPECT_EQ(FoodManager::numStarving(), 3);
        // The chance is 90 times the hungry over the living: 90 * 3 / 10 = 27. The roll must be
        // below 0.27, so 0.269 kills and 0.27 itself does not.
        EXPECT_TRUE(trace.contains("chance Of dying of starvation:  27")) << trace.text();

        const auto& pages = tolvane2::events::DayReport::results();
        ASSERT_EQ(pages.size(), 1u);
        const auto& page = pages[0];
        EXPECT_EQ(page->type, Result::TYPE_STARVATION);
        EXPECT_EQ(page->title(), "Starvation");
        EXPECT_EQ(page->square(), nullptr);
        ASSERT_NE(page->mentionedPellin(), nullptr);
        EXPECT_EQ(page->mentionedPellin()->dead, c.dies);
        EXPECT_EQ(page->getStat(Result::STAT_MORALE), -5);
        EXPECT_EQ(fort().morale(), 45);
        if (c.dies) {
            EXPECT_EQ(page->mentionedPellin()->howDied, "Starved to death");
            EXPECT_EQ(page->killedPellins.size(), 1u);
            EXPECT_EQ(page->possibleText.size(), 8u);
            EXPECT_EQ(roster().numLivingPellins(), 9);
        } else {
            EXPECT_TRUE(page->killedPellins.empty());
            EXPECT_EQ(page->possibleText.size(), 6u);
        }
        EXPECT_EQ(script.draws(), 3);
        TearDown();
    }
    // The loop has already torn the fixture down and the framework will do so once more after the
    // body, so it is set up again here.
    SetUp();
}

TEST_F(FoodTest, TheHarvestAloneFeedsTheHungry) {
    // Two farms bring 6 food, exactly enough for the 6 left hungry, so nothing reaches the store.
    colony(4, 2);
    FoodManager::startFood();
    EXPECT_EQ(FoodManager::numStarving(), 6);
    FoodManager::finishFood();
    EXPECT_EQ(FoodManager::numStarving(), 0);
    EXPECT_EQ(fort().numFood(), 0);
    EXPECT_TRUE(tolvane2::events::DayReport::results().empty());
}

TEST_F(FoodTest, CrazyEasyFeedsEveryone) {
    Config::CRAZY_EASY = true;
    // Nobody counts as hungry even with an empty store, so the whole harvest of 3 is kept.
    colony(0, 1);
    FoodManager::startFood();
    EXPECT_EQ(FoodManager::numStarving(), 0);
    FoodManager::finishFood();
    EXPECT_EQ(fort().numFood(), 3);
    EXPECT_TRUE(tolvane2::events::DayReport::results().empty());
}

TEST_F(FoodTest, NobodyToStarveMeansNoPage) {
    colony(0, 0, 0);
    auto bed = fortified(5, 5, MapSquareType::hospital);
    auto hurt = survivor();
    auto recovery = std::make_shared<tolvane2::mission::MissionRecovery>(bed);
    recovery->addPellin(hurt);
    fort().missions.push_back(recovery);
    survivor({}, Pellin::NPC_CURE_SCIENTIST);
    auto dead = survivor();
    roster().killPellin(dead, "Bitten");
    FoodManager::startFood();
    // The patient and the scientist count as hungry, the dead survivor does not. Neither of the
    // two can be picked to starve, so there is no page and morale stays at 50.
    EXPECT_EQ(FoodManager::numStarving(), 2);
    FoodManager::finishFood();
    EXPECT_TRUE(tolvane2::events::DayReport::results().empty());
    EXPECT_EQ(fort().morale(), 50);
    EXPECT_FALSE(hurt->dead);
}

TEST_F(FoodTest, DeathsDuringTheDayCanMakeStarvationCertain) {
    colony(0, 0);
    FoodManager::startFood();
    EXPECT_EQ(FoodManager::numStarving(), 10);
    // The morning's count of 10 is not lowered by these deaths, which is what pushes the chance
    // past 100 percent; even a roll of 0.999 then kills.
    for (int i = 0; i < 4; ++i) roster().killPellin(roster().livingPellins.front(), "Bitten");
    // 90 times 10 hungry over 6 living: 150 percent.
    ScriptedRandom script({0.0, 0.999, 0.0});
    FoodManager::finishFood();
    const auto& pages = tolvane2::events::DayReport::results();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0]->mentionedPellin()->dead);
    EXPECT_EQ(roster().numLivingPellins(), 5);
}

TEST_F(FoodTest, TheMoraleFloorLimitsTheLoss) {
    colony(0, 0, 3);
    fortified(6, 6, MapSquareType::church);
    // This has to follow colony, which sets morale to 50. A full loss of 5 would take 7 down to 2,
    // but it stops at the floor of 5, and the page reports the 2 really lost.
    fort().morale(7);
    FoodManager::startFood();
    ScriptedRandom script({0.0, 0.999, 0.0});
    FoodManager::finishFood();
    const auto& pages = tolvane2::events::DayReport::results();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->getStat(Result::STAT_MORALE), -2);
    EXPECT_EQ(fort().morale(), 5);
}

TEST_F(FoodTest, TheMainLeaderIsSparedWhileOthersCanStarve) {
    colony(0, 0, 0);
    auto leader = survivor({}, Pellin::NPC_MAIN_LEADER);
    auto other = survivor();
    FoodManager::startFood();
    // The draws 0.0 and 0.999 sit at both ends of the range, so if the leader were in the pool one
    // of them would pick him. The hungry count is set again in each pass because finishFood
    // rewrites it.
    for (double r : {0.0, 0.999}) {
        tolvane2::events::DayReport::clearResults();
        FoodManager::numStarving() = 2;
        ScriptedRandom script({r, 0.999, 0.0});
        FoodManager::finishFood();
        ASSERT_EQ(tolvane2::events::DayReport::results().size(), 1u);
        EXPECT_EQ(tolvane2::events::DayReport::results()[0]->mentionedPellin(), other);
    }
}

}  // namespace
