/*
 * Runs the zombie mob through its daily step, in which it either forms or marches, never both. The
 * mob's square is read from the fort, and its distance and strength are worked out from the
 * present state on request. Forming picks a spawn square and reports it; marching asks
 * ZombieManager for the next square, moves the flag there and cancels a mission in the way. The
 * attack that uses the mob up is resolved in ZombieAttackManager, which runs earlier in the
 * nightly step.
 */
#include "tolvane2/events/ZombieMobManager.h"

#include <memory>

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/ZombieManager.h"
#include "tolvane2/events/ZombieMobTexts.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/TextManager.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/mission/Mission.h"

namespace tolvane2::events {

using game::Context;
using game::DifficultyManager;
using map::SquarePtr;

namespace {

bool endgameUnderWay() {
    auto fort = Context::fort;
    return fort && fort->endgameMission() != nullptr;
}

void addTexts(Result& result, const std::vector<std::string>& texts) {
    for (const auto& text : texts) result.addText(text);
}

}  // namespace

SquarePtr ZombieMobManager::zombieMobSquare() {
    auto fort = Context::fort;
    return fort ? fort->zombieMobSquare : nullptr;
}

// The -1 for no mob can't be mistaken for the distance of 1 that makes an attack certain.
int ZombieMobManager::mobDistance() {
    auto square = zombieMobSquare();
    return square ? square->distanceFromFort() : -1;
}

int ZombieMobManager::mobStrength() {
    auto fort = Context::fort;
    if (!fort) return 0;
    // Twice the day, half as much again in the endgame, then the difficulty factor, with the
    // fraction dropped only at the end. Day 25 in the endgame with a factor of 1.1 gives 50, 75,
    // then 82.
    double strength = 2.0 * fort->day;
    if (endgameUnderWay()) strength *= 1.5;
    strength *= DifficultyManager::mobStrengthMultiplier();
    return static_cast<int>(strength);
}

void ZombieMobManager::advanceMob() {
    auto fort = Context::fort;
    if (!fort) return;
    bool forms;
    // A mob already on the map blocks a new one, so a forming day that falls during its march is
    // passed over.
    if (zombieMobSquare()) {
        forms = false;
    } else if (Config::CONSTANT_ATTACKS || endgameUnderWay()) {
        forms = true;
    } else if (fort->day < DayManager::MOB_START_DAY) {
        forms = false;
    } else {
        // With a start day of 10 and a frequency of 7, mobs form on days 10, 17 and 24. The branch
        // above must come first, since day 3 would also leave a remainder of 0.
        forms = (fort->day - DayManager::MOB_START_DAY) % DifficultyManager::mobSpawnFrequency() == 0;
    }
    if (forms) {
        spawnZombieMob();
    } else if (zombieMobSquare()) {
        moveZombieMob();
    }
}

void ZombieMobManager::spawnZombieMob() {
    auto map = Context::map;
    auto fort = Context::fort;
    if (!map || !fort) return;
    auto endgame = fort->endgameMission();
    // Constant attacks or an endgame mission bring the mob in closer, which leaves fewer days to
    // prepare.
    const bool close = Config::CONSTANT_ATTACKS || endgame;
    auto square = Utils::pickRandom(map->spawnSquares(close ? 2 : 3, close ? 3 : 6, true));
    if (!square) return;
    square->setHasZombieMob(true);

    auto result = std::make_shared<Result>(Result::TYPE_EVENT, "僵尸群接近", square);
    const bool harsh = game::Player::harshLanguage();
    const std::string distance = Utils::getNumberText(square->distanceFromFort());
    if (endgame) {
        const std::string squareName = endgame->square ? endgame->square->squareName() : "";
        addTexts(*result, mob_texts::formingDuringEndgame(harsh, game::TextManager::escape(squareName),
                                                          endgame->actionText, distance));
    } else {
        // Rounded down to a full ten, so 47 becomes 40 and the text's "at least" holds true.
        addTexts(*result, mob_texts::forming(harsh, distance, mobStrength() / 10 * 10));
    }
    events::DayReport::addResult(result);
}

void ZombieMobManager::moveZombieMob() {
    auto from = zombieMobSquare();
    if (!from) return;
    auto target = from->closestFortSquare();
    if (!target) {
        Utils::log("Closestfortsquare is null in zombie manager.movezombiemob");
        return;
    }
    // As a mob it may enter safe squares and full ones, which single zombies avoid or pass over.
    auto next = ZombieManager::getToSquare(from, target, true);
    if (!next) {
        Utils::log("Zombie mob couldn't move from ", from);
        return;
    }
    // The old flag goes before the new one is set, so two squares never carry it at once. Both
    // wait until a next square is known, so a mob without a way forward stays where it is.
    from->setHasZombieMob(false);
    next->setHasZombieMob(true);

    const bool nextToFort = next->distanceFromFort() == 1;
    if (auto mission = next->mission()) {
        // Built before the cancellation, so that it still names the crew.
        auto result = std::make_shared<Result>(Result::TYPE_MISSION, "任务取消", next, std::nullopt, nullptr,
                                               mission->pellinsClone());
        const std::string& action = mission->actionText;
        const auto& cure = plot::PlotManager::plotCure;
        // A requested horde turns the interruption into plot progress with its own title and text,
        // but the mission is still cancelled below.
        if (cure && cure->hordeRequested()) {
            if (auto fort = Context::fort) fort->addPlot(plot::PlotCure::HORDE_COLLECTED);
            result->title("研究僵尸群");
            result->addText(
                mob_texts::hordeCollected(game::TextManager::escape(plot::PlotCure::SCIENTIST_NAME)));
        } else if (nextToFort) {
            addTexts(*result, mob_texts::cancelledNextToFort(action));
        } else {
            addTexts(*result, mob_texts::cancelled(action));
        }
        events::DayReport::addResult(result);
        // Cancelled last, because the texts above read the action through a reference into the
        // mission.
        mission->cancel();
    } else if (nextToFort) {
        // Without a mission on the square only the arrival next to the fort is reported; earlier
        // steps pass silently.
        auto result = std::make_shared<Result>(Result::TYPE_EVENT, "尸群接近", next);
        addTexts(*result, mob_texts::arrived());
        events::DayReport::addResult(result);
    }
}

}  // namespace tolvane2::events
