/*
 * Lays out a city in one pass from the fixed pieces to the filler, then adjusts its contents. The
 * steps depend on their order: start block and story buildings claim cells while the map is still
 * empty, the row-by-row fill takes whatever cell is left, and the final scaling needs every square
 * in place to sum. Squares reach the map through one helper, which reports a refusal as null. Both
 * the map and the fort come from the game context, and a missing one ends the work with a logged
 * error.
 */
#include "tolvane2/map/MapCreator.h"

#include <cmath>

#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/map/Map.h"

namespace tolvane2::map {

using game::Context;
using game::DifficultyManager;
using T = MapSquareType;

namespace {

// A place-anyway square refused by the map leaves its cell empty; the cell is drawn again, and
// after this many refusals it becomes rubble, which fits anywhere.
constexpr int MAX_FILL_ROUNDS = 10;

// Halves go towards positive infinity: 4.5 gives 5, while -2.5 would give -2.
int roundHalfUp(double x) {
    return static_cast<int>(std::floor(x + 0.5));
}

}  // namespace

// Creating the square already takes a number from the fort and draws its contents, so a refused
// square leaves a gap in the numbering and still moves the generator on.
SquarePtr MapCreator::build(Map& map, int x, int y, const MapSquareType* type) {
    auto square = MapSquare::create(x, y, type);
    return map.addSquare(square) ? square : nullptr;
}

void MapCreator::createRandomMap() {
    auto mapPtr = Context::map;
    // The fort is required because each new square takes its number from it.
    if (!mapPtr || !Context::fort) {
        Utils::logError("Can't create a random map without a map and a fort");
        return;
    }
    Map& map = *mapPtr;
    if (!map.allSquares.empty()) {
        Utils::logError("Can't create a random map on a map that already has squares");
        return;
    }
    const int n = Map::squaresWide();
    // With n = 10 the centre is (6, 6) and the start block covers columns and rows 5 to 6.
    const GridPoint c{n / 2 + 1, n / 2 + 1};

    // The colony's start block.
    build(map, c.x, c.y, T::police);
    build(map, c.x - 1, c.y, T::burbs);
    build(map, c.x, c.y - 1, T::apartment);
    build(map, c.x - 1, c.y - 1, T::farm);

    // City hall, towards the east edge.
    {
        // An even chance picks between column n - 1 at any row, and the eastern columns in the two
        // top or two bottom rows. Either way x stays clear of the start block: with n = 10 the
        // second case draws from 8 to 9.
        int x, y;
        if (Utils::getRandChance(1, 2)) {
            x = n - 1;
            y = Utils::getRandomInt(1, n);
        } else {
            x = Utils::getRandomInt(n / 2 + 3, n - 1);
            y = Utils::pickRandom(std::vector<int>{1, 2, n - 1, n});
        }
        build(map, x, y, T::cityHall);
    }

    // Large graveyard, towards the west edge.
    {
        int x, y;
        if (Utils::getRandChance(1, 2)) {
            x = 1;
            y = Utils::getRandomInt(1, n);
        } else {
            x = Utils::getRandomInt(1, n / 2 - 1);
            y = Utils::pickRandom(std::vector<int>{1, 2, n - 1, n});
        }
        build(map, x, y, T::bigGraveyard);
    }

    // Helipad: each trial is a whole square, dropped unless both its cells are free.
    {
        int x, y;
        while (true) {
            if (Utils::getRandChance(1, 2)) {
                x = 1;
                y = Utils::getRandomInt(2, n - 1);
            } else {
                x = Utils::getRandomInt(1, n / 2 - 1);
                y = Utils::pickRandom(std::vector<int>{1, 2, n - 2, n - 1});
            }
            // The trial never joins the map, but creating it uses up a square number and random
            // draws. Replacing it with a plain coordinate check would therefore change the city
            // that a given generator state produces.
            auto trial = MapSquare::create(x, y, T::airport);
            const GridPoint second = trial->secondCoords();
            if (!map.getMapsquare(x, y) && !map.getMapsquare(second.x, second.y)) break;
        }
        build(map, x, y, T::airport);
    }

    // Two subway stations.
    {
        int x, y;
        // With n = 10 this draws columns 3 to 8 in rows 2 and 3, above the start block. The redraw
        // is needed because an earlier building may hold the cell.
        do {
            x = Utils::getRandomInt(c.x - 3, c.x + 2);
            y = Utils::pickRandom(std::vector<int>{c.y - 3, c.y - 4});
        } while (map.getMapsquare(x, y));
        build(map, x, y, T::subway);
        do {
            x = Utils::pickRandom(std::vector<int>{2, 3, n - 1, n - 2});
            y = Utils::pickRandom(std::vector<int>{n - 1, n});
        } while (map.getMapsquare(x, y));
        build(map, x, y, T::subway);
    }

    // Going left to right and top to bottom matters: fillCell compares a type with the neighbours
    // to the left and above, which are settled by then.
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            if (!map.getMapsquare(x, y)) fillCell(map, x, y);
        }
    }

    standardise(map);
}

