#include "tolvane2/mission/MissionRecovery.h"

#include "tolvane2/map/MapSquare.h"

namespace tolvane2::mission {

MissionRecovery::MissionRecovery(std::shared_ptr<map::MapSquare> square) : Mission(std::move(square)) {
    buttonTitle = "伤势回复情况";
    missionResultTitle = "伤愈复出";
    actionText = "recovering from injury";
    buttonTooltip = "经过休息伤势恢复了.";
    maxDaysRequired = 3;
    isFinishable = true;
    isCancellable = false;
    reportWhenLastPellinIsHurt = false;
}

void MissionRecovery::addPellin(const fort::PellinPtr& pellin) {
    Mission::addPellin(pellin);
    if (pellin) buttonTooltip = pellin->pellinName() + "需要休息一段时间来恢复伤势.";
}

void MissionRecovery::start() {
    if (square) square->setPermasafe(true);
    Mission::start();
}

}  // namespace tolvane2::mission
