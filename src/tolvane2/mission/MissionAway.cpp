/*
 * Settles what an away mission does to its crew and its square, whatever its kind. finish makes a
 * result page if there is none, rolls the losses onto it, and reads success or failure from the
 * page's killed and injured lists. Success scouts the square and can put extra pages in the day
 * report; the injury texts follow, and Mission::finish comes last. Page, crew and square are
 * shared by these steps, so the roll has to come before anything that asks missionFailed.
 */
#include "tolvane2/mission/MissionAway.h"

#include <algorithm>

#include "tolvane2/Utils.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/events/plot/PlotOther.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortUtils.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/MissionAwayTexts.h"
#include "tolvane2/mission/MissionTech.h"

namespace tolvane2::mission {

using events::Result;
using events::plot::PlotAirport;
using events::plot::PlotManager;
using fort::FortUtils;
using fort::Pellin;
using fort::PellinManager;
using game::Context;
using map::MapSquareType;
namespace away = texts::away;

MissionAway::MissionAway(SquarePtr square) : Mission(std::move(square)) {}

// Adds up the square's threats and subtracts the crew's defense. The sum is not clamped here, so a
// strong crew can bring it below zero. Crew size is tested first, so even a mission that is not
// dangerous gives 100 while it is short of people.
int MissionAway::dangerRawCalculated() const {
    if (numPellins() < minPellinsRequired) return 100;
    if (!isDangerous() || !square) return 0;
    int danger = baseDanger();
    // A square at distance 1 adds nothing. At distance 4 this adds 30, or 6 with the stealth tech.
    danger += (square->distanceFromFort() - 1) *
              (MissionTech::fortHasTech(MissionTech::TECH_ZOMBIE_STEALTH) ? 2 : 10);
    // Zombies above the difficulty's maximum add no danger. The count is then raised by half and
    // cut to a whole number, so 5 zombies enter getDiminishingPower as 7.
    int zombies = std::clamp(square->numZombies(), 0, game::DifficultyManager::maxDangerousZombies());
    danger += Pellin::getDiminishingPower(static_cast<int>(zombies * 1.5)) * 3;
    if (!square->isScouted()) danger += 15;
    int defense = PellinManager::getDefenseValue(pellins, true);
    if (MissionTech::fortHasTech(MissionTech::TECH_ZOMBIE_ANTIVENOM))
        defense = static_cast<int>(defense * 1.1);
    return danger - defense;
}

bool MissionAway::missionFailed() const {
    // Without a page there is nobody to subtract, so only an empty crew fails. With one, a crew of
    // 2 with 1 injured still has 1 unhurt and succeeds, while a lone injured survivor fails the
    // mission.
    if (!result) return numPellins() <= 0;
    int unhurt = numPellins() - static_cast<int>(result->killedPellins.size()) -
                 static_cast<int>(result->injuredPellins.size());
    return unhurt <= 0;
}

void MissionAway::finish() {
    if (!result) {
        result = std::make_shared<Result>(Result::TYPE_MISSION, "", square, std::nullopt, nullptr, pellins);
    }
    rollLosses();
    finished = true;

    const bool failed = missionFailed();
    if (failed) {
        result->title("任务失败");
    } else {
        scoutSquare();
    }
    if (!failed && square && square->distanceFromFort() >= 4) {
        if (auto self = weak_from_this().lock()) {
            events::DayReport::addResult(PlotManager::plotGangs->distantMission(self));
        }
    }
    doInjuryResult();
    Mission::finish();
}

void MissionAway::rollLosses() {
    auto atRisk = result->mentionedPellin();
    // The risk is read while the crew is whole, and the same value serves both the loss roll and
    // the injury roll.
    const int risk = danger();
    if (FortUtils::getNumLosses(numPellins(), risk) <= 0) return;
    // While he is hurt the survivor at risk is off the crew and the mission still holds its square: so
    // nothing cancels the mission when he leaves it, and his bed is never this mission's own square.
    // He is back on the crew afterwards and still counts in its size.
    auto position = std::find(pellins.begin(), pellins.end(), atRisk);
    const bool onCrew = atRisk && position != pellins.end();
    // The place is kept as a number because erase invalidates the iterator. With a crew of A, B, C
    // and B at risk, index is 1, and the insert below restores the same order.
    const auto index = position - pellins.begin();
    if (onCrew) pellins.erase(position);
    if (!PellinManager::maybeInjurePellin(atRisk, risk, result)) {
        result->killMentionedPellin("Killed while " + actionText);
    }
    if (onCrew) pellins.insert(pellins.begin() + index, atRisk);
}

void MissionAway::scoutSquare() {
    auto fort = Context::fort;
    // A square that is already scouted ends it here, which keeps the city hall page from coming
    // again on later missions.
    if (!square || square->isScouted()) return;
    square->setScouted(true);
    if (square->type() == MapSquareType::cityHall) {
        events::DayReport::addResult(std::make_shared<Result>(
            Result::TYPE_EVENT, "市政厅", square,
            "这里现在有一个有趣的建筑: [CityName]的老市政厅. "
            "回报的情报表明这里充斥着大量的僵尸,但是我们一旦回收它我们将会拥有一个成立新政府的核心!"));
    }
    if (square->type() == MapSquareType::airport && fort && !fort->hasPlot(PlotAirport::SCOUTED_AIRPORT)) {
        fort->addPlot(PlotAirport::SCOUTED_AIRPORT);
        events::DayReport::addResult(std::make_shared<Result>(
            Result::TYPE_EVENT, "直升机坪", square,
            "对于我们发现的直升机坪每个人都很兴奋. 它看起来有一架可以工作的直升机,以及足够我们飞到 "
            "其它地方的燃料, 也许是更加安全的地方也说不定."));
    }
}

void MissionAway::doInjuryResult() {
    // A death on the page means no injury texts. Otherwise the first case that fits wins: a lost
    // eye, a dead dog, a lost item, then the general texts.
    if (!result || !result->killedPellins.empty() || result->injuredPellins.empty()) return;
    const fort::PellinPtr hurt = result->injuredPellins.front();
    if (!hurt) return;
    auto add = [&](const texts::Lines& lines, const std::vector<std::string>& values = {}) {
        texts::addLines(*result, lines, values, hurt);
    };
    auto item = hurt->equipment();

    if (Utils::isEmpty(hurt->nickName) && Utils::getRandChance(1, 5)) {
        hurt->loseEye();
        if (item && item->type->isGun()) add(away::EYE_GUN);
        add(away::EYE);
        return;
    }
    if (item && item->type->isDog()) {
        result->loseEquipment(item);
        const std::string name = texts::spliced(item->equipmentName());
        if (item->properName.value_or("") == events::plot::PlotOther::LITTLEST_HOBO_NAME) {
            add(away::DOG_WANDERER, {name});
            return;
        }
        // The story's question about the dog is a page of its own; this page keeps its texts and figures.
        events::DayReport::addResult(PlotManager::plotCure->dogDied(result, item));
        add(away::DOG, {name});
        return;
    }
    if (item && Utils::getRandChance(1, 2)) {
        result->loseEquipment(item);
        const std::string name = texts::spliced(item->equipmentName());
        if (item->type->isGun()) add(away::ITEM_GUN, {name});
        add(away::ITEM, {name});
        return;
    }

    // Nobody was killed if this point is reached, so failure here means the entire crew is
    // injured.
    if (missionFailed()) {
        if (danger() > 35) {
            add(away::FAILED_ALONE);
            if (hurt->getSkillLevel(Pellin::SKILL_SOLDIERING) == 0) add(away::FAILED_NO_SOLDIER);
        }
        add(away::FAILED_BADLY);
        add(away::FAILED);
    } else {
        if (MissionTech::fortHasTech(MissionTech::TECH_ZOMBIE_ANTIVENOM)) add(away::HURT_ANTIVENOM);
        add(away::HURT_ON_THE_JOB);
        add(away::HURT_BAD_LUCK);
    }
    const auto& bed = result->injuryMission;
    if (bed && bed->square && bed->square->type() == MapSquareType::hospital) add(away::HOSPITAL);
    add(away::ALWAYS);
}

}  // namespace tolvane2::mission
