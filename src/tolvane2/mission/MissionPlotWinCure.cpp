/*
 * Sets up the cure as a tier 5 research topic, offers it according to two plot marks of the fort,
 * and turns its completion into a won game. The daily research itself is left to the base class.
 */
#include "tolvane2/mission/MissionPlotWinCure.h"

#include "tolvane2/events/Endings.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/mission/MissionTechTexts.h"

namespace tolvane2::mission {

using events::plot::PlotCure;

MissionPlotWinCure::MissionPlotWinCure(SquarePtr square) : MissionTech(std::move(square)) {
    buttonTitle = "治愈僵尸症";
    missionResultTitle = "治愈僵尸症";
    actionText = "curing zombieism";
    buttonTooltip = "通过治愈所有僵尸来取得胜利.";
    techType = TECH_CURE;
    techLevel = 5;
    maxDaysRequired = 99;
    minDaysRequired = 5;
}

bool MissionPlotWinCure::canShow() const {
    auto fort = game::Context::fort;
    return fort && fort->hasPlot(PlotCure::CURE_AVAILABLE) &&
           !fort->hasPlot(events::plot::PlotCure::WIN_CURE_RESEARCHED);
}

void MissionPlotWinCure::subclassFinish() {
    // Only the topic is completed as for other research: this page stays a win page.
    completeTopic();
    texts::addLines(*result, {texts::research::CURE_FOUND});
    result->type = events::Result::TYPE_WIN;
    // The mark is skipped when there is no fort, but winGame runs either way. The result page
    // already has its text and win type by then.
    if (auto fort = game::Context::fort) fort->addPlot(PlotCure::SCIENTIST_END);
    events::endings::winGame(events::plot::PlotCure::WIN_CURE_RESEARCHED);
}

}  // namespace tolvane2::mission
