/*
 * Runs the repair from its offer to the win. The length comes from the crew's building skills, and
 * the finish turns the square into a working airport, scouts the map, rewrites the report as a win
 * and starts the ending last, when all of that is in place.
 */
#include "tolvane2/mission/MissionPlotWinAirport.h"

#include <algorithm>

#include "tolvane2/events/Endings.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/MissionPlotTexts.h"

namespace tolvane2::mission {

using events::plot::PlotAirport;
using fort::Pellin;
using game::Context;
using map::MapSquareType;

namespace {

constexpr int BASE_DAYS = 30;
constexpr int FEWEST_DAYS = 5;

// Checked from the highest step down, so the first match is the best one: 59 falls through to 2
// and 9 earns nothing.
int builderBonus(int building) {
    if (building >= 100) return 4;
    if (building >= 60) return 3;
    if (building >= 30) return 2;
    if (building >= 10) return 1;
    return 0;
}

}  // namespace

MissionPlotWinAirport::MissionPlotWinAirport(SquarePtr square) : Mission(std::move(square)) {
    buttonTitle = "修复直升机";
    missionResultTitle = "直升机已修复";
    actionText = "修复直升机";
    buttonTooltip = "通过修复直升机来赢得游戏.";
    tipText = "通过修复直升机来赢得游戏. 额外的建筑师能加快建造速度.";
    bestPellinSkills = {Pellin::SKILL_BUILDING};
    icon = ICON_BUILD;
    maxDaysRequired = BASE_DAYS;
}

bool MissionPlotWinAirport::canShow() const {
    auto fort = Context::fort;
    return fort && fort->hasPlot(PlotAirport::FIXING_READY) &&
           !fort->hasPlot(PlotAirport::WIN_FIXED_HELICOPTER);
}

int MissionPlotWinAirport::daysRequiredCalculated() const {
    if (numPellins() < minPellinsRequired) return -1;
    int days = BASE_DAYS;
    for (const auto& p : pellins) {
        if (p) days -= builderBonus(p->getSkillValue(Pellin::SKILL_BUILDING));
    }
    // Builders of 100, 60 and 9 need 30 - 4 - 3 - 0 = 23 days. Seven of 100 would come to 2, which
    // is raised to 5.
    return std::max(FEWEST_DAYS, days);
}

void MissionPlotWinAirport::subclassFinish() {
    // MissionPlotLeave looks for this type together with the helicopter win; on a square of
    // another type it asks for the constitution win instead.
    if (square) square->setType(MapSquareType::airport);
    if (auto map = Context::map) {
        for (const auto& s : map->allSquares) {
            if (s && s->type() != MapSquareType::outside) s->setScouted(true);
        }
    }
    // The flight is the whole story of this page.
    result->possibleText.clear();
    result->title(missionResultTitle);
    result->type = events::Result::TYPE_WIN;
    texts::addLines(*result, texts::airport::REPAIRED);
    if (auto fort = Context::fort) fort->addPlot(PlotAirport::AIRPORT_END);
    // The recorded win key also ends this mission's offer in canShow.
    events::endings::winGame(PlotAirport::WIN_FIXED_HELICOPTER);
}

}  // namespace tolvane2::mission
