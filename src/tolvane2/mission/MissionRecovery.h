#pragma once
// Holds an injured survivor on a free fortified square until he has recovered; a survivor on it
// counts as injured.
#include "tolvane2/mission/Mission.h"

namespace tolvane2::mission {

class MissionRecovery : public Mission {
  public:
    explicit MissionRecovery(std::shared_ptr<map::MapSquare> square);

    void addPellin(const fort::PellinPtr& pellin) override;
    // The square stays safe while he lies there.
    void start() override;
    bool isRecoveryMission() const override { return true; }
    std::string classname() const override { return "MissionRecovery"; }
};

}  // namespace tolvane2::mission
