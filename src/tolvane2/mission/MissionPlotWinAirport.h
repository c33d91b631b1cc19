#pragma once
// The helicopter story's win mission: repairing the wrecked helicopter on its helipad. The better the
// builders, the sooner it flies; its completion scouts the whole city and plays the helicopter ending.
#include "tolvane2/mission/Mission.h"

namespace tolvane2::mission {

class MissionPlotWinAirport : public Mission {
  public:
    explicit MissionPlotWinAirport(SquarePtr square);

    // While the story has the repair ready and its ending has not been shown.
    bool canShow() const override;
    bool isWinMission() const override { return true; }
    // 30 days less each builder's bonus (4 from building 100, 3 from 60, 2 from 30, 1 from 10), at
    // least 5; -1 without crew.
    int daysRequiredCalculated() const override;

  protected:
    void subclassFinish() override;
};

}  // namespace tolvane2::mission
