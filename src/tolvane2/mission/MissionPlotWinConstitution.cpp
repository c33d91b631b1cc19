/*
 * Guards the constitution win in two stages: canShow asks for the story's conditions, canExecute
 * for a fortified square and enough morale. While the drafting runs, advance adds one progress
 * page at the halfway day. The finish reports the number of survivors, raises morale and starts
 * the ending, whose recorded key withdraws the offer.
 */
#include "tolvane2/mission/MissionPlotWinConstitution.h"

#include "tolvane2/Text.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Endings.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/MissionPlotTexts.h"

namespace tolvane2::mission {

using events::Result;
using events::plot::PlotConstitution;
using game::Context;

namespace {

constexpr int MIN_CREW = 5;
constexpr int MIN_MORALE = 50;
constexpr int DAYS = 10;
// Half of DAYS, but a number of its own: a change of the length does not move it.
constexpr int HALFWAY_DAY = 5;
constexpr int UNITED_MORALE = 100;

}  // namespace

MissionPlotWinConstitution::MissionPlotWinConstitution(SquarePtr square) : Mission(std::move(square)) {
    buttonTitle = "起草宪法";
    missionResultTitle = "起草宪法";
    actionText = "drafting a constitution";
    buttonTooltip = "为新政府奠定政体, 以此来赢得游戏.";
    bestPellinSkills = {fort::Pellin::SKILL_LEADING};
    icon = ICON_RECRUIT;
    minPellinsRequired = MIN_CREW;
    maxDaysRequired = DAYS;
}

bool MissionPlotWinConstitution::canShow() const {
    auto fort = Context::fort;
    return fort && !fort->hasPlot(PlotConstitution::WIN_CONSTITUTION) && PlotConstitution::enoughChunks() &&
           Mission::canShow();
}

bool MissionPlotWinConstitution::canExecute() {
    // The base's checks come first, so its refusal is returned before either reason below can be
    // set.
    if (!Mission::canExecute()) return false;
    if (!square->isFortified()) {
        executeDeniedReason = "我们需要首先将这个" + square->squareName() + "收复.";
        return false;
    }
    auto fort = Context::fort;
    // Morale of exactly 50 is enough, and without a fort this check is passed over.
    if (fort && fort->morale() < MIN_MORALE) {
        executeDeniedReason = "我们至少需要50%幸福度.";
        return false;
    }
    return true;
}

void MissionPlotWinConstitution::advance() {
    const int before = daysElapsed;
    Mission::advance();
    // Comparing with the count from before the base call ties the page to the step from 4 to 5. A
    // call that leaves the count at 5 adds no second page, and a mission that has just finished
    // adds none.
    if (finished || daysElapsed == before || daysElapsed != HALFWAY_DAY) return;
    // A separate page for the day report, so that the mission's own result is left for the finish.
    auto page =
        std::make_shared<Result>(Result::TYPE_MISSION, "宪法起草中", square, std::nullopt, nullptr, pellins);
    texts::addLines(*page, texts::constitution::DRAFTING);
    events::DayReport::addResult(page);
}

void MissionPlotWinConstitution::subclassFinish() {
    auto roster = Context::pellinManager;
    // Without a roster the text reports 0 survivors instead of failing.
    const int living = roster ? roster->numLivingPellins() : 0;
    texts::addLines(*result, texts::constitution::WON, {toText(living)});
    result->addMorale(UNITED_MORALE);
    result->type = Result::TYPE_WIN;
    events::endings::winGame(PlotConstitution::WIN_CONSTITUTION);
}

}  // namespace tolvane2::mission
