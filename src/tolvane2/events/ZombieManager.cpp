#include "tolvane2/events/ZombieManager.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/events/Endings.h"
#include "tolvane2/events/ZombieAttackManager.h"
#include "tolvane2/events/ZombieMobManager.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/Ui.h"
#include "tolvane2/map/Map.h"

namespace tolvane2::events {

using game::Context;
using game::DifficultyManager;
using map::SquareList;
using map::SquarePtr;

// What routing asks of a square again and again: the fort's nearest square, the distance to the fort
// and whether the square is safe. None of it changes while zombies drift (no square is fortified and
// no mission starts meanwhile), so each square's answers are worked out once per drift.
struct ZombieManager::Facts {
    struct Square {
        SquarePtr closestFort;
        int distanceFromFort = 0;
        bool safe = false;
    };
    const Square& of(const SquarePtr& square) {
        auto [it, added] = known.try_emplace(square.get());
        if (added) it->second = {square->closestFortSquare(), square->distanceFromFort(), square->isSafe()};
        return it->second;
    }
    std::unordered_map<const map::MapSquare*, Square> known;
};

void ZombieManager::advanceZombies() {
    game::Context::ui().clearAttackPending();
    if (!Config::DISABLE_ZOMBIE_ATTACKS) {
        DayManager::setRandomPointer();
        DayManager::noteStep("attack");
        ZombieAttackManager::zombiesAttack();
    }
    if (!Config::DISABLE_ZOMBIE_SPAWNMOVE) {
        DayManager::setRandomPointer();
        DayManager::noteStep("drift");
        moveRegularZombies();
        DayManager::setRandomPointer();
        DayManager::noteStep("spawn");
        spawnRegularZombies();
        DayManager::setRandomPointer();
        DayManager::noteStep("mob");
        ZombieMobManager::advanceMob();
    }
    if (game::Context::ui().showingOverlay() && Context::map) Context::map->refreshAllDataOverlays();
}

int ZombieManager::numActiveZombies() {
    // In this order: the counts the game was balanced with depend on it.
    const double d = DifficultyManager::day();
    const double m = DifficultyManager::zombieSpawnMultiplier();
    return static_cast<int>(std::ceil((d / (0.5 * d + 40) * 30 + 10) * m));
}

void ZombieManager::moveRegularZombies() {
    auto map = Context::map;
    if (!map) return;
    const int n = numActiveZombies();
    const int cap = DifficultyManager::maxZombiesPerSquare();
    SquareList sources = map->zombifiedSquares();
    Facts facts;
    int moved = 0;
    for (int pass = 0; moved < n && pass < 10 * n; ++pass) {
        // A source weighted by its zombies, with the arithmetic of Utils::weightedRandom: the same draw
        // picks the same square. Every listed source holds at least one zombie.
        int total = 0;
        for (const auto& s : sources) total += s->numZombies();
        if (total == 0) break;
        const double x = Utils::getRandomNumber(0, total);
        SquarePtr source;
        double running = 0;
        for (const auto& s : sources) {
            const int weight = s->numZombies();
            running += weight;
            if (weight > 0 && running >= x) {
                source = s;
                break;
            }
        }
        if (!source) break;

        const auto& target = facts.of(source).closestFort;
        if (!target) continue;
        auto destination = route(source, target, false, 0, facts);
        if (!destination || destination->numZombies() + 1 > cap) continue;
        source->setNumZombies(source->numZombies() - 1);
        destination->setNumZombies(destination->numZombies() + 1);
        ++moved;
        if (source->numZombies() == 0) sources.erase(std::find(sources.begin(), sources.end(), source));
    }
}

void ZombieManager::spawnRegularZombies() {
    auto map = Context::map;
    auto fort = Context::fort;
    if (!map || !fort) return;
    if (fort->hasPlot(plot::PlotCure::WIN_CURE_RESEARCHED)) return;
    const int n = numActiveZombies();
    const int cap = DifficultyManager::maxZombiesPerSquare();
    SquareList squares = map->spawnSquares(0, 0, false);
    for (int i = 0; i < n && !squares.empty(); ++i) {
        auto square = Utils::pickRandom(squares);
        square->setNumZombies(square->numZombies() + 1);
        if (square->numZombies() >= cap) squares.erase(std::find(squares.begin(), squares.end(), square));
    }
}

SquarePtr ZombieManager::getToSquare(const SquarePtr& from, const SquarePtr& target, bool isMob) {
    Facts facts;
    return route(from, target, isMob, 0, facts);
}

SquarePtr ZombieManager::route(const SquarePtr& from, const SquarePtr& target, bool isMob, int steps,
                               Facts& facts) {
    auto map = Context::map;
    if (!from || !target || !map) return nullptr;
    if (facts.of(from).distanceFromFort == 1) {
        Utils::logError("Zombies already one square from the fort.", from);
        return nullptr;
    }

    SquareList candidates;
    auto consider = [&](int x, int y) {
        auto square = map->getMapsquare(x, y);
        if (square && std::find(candidates.begin(), candidates.end(), square) == candidates.end())
            candidates.push_back(square);
    };
    const map::GridPoint goal = target->coords();
    for (const map::GridPoint cell : {from->coords(), from->secondCoords()}) {
        if (cell.x != goal.x) consider(cell.x + (goal.x > cell.x ? 1 : -1), cell.y);
        if (cell.y != goal.y) consider(cell.x, cell.y + (goal.y > cell.y ? 1 : -1));
    }
    Utils::randomizeVector(candidates);

    SquarePtr chosen;
    for (const auto& square : candidates) {
        if (square == from || (!isMob && facts.of(square).safe)) continue;
        if (!chosen || square->numZombies() < chosen->numZombies()) chosen = square;
    }

    // A drifting zombie passes over a full square toward the fort, one step at a time.
    if (!isMob && chosen && facts.of(chosen).distanceFromFort > 1 &&
        chosen->numZombies() >= DifficultyManager::maxZombiesPerSquare()) {
        // Two-cell squares can lead a route round in a ring of full squares; it stops somewhere.
        if (steps + 1 >= MAX_ROUTE_STEPS) {
            Utils::log("Zombie route past full squares too long from ", from);
            return nullptr;
        }
        return route(chosen, facts.of(chosen).closestFort, false, steps + 1, facts);
    }
    return chosen;
}

}  // namespace tolvane2::events
