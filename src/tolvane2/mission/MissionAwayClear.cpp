/*
 * Kills zombies on the mission's square at the finish and writes the report about it. The base
 * class has rolled the losses by then, so subclassFinish first asks missionFailed and leaves the
 * zombies alone on a failure. Otherwise it lowers the square's count, trains the crew, and either
 * takes a page from the gang story or calls addTexts, which picks lines by who was hurt and what
 * is left on the square.
 */
#include "tolvane2/mission/MissionAwayClear.h"

#include <algorithm>

#include "tolvane2/Utils.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/MissionAwayClearTexts.h"
#include "tolvane2/mission/MissionTech.h"

namespace tolvane2::mission {

using events::Result;
using events::plot::PlotManager;
using fort::EquipType;
using fort::Pellin;
using fort::PellinManager;
using game::Context;
using map::MapSquare;
using map::MapSquareType;
namespace clear = texts::clear;

namespace {

// A square left with this few is cleared out entirely.
constexpr int STRAGGLERS = 2;
// Tested with a strict comparison, so a danger of exactly 35 does not count as high.
constexpr int HIGH_DANGER = 35;

}  // namespace

MissionAwayClear::MissionAwayClear(SquarePtr square) : MissionAway(std::move(square)) {
    buttonTitle = "消灭僵尸";
    missionResultTitle = "僵尸已被消灭";
    actionText = "消灭僵尸中";
    buttonTooltip = "压制威胁这里的僵尸会使其它任务更加安全.";
    maxDaysRequired = 2;
    bestPellinSkills = {Pellin::SKILL_SOLDIERING};
    icon = ICON_KILL;
    // The parameter was moved from in the initializer list, so this->square must be read instead.
    // The 15 in the tip matches what MissionAway::dangerRawCalculated adds for an unscouted
    // square.
    if (this->square && !this->square->isScouted() && Utils::getRandChance(1, 2)) {
        tipText = "先侦察这个区域能让我们知道面临着什么,同时减少 15% 的危险性.";
    } else if (Utils::getRandChance(1, 2)) {
        tipText = "增强幸存者的进攻技能并且使这里之后的任务更加安全.";
    } else {
        tipText = "派遣额外的士兵可以杀死更多的僵尸,并且会减少任务的危险性.";
    }
}

bool MissionAwayClear::canExecute() {
    if (!MissionAway::canExecute()) return false;
    // An empty square that is not yet scouted passes, since refusing it would give away that
    // nothing is there. subclassFinish copes with that zero.
    if (square->isScouted() && square->numZombies() == 0) {
        executeDeniedReason = "我们把他们全干掉了l, 这里已经没有僵尸了.";
        return false;
    }
    return true;
}

int MissionAwayClear::killPower() const {
    return PellinManager::getKillPower(pellins);
}

int MissionAwayClear::startingDanger() const {
    // -1 marks a danger that was not saved; the current value is used then.
    return dangerSaved != -1 ? static_cast<int>(dangerSaved) : danger();
}

void MissionAwayClear::subclassFinish() {
    if (missionFailed() || !square) {
        addTexts();
        return;
    }
    const int zombies = square->numZombies();
    if (zombies == 0) {
        Utils::log("No zombies to kill on the square? Must not have scouted, don't log it",
                   square->toString(), pellins);
        return;
    }
    int kill = killPower();
    // With 10 zombies and a kill power of 8, 2 would be left, so all 10 die; with a kill power of
    // 7, 3 are left and stay. A kill power above the count is also brought down to the count here.
    if (zombies - kill <= STRAGGLERS) kill = zombies;
    numZombiesKilled = std::clamp(kill, 0, zombies);
    square->setNumZombies(zombies - numZombiesKilled);
    result->addStatChange(Result::STAT_KILLED_ZOMBIES, numZombiesKilled);
    if (square->numZombies() == 0) {
        auto fort = Context::fort;
        square->safeUntilDay = (fort ? fort->day : 0) + 1;
    }
    trainPellins(Pellin::SKILL_SOLDIERING, 5);

    if (result->killedPellins.empty() && square->type() == MapSquareType::police) {
        // A null page lets the normal texts follow. Otherwise the story's page replaces result,
        // and addTexts is not run on it.
        if (auto page = PlotManager::plotGangs->cageFights(result)) {
            result = page;
            return;
        }
    }
    addTexts();
}

void MissionAwayClear::addTexts() {
    Result& page = *result;
    const bool killed = !page.killedPellins.empty();
    const bool injured = !page.injuredPellins.empty();
    auto add = [&page](const texts::Lines& lines, const std::vector<std::string>& values = {}) {
        texts::addLines(page, lines, values);
    };
    const int danger = startingDanger();
    if (missionFailed()) {
        // A crew that was injured but not killed already has its texts from doInjuryResult, which
        // skips a page with a death.
        if (!killed) return;
        auto subject = page.mentionedPellin();
        if (subject && subject->getSkillLevel(Pellin::SKILL_SOLDIERING) == 0) {
            add(clear::FAILED_UNTRAINED);
        } else if (danger > HIGH_DANGER) {
            add(clear::FAILED_DANGEROUS);
        }
        add(clear::FAILED_KILLED);
        return;
    }
    if (killed) {
        const int left = square ? square->numZombies() : 0;
        if (danger > HIGH_DANGER || left > MapSquare::EVIL_GLOW_THRESHOLD) add(clear::KILLED_OVERWHELMED);
        add(clear::KILLED_HOW);
        auto fort = Context::fort;
        if (!(fort && fort->hasTech(MissionTech::TECH_ZOMBIE_ANTIVENOM))) add(clear::KILLED_NO_ANTIVENOM);
        add(clear::KILLED_MORE);
        return;
    }
    if (injured) return;

    if (square && square->numZombies() == 0) {
        if (square->distanceFromFort() == 1) add(clear::CLEARED_NEXT_TO_FORT);
        add(clear::CLEARED);
    } else {
        add(clear::ZOMBIES_LEFT);
    }
    // The page may have nobody left fit to sign it.
    auto reporter = page.reportingPellin();
    auto item = reporter ? reporter->equipment() : nullptr;
    if (item && item->type == EquipType::SHOTGUN) add(clear::SHOTGUN);
    if (item && item->type->isGun()) {
        add(clear::GUN_COARSE);
        add(clear::GUN);
    }
    if (square && square->type() == MapSquareType::mall) add(clear::MALL);
    add(clear::FIRE_AND_DISGUISE);
    add(clear::ANY, {Utils::getNumberText(numZombiesKilled)});
}

std::vector<MissionFigure> MissionAwayClear::screenFigures() const {
    // An unscouted square shows a question mark, so the screen does not reveal its zombie count.
    const bool scouted = square && square->isScouted();
    return {{3, MissionFigure::ZOMBIE, scouted ? std::to_string(square->numZombies()) : std::string("?")},
            {4, MissionFigure::BULLSEYE, std::to_string(killPower())}};
}

}  // namespace tolvane2::mission
