/*
 * Checks the behaviour of a single MapSquare: its geometry, its link to the fort, its safety, its
 * danger figure and its place on screen. Squares are laid on an 8 by 8 map and change the shared
 * fort through their setters, so many tests read the result from the fort and not from the square.
 * Tests that need neighbours fill the remaining cells and then call loadComplete, in that order,
 * because neighbour lists stay empty until the map is loaded. Refused or odd calls are checked
 * through the captured trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "MapFixture.h"
#include "platform/services/Trace.h"
#include "tolvane2/map/MapSquareGraphics.h"
#include "tolvane2/mission/Mission.h"

namespace {

using namespace map_testing;
using T = MapSquareType;
using platform::services::TraceCapture;

class MapSquareTest : public GameFixture {
  protected:
    // The base set-up has to run first, because useSize writes to the fort. With a side of 8, the
    // forest ring lies in column 9.
    void SetUp() override {
        GameFixture::SetUp();
        useSize(Map::MAPSIZE_8x8);
    }
    // Compares pointers, so it asks for this very square and not for one with equal contents.
    bool contains(const SquareList& list, const SquarePtr& square) {
        return std::find(list.begin(), list.end(), square) != list.end();
    }
};

// The smallest mission that reports itself as a guard post. It counts for a square only after it
// has been pushed to the fort's missions.
class GuardPost : public tolvane2::mission::Mission {
  public:
    using Mission::Mission;
    bool isGuardPost() const override { return true; }
};

TEST_F(MapSquareTest, NeighboursAndDistancesOverATwoCellBuilding) {
    // A department store two cells wide on (3,3) and (4,3).
    auto store = put(3, 3, T::allmart);
    struct Case {
        int x, y;
        bool adjacent, corner;
        int distance;
    };
    // Distance is counted in steps along rows and columns from the nearer cell of the store. For
    // (6,6) that is 2 + 3 = 5 from (4,3), not 6 from (3,3). The square at (4,4) is adjacent and a
    // corner at once, because each of the two cells is judged separately.
    const Case cases[] = {
        {5, 3, true, false, 1},   // beside the second cell
        {2, 3, true, false, 1},   // beside the first cell
        {4, 4, true, true, 1},    // under the second cell, at a corner of the first
        {5, 4, false, true, 2},   // corner of the second cell only
        {3, 1, false, false, 2},  // two rows up
        {6, 6, false, false, 5}, {1, 3, false, false, 2},
    };
    for (const auto& c : cases) {
        auto other = put(c.x, c.y, T::park);
        // Adjacency and distance are asked from both sides, since the two-cell building may be
        // either the caller or the argument.
        EXPECT_EQ(store->adjacentTo(*other), c.adjacent) << c.x << "," << c.y;
        EXPECT_EQ(other->adjacentTo(*store), c.adjacent) << c.x << "," << c.y;
        EXPECT_EQ(store->kittycornerTo(*other), c.corner) << c.x << "," << c.y;
        EXPECT_EQ(store->distanceTo(other.get()), c.distance) << c.x << "," << c.y;
        EXPECT_EQ(other->distanceTo(store.get()), c.distance) << c.x << "," << c.y;
    }
    EXPECT_FALSE(store->adjacentTo(*store));
    EXPECT_FALSE(store->kittycornerTo(*store));
    EXPECT_EQ(store->distanceTo(store.get()), 0);

    TraceCapture trace;
    // 99 stands for no distance at all; distanceFromFort gives the same number while nothing is
    // fortified.
    EXPECT_EQ(store->distanceTo(nullptr), 99);
    EXPECT_TRUE(trace.contains("null square in mapsquare.distanceTo MapSquare[id=")) << trace.text();

    fillRest();
    map().loadComplete();
    auto both = map().getMapsquare(4, 4);
    EXPECT_TRUE(contains(store->adjacentSquares(), both));
    EXPECT_TRUE(contains(store->kittycornerSquares(), both));
    // Edge neighbours of a 2x1 building: two on each long side and one at each end.
    EXPECT_EQ(store->adjacentSquares().size(), 6u);
    // Its four true corners, plus the four side neighbours that touch its other cell at a corner.
    EXPECT_EQ(store->kittycornerSquares().size(), 8u);
}

TEST_F(MapSquareTest, NeighbourListsWaitForTheMapToLoad) {
    auto square = put(8, 4, T::park);
    {
        TraceCapture trace;
        // Asking too early gives an empty list and a trace message. The same square must give the
        // full list after loading, so the early empty answer must not be kept.
        EXPECT_TRUE(square->adjacentSquares().empty());
        EXPECT_TRUE(square->kittycornerSquares().empty());
        EXPECT_TRUE(trace.contains("Can't get adjacentSquares before the map is done loading."))
            << trace.text();
        EXPECT_TRUE(trace.contains("Can't get kittycornerSquares before the map is done loading."))
            << trace.text();
    }
    fillRest();
    map().loadComplete();
    // The last column touches the forest ring.
    const auto& adjacent = square->adjacentSquares();
    // Fatal, so the lookups after it work on a list of the right length.
    ASSERT_EQ(adjacent.size(), 4u);
    EXPECT_TRUE(contains(adjacent, map().getMapsquare(9, 4)));
    EXPECT_EQ(map().getMapsquare(9, 4)->type(), T::outside);
}

TEST_F(MapSquareTest, DistanceFromTheFort) {
    auto a = put(2, 2, T::park);
    auto b = put(5, 2, T::park);
    auto c = put(2, 5, T::park);
    EXPECT_EQ(a->distanceFromFort(), 99);
    EXPECT_EQ(a->closestFortSquare(), nullptr);
    // The order matters: b at (5,2) and c at (2,5) are both three steps from a, and b is fortified
    // first.
    fortify({b, c});
    EXPECT_EQ(b->distanceFromFort(), 0);
    // Both are three steps away: the first fortified wins the tie.
    EXPECT_EQ(a->closestFortSquare(), b);
    EXPECT_EQ(a->distanceFromFort(), 3);
    // A fortified square measures to the other fort squares, never to itself.
    EXPECT_EQ(b->closestFortSquare(), c);
}

// Fortifying twice must enter the square in the fort's list once. Zombies, survivors and food drop
// to zero, while the 2 pieces of equipment remain. Taking the fortification away removes the
// square from the list again.
TEST_F(MapSquareTest, FortifyingEmptiesTheSquareButKeepsItsItems) {
    auto square = MapSquare::create(3, 3, T::mall, true, 12, 10, 3, 2);
    square->setFortified(true);
    square->setFortified(true);
    EXPECT_EQ(square->numZombies(), 0);
    EXPECT_EQ(square->numPellins, 0);
    EXPECT_EQ(square->numFood, 0);
    EXPECT_EQ(square->numEquipment, 2);
    EXPECT_TRUE(square->isScouted());
    ASSERT_EQ(fort().fortifiedSquares.size(), 1u);
    EXPECT_EQ(fort().fortifiedSquares[0], square);
    square->setFortified(false);
    EXPECT_TRUE(fort().fortifiedSquares.empty());
}

TEST_F(MapSquareTest, OnceLoadedFortifyingRaisesTheMostFortifiedScore) {
    const auto& score = tolvane2::fort::Fort::SCORE_MAX_FORTIFIED;
    auto a = put(2, 2, T::park);
    auto b = put(3, 2, T::park);
    auto c = put(4, 2, T::park);
    fillRest();
    a->setFortified(true);
    // a joins the fort before loading, which leaves the score at 0 but still counts later: when b
    // follows after loading, the score goes straight to 2.
    EXPECT_EQ(fort().getScore(score), 0) << "nothing counts while the map is made";
    map().loadComplete();
    b->setFortified(true);
    EXPECT_EQ(fort().getScore(score), 2);
    // Giving up b leaves one square, and c brings the count back to two, so the maximum does not
    // move. Only the third square held at the same time raises it.
    b->setFortified(false);
    c->setFortified(true);
    EXPECT_EQ(fort().getScore(score), 2) << "the most held at once";
    b->setFortified(true);
    EXPECT_EQ(fort().getScore(score), 3);
}

// Creating a square as fortified has to leave the same traces as setFortified: it is scouted, and
// the fort lists the same shared object that create returned.
TEST_F(MapSquareTest, ASquareMadeFortifiedIsScoutedAndInTheFort) {
    auto square = MapSquare::create(3, 3, T::police, true, 0, 0, 0, 0, true, false);
    EXPECT_TRUE(square->isFortified());
    EXPECT_TRUE(square->isScouted());
    ASSERT_EQ(fort().fortifiedSquares.size(), 1u);
    EXPECT_EQ(fort().fortifiedSquares[0], square);
}

TEST_F(MapSquareTest, NumbersComeFromTheFortUnlessGiven) {
    auto first = MapSquare::create(1, 1, T::park);
    // A given number neither uses up nor moves the fort's counter: the next square gets 2, not 41,
    // and maxSquareId stays at 2.
    auto given = MapSquare::create(1, 2, T::park, true, 0, 0, 0, 0, false, false, false, 0, 40);
    auto second = MapSquare::create(1, 3, T::park);
    EXPECT_EQ(first->squareId, 1);
    EXPECT_EQ(given->squareId, 40);
    EXPECT_EQ(second->squareId, 2);
    EXPECT_EQ(fort().maxSquareId, 2);
}

// The square's flag and the fort's zombieMobSquare have to agree after every step. The steps build
// on each other: a must give up the horde before b can take it at the end.
TEST_F(MapSquareTest, TheFortKeepsOneHorde) {
    auto a = put(2, 2, T::park);
    auto b = put(6, 6, T::park);
    auto walled = put(4, 4, T::police);
    walled->setFortified(true);

    a->setHasZombieMob(true);
    EXPECT_TRUE(a->hasZombieMob());
    EXPECT_EQ(fort().zombieMobSquare, a);
    {
        TraceCapture trace;
        // A second horde is refused: b stays without one and the fort still points to a.
        b->setHasZombieMob(true);
        EXPECT_FALSE(b->hasZombieMob());
        EXPECT_EQ(fort().zombieMobSquare, a);
        EXPECT_TRUE(trace.contains("but already one on MapSquare[id=" + std::to_string(a->squareId)))
            << trace.text();
    }
    {
        TraceCapture trace;
        // b holds no horde, so this call is traced but must not clear the fort's record of a.
        b->setHasZombieMob(false);
        EXPECT_EQ(fort().zombieMobSquare, a);
        EXPECT_TRUE(trace.contains("continuing with remove.")) << trace.text();
    }
    a->setHasZombieMob(false);
    EXPECT_EQ(fort().zombieMobSquare, nullptr);
    {
        TraceCapture trace;
        // The fort has no horde at this point, so the refusal can only come from the
        // fortification.
        walled->setHasZombieMob(true);
        EXPECT_FALSE(walled->hasZombieMob());
        EXPECT_EQ(fort().zombieMobSquare, nullptr);
        EXPECT_TRUE(trace.contains("Can't add a zombie mob to a fortified square.")) << trace.text();
    }
    // Fortifying over the horde drives it off.
    b->setHasZombieMob(true);
    b->setFortified(true);
    EXPECT_FALSE(b->hasZombieMob());
    EXPECT_EQ(fort().zombieMobSquare, nullptr);
}

// A permanently safe square has safeUntilDay 999. Ending that sets the field to the current day,
// 14, and the day itself still counts: the square is safe on day 14 and no longer on day 15.
TEST_F(MapSquareTest, SafeThroughTodayAfterPermanentSafetyEnds) {
    auto square = put(3, 3, T::park);
    fort().day = 14;
    EXPECT_FALSE(square->isSafe());
    square->setPermasafe(true);
    EXPECT_TRUE(square->isPermasafe());
    EXPECT_EQ(square->safeUntilDay, 999);
    square->setPermasafe(false);
    EXPECT_FALSE(square->isPermasafe());
    EXPECT_EQ(square->safeUntilDay, 14);
    EXPECT_TRUE(square->isSafe());
    fort().day = 15;
    EXPECT_FALSE(square->isSafe());
    // A mission on the square keeps it safe.
    auto post = std::make_shared<GuardPost>(square);
    fort().missions.push_back(post);
    EXPECT_TRUE(square->isSafe());
    EXPECT_EQ(square->mission(), post);
    // mission() passes over finished missions even though they are still in the fort's list.
    post->finished = true;
    EXPECT_EQ(square->mission(), nullptr);
}

TEST_F(MapSquareTest, ZombieAndFoodCategories) {
    auto square = put(3, 3, T::park);
    // The pairs sit on both sides of each limit: a new level starts at 4, 7, 15 and 40 zombies.
    const std::pair<int, const char*> threat[] = {
        {0, "level1"},  {3, "level1"},  {4, "level2"},  {6, "level2"},  {7, "level3"},
        {14, "level3"}, {15, "level4"}, {39, "level4"}, {40, "level5"}, {100, "level5"}};
    for (const auto& [zombies, category] : threat) {
        square->setNumZombies(zombies);
        EXPECT_EQ(square->threatLevelCategory(), category) << zombies;
    }
    const std::pair<int, const char*> food[] = {{0, "none"}, {1, "some"}, {14, "some"}, {15, "lots"}};
    for (const auto& [amount, category] : food) {
        square->numFood = amount;
        EXPECT_EQ(square->foodLevelText(), category) << amount;
    }
    // The square still has 100 zombies from the loop, so the horde takes precedence over level5.
    // Fortifying then drives the horde off and gives a category of its own.
    square->setHasZombieMob(true);
    EXPECT_EQ(square->threatLevelCategory(), "mob");
    square->setFortified(true);
    EXPECT_EQ(square->threatLevelCategory(), "fortified");
    // A negative count is held at zero.
    square->setNumZombies(-4);
    EXPECT_EQ(square->numZombies(), 0);
}

TEST_F(MapSquareTest, DangerCountsZombiesHordeDefencesAndGuards) {
    auto station = put(4, 4, T::police);
    auto homes = put(5, 4, T::apartment);
    put(3, 4, T::park, 5);
    put(4, 3, T::park, 2);
    auto south = put(4, 5, T::park);
    fillRest();
    fortify({station, homes});
    map().loadComplete();

    // 5 + 2 zombies around, minus 25 for being a fortified defence building.
    EXPECT_EQ(station->surroundingThreatDanger(), -18);
    // Its police neighbour defends it.
    EXPECT_EQ(homes->surroundingThreatDanger(), -10);

    fort().missions.push_back(std::make_shared<GuardPost>(south));
    // The guard post on the south side takes off another 10, from -18 to -28.
    EXPECT_EQ(station->surroundingThreatDanger(), -28);

    // The horde three steps west is nearest to the station, and next to the apartments.
    map().getMapsquare(1, 4)->setHasZombieMob(true);
    // The horde adds 50 to the station, three steps away: -28 + 50 = 22. The apartments, four
    // steps away, get 25: -10 + 25 = 15.
    EXPECT_EQ(station->surroundingThreatDanger(), 22);
    EXPECT_EQ(homes->surroundingThreatDanger(), 15);
}

TEST_F(MapSquareTest, DangerOfAWellDefendedStationIsNegative) {
    auto station = put(4, 4, T::police);
    auto east = put(5, 4, T::police);
    auto south = put(4, 5, T::police);
    fillRest();
    fortify({station, east, south});
    map().loadComplete();
    // 25 off for the station itself and 10 for each of its two fortified police neighbours, with
    // no zombies around: -25 - 10 - 10 = -45. The figure is not cut off at zero.
    EXPECT_EQ(station->surroundingThreatDanger(), -45);
}

// The pair shows that the answer depends on the whole open pocket: each half has an open
// neighbour, namely the other half, and both still count as enclosed. Gaps at the corners do not
// matter, since (3,3) stays open beside the walled (4,4).
TEST_F(MapSquareTest, EnclosedByTheFort) {
    auto pocket = put(4, 4, T::park);
    auto edge = put(8, 4, T::park);
    auto open = put(2, 7, T::park);
    auto pairA = put(4, 6, T::park);
    auto pairB = put(5, 6, T::park);
    fillRest();
    // Walls round (4,4); round (8,4) on its three city sides; round the pair (4,6)-(5,6).
    for (auto [x, y] : {std::pair{3, 4},
                        {5, 4},
                        {4, 3},
                        {4, 5},
                        {8, 3},
                        {8, 5},
                        {7, 4},
                        {3, 6},
                        {6, 6},
                        {5, 5},
                        {4, 7},
                        {5, 7}}) {
        map().getMapsquare(x, y)->setFortified(true);
    }
    map().loadComplete();
    EXPECT_TRUE(pocket->surroundedByFort());
    EXPECT_TRUE(pairA->surroundedByFort());
    EXPECT_TRUE(pairB->surroundedByFort());
    // The last column touches the forest, so it is never enclosed.
    EXPECT_FALSE(edge->surroundedByFort());
    EXPECT_FALSE(open->surroundedByFort());
}

TEST_F(MapSquareTest, ScoutingUncoversTheSquareAndItsNeighbours) {
    auto centre = put(4, 4, T::park);
    fillRest();
    map().loadComplete();
    // Fatal, because the later comparison means nothing unless every square starts out hidden.
    for (const auto& square : map().allSquares) ASSERT_TRUE(square->hiddenUnderFog());
    centre->setScouted(true);
    for (const auto& square : map().allSquares) {
        // Scouting reaches the square itself, the neighbours along its sides and those at its
        // corners, and nothing beyond them.
        const bool near = square == centre || centre->adjacentTo(*square) || centre->kittycornerTo(*square);
        EXPECT_EQ(square->hiddenUnderFog(), !near) << square->toString();
    }
}

TEST_F(MapSquareTest, TextAndPlaceOnScreen) {
    auto square = put(3, 4, T::park, 2);
    EXPECT_EQ(square->toString(),
              "MapSquare[id=1,coords=(x=3, y=4),type=公园,threat=2,food=0,pellins=0,isScouted=false,"
              "isFortified=false,hasMob=false,hasMission?false]");
    EXPECT_EQ(square->squareName(), "公园");
    // The map is drawn slanted: x is (yIndex - xIndex) * 121 and y is (xIndex + yIndex) * 66. For
    // (3,4) that gives 1 * 121 and 7 * 66.
    EXPECT_DOUBLE_EQ(square->x(), 121);
    EXPECT_DOUBLE_EQ(square->y(), 7 * 66);
    EXPECT_EQ(square->numChildren(), 1u);
    // The graphics object is the only child of the square, and the two refer to each other.
    EXPECT_EQ(square->getChildAt(0).get(), square->gfx().get());
    EXPECT_EQ(square->gfx()->mapsquare(), square);

    auto tall = put(6, 2, T::mall);
    // The mall is one wide and two high, so its second cell lies below the first, at (6,3). The
    // same formula puts that cell at (3 - 6) * 121 and 9 * 66.
    EXPECT_EQ(tall->secondCoords(), (tolvane2::map::GridPoint{6, 3}));
    EXPECT_TRUE(tall->doubleSize());
    EXPECT_DOUBLE_EQ(tall->secondLocation().x, (3 - 6) * 121);
    EXPECT_DOUBLE_EQ(tall->secondLocation().y, 9 * 66);
    // A square of one cell gives its own coordinates as the second ones, so callers can check both
    // cells without asking for the size.
    EXPECT_EQ(square->secondCoords(), square->coords());
}

}  // namespace
