/*
 * Lets one person raise morale by speaking or tending bar. The same class serves both buildings
 * and picks its wording from the square's type at construction. Skill feeds back into the work:
 * the daily training raises leading, which shortens the wait that daysPerMorale() returns.
 */
#include "tolvane2/mission/MissionPostLead.h"

#include "tolvane2/Utils.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/MapSquare.h"

namespace tolvane2::mission {

using fort::Pellin;

MissionPostLead::MissionPostLead(SquarePtr square) : MissionPost(std::move(square)) {
    // Must read the member: the parameter of the same name has been moved from and hides it.
    const bool church = this->square && this->square->type() == map::MapSquareType::church;
    buttonTitle = church ? "演讲" : "指派酒吧侍者";
    actionText = church ? "演讲" : "bartending";
    buttonTooltip = "指派某人在这儿工作,持续增加幸福指数.";
    bestPellinSkills = {Pellin::SKILL_LEADING};
    icon = ICON_RECRUIT;
    maxPellins = 1;
}

bool MissionPostLead::canShow() const {
    return MissionPost::canShow() && !events::DayManager::hideMorale();
}

int MissionPostLead::daysPerMorale() const {
    int leading = 0;
    for (const auto& p : pellins) {
        if (p) leading += p->getSkillValue(Pellin::SKILL_LEADING);
    }
    // Tested from the highest limit down, so the first match is the best rate: leading of 29 gives
    // 3 days, 30 gives 2.
    if (leading >= 60) return 1;
    if (leading >= 30) return 2;
    if (leading >= 10) return 3;
    return 4;
}

void MissionPostLead::advance() {
    MissionPost::advance();
    if (!working()) return;
    // Training comes before the draw, so a point that lifts leading from 29 to 30 already improves
    // today's chance. The days shown on the screen are therefore an average, not a fixed interval.
    trainPellins(Pellin::SKILL_LEADING, 1);
    // Always a draw, even at a certain chance, so the night's later draws do not shift.
    if (Utils::getRandChance(1, daysPerMorale())) {
        if (auto fort = game::Context::fort) fort->morale(fort->morale() + 1);
    }
}

std::vector<MissionFigure> MissionPostLead::screenFigures() const {
    return {{2, MissionFigure::MORALE, "+1 every " + std::to_string(daysPerMorale()) + "天"}};
}

}  // namespace tolvane2::mission
