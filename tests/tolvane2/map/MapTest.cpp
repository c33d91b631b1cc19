/*
 * These tests build small cities on a Map and check what it accepts, what it adds when loading
 * finishes and what it answers afterwards. A typical test places the squares it cares about with
 * put(), lets fillRest() fill the other city cells, sets fortified or safe states, calls
 * loadComplete() and then queries the map. That order matters, because loadComplete() adds the
 * ring of forest, draws the neighbour lists and lifts the fog. The map and the fort are shared
 * through Context, so a test that needs a second map replaces Context::map.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "MapFixture.h"
#include "platform/services/Trace.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/mission/Mission.h"
#include "tolvane2/sponsors/SponsorManager.h"

namespace {

using namespace map_testing;
using T = MapSquareType;
using platform::services::TraceCapture;
using tolvane2::map::GridPoint;

// The city is 8 by 8 unless a test picks another size. City cells run from 1 to 8 and the ring
// takes 0 and 9, which is what the coordinates in the tests below rely on.
class MapTest : public GameFixture {
  protected:
    void SetUp() override {
        // The base set-up goes first, because the map size is read from the fort.
        GameFixture::SetUp();
        useSize(Map::MAPSIZE_8x8);
    }
    static bool contains(const SquareList& list, const SquarePtr& square) {
        // This compares pointers, so it finds the very same square object and not another one with
        // equal coordinates.
        return std::find(list.begin(), list.end(), square) != list.end();
    }
};

TEST_F(MapTest, SizesAndCentres) {
    struct Case {
        std::string label;
        int n, centre;
    };
    // The centre is n / 2 + 1, because city cells count from 1: 8 gives 5 and 16 gives 9.
    const Case cases[] = {{"小", 8, 5}, {"普通", 10, 6}, {"大", 12, 7}, {"巨大", 16, 9}};
    for (const auto& c : cases) {
        // A new map per size, since the previous one is already full and loaded.
        Context::map = std::make_shared<Map>();
        useSize(c.label);
        EXPECT_EQ(Map::squaresWide(), c.n) << c.label;
        EXPECT_EQ(Map::squaresHigh(), c.n) << c.label;
        EXPECT_EQ(map().centerPoint(), (GridPoint{c.centre, c.centre})) << c.label;
        fillRest();
        map().loadComplete();
        // The grid with its ring has (n + 2) * (n + 2) cells, and taking away n * n leaves 4 * (n
        // + 1). For n = 8 that is 36, so the map holds 100 squares.
        const int ring = 4 * (c.n + 1);
        EXPECT_EQ(map().allSquares.size(), static_cast<std::size_t>(c.n * c.n + ring)) << c.label;
        // The ring comes last, row by row, each square numbered after the city's.
        for (std::size_t i = 0; i < map().allSquares.size(); ++i) {
            const auto& square = map().allSquares[i];
            const bool onRing = square->xIndex == 0 || square->yIndex == 0 || square->xIndex == c.n + 1 ||
                                square->yIndex == c.n + 1;
            EXPECT_EQ(onRing, i >= static_cast<std::size_t>(c.n * c.n)) << square->toString();
            EXPECT_EQ(square->type() == T::outside, onRing) << square->toString();
        }
        EXPECT_EQ(map().allSquares.back()->coords(), (GridPoint{c.n + 1, c.n + 1}));
        EXPECT_EQ(map().firstPoliceStation(), map().getMapsquare(c.centre, c.centre));
    }
    EXPECT_EQ(Map::MAPSIZES, (std::vector<std::string>{"小", "普通", "大", "巨大"}));
}

// Without a usable size the map reports an error and falls back to 10, the width of the size 普通.
TEST_F(MapTest, SizeWithoutAFortOrWithAnUnknownLabel) {
    {
        TraceCapture trace;
        fort().mapsize = "enormous";
        EXPECT_EQ(Map::squaresWide(), 10);
        EXPECT_TRUE(trace.contains("ERROR - Unknown mapsize: enormous")) << trace.text();
    }
    // From here on the test must not use fort(), because the fort is gone.
    Context::fort.reset();
    TraceCapture trace;
    EXPECT_EQ(Map::squaresWide(), 10);
    EXPECT_TRUE(trace.contains("ERROR - can't get squares wide before fort is set.")) << trace.text();
}

TEST_F(MapTest, MapSizeByText) {
    EXPECT_EQ(Map::getMapsize("巨大"), "巨大");
    EXPECT_EQ(Map::getMapsize("小"), "小");
    {
        TraceCapture trace;
        EXPECT_EQ(Map::getMapsize(std::nullopt), "普通");
        EXPECT_EQ(trace.text(), "");
    }
    TraceCapture trace;
    EXPECT_EQ(Map::getMapsize("HUGE"), "普通");
    // The message shows the text in lower case, so the input is lowered before it is compared with
    // the known sizes.
    EXPECT_TRUE(trace.contains("unknown size: huge, returning average.")) << trace.text();
}

TEST_F(MapTest, LookupsOutsideTheGridGiveNothing) {
    fillRest();
    const int n = 8;
    // With n = 8 the grid has cells 0 to 9, so -1 and 10 are the first coordinates beyond it on
    // either side.
    const GridPoint outside[] = {{-1, 3}, {n + 2, 3}, {3, n + 2}, {3, -1}, {-5, -5}, {n + 2, n + 2}};
    for (const auto& p : outside) EXPECT_EQ(map().getMapsquare(p.x, p.y), nullptr) << p.toString();
    // Cell (0, 3) lies inside the grid but belongs to the ring, so it stays empty until
    // loadComplete() plants the forest there.
    EXPECT_EQ(map().getMapsquare(0, 3), nullptr);
    map().loadComplete();
    for (const auto& p : outside) EXPECT_EQ(map().getMapsquare(p.x, p.y), nullptr) << p.toString();
    ASSERT_NE(map().getMapsquare(0, 3), nullptr);
    EXPECT_EQ(map().getMapsquare(0, 3)->type(), T::outside);
    EXPECT_EQ(map().getMapsquare(n + 1, n + 1)->type(), T::outside);
}

// The given position is the left or upper cell. The store at (3, 3) also takes (4, 3), and the
// mall at (6, 2) also takes (6, 3).
TEST_F(MapTest, ATwoCellSquareFillsBothCellsAndIsListedOnce) {
    auto store = put(3, 3, T::allmart);
    auto mall = put(6, 2, T::mall);
    EXPECT_EQ(map().getMapsquare(3, 3), store);
    EXPECT_EQ(map().getMapsquare(4, 3), store);
    EXPECT_EQ(map().getMapsquare(6, 2), mall);
    EXPECT_EQ(map().getMapsquare(6, 3), mall);
    // Looking up either cell gives the same square, but the list must hold it once, or code
    // walking allSquares would handle it twice.
    EXPECT_EQ(std::count(map().allSquares.begin(), map().allSquares.end(), store), 1);
}

TEST_F(MapTest, SquaresThatWouldNotFitAreRefused) {
    // Each would reach past the grid (8 by 8 city, cells 0..9).
    struct Case {
        int x, y;
        const MapSquareType* type;
    };
    // Three single squares start off the grid. The store at (9, 3) would need (10, 3) and the mall
    // at (3, 9) would need (3, 10). The mall at (4, -1) starts outside although its second cell,
    // (4, 0), is inside.
    const Case cases[] = {{10, 3, T::park},   {-1, 3, T::park}, {3, 10, T::park},
                          {9, 3, T::allmart}, {3, 9, T::mall},  {4, -1, T::mall}};
    for (const auto& c : cases) {
        auto square = MapSquare::create(c.x, c.y, c.type, true);
        TraceCapture trace;
        EXPECT_FALSE(map().addSquare(square)) << square->toString();
        EXPECT_TRUE(trace.contains("ERROR - ")) << trace.text();
    }
    EXPECT_TRUE(map().allSquares.empty());
}

TEST_F(MapTest, OverlapIsRefusedAndNothingIsEvicted) {
    auto park = put(4, 3, T::park);
    auto tall = put(6, 3, T::mall);  // (6,3) and (6,4)
    const std::pair<GridPoint, const MapSquareType*> cases[] = {
        {{4, 3}, T::school},   // first cell taken
        {{3, 3}, T::allmart},  // second cell holds the park
        {{6, 2}, T::mall},     // second cell holds the first cell of the tall mall
        {{5, 4}, T::allmart},  // second cell holds the second cell of the tall mall
    };
    for (const auto& [p, type] : cases) {
        auto square = MapSquare::create(p.x, p.y, type, true);
        TraceCapture trace;
        EXPECT_FALSE(map().addSquare(square)) << square->toString();
        EXPECT_TRUE(trace.contains("there is already a square at")) << trace.text();
        EXPECT_TRUE(trace.contains("ignoring the new one")) << trace.text();
    }
    EXPECT_EQ(map().allSquares, (SquareList{park, tall}));
    EXPECT_EQ(map().getMapsquare(4, 3), park);
    EXPECT_EQ(map().getMapsquare(6, 4), tall);
    // Both of these are free first cells of refused squares. They must still be empty, so
    // addSquare() has to check both cells before it writes either one; otherwise half of a refused
    // square would stay on the grid.
    EXPECT_EQ(map().getMapsquare(3, 3), nullptr);
    EXPECT_EQ(map().getMapsquare(5, 4), nullptr);
}

// A refused square is on no cell, so the fort must not count it nor the horde stand on it.
TEST_F(MapTest, ARefusedSquareLeavesTheFortAndTheHorde) {
    auto park = put(4, 3, T::park);
    struct Case {
        int x, y;
        const MapSquareType* type;
        bool horde;
    };
    // One case for each way of being refused: off the grid, second cell off the grid, first cell
    // taken and second cell taken.
    const Case cases[] = {
        {10, 3, T::police, false}, {3, 9, T::mall, true}, {4, 3, T::police, true}, {3, 3, T::allmart, false}};
    for (const auto& c : cases) {
        auto square = MapSquare::create(c.x, c.y, c.type, true, 0, 0, 0, 0, !c.horde, false, c.horde);
        // A square created as fortified or holding the horde is known to the fort before the map
        // has seen it. The two ASSERTs confirm that, as the checks after addSquare() would
        // otherwise pass without anything having been undone.
        ASSERT_EQ(contains(fort().fortifiedSquares, square), !c.horde);
        ASSERT_EQ(fort().zombieMobSquare == square, c.horde);
        EXPECT_FALSE(map().addSquare(square)) << square->toString();
        EXPECT_FALSE(contains(fort().fortifiedSquares, square)) << square->toString();
        EXPECT_FALSE(square->isFortified()) << square->toString();
        EXPECT_EQ(fort().zombieMobSquare, nullptr) << square->toString();
        EXPECT_FALSE(square->hasZombieMob()) << square->toString();
    }
    // The same square offered again keeps its place and its state.
    park->setFortified(true);
    EXPECT_FALSE(map().addSquare(park));
    EXPECT_TRUE(park->isFortified());
    EXPECT_EQ(fort().fortifiedSquares, (SquareList{park}));
    EXPECT_EQ(map().allSquares, (SquareList{park}));
}

// The second cell would be (9, 2), which is inside the grid but part of the ring. Such a square is
// accepted with a message and leaves that cell for the forest, whereas one starting in column 9 is
// refused because it needs column 10.
TEST_F(MapTest, AWideSquareInTheLastColumnKeepsOnlyItsFirstCell) {
    auto wide = MapSquare::create(8, 2, T::allmart, true);
    TraceCapture trace;
    EXPECT_TRUE(map().addSquare(wide));
    EXPECT_TRUE(trace.contains("Doublewide square is hanging off the edge: MapSquare[")) << trace.text();
    EXPECT_EQ(map().getMapsquare(8, 2), wide);
    EXPECT_EQ(map().getMapsquare(9, 2), nullptr);
    fillRest();
    map().loadComplete();
    EXPECT_EQ(map().getMapsquare(9, 2)->type(), T::outside);
}

TEST_F(MapTest, FortNeighboursAndAttackers) {
    auto edge = put(8, 4, T::police);
    auto plot = put(7, 5, T::cityHall, 100);  // (7,5) and (8,5)
    auto west = put(7, 4, T::park, 3);
    auto far = put(3, 3, T::park, 6);
    fillRest();
    edge->setFortified(true);
    map().loadComplete();

    const auto adjacent = map().fortAdjacentSquares();
    EXPECT_TRUE(contains(adjacent, map().getMapsquare(9, 4)));  // the forest beside it
    EXPECT_TRUE(contains(adjacent, plot));
    EXPECT_TRUE(contains(adjacent, west));
    // Four neighbours and no diagonals: the cell below, (8, 5), is the second half of the city
    // hall, so it brings in that square.
    EXPECT_EQ(adjacent.size(), 4u);  // (9,4), (8,3), (7,4) and the city hall
    const auto attacking = map().attackingSquares();
    // The city hall has 100 zombies and touches the fort, yet it doesn't attack, since plot
    // squares are left out.
    EXPECT_EQ(attacking, (SquareList{west}));
    // These are squares with zombies that are not beside the fort, so the far park counts and the
    // west one, already attacking, does not. The city hall is missing here as well.
    const auto drifting = map().zombifiedSquares();
    EXPECT_TRUE(contains(drifting, far));
    EXPECT_FALSE(contains(drifting, west));
    EXPECT_FALSE(contains(drifting, plot));
    // Just one square is fortified, and the forest ring counts as unfortified.
    EXPECT_EQ(map().unfortifiedSquares().size(), map().allSquares.size() - 1);
}

TEST_F(MapTest, SpawnSquares) {
    auto station = put(4, 4, T::police);
    auto full = put(3, 2, T::park, 50);  // at the normal difficulty's limit, three steps from the fort
    auto safe = put(2, 6, T::park);
    auto pocket = put(6, 6, T::park);
    auto busy = put(7, 2, T::park);
    put(7, 7, T::bigGraveyard, 50);
    fillRest();
    // Besides the station, these are the four neighbours of (6, 6). With all of them fortified the
    // pocket is enclosed, and no zombies may appear inside it.
    for (auto [x, y] : {std::pair{4, 4}, {5, 6}, {7, 6}, {6, 5}, {6, 7}})
        map().getMapsquare(x, y)->setFortified(true);
    safe->safeUntilDay = 999;
    // A mission under way on a square keeps zombies from spawning there, so the mission has to be
    // in the fort's list before the query.
    fort().missions.push_back(std::make_shared<tolvane2::mission::Mission>(busy));
    map().loadComplete();

    const auto spawn = map().spawnSquares();
    EXPECT_FALSE(contains(spawn, full));
    EXPECT_FALSE(contains(spawn, safe));
    EXPECT_FALSE(contains(spawn, pocket));
    EXPECT_FALSE(contains(spawn, busy));
    EXPECT_FALSE(contains(spawn, station));
    for (const auto& square : spawn) {
        EXPECT_NE(square->type(), T::outside);
        EXPECT_FALSE(square->type()->isPlotSquare());
    }
    // Spawning keeps the map order.
    for (std::size_t i = 1; i < spawn.size(); ++i) {
        auto at = [&](const SquarePtr& s) {
            return std::find(map().allSquares.begin(), map().allSquares.end(), s);
        };
        EXPECT_LT(at(spawn[i - 1]), at(spawn[i]));
    }
    // The horde may take a square at the limit; distances bound it.
    const auto mob = map().spawnSquares(2, 3, true);
    EXPECT_TRUE(contains(mob, full));
    for (const auto& square : mob) {
        EXPECT_GE(square->distanceFromFort(), 2);
        EXPECT_LE(square->distanceFromFort(), 3);
    }
}

TEST_F(MapTest, DangerOrder) {
    // Five fortified squares with known danger; one safe, the police station the only defence.
    auto station = put(2, 2, T::police);
    auto a = put(5, 2, T::park);
    auto b = put(5, 5, T::park);
    auto c = put(2, 5, T::park);
    auto d = put(7, 7, T::park);
    put(6, 2, T::field, 9);   // next to a
    put(6, 5, T::field, 4);   // next to b
    put(1, 5, T::field, 6);   // next to c
    // The station has by far the most zombies next to it, 30, and still has to sort last. Being
    // the only defence therefore outweighs danger.
    put(1, 2, T::field, 30);  // next to the station
    fillRest();
    fortify({station, a, b, c, d});
    // The safe c has danger 6 and d has 0, yet c comes after d, so safety is compared before
    // danger.
    c->safeUntilDay = 999;
    map().loadComplete();

    // The list starts out of order, so the result can't come from leaving it alone.
    SquareList list{d, c, station, b, a};
    Map::sortSquaresByDanger(list);
    // Not safe by danger (a 9, b 4, d 0), then the safe c, and the last defence building last.
    EXPECT_EQ(list, (SquareList{a, b, d, c, station}));
}

// The filter is text: "true" asks for fortified squares, "false" for the others, and no value for
// any square. The draws cover the start, middle and end of the range, so a pick that runs past the
// end of its list would show at 0.999.
TEST_F(MapTest, RandomSquareFromEachList) {
    auto walled = put(4, 4, T::police);
    fillRest();
    walled->setFortified(true);
    map().loadComplete();
    for (double r : {0.0, 0.5, 0.999}) {
        testing_support::ScriptedRandom script({r});
        EXPECT_EQ(map().randomSquare("true"), walled);
        EXPECT_FALSE(map().randomSquare("false")->isFortified());
        EXPECT_NE(map().randomSquare(std::nullopt), nullptr);
    }
}

// Shuffled neighbour lists are all drawn when loading finishes, in list order, so that what the
// player looks at during the day cannot change the night's draws.
TEST_F(MapTest, NeighbourListsAreDrawnWhenLoadingFinishes) {
    // Builds the same city from the same seed and returns the random position after loading
    // together with the neighbour lists by square number. The two calls differ only in the order
    // in which the squares are asked for their neighbours.
    auto build = [&](bool askInReverse) {
        Context::map = std::make_shared<Map>();
        Utils::randomSeed(77);
        fillRest();
        map().loadComplete();
        const auto afterLoad = Utils::randomPointer();
        std::map<int, std::vector<int>> lists;
        // This is a copy, so reversing it leaves the map's own order alone.
        auto squares = map().allSquares;
        if (askInReverse) std::reverse(squares.begin(), squares.end());
        for (const auto& square : squares) {
            for (const auto& near : square->adjacentSquares())
                lists[square->squareId].push_back(near->squareId);
        }
        EXPECT_EQ(Utils::randomPointer(), afterLoad) << "asking for neighbours drew";
        return std::make_pair(afterLoad, lists);
    };
    const auto forward = build(false);
    const auto reverse = build(true);
    // Loading must really have drawn something; otherwise the equal positions below would prove
    // nothing.
    EXPECT_GT(forward.first, 0u);
    EXPECT_EQ(forward.first, reverse.first);
    // Numbers restart with each map only through the fort; compare by position instead.
    ASSERT_EQ(forward.second.size(), reverse.second.size());
    auto f = forward.second.begin();
    auto r = reverse.second.begin();
    for (; f != forward.second.end(); ++f, ++r) {
        std::vector<int> shifted;
        // Both maps number their squares from the same fort, so the second starts where the first
        // stopped. Square 1 of the first map then matches 101 of the second, and adding that
        // difference of 100 to each neighbour makes the lists comparable. The paired walk works
        // because std::map goes through the numbers in ascending order.
        for (int id : f->second) shifted.push_back(id + (r->first - f->first));
        EXPECT_EQ(shifted, r->second);
    }
}

TEST_F(MapTest, EveryLoadNumbersANewRing) {
    fillRest();
    map().loadComplete();
    EXPECT_EQ(fort().maxSquareId, 64 + 36);
    const int highest = fort().maxSquareId;
    // The loader rebuilds the city with the saved numbers, and the ring takes fresh ones after them.
    auto saved = map().allSquares;
    Context::map = std::make_shared<Map>();
    for (const auto& square : saved) {
        // The forest is skipped because loadComplete() makes a new ring for the rebuilt city.
        if (square->type() == T::outside) continue;
        map().addSquare(MapSquare::create(square->xIndex, square->yIndex, square->type(), true, 0, 0, 0, 0,
                                          false, false, false, 0, square->squareId));
    }
    map().loadComplete();
    // Squares given their saved numbers don't raise the maximum, so it goes from 100 to 136: the
    // 36 new ring squares and nothing else. The last corner of the ring gets 136.
    EXPECT_EQ(fort().maxSquareId, highest + 36);
    EXPECT_EQ(map().allSquares.back()->squareId, highest + 36);
}

TEST_F(MapTest, AfterLoadingFortifiedAndScoutedSquaresLiftTheFog) {
    auto walled = put(4, 4, T::police);
    auto scouted = put(7, 7, T::park);
    fillRest();
    walled->setFortified(true);
    scouted->setScouted(true);
    map().loadComplete();
    int uncovered = 0;
    for (const auto& square : map().allSquares) uncovered += square->hiddenUnderFog() ? 0 : 1;
    // Each of the two squares uncovers itself and its eight neighbours, diagonals included. The
    // blocks span 3 to 5 and 6 to 8 in both directions and don't overlap, so 9 + 9 = 18.
    EXPECT_EQ(uncovered, 18);
    EXPECT_FALSE(map().getMapsquare(8, 8)->hiddenUnderFog());
    EXPECT_TRUE(map().getMapsquare(1, 1)->hiddenUnderFog());
}

TEST_F(MapTest, FinishingTheMapReportsTheDayToThePortalOnce) {
    using tolvane2::sponsors::SponsorManager;
    fillRest();
    // The recorded calls are shared, so they are cleared just before loading to count only what
    // loadComplete() sends.
    SponsorManager::clearCalls();
    EXPECT_FALSE(map().doneLoading);
    map().loadComplete();
    EXPECT_TRUE(map().doneLoading);
    const auto& calls = SponsorManager::calls();
    EXPECT_EQ(
        std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.kind == "submitDaily"; }), 1);
}

// Once the map is dropped, nothing may still own its squares. If neighbours held each other
// through owning pointers, they would form a cycle and the weak pointer would not expire.
TEST_F(MapTest, DroppingAMapFreesItsSquares) {
    fillRest();
    map().loadComplete();
    std::weak_ptr<MapSquare> corner = map().getMapsquare(1, 1);
    Context::map.reset();
    EXPECT_TRUE(corner.expired());
}

}  // namespace
