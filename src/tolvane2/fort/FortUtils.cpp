/*
 * Works out what a zombie attack costs the colony and carries it out. Attack and defence strength
 * become a danger, the danger a number of losses, and that number a share of survivors, with the
 * rest left for squares. The functions don't call each other along that chain; the caller passes
 * each figure on. The fort is fetched from Context on each use, with a fallback when there is
 * none. Only loseSquare and killSurroundingZombies change the game, and both note their effects in
 * a Result if one is given.
 */
#include "tolvane2/fort/FortUtils.h"

#include <algorithm>
#include <cmath>

#include "tolvane2/Utils.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/ZombieAttackManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/Mission.h"

namespace tolvane2::fort {

using events::Result;
using game::Context;

namespace {

bool taken(const SquareList& list, const SquarePtr& square) {
    return std::find(list.begin(), list.end(), square) != list.end();
}

}  // namespace

double FortUtils::attackDanger() {
    auto fort = Context::fort;
    // Without a fort the defence counts as 0, which gives the full danger of 90.
    int defense = fort ? fort->defenseValue() : 0;
    return getCustomAttackDanger(events::ZombieAttackManager::surroundingThreat(), defense);
}

double FortUtils::getCustomAttackDanger(int numAttack, int numDefense) {
    // This test comes first, so a fort with no defence is at 90 even when nobody attacks; it also
    // keeps the division below from dividing by zero.
    if (numDefense == 0) return 90;
    if (numAttack == 0) return 0;
    if (numDefense >= numAttack) return 0;
    // Danger grows evenly with the ratio of attack to defence and reaches 90 at eight to one. An
    // attack of 30 against 20 gives 90 / 7 * 0.5, about 6.4.
    double danger = 90.0 / 7 * (static_cast<double>(numAttack) / numDefense - 1);
    if (std::isnan(danger)) {
        Utils::logError("NaN in getCustomAttackDanger", numAttack, numDefense);
        return 0;
    }
    return std::clamp(danger, 0.0, 90.0);
}

int FortUtils::getNumLosses(int numTotal, double danger, int day) {
    // At least 1 even for an empty group, because std::clamp needs a lower bound no higher than
    // its upper one where the cap is worked out.
    int groupSize = std::clamp(numTotal, 1, 8);
    if (day == 0) {
        auto fort = Context::fort;
        day = fort ? fort->day : 1;
    }
    day = std::clamp(day, 1, 45);
    // The danger is used twice: here as the percent chance that anything is lost at all, then as
    // the base of how much.
    if (!Utils::getRandChance(danger, 100)) return 0;
    double losses = std::pow(danger, 1 + day / 100.0) / 60;
    // The cap rises by one every six days: 1 up to day 6, 2 up to day 12, and 8 from day 43, if
    // the group is that large. Danger 45 on day 12 gives about 1.18 losses, under the cap of 2.
    double cap = std::clamp(std::ceil(day / 6.0), 1.0, static_cast<double>(groupSize));
    losses = std::clamp(losses, 1.0, cap);
    // Scaling comes after the cap and rounding up comes last, so 1.18 with a multiplier of 1 costs
    // 2.
    return static_cast<int>(std::ceil(losses * game::DifficultyManager::lossMultiplier()));
}

// A survivor weighs 6 against 4 for a square. Five losses among 10 survivors and 10 squares give 5
// * 1.2 / 2.0, so 3 fall on survivors. With neither present the weights would add up to 0, hence
// the early return.
int FortUtils::getNumPellinsLost(int totalLosses, int totalPellins, int totalSquares) {
    if (totalPellins == 0 && totalSquares == 0) return 0;
    double a = totalPellins / 50.0 * 6;
    double b = totalSquares / 50.0 * 4;
    int share = static_cast<int>(std::floor(totalLosses * a / (a + b) + 0.5));
    return std::clamp(share, 0, std::max(totalLosses, 0));
}

SquarePtr FortUtils::pickSquareToLose() {
    auto squares = pickSquaresToLose(1);
    // Null means that there is no fort or that it has no fortified squares.
    return squares.empty() ? nullptr : squares.front();
}

SquareList FortUtils::pickSquaresToLose(int numToLose) {
    auto fort = Context::fort;
    if (numToLose <= 0 || !fort) return {};
    // Sort a copy: the fort's own list keeps the order in which squares were fortified.
    SquareList sorted = fort->fortifiedSquares;
    map::Map::sortSquaresByDanger(sorted);
    if (static_cast<int>(sorted.size()) <= numToLose) {
        Utils::log("ran out of squares to lose.");
        return sorted;
    }
    // The fall starts at the front of the sorted list and spreads through fortified neighbours, so
    // each further square touches one already lost. Callers must cope with fewer squares than they
    // asked for.
    SquareList lost{sorted.front()};
    auto walkFrom = sorted.front();
    while (static_cast<int>(lost.size()) < numToLose && walkFrom) {
        SquarePtr next;
        bool lastTaken = false;
        for (const auto& neighbour : walkFrom->adjacentSquaresFortified()) {
            if (neighbour->isPermasafe() || taken(lost, neighbour)) {
                lastTaken = false;
                continue;
            }
            lost.push_back(neighbour);
            lastTaken = true;
            next = neighbour;
            if (static_cast<int>(lost.size()) == numToLose) break;
        }
        walkFrom = lastTaken ? next : nullptr;
    }
    if (static_cast<int>(lost.size()) < numToLose) {
        Utils::log("Couldn't find enough squares to lose.", numToLose, lost.size());
    }
    return lost;
}

void FortUtils::loseSquare(const SquarePtr& square, const std::shared_ptr<Result>& result) {
    auto fort = Context::fort;
    if (!square || !fort) return;
    // A refusal leaves the square and the result as they were, and the caller isn't told.
    if (square->isFinalDefenses()) {
        Utils::log("Can't lose final defenses until all else is lost.");
        return;
    }
    // Fort computes these figures from its lists on each call, so they must be read before the
    // square leaves. Going from 6 houses to 4 is then reported as -2.
    int houses = fort->numHouses();
    int defense = fort->defenseBuildingBonus();
    int chunks = fort->numSquareChunks();
    square->setFortified(false);
    if (result) {
        result->addStatChange(Result::STAT_HOUSES, fort->numHouses() - houses);
        result->addStatChange(Result::STAT_DEFENSE, fort->defenseBuildingBonus() - defense);
        result->addStatChange(Result::STAT_SQUARES, fort->numSquareChunks() - chunks);
        result->squares.push_back(square);
    }

    if (square->type() == map::MapSquareType::church || square->type() == map::MapSquareType::bar) {
        // The floor has already dropped with the square.
        int before = fort->morale();
        // The reported change is read back instead of being taken as 5, since morale() lifts a
        // value that lies below the building floor.
        fort->morale(before - Fort::BUILDING_MORALE_BONUS);
        if (result) result->addStatChange(Result::STAT_MORALE, fort->morale() - before);
    }

    // A recovery mission on the lost square is left running. Other unfinished ones are cancelled
    // with a Result of their own, so the day report shows it even when the caller passed none.
    auto mission = square->mission();
    if (mission && !mission->finished && !mission->isRecoveryMission()) {
        auto cancelled = std::make_shared<Result>(Result::TYPE_MISSION, "任务取消", square);
        const std::string& action = mission->actionText;
        if (game::Player::harshLanguage()) {
            cancelled->addText("我们还没完成" + action + "之前那些混蛋就夺走了 [square].");
            cancelled->addText("该死的, 我们还在[square] " + action +
                               " 时僵尸就围困了这里. 我们不得不在收复它之前再来一次.");
            cancelled->addText("该死的, 他们几乎快要完成" + action +
                               ". 但是现在僵尸遍布了 [square]所以我们不得不取消任务并返回.");
        } else {
            cancelled->addText("我们还没完成" + action + "之前那些僵尸就夺走了 [square].");
            cancelled->addText("我们还在[square] " + action +
                               " 时僵尸就围困了这里. 我们不得不在收复它之前再来一次.");
            cancelled->addText("老兄,只差一步就能完成" + action +
                               ". 但是现在僵尸遍布了 [square]所以我们不得不取消任务并返回.");
        }
        cancelled->addText("在丢掉 [square]后, 我们不得不取消" + mission->buttonTitle +
                           "并等待进一步的通知.");
        cancelled->addText("那些家伙在[square] " + action + "的任务不得不放弃了因为现在那儿是敌人的领地.");
        events::DayReport::addResult(cancelled);
        mission->cancel();
    }

    square->setNumZombies(square->numZombies() + Utils::getRandomInt(2, 5));
}

int FortUtils::killSurroundingZombies(const std::shared_ptr<Result>& result, int percent) {
    auto map = Context::map;
    int total = 0;
    if (map) {
        for (const auto& square : map->attackingSquares()) {
            int kills = 0;
            // Each zombie is rolled for separately, so 20 zombies at 10 percent lose 2 on average,
            // not exactly. Kills are subtracted after the loop because its bound reads
            // numZombies() on every pass.
            for (int i = 0; i < square->numZombies(); ++i) {
                if (Utils::getRandChance(percent, 100)) ++kills;
            }
            square->setNumZombies(square->numZombies() - kills);
            total += kills;
            if (result) result->squares.push_back(square);
        }
    }
    if (result) result->addStatChange(Result::STAT_KILLED_ZOMBIES, total);
    return total;
}

}  // namespace tolvane2::fort
