/*
 * Checks how MapCreator lays out a random city and how its standardise step balances food, zombies
 * and survivors. Most tests build a whole city from a seed through the fixture, then read the
 * squares back from the map held in Context. The order of placement is recovered from squareId,
 * which rises as squares are placed, so several checks start from a number and not from a
 * position. The balancing test lays its squares by hand so that the totals are known, and the
 * overlap test puts a script in place of the random source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "MapFixture.h"
#include "platform/services/Trace.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/map/MapCreator.h"

namespace {

using namespace map_testing;
using T = MapSquareType;
using tolvane2::game::DifficultyManager;
using tolvane2::map::GridPoint;
using tolvane2::map::MapCreator;

// Everything that tells one city from another, square by square.
using SquareRecord = std::tuple<int, int, std::string, int, int, int, int, int>;

class MapCreatorTest : public GameFixture {
  protected:
    // Installs a new fort and a new map for each run, because square numbers are counted on the
    // fort and createRandomMap refuses a map that already holds squares. Size, difficulty and seed
    // have to be set before that call. The records keep the order of allSquares, so comparing two
    // results also compares the order in which the squares are listed.
    std::vector<SquareRecord> generate(const std::string& size, std::uint32_t seed,
                                       const std::string& difficulty = DifficultyManager::MODE_NORMAL) {
        Context::fort = std::make_shared<tolvane2::fort::Fort>();
        Context::map = std::make_shared<Map>();
        fort().mapsize = size;
        fort().difficulty = difficulty;
        Utils::randomSeed(seed);
        MapCreator::createRandomMap();
        std::vector<SquareRecord> records;
        for (const auto& s : map().allSquares) {
            // Only plain values are copied, so a result can still be compared after the next
            // generate call has replaced the map.
            records.emplace_back(s->xIndex, s->yIndex, s->type()->gfxClass, s->squareId, s->numZombies(),
                                 s->numFood, s->numPellins, s->numEquipment);
        }
        return records;
    }
    // Types are compared by address. With several squares of one type the first one listed is
    // returned, and with none the result is nullptr, so callers have to check it before use.
    SquarePtr findType(const MapSquareType* type) {
        for (const auto& s : map().allSquares) {
            if (s->type() == type) return s;
        }
        return nullptr;
    }
    // Every city cell holds a square, every square is listed once, and each of its cells leads back to it.
    void expectWholeCity() {
        const int n = Map::squaresWide();
        // The set serves both directions: insert reports false in its second member for a square
        // seen before, and the loop over the cells later looks each square up in it.
        std::set<MapSquare*> listed;
        for (const auto& s : map().allSquares) {
            EXPECT_TRUE(listed.insert(s.get()).second) << "listed twice: " << s->toString();
            EXPECT_EQ(map().getMapsquare(s->xIndex, s->yIndex), s) << s->toString();
            // A wide building put into the last column anyway keeps only its first cell.
            const GridPoint second = s->secondCoords();
            if (second.x <= n) {
                EXPECT_EQ(map().getMapsquare(second.x, second.y), s) << s->toString();
            }
        }
        // The way back, from cell to list: it finds holes in the grid and squares that stand on
        // the grid but were never listed. A fatal GoogleTest assertion returns from the current
        // function only, so a hole ends this helper and not the test that called it.
        for (int y = 1; y <= n; ++y) {
            for (int x = 1; x <= n; ++x) {
                auto s = map().getMapsquare(x, y);
                ASSERT_NE(s, nullptr) << x << "," << y;
                EXPECT_TRUE(listed.count(s.get())) << s->toString();
            }
        }
    }
};

TEST_F(MapCreatorTest, TheSameSeedGivesTheSameCityOnEverySize) {
    for (const auto& size : Map::MAPSIZES) {
        const auto first = generate(size, 4242);
        const auto second = generate(size, 4242);
        EXPECT_EQ(first, second) << size;
        // The neighbouring seed has to change at least one field of one square, which shows that
        // the seed really reaches the generator.
        EXPECT_NE(first, generate(size, 4243)) << size;
        const int n = Map::cellsPerSide(size);
        // A two-cell building is listed once, so 64 is the upper limit for an 8 by 8 city, and
        // each such building lowers the count by one.
        EXPECT_LE(first.size(), static_cast<std::size_t>(n * n)) << size;
    }
}

TEST_F(MapCreatorTest, EveryCellIsFilledAndTheStartBlockIsInPlace) {
    for (const auto& size : Map::MAPSIZES) {
        for (std::uint32_t seed : {1u, 99u, 123456u}) {
            generate(size, seed);
            expectWholeCity();
            const GridPoint c = map().centerPoint();
            // The centre point is the lower right cell of the block. With a centre of (5,5) the
            // four squares cover columns 4 and 5 and rows 4 and 5. Their numbers 1 to 4 show that
            // they are placed before everything else.
            const std::tuple<int, int, const MapSquareType*, int> block[] = {{c.x, c.y, T::police, 1},
                                                                             {c.x - 1, c.y, T::burbs, 2},
                                                                             {c.x, c.y - 1, T::apartment, 3},
                                                                             {c.x - 1, c.y - 1, T::farm, 4}};
            for (const auto& [x, y, type, id] : block) {
                auto s = map().getMapsquare(x, y);
                EXPECT_EQ(s->type(), type) << size << " " << x << "," << y;
                EXPECT_EQ(s->squareId, id) << size;
            }
            EXPECT_FALSE(map().doneLoading);
            EXPECT_EQ(map().getMapsquare(0, 1), nullptr) << "no forest ring before loading";
        }
    }
}

TEST_F(MapCreatorTest, StoryBuildingsAndSubwaysInTheirZones) {
    for (const auto& size : Map::MAPSIZES) {
        const int n = Map::cellsPerSide(size);
        // With n = 8 this gives 5, with n = 10 it gives 6. The zones below are measured either
        // from this cell or from the edges of the city.
        const int c = n / 2 + 1;
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            generate(size, seed);
            auto hall = findType(T::cityHall);
            auto graves = findType(T::bigGraveyard);
            auto helipad = findType(T::airport);
            // Fatal, because the checks that follow dereference all three pointers.
            ASSERT_TRUE(hall && graves && helipad) << size;
            EXPECT_EQ(hall->squareId, 5);
            EXPECT_EQ(graves->squareId, 6);
            // The first helipad trial took 7 and was dropped, whatever happened next.
            EXPECT_GE(helipad->squareId, 8);
            for (const auto& s : map().allSquares) EXPECT_NE(s->squareId, 7) << size;

            const std::set<int> edgeRows{1, 2, n - 1, n};
            // Column n - 1 is accepted with any row; further left the hall must stand in one of
            // the two outer rows at the top or bottom. With n = 10 the columns are 8 and 9. With n
            // = 8 the lower limit n / 2 + 3 is already 7, so column 7 is the only one that passes.
            if (hall->xIndex != n - 1) {
                EXPECT_GE(hall->xIndex, n / 2 + 3);
                EXPECT_TRUE(edgeRows.count(hall->yIndex)) << hall->toString();
            }
            EXPECT_LE(hall->xIndex, n - 1);
            // The mirror image on the left: column 1 is accepted with any row, and columns 2 to n
            // / 2 - 1 need an outer row. For n = 8 that means columns 2 and 3.
            if (graves->xIndex != 1) {
                EXPECT_TRUE(edgeRows.count(graves->yIndex)) << graves->toString();
            }
            EXPECT_LE(graves->xIndex, n / 2 - 1);
            // In column 1 the helipad may start in any row but the last. Elsewhere its lower rows
            // are n - 2 and n - 1, one higher than those of the hall and the graveyard.
            if (helipad->xIndex == 1) {
                EXPECT_GE(helipad->yIndex, 1);
                EXPECT_LE(helipad->yIndex, n - 1);
            } else {
                EXPECT_LE(helipad->xIndex, n / 2 - 1);
                // The extra parentheses are needed: without them the preprocessor would split the
                // macro argument at the commas inside the braces.
                EXPECT_TRUE((std::set<int>{1, 2, n - 2, n - 1}).count(helipad->yIndex))
                    << helipad->toString();
            }

            SquareList subways;
            for (const auto& s : map().allSquares) {
                if (s->type() == T::subway) subways.push_back(s);
            }
            ASSERT_GE(subways.size(), 2u);
            // Placed right after the helipad, in this order.
            EXPECT_EQ(subways[0]->squareId, helipad->squareId + 1);
            EXPECT_EQ(subways[1]->squareId, helipad->squareId + 2);
            // For n = 10 the first subway lies in columns 3 to 8 and in row 2 or 3; for n = 8 in
            // columns 2 to 7 and in row 1 or 2.
            EXPECT_GE(subways[0]->xIndex, c - 3);
            EXPECT_LE(subways[0]->xIndex, c + 2);
            EXPECT_TRUE(subways[0]->yIndex == c - 3 || subways[0]->yIndex == c - 4) << subways[0]->toString();
            EXPECT_TRUE((std::set<int>{2, 3, n - 1, n - 2}).count(subways[1]->xIndex))
                << subways[1]->toString();
            EXPECT_TRUE(subways[1]->yIndex == n - 1 || subways[1]->yIndex == n) << subways[1]->toString();
            // The story buildings keep their crowds whatever the zombie factor.
            EXPECT_EQ(hall->numZombies(), 100);
            EXPECT_EQ(helipad->numZombies(), 100);
            EXPECT_EQ(graves->numZombies(), 50);
        }
    }
}

TEST_F(MapCreatorTest, TheFillFollowsItsPlacementRules) {
    for (const auto& size : Map::MAPSIZES) {
        const int n = Map::cellsPerSide(size);
        const int c = n / 2 + 1;
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            generate(size, seed);
            SquareList subways;
            for (const auto& s : map().allSquares) {
                if (s->type() == T::subway) subways.push_back(s);
            }
            ASSERT_GE(subways.size(), 2u);
            // The second subway is the last square with a zone of its own. Every higher number was
            // handed out later, by the general fill, and only those squares are held to the rules
            // below.
            const int lastFixed = subways[1]->squareId;
            for (const auto& s : map().allSquares) {
                if (s->squareId <= lastFixed) continue;
                const int x = s->xIndex, y = s->yIndex;
                // These are the lines just outside the start block, taken across the whole city.
                // With c = 5 they are columns 3 and 6 and rows 3 and 6.
                if (x == c - 2 || x == c + 1 || y == c - 2 || y == c + 1) {
                    EXPECT_TRUE(s->type()->isStartingZone()) << size << " " << s->toString();
                }
                EXPECT_FALSE(s->type()->squaresWide > 1 && x == n) << s->toString();
                EXPECT_FALSE(s->type()->squaresHigh > 1 && y == n) << s->toString();
                const auto* type = s->type();
                // These three types may stand next to their own kind; the other types may not.
                if (type == T::park || type == T::burbs || type == T::farm) continue;
                // Looking left and up is enough for squares of one cell: of two that touch at a
                // side or corner, one always sees the other this way. Cells outside the city give
                // nullptr before loading and are skipped.
                for (const GridPoint& p : {GridPoint{x - 1, y}, {x, y - 1}, {x - 1, y - 1}, {x + 1, y - 1}}) {
                    auto near = map().getMapsquare(p.x, p.y);
                    if (near && near != s) {
                        EXPECT_NE(near->type(), type) << size << " " << s->toString();
                    }
                }
            }
        }
    }
}

TEST_F(MapCreatorTest, TotalsComeNearTheDifficultysTargets) {
    for (const auto& difficulty : DifficultyManager::DIFFICULTIES) {
        generate(Map::MAPSIZE_10x10, 31337, difficulty);
        int pellins = 0, homes = 0;
        for (const auto& s : map().allSquares) {
            EXPECT_LE(s->numPellins, 2) << s->toString();
            pellins += s->numPellins;
            if (s->type()->canHasPellins()) ++homes;
        }
        // Asked only after generate has put the difficulty on the fort.
        const int target = DifficultyManager::numStartingSquarePellins();
        // No square may hold more than two survivors, so 10 homes can take 20 at most and a target
        // of 21 could be out of reach. The exact total is therefore only demanded when the homes
        // have room for it.
        if (2 * homes >= target) {
            EXPECT_EQ(pellins, target) << difficulty;
        }
    }
}

// Each case is a hand-made city with known totals. On hard the food is 15 + 12 + 165 = 192, so the
// factor is 288 / 192 = 1.5: 12 becomes 18, while 15 would pass 20 at 22.5 and stays as it is. On
// normal the sum is 440 and the factor 0.8: 15 becomes 12, and 9.6 is rounded to 10.
TEST_F(MapCreatorTest, StandardisingScalesFoodAndZombiesWithinItsLimits) {
    struct Case {
        std::string difficulty;  // on the 8 by 8 map
        int bigFood;             // makes the food factor exact
        int fifteenBecomes, twelveBecomes, tenZombiesBecome;
    };
    // Food: hard has a target of 288 over 192 (factor 1.5), normal 352 over 440 (0.8).
    // Zombies: 200 in the city against 234 (factor 1.17) and 187 (0.935).
    const Case cases[] = {{DifficultyManager::MODE_HARD, 165, 15, 18, 12},
                          {DifficultyManager::MODE_NORMAL, 413, 12, 10, 9}};
    for (const auto& c : cases) {
        // standardise changes the squares in place, so each case needs a new fort and map.
        Context::fort = std::make_shared<tolvane2::fort::Fort>();
        Context::map = std::make_shared<Map>();
        useSize(Map::MAPSIZE_8x8);
        fort().difficulty = c.difficulty;
        auto fifteen = put(1, 1, T::park);
        fifteen->numFood = 15;
        auto twelve = put(2, 1, T::park);
        twelve->numFood = 12;
        auto big = put(3, 1, T::park);
        big->numFood = c.bigFood;
        auto hall = put(1, 3, T::cityHall, 100);
        auto graves = put(4, 3, T::bigGraveyard, 50);
        auto ten = put(1, 5, T::park, 10);
        // The zombies add up to 100 + 50 + 10 + 40 = 200. Only the square with 10 is expected to
        // move, to 12 from 11.7 or to 9 from 9.35. The 40 must stay, as must the crowds of the two
        // story buildings.
        auto forty = put(2, 5, T::park, 40);
        auto shop = put(3, 5, T::pawnshop);
        shop->numPellins = 2;
        auto home = put(4, 5, T::burbs);
        home->numPellins = 1;
        fillRest();

        MapCreator::standardise(map());
        EXPECT_EQ(fifteen->numFood, c.fifteenBecomes) << c.difficulty;
        EXPECT_EQ(twelve->numFood, c.twelveBecomes) << c.difficulty;
        EXPECT_EQ(big->numFood, c.bigFood) << "20 or more is never scaled";
        EXPECT_EQ(hall->numZombies(), 100);
        EXPECT_EQ(graves->numZombies(), 50);
        EXPECT_EQ(forty->numZombies(), 40);
        EXPECT_EQ(ten->numZombies(), c.tenZombiesBecome) << c.difficulty;
        // Survivors are only balanced on homes, and never beyond two.
        EXPECT_EQ(shop->numPellins, 2);
        EXPECT_EQ(home->numPellins, 2);
    }
}

// A place-anyway building that would overlap is refused; its cell is filled another way and
// nothing already placed moves.
TEST_F(MapCreatorTest, AnOverlappingFallbackIsRefusedAndTheCellStillFilled) {
    useSize(Map::MAPSIZE_10x10);
    // Every weighted pick gives the two-wide department store, which the rules keep rejecting.
    testing_support::ScriptedRandom script({0.035});
    // The capture has to exist before the city is made, since the refusal is only visible in the
    // trace.
    platform::services::TraceCapture trace;
    MapCreator::createRandomMap();
    EXPECT_TRUE(trace.contains("ignoring the new one")) << "no overlap was tried";
    expectWholeCity();
    const auto subway = map().getMapsquare(3, 3);
    ASSERT_NE(subway, nullptr);
    EXPECT_EQ(subway->type(), T::subway);
    // A two-wide store on (2,3) would also cover (3,3), where the subway already stands. The store
    // is refused and rubble fills the single cell.
    EXPECT_EQ(map().getMapsquare(2, 3)->type(), T::rubble);
}

TEST_F(MapCreatorTest, RefusesAMapThatIsNotEmpty) {
    put(1, 1, T::park);
    platform::services::TraceCapture trace;
    MapCreator::createRandomMap();
    // The one square laid beforehand must still be the only one, so the refusal comes before
    // anything is placed.
    EXPECT_EQ(map().allSquares.size(), 1u);
    EXPECT_TRUE(trace.contains("ERROR - ")) << trace.text();
}

}  // namespace
