/*
 * Ties the offer of the search to the fort's story keys and closes it by adding one at the finish.
 * The finish then picks the report's text by whether anyone was killed and, last of all, gives the
 * laboratory up.
 */
#include "tolvane2/mission/MissionPlotCureInvestigate.h"

#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/MissionPlotTexts.h"

namespace tolvane2::mission {

using events::Result;
using events::plot::PlotCure;
using game::Context;
namespace investigate = texts::investigate;

namespace {

// What the loose zombies leave in the laboratory.
constexpr int ZOMBIES_LEFT = 5;

}  // namespace

MissionPlotCureInvestigate::MissionPlotCureInvestigate(SquarePtr square) : MissionAway(std::move(square)) {
    buttonTitle = "实验室研究";
    missionResultTitle = "已研究";
    actionText = "investigating the lab";
    buttonTooltip = "博士一直在做什么秘密研究?";
    tipText = "博士一直在做什么秘密研究?这可能会很危险.";
    bestPellinSkills = {fort::Pellin::SKILL_SOLDIERING};
    icon = ICON_KILL;
    maxDaysRequired = 1;
}

bool MissionPlotCureInvestigate::canShow() const {
    auto fort = Context::fort;
    // A null square is turned away before the comparison, so it could not pass for the laboratory
    // even if that were null as well.
    if (!fort || !square || square != PlotCure::lab()) return false;
    return fort->hasPlot(PlotCure::EXPLORE_AVAILABLE) && !fort->hasPlot(PlotCure::EXPLORED_LAB);
}

void MissionPlotCureInvestigate::subclassFinish() {
    // Added before the losses are looked at, so a deadly search closes the offer just as a
    // bloodless one does.
    if (auto fort = Context::fort) fort->addPlot(PlotCure::EXPLORED_LAB);
    const std::vector<std::string> scientist{texts::spliced(events::plot::PlotCure::SCIENTIST_NAME)};
    if (!result->killedPellins.empty()) {
        // The notes made it out, so this is no failure whoever was lost.
        result->title(missionResultTitle);
        texts::addLines(*result, investigate::NOTES_FROM_THE_INFECTED, scientist);
    } else {
        texts::addLines(*result, investigate::NOTES_FOUND, scientist);
    }
    // The key and the report are already done here; without a square just the loss of the building
    // is skipped, and with it the -1 in the report's squares.
    if (!square) return;
    square->setPermasafe(false);
    square->setFortified(false);
    square->setNumZombies(ZOMBIES_LEFT);
    result->addStatChange(Result::STAT_SQUARES, -1);
}

}  // namespace tolvane2::mission