// Finds one type for an empty cell by drawing until a type passes the rules, and falls back step
// by step so that the cell does not hold up the fill.
void MapCreator::fillCell(Map& map, int x, int y) {
    const int n = Map::squaresWide();
    const GridPoint c{n / 2 + 1, n / 2 + 1};
    const bool urban = x >= n / 2 + 1;
    // The columns and rows framing the start block take only starting-zone kinds.
    const bool framing = x == c.x - 2 || x == c.x + 1 || y == c.y - 2 || y == c.y + 1;

    // The fit tests come before the exemption for park, burbs and farm, so those three may sit
    // next to their own kind but still have to fit. The four cells compared are the ones the
    // row-by-row fill has already passed.
    auto rejected = [&](const MapSquareType* type) {
        if (framing && !type->isStartingZone()) return true;
        if ((y == n && type->squaresHigh > 1) || (x == n && type->squaresWide > 1)) return true;
        if (type->squaresWide > 1 && map.getMapsquare(x + 1, y)) return true;
        if (type->squaresHigh > 1 && map.getMapsquare(x, y + 1)) return true;
        if (type == T::park || type == T::burbs || type == T::farm) return false;
        for (const GridPoint& near :
             {GridPoint{x - 1, y}, GridPoint{x, y - 1}, GridPoint{x - 1, y - 1}, GridPoint{x + 1, y - 1}}) {
            auto square = map.getMapsquare(near.x, near.y);
            if (square && square->type() == type) return true;
        }
        return false;
    };

    // At worst this makes 10 rounds of 100 draws. A type that merely breaks the zone or same-kind
    // rule can still be placed at the end of a round; another round follows when the map refuses
    // the square.
    for (int round = 0; round < MAX_FILL_ROUNDS; ++round) {
        const MapSquareType* type = nullptr;
        for (int draw = 0; draw < MAX_FILL_DRAWS; ++draw) {
            type = MapSquareType::getRandom(urban);
            if (!type) type = T::rubble;
            if (!rejected(type)) break;
        }
        // After the last rejected draw the type is placed anyway; the map refuses an overlap.
        if (build(map, x, y, type)) return;
    }
    build(map, x, y, T::rubble);
}

// Survivors are moved one at a time, zombies and food by a common factor. The totals end up near
// the targets rather than on them, because of the caps, the skipped squares and the rounding.
void MapCreator::standardise(Map& map) {
    int pellins = 0, zombies = 0, food = 0;
    for (const auto& square : map.allSquares) {
        pellins += square->numPellins;
        zombies += square->numZombies();
        food += square->numFood;
    }
    int pellinsDiff = DifficultyManager::numStartingSquarePellins() - pellins;
    const int zombiesDiff = DifficultyManager::numStartingSquareZombies() - zombies;
    const int foodDiff = DifficultyManager::numStartingSquareFood() - food;

    SquareList homes;
    for (const auto& square : map.allSquares) {
        if (square->type()->canHasPellins()) homes.push_back(square);
    }
    Utils::randomizeVector(homes);
    // One pass changes each home by at most one survivor. With a target of 30 and 33 found, the
    // difference is -3 and the first three shuffled homes that hold anyone lose one; a difference
    // larger than the number of suitable homes stays partly open.
    for (const auto& square : homes) {
        if (pellinsDiff == 0) break;
        if (pellinsDiff < 0 && square->numPellins >= 1) {
            --square->numPellins;
            ++pellinsDiff;
        } else if (pellinsDiff > 0 && square->numPellins < 2) {
            ++square->numPellins;
            --pellinsDiff;
        }
    }

    // With nothing to scale the factor stays 1.
    const double zombieFactor = zombies != 0 ? 1.0 + static_cast<double>(zombiesDiff) / zombies : 1.0;
    const double foodFactor = food != 0 ? 1.0 + static_cast<double>(foodDiff) / food : 1.0;
    // A copy, so that shuffling leaves the map's own order alone.
    SquareList all = map.allSquares;
    Utils::randomizeVector(all);
    for (const auto& square : all) {
        const int z = square->numZombies();
        // The story buildings' crowds (40 and more) stay as they are.
        if (z >= 1 && z <= 39) square->setNumZombies(roundHalfUp(z * zombieFactor));
        // The limit applies to the scaled amount: at factor 1.5, 12 food becomes 18, but 16 would
        // become 24 and so stays 16.
        if (square->numFood > 0 && square->numFood * foodFactor < 20) {
            square->numFood = roundHalfUp(square->numFood * foodFactor);
        }
    }
}

}  // namespace tolvane2::map
