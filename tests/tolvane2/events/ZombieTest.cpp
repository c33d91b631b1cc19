// Zombies drifting toward the fort and spawning in the city, the daily number, and the routing rule.
#include <gtest/gtest.h>

#include <numeric>

#include "EventsFixture.h"
#include "platform/services/Trace.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/events/ZombieManager.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/game/DifficultyManager.h"

namespace {

using namespace events_testing;
using platform::services::TraceCapture;
using testing_support::ScriptedRandom;
using tolvane2::events::ZombieManager;
using tolvane2::game::DifficultyManager;

TEST(ZombieNumber, EveryDifficultyOnSeveralDays) {
    // Rows: day; columns: the five difficulties, easiest first (10 by 10 map).
    const std::vector<std::pair<int, std::vector<int>>> table{
        {1, {6, 9, 11, 14, 17}},     {4, {7, 10, 13, 17, 20}},   {10, {9, 13, 17, 21, 25}},
        {25, {13, 19, 25, 31, 37}},  {40, {15, 23, 30, 38, 45}}, {65, {19, 28, 37, 47, 56}},
        {100, {22, 33, 44, 55, 65}},
    };
    Context::fort = std::make_shared<Fort>();
    Fort& fort = *Context::fort;
    fort.mapsize = Map::MAPSIZE_10x10;
    for (const auto& [day, counts] : table) {
        for (std::size_t d = 0; d < counts.size(); ++d) {
            fort.day = day;
            fort.difficulty = DifficultyManager::DIFFICULTIES[d];
            EXPECT_EQ(ZombieManager::numActiveZombies(), counts[d])
                << "day " << day << ", " << fort.difficulty;
        }
    }
    // The map size scales the number: 16 by 16 counts 2.56 times the area.
    fort.difficulty = DifficultyManager::MODE_NORMAL;
    fort.mapsize = Map::MAPSIZE_16x16;
    fort.day = 100;
    EXPECT_EQ(ZombieManager::numActiveZombies(), 84);
    fort.mapsize = Map::MAPSIZE_8x8;
    fort.day = 1;
    EXPECT_EQ(ZombieManager::numActiveZombies(), 6);
    Context::fort.reset();
    Context::pellinManager.reset();
}

class ZombieTest : public EventsFixture {
  protected:
    // A two-square fort on the 8 by 8 map, fields everywhere else, nothing safe.
    void SetUp() override {
        EventsFixture::SetUp();
        fortified(5, 5, MapSquareType::apartment);
        fortified(6, 5, MapSquareType::burbs);
    }
    void ready() {
        finishMap();
        for (const auto& s : map().allSquares) s->safeUntilDay = 0;
    }
    SquarePtr at(int x, int y) { return map().getMapsquare(x, y); }
    int totalZombies() {
        int total = 0;
        for (const auto& s : map().allSquares) total += s->numZombies();
        return total;
    }
};

TEST_F(ZombieTest, EqualCandidatesGoByTheShuffle) {
    ready();
    // From (3,3) toward (5,5): one column nearer, (4,3), and one row nearer, (3,4). One comparison.
    {
        ScriptedRandom script({0.9});
        EXPECT_EQ(ZombieManager::getToSquare(at(3, 3), at(5, 5), false), at(4, 3));
    }
    {
        ScriptedRandom script({0.0});
        EXPECT_EQ(ZombieManager::getToSquare(at(3, 3), at(5, 5), false), at(3, 4));
    }
}

TEST_F(ZombieTest, FewestZombiesUnlessSafe) {
    ready();
    at(4, 3)->setNumZombies(5);
    at(3, 4)->setNumZombies(2);
    EXPECT_EQ(ZombieManager::getToSquare(at(3, 3), at(5, 5), false), at(3, 4));
    at(3, 4)->safeUntilDay = fort().day;
    EXPECT_EQ(ZombieManager::getToSquare(at(3, 3), at(5, 5), false), at(4, 3));
    // The mob walks onto safe squares.
    EXPECT_EQ(ZombieManager::getToSquare(at(3, 3), at(5, 5), true), at(3, 4));
    at(4, 3)->safeUntilDay = fort().day;
    EXPECT_EQ(ZombieManager::getToSquare(at(3, 3), at(5, 5), false), nullptr);
}

TEST_F(ZombieTest, FullSquaresArePassedOverButNotNextToTheFort) {
    ready();
    at(3, 5)->setNumZombies(50);
    // (2,5) -> (3,5) is full and two steps out, so the zombie goes on to (4,5).
    EXPECT_EQ(ZombieManager::getToSquare(at(2, 5), at(5, 5), false), at(4, 5));
    // The mob stops on full squares.
    EXPECT_EQ(ZombieManager::getToSquare(at(2, 5), at(5, 5), true), at(3, 5));
    // A long line of full squares is crossed to its end.
    at(2, 5)->setNumZombies(50);
    EXPECT_EQ(ZombieManager::getToSquare(at(1, 5), at(5, 5), false), at(4, 5));
    // Next to the fort a full square is the answer, and the drift then finds no room.
    at(4, 5)->setNumZombies(50);
    EXPECT_EQ(ZombieManager::getToSquare(at(2, 5), at(5, 5), false), at(4, 5));
}

TEST_F(ZombieTest, ATwoCellSourceOffersBothCellsButNeverItself) {
    // A mall two cells tall at (2,2)-(2,3): its lower cell's row step is the mall itself.
    auto mall = put(2, 2, MapSquareType::mall);
    ready();
    at(3, 2)->setNumZombies(5);
    at(2, 4)->setNumZombies(5);
    EXPECT_EQ(ZombieManager::getToSquare(mall, at(5, 5), false), at(3, 3));
    at(3, 3)->safeUntilDay = fort().day;
    at(3, 2)->safeUntilDay = fort().day;
    at(2, 4)->safeUntilDay = fort().day;
    EXPECT_EQ(ZombieManager::getToSquare(mall, at(5, 5), false), nullptr);
}

TEST_F(ZombieTest, RoutingFromNextToTheFortIsRefused) {
    ready();
    TraceCapture trace;
    EXPECT_EQ(ZombieManager::getToSquare(at(4, 5), at(5, 5), false), nullptr);
    EXPECT_TRUE(trace.contains("ERROR - Zombies already one square from the fort.")) << trace.text();
}

// Day 1, normal difficulty, 8 by 8: six zombies drift a day.
TEST_F(ZombieTest, DriftMovesTheDaysNumberOneStepAndNeverAgain) {
    ready();
    ASSERT_EQ(ZombieManager::numActiveZombies(), 6);
    at(1, 5)->setNumZombies(10);
    ZombieManager::moveRegularZombies();
    // Arrivals on (2,5) were not in the day's list of sources, so they stay there.
    EXPECT_EQ(at(1, 5)->numZombies(), 4);
    EXPECT_EQ(at(2, 5)->numZombies(), 6);
    EXPECT_EQ(totalZombies(), 10);
}

TEST_F(ZombieTest, DriftStopsAtTheCapNextToTheFort) {
    ready();
    at(3, 5)->setNumZombies(30);
    at(4, 5)->setNumZombies(49);
    ZombieManager::moveRegularZombies();
    EXPECT_EQ(at(4, 5)->numZombies(), 50);
    EXPECT_EQ(at(3, 5)->numZombies(), 29);
}

TEST_F(ZombieTest, ASourceWithNowhereToGoSpendsItsPasses) {
    ready();
    at(1, 1)->setNumZombies(7);
    at(2, 1)->safeUntilDay = fort().day;
    at(1, 2)->safeUntilDay = fort().day;
    ZombieManager::moveRegularZombies();
    EXPECT_EQ(at(1, 1)->numZombies(), 7);
    EXPECT_EQ(totalZombies(), 7);
}

// Two tall malls, each the other's way on: the lower one heads for the fort below (4,7)-(5,7), the
// upper one for the fort above (6,2)-(7,2), and every other step is fuller still. Passing over full
// squares would go round the pair for ever; the route gives up instead.
class ZombieRingTest : public EventsFixture {};

TEST_F(ZombieRingTest, ARingOfFullSquaresEndsTheRoute) {
    auto above = fortified(6, 2, MapSquareType::allmart);
    auto below = fortified(4, 7, MapSquareType::allmart);
    fortified(3, 7, MapSquareType::mall);
    auto lower = put(5, 4, MapSquareType::mall);
    auto upper = put(4, 3, MapSquareType::mall);
    finishMap();
    for (const auto& s : map().allSquares) {
        s->safeUntilDay = 0;
        if (!s->isFortified() && s->type() != MapSquareType::outside) s->setNumZombies(60);
    }
    lower->setNumZombies(50);
    upper->setNumZombies(50);
    ASSERT_EQ(lower->closestFortSquare(), below);
    ASSERT_EQ(upper->closestFortSquare(), above);
    ASSERT_EQ(lower->distanceFromFort(), 2);
    ASSERT_EQ(upper->distanceFromFort(), 3);

    TraceCapture trace;
    Config::DEBUG_MODE = true;
    EXPECT_EQ(ZombieManager::getToSquare(lower, below, false), nullptr);
    EXPECT_TRUE(trace.contains("Zombie route past full squares too long")) << trace.text();
    // The mob stops on full squares, so it is not caught.
    EXPECT_EQ(ZombieManager::getToSquare(lower, below, true), upper);
    // Drift spends its passes there and moves nobody out of the ring.
    ZombieManager::moveRegularZombies();
    EXPECT_EQ(lower->numZombies() + upper->numZombies(), 100);
}

TEST_F(ZombieTest, SpawningAddsTheDaysNumberUpToTheCap) {
    fort().mapsize = Map::MAPSIZE_8x8;
    ready();
    ZombieManager::spawnRegularZombies();
    EXPECT_EQ(totalZombies(), 6);
    for (const auto& s : map().allSquares) {
        if (s->numZombies() > 0) {
            EXPECT_FALSE(s->isFortified() || s->type() == MapSquareType::outside) << s->toString();
        }
    }

    // Only one square may take zombies, one below the cap: it takes one and is full.
    for (const auto& s : map().allSquares) s->safeUntilDay = fort().day;
    at(1, 1)->safeUntilDay = 0;
    at(1, 1)->setNumZombies(49);
    const int before = totalZombies();
    ZombieManager::spawnRegularZombies();
    EXPECT_EQ(totalZombies(), before + 1);
    EXPECT_EQ(at(1, 1)->numZombies(), 50);
}

TEST_F(ZombieTest, OnceTheCureIsFoundNoneSpawnButTheyStillDrift) {
    ready();
    fort().addPlot(plot::PlotCure::WIN_CURE_RESEARCHED);
    at(1, 5)->setNumZombies(10);
    ZombieManager::spawnRegularZombies();
    EXPECT_EQ(totalZombies(), 10);
    ZombieManager::moveRegularZombies();
    EXPECT_EQ(at(1, 5)->numZombies(), 4);
}

TEST_F(ZombieTest, SwitchesLeaveOutTheirSteps) {
    survivor();
    survivor();
    ready();
    at(1, 1)->setNumZombies(10);
    fort().day = 25;
    std::vector<std::pair<std::string, std::uint32_t>> steps;
    DayManager::stepListener = [&](const std::string& step) {
        steps.emplace_back(step, Utils::randomPointer());
    };

    Config::DISABLE_ZOMBIE_SPAWNMOVE = true;
    tolvane2::events::ZombieManager::advanceZombies();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0], std::make_pair(std::string("attack"), std::uint32_t{25000}));
    EXPECT_EQ(totalZombies(), 10);
    EXPECT_EQ(fort().zombieMobSquare, nullptr);

    steps.clear();
    Config::DISABLE_ZOMBIE_SPAWNMOVE = false;
    Config::DISABLE_ZOMBIE_ATTACKS = true;
    tolvane2::game::Context::ui().setZombieAttack(tolvane2::game::AttackScene{1, 1, {}, {}, {}});
    tolvane2::events::ZombieManager::advanceZombies();
    EXPECT_FALSE(tolvane2::game::Context::ui().attackPending());
    std::vector<std::string> names;
    for (const auto& [name, position] : steps) {
        names.push_back(name);
        EXPECT_EQ(position, 25000u) << name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"drift", "spawn", "mob"}));
    // Day 25 is a forming day.
    EXPECT_NE(fort().zombieMobSquare, nullptr);
}

}  // namespace
