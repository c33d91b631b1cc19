#include "tolvane2/events/plot/PlotOther.h"

#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/game/Context.h"

namespace tolvane2::events::plot {

using fort::Pellin;

std::optional<std::string> PlotOther::getLevelTenPlotForSkill(const std::string& skill) {
    if (skill == Pellin::SKILL_LEADING) return LEVEL_TEN_LEADER;
    if (skill == Pellin::SKILL_SCAVENGING) return LEVEL_TEN_SCAVENGER;
    if (skill == Pellin::SKILL_SOLDIERING) return LEVEL_TEN_SOLDIER;
    if (skill == Pellin::SKILL_BUILDING) return LEVEL_TEN_BUILDER;
    if (skill == Pellin::SKILL_SCIENCE) return LEVEL_TEN_SCIENTIST;
    if (skill != Pellin::SKILL_NONE) Utils::logError("Unknown skill", skill);
    return std::nullopt;
}

int PlotOther::getSkillBonus(const std::string& skill) {
    auto key = getLevelTenPlotForSkill(skill);
    // A survivor made on the new-game screen has skill values before any fort exists.
    auto fort = game::Context::fort;
    if (!key || !fort) return 0;
    return fort->hasPlot(*key) ? 5 : 0;
}

}  // namespace tolvane2::events::plot
