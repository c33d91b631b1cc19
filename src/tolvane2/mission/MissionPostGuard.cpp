/*
 * Previews what the chosen guards mean for the fort: it joins this crew with the guards already on
 * duty, turns them into one defence value and sets that against the surrounding zombies. Nothing
 * is stored, so the figures follow the crew as it is edited.
 */
#include "tolvane2/mission/MissionPostGuard.h"

#include <algorithm>

#include "tolvane2/events/ZombieAttackManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortUtils.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"

namespace tolvane2::mission {

MissionPostGuard::MissionPostGuard(SquarePtr square) : MissionPost(std::move(square)) {
    buttonTitle = "警卫任务";
    actionText = "守卫要塞";
    buttonTooltip = "分配人员进行警戒以防止来自丧尸或其它生物对要塞的进攻.";
    tipText = "危险性评估并不包含闲置中的幸存者 而这些人也会有助于要塞的防守.";
    bestPellinSkills = {fort::Pellin::SKILL_SOLDIERING};
    icon = ICON_KILL;
}

std::vector<MissionFigure> MissionPostGuard::screenFigures() const {
    // The guards on duty elsewhere defend the fort too.
    fort::PellinList guards = pellinsClone();
    if (auto roster = game::Context::pellinManager) {
        for (const auto& guard : roster->activeGuardDutyPellins()) {
            // A started post's own crew can also be in the roster's list; without this test those
            // guards would count twice.
            if (std::find(guards.begin(), guards.end(), guard) == guards.end()) guards.push_back(guard);
        }
    }
    const int threat = events::ZombieAttackManager::surroundingThreat();
    // The product is cut to a whole number before the building bonus is added, and the bonus is
    // not multiplied. A product of 22.5 with a bonus of 5 gives 27.
    int defense =
        static_cast<int>(fort::PellinManager::getDefenseValue(guards) * fort::Fort::fortDefenseMultiplier());
    if (auto fort = game::Context::fort) defense += fort->defenseBuildingBonus();
    const int danger = static_cast<int>(fort::FortUtils::getCustomAttackDanger(threat, defense));
    return {{2, MissionFigure::ZOMBIE, std::to_string(threat)},
            {3, MissionFigure::DANGER, std::to_string(danger)}};
}

}  // namespace tolvane2::mission
