#pragma once
// The cure story's win mission: the research of the cure for zombieism in a laboratory. It runs as
// every research does, at the cure's tier, never shows fewer than 5 days in all, and its completion
// plays the cure ending.
#include "tolvane2/mission/MissionTech.h"

namespace tolvane2::mission {

class MissionPlotWinCure : public MissionTech {
  public:
    explicit MissionPlotWinCure(SquarePtr square);

    // While the story offers the cure and its ending has not been shown.
    bool canShow() const override;
    bool isWinMission() const override { return true; }

  protected:
    void subclassFinish() override;
};

}  // namespace tolvane2::mission
