/*
 * Resolves one night's attack from start to finish and also measures the zombie threat around the
 * fort. The attack first decides whether it happens, then fixes its strength, turns the danger
 * into losses, and splits those between survivors and fortified squares. Survivors are hurt before
 * squares fall, and the defenders' kills come after both. One Result collects the outcome on the
 * way and goes to the day report, while a separate set of figures goes to the attack scene. Many
 * steps draw random numbers, so changing their order changes how a night turns out.
 */
#include "tolvane2/events/ZombieAttackManager.h"

#include <algorithm>
#include <memory>

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Endings.h"
#include "tolvane2/events/ZombieAttackTexts.h"
#include "tolvane2/events/ZombieMobManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortUtils.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/TextManager.h"
#include "tolvane2/game/Ui.h"
#include "tolvane2/map/Map.h"

namespace tolvane2::events {

using fort::FortUtils;
using fort::PellinList;
using fort::PellinManager;
using game::Context;

int ZombieAttackManager::surroundingThreatIgnoreMob() {
    auto map = Context::map;
    if (!map) return 0;
    int threat = 0;
    for (const auto& square : map->attackingSquares()) threat += square->numZombies();
    return threat;
}

// The mob counts only from distance 1. With 12 zombies around the fort and a mob of strength 40,
// the threat is 52 when the mob is adjacent and 12 when it is two steps away.
int ZombieAttackManager::surroundingThreat() {
    int threat = surroundingThreatIgnoreMob();
    if (ZombieMobManager::zombieMobSquare() && ZombieMobManager::mobDistance() == 1) {
        threat += ZombieMobManager::mobStrength();
    }
    return threat;
}

void ZombieAttackManager::zombiesAttack() {
    auto fort = Context::fort;
    auto map = Context::map;
    auto roster = Context::pellinManager;
    if (!fort || !map || !roster) return;

    // ---- Whether the zombies attack ----
    const int day = fort->day;
    // Read once, because the mob makes the attack certain, sets its strength and is cleared
    // afterwards, and all three must agree.
    const bool mobAttack = ZombieMobManager::zombieMobSquare() && ZombieMobManager::mobDistance() == 1;
    const bool timedAttack = day == DayManager::ATTACK_START_DAY;
    // Drawn on every night after the first attack, certain or not, so the nights draw alike.
    bool randomAttack = false;
    // On the start day itself the attack is already certain, and before that day only the mob or
    // the constant attack setting can bring one.
    if (day > DayManager::ATTACK_START_DAY) {
        randomAttack = Utils::getRandChance(game::DifficultyManager::zombieAttackChance(), 100);
    }
    const bool certain = Config::CONSTANT_ATTACKS || mobAttack || timedAttack;
    if (!certain && !randomAttack) return;

    // The threat is surroundingThreat's, counted once: nothing changes the squares around the fort
    // until squares fall, and the danger as defenders fall is the same threat against a new defence.
    const map::SquareList attacking = map->attackingSquares();
    // The mob's strength is added to the zombies on the attacking squares: a mob of 40 and squares
    // holding 5 and 7 give 52.
    int attackStrength = mobAttack ? ZombieMobManager::mobStrength() : 0;
    for (const auto& square : attacking) attackStrength += square->numZombies();
    // The strength stays fixed from here on, but the defence is read again on each call, so the
    // result follows the fort's present state.
    auto dangerNow = [&] { return FortUtils::getCustomAttackDanger(attackStrength, fort->defenseValue()); };
    // A certain attack skips these exits and goes ahead even when the squares around the fort are
    // empty. In here no mob is attacking, so the strength comes from the squares alone.
    if (!certain) {
        if (attacking.empty()) {
            Utils::log("No zombies surrounding the city.");
            return;
        }
        if (attackStrength <= 0) {
            Utils::logError("there are zombies around the city but no attack strength.");
            return;
        }
        if (day >= DayManager::LATEGAME_START_DAY && dangerNow() < 1) {
            Utils::log("So few zombies the attack would be futile.");
            return;
        }
    }

    // ---- The attack ----
    const int defense = fort->defenseValue();
    // Idle survivors defend along with those on guard duty. A guard who is also listed as idle is
    // added once, so the head count below isn't inflated.
    PellinList defenders = roster->idlePellins();
    for (const auto& guard : roster->activeGuardDutyPellins()) {
        if (std::find(defenders.begin(), defenders.end(), guard) == defenders.end())
            defenders.push_back(guard);
    }

    // Taken before anybody is hurt: the number of losses rests on the defence as it stood when the
    // attack began.
    const double danger = dangerNow();
    const int numFortified = static_cast<int>(fort->fortifiedSquares.size());
    const int losses = FortUtils::getNumLosses(static_cast<int>(defenders.size()) + numFortified, danger);
    const int pellinsLost = FortUtils::getNumPellinsLost(losses, roster->numLivingPellins(), numFortified);
    // What the survivors don't bear falls on the squares: 3 losses with 2 survivors hit leave 1
    // square to lose.
    const int squaresLost = losses - pellinsLost;
    if (pellinsLost < 0 || squaresLost < 0 || pellinsLost + squaresLost != losses) {
        Utils::logError("Attack losses don't add up", losses, pellinsLost, squaresLost);
    }

    PellinList hurt = PellinManager::pickPellinsToHurt(pellinsLost, roster->livingPellins);
    // Each survivor picked is either injured or, when the injury call returns false, killed.
    for (const auto& pellin : hurt) {
        // The danger rises as defenders fall.
        if (!PellinManager::maybeInjurePellin(pellin, dangerNow())) {
            roster->killPellin(pellin, "Died during a zombie attack");
        }
    }
    // The draw happens only on a night without losses. A danger of 4 gives a chance of 8 in 100.
    if (losses == 0 && Utils::getRandChance(2 * danger, 100)) {
        // A scare, never a death.
        auto pellin = PellinManager::pickPellinToHurt(roster->livingPellins);
        // Listed only if the injury took hold, since the sorting below expects everybody in the
        // list to be dead or injured.
        if (pellin && PellinManager::maybeInjurePellin(pellin, 100)) hurt.push_back(pellin);
    }

    auto result =
        std::make_shared<Result>(Result::TYPE_ATTACK, "僵尸进攻", nullptr, std::nullopt, nullptr, hurt);
    for (const auto& pellin : hurt) {
        // Death is tested first, so a survivor is recorded in one list only.
        if (pellin->dead) {
            result->addKilledPellin(pellin);
        } else if (pellin->isInjured()) {
            result->addInjuredPellin(pellin);
        } else {
            Utils::logError("Failed to hurt pellin during zombie attack", pellin);
        }
    }

    const auto planned = FortUtils::pickSquaresToLose(squaresLost);
    for (const auto& square : planned) FortUtils::loseSquare(square, result);
    map::SquareList fallen;
    for (const auto& square : planned) {
        // Whether a square fell is read from its state after the loss step, not from the plan, so
        // a square that is still fortified isn't reported as lost.
        if (!square->isFortified()) fallen.push_back(square);
    }
    if (fallen.size() != planned.size())
        Utils::log("Lost fewer squares than planned", planned.size(), fallen.size());
    result->squares = fallen;

    // The mob is spent by its one attack, whatever the losses were.
    if (mobAttack) {
        if (auto mob = ZombieMobManager::zombieMobSquare()) mob->setHasZombieMob(false);
    }

    // Every defender of the night fights, also those hurt since. Only fallen squares change what is
    // around the fort (they join it with their new zombies).
    int zombies = 0;
    // With no square lost, the list taken at the start still holds. Otherwise the squares around
    // the fort have changed and must be asked for again. The mob's strength is left out in both
    // cases.
    if (fallen.empty()) {
        for (const auto& square : attacking) zombies += square->numZombies();
    } else {
        zombies = surroundingThreatIgnoreMob();
    }
    if (zombies > 0) {
        // Kill power as a percentage of the zombies, cut to a whole number from 0 to 15. A power
        // of 6 against 80 zombies gives 7.5, passed as 7; 30 against 60 gives 50, held at 15. The
        // check above keeps the division from meeting zero.
        const double chance = static_cast<double>(PellinManager::getKillPower(defenders)) / zombies * 100;
        FortUtils::killSurroundingZombies(result, static_cast<int>(std::clamp(chance, 0.0, 15.0)));
    }
    // The kill counts the squares it fought over; the report names only the squares that fell.
    result->squares = fallen;

    for (const auto& defender : defenders) {
        // The dead gain nothing; the injured are still credited with the mission and the
        // soldiering skill.
        if (defender->dead) continue;
        defender->numMissions += 1;
        defender->adjustSkill(fort::Pellin::SKILL_SOLDIERING, 5);
    }

    // The count includes defenders who died tonight, so a night whose guards all fell isn't
    // described as unguarded.
    addResult(result, mobAttack, static_cast<int>(defenders.size()));
    // The scene places the defenders in this order; the shuffle is a draw of the night.
    Utils::randomizeVector(defenders);
    // The scene shows the strength and defence from before the losses, next to the deaths and
    // fallen squares that followed.
    game::Context::ui().setZombieAttack(
        game::AttackScene{attackStrength, defense, defenders, result->killedPellins, result->squares});
}

void ZombieAttackManager::addResult(const ResultPtr& result, bool, int numDefendingPellins) {
    const auto& killed = result->killedPellins;
    const auto& injured = result->injuredPellins;
    const bool lostSquares = !result->squares.empty();
    if (!lostSquares && killed.empty() && injured.empty()) {
        // An unguarded quiet night adds its own texts and the general ones, which makes 11
        // candidates instead of 8.
        if (numDefendingPellins == 0) {
            for (const auto& text : attack_texts::quietNightUnguarded()) result->addText(text);
        }
        for (const auto& text : attack_texts::quietNight()) result->addText(text);
    } else {
        std::string text;
        if (numDefendingPellins == 0) text += "无人当值. ";
        if (lostSquares) text += "我们失去了 [squaresList]. ";
        if (!killed.empty()) {
            // The second draw is made only if the first fails, so each wording has a one in three
            // chance: 1/3, then 2/3 × 1/2, then the rest.
            if (Utils::getRandChance(1, 3)) {
                text += "[killedPellinNames]被杀了, 死相恐怖. ";
            } else if (Utils::getRandChance(1, 2)) {
                text += "[killedPellinNames] 在防御时被杀了. ";
            } else {
                text += "我们没能为[killedPellinNames]做点什么. ";
                text += "[他们]死了. ";
            }
            // The names of the killed are filled in now, because the sentences about the injured
            // use the same tag for other people.
            text = game::TextManager::filterText(text, killed.front(), killed.size() > 1, killed,
                                                 result->squares);
        }
        if (!injured.empty()) {
            if (Utils::getRandChance(1, 3)) {
                text += "[killedPellinNames] 在防守中受伤了. ";
            } else if (Utils::getRandChance(1, 2)) {
                text += "[killedPellinNames] 受了点轻伤,需要几天来";
                text += "恢复[他们的]伤势. ";
            } else {
                text += "[killedPellinNames]受伤了, 但是 [他们]将在几天的";
                text += "休息后恢复 ";
            }
            // The injured stand in for the killed, so the names tag names them.
            text = game::TextManager::filterText(text, injured.front(), injured.size() > 1, injured,
                                                 result->squares);
        }
        // Unlike the quiet night's separate candidates, losses are told in a single text joined
        // from the parts that apply.
        result->addText(text);
    }
    events::DayReport::addResult(result);
}

}  // namespace tolvane2::events
