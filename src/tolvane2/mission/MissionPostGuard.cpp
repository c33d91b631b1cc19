#include "tolvane2/mission/MissionPostGuard.h"

#include "tolvane2/fort/Pellin.h"

namespace tolvane2::mission {

MissionPostGuard::MissionPostGuard(SquarePtr square) : MissionPost(std::move(square)) {
    buttonTitle = "警卫任务";
    actionText = "守卫要塞";
    buttonTooltip = "分配人员进行警戒以防止来自丧尸或其它生物对要塞的进攻.";
    tipText = "危险性评估并不包含闲置中的幸存者 而这些人也会有助于要塞的防守.";
    bestPellinSkills = {fort::Pellin::SKILL_SOLDIERING};
    icon = ICON_KILL;
}

}  // namespace tolvane2::mission
