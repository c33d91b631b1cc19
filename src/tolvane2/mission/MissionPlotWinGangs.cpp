/*
 * Runs the war from its offer to its ending. After the base class has counted a day, advance()
 * calls fight(), which draws the losses from crew size and danger and either reports the day or
 * hands a crew that would be wiped out to fail(). The crew list is the shared state: it sets the
 * defence, and so the danger, and its size decides between deaths and a failed war. A war that
 * lasts to its final day ends in subclassFinish() instead, without a fight on that day.
 */
#include "tolvane2/mission/MissionPlotWinGangs.h"

#include "tolvane2/Utils.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Endings.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/PlotGangs.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortUtils.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/MissionPlotTexts.h"

namespace tolvane2::mission {

using events::Result;
using events::plot::PlotGangs;
using fort::Pellin;
using fort::PellinManager;
using game::Context;
namespace war = texts::war;

namespace {

constexpr int MIN_CREW = 5;
constexpr int MIN_MORALE = 50;
constexpr int DAYS = 10;
constexpr int WOMEN_FREED = 5;
const std::string CAUSE_OF_DEATH = "Killed during war with Last Judgement Gang";

}  // namespace

MissionPlotWinGangs::MissionPlotWinGangs(SquarePtr square) : Mission(std::move(square)) {
    buttonTitle = "进攻末日审判";
    missionResultTitle = "击败末日审判";
    actionText = "attacking Last Judgement";
    buttonTooltip = "通过对末日审判教派的战争来赢得游戏.";
    tipText = "通过进攻城镇之外敌人的要塞来赢得游戏的胜利.";
    bestPellinSkills = {Pellin::SKILL_SOLDIERING};
    icon = ICON_KILL;
    minPellinsRequired = MIN_CREW;
    maxDaysRequired = DAYS;
    reportWhenLastPellinIsHurt = false;
}

bool MissionPlotWinGangs::canShow() const {
    auto fort = Context::fort;
    if (!fort || !square || !square->isFortified()) return false;
    if (!fort->hasPlot(PlotGangs::WAR_AVAILABLE) || fort->hasPlot(PlotGangs::WIN_DEFEATED_GANG)) return false;
    // The mission skips itself, since a running war would otherwise hide its own button. Finished
    // wars in the list do not block a new one.
    for (const auto& m : fort->missions) {
        if (m && m.get() != this && !m->finished && m->isKind<MissionPlotWinGangs>()) return false;
    }
    return true;
}

bool MissionPlotWinGangs::canExecute() {
    if (!Mission::canExecute()) return false;
    auto fort = Context::fort;
    // Morale of exactly 50 passes, and without a fort this check is skipped. The base class has
    // its say first, and its refusal is returned unchanged.
    if (fort && fort->morale() < MIN_MORALE) {
        executeDeniedReason = "我们需要至少50%的幸福度和5位战士来开始这个任务.";
        return false;
    }
    // Counts the idle soldiers of the colony rather than the crew of this mission, which is not
    // passed in. The crew's own minimum is set by minPellinsRequired.
    if (static_cast<int>(PellinManager::idleSoldiers().size()) < MIN_CREW) {
        executeDeniedReason = "我们需要是至少5名士兵来开始这个任务.";
        return false;
    }
    return true;
}

int MissionPlotWinGangs::dangerRawCalculated() const {
    auto fort = Context::fort;
    const int day = fort ? fort->day : 1;
    // On day 20 a crew with a defence of 30 gives 50 + 20 - 30 = 40. Waiting makes the war harder
    // by a point a day. The value is not clamped here and falls below zero once the defence
    // exceeds 50 plus the day.
    return 50 + day - PellinManager::getDefenseValue(pellins);
}

void MissionPlotWinGangs::advance() {
    // The old count is kept because the base step can return without counting a day; comparing the
    // two is how such a day is told from one that was fought.
    const int before = daysElapsed;
    Mission::advance();
    // Only a day actually fought costs lives: not the start day, and not the day the war is won.
    if (finished || daysElapsed == before) return;
    fight();
}

void MissionPlotWinGangs::fight() {
    const int losses = fort::FortUtils::getNumLosses(numPellins(), danger());
    const fort::PellinList picked = PellinManager::pickPellinsToHurt(losses, pellins);
    // With a crew of five, four picked means four deaths and a war that goes on, while five picked
    // means nobody dies and the war fails. The empty test matters too: a crew of nobody would
    // compare 0 with 0, and fail() would then call front() on an empty list.
    if (!picked.empty() && static_cast<int>(picked.size()) == numPellins()) {
        fail(picked);
        return;
    }
    auto page = std::make_shared<Result>(Result::TYPE_MISSION, "与末日审判会的战争", square, std::nullopt,
                                         nullptr, picked);
    auto roster = Context::pellinManager;
    for (const auto& p : picked) {
        if (roster) roster->killPellin(p, CAUSE_OF_DEATH);
        page->addKilledPellin(p);
    }
    // Deaths take precedence over the story: if someone falls on day 4 or 7, the siege or breakout
    // text is not shown later. A day without losses or story text still gets its page.
    if (!picked.empty()) {
        texts::addLines(*page, war::DEAD);
    } else if (daysElapsed == 4) {
        texts::addLines(*page, war::SIEGE);
    } else if (daysElapsed == 7) {
        texts::addLines(*page, war::BREAKOUT);
    }
    events::DayReport::addResult(page);
}

void MissionPlotWinGangs::fail(const fort::PellinList& picked) {
    auto page = std::make_shared<Result>(Result::TYPE_MISSION, "War Failed", square, std::nullopt,
                                         picked.front(), picked);
    texts::addLines(*page, war::FAILED);
    // Each one leaves the war as he goes to recovery, which calls the war off when the last has left.
    for (const auto& p : picked) PellinManager::maybeInjurePellin(p, 0, page, true);
    events::DayReport::addResult(page);
    // Does nothing if the last injured member has already ended the war on leaving, because
    // cancel() returns at once for a finished mission. Otherwise the war ends here.
    cancel();
}

void MissionPlotWinGangs::cancel() {
    if (finished) return;
    Mission::cancel();
}

void MissionPlotWinGangs::subclassFinish() {
    if (auto fort = Context::fort) fort->addPlot(PlotGangs::GANGS_END);
    texts::addLines(*result, war::WON);
    result->type = Result::TYPE_WIN;
    // Each pass creates a new member of the colony and lists that same person on the win page,
    // before the ending is played.
    for (int i = 0; i < WOMEN_FREED; ++i) {
        result->addFoundPellin(PellinManager::createAndAddPellin(std::nullopt, -1, std::nullopt, "false"));
    }
    events::endings::winGame(PlotGangs::WIN_DEFEATED_GANG);
}

}  // namespace tolvane2::mission
