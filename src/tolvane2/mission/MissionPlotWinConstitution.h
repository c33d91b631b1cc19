#pragma once
// The constitution story's win mission: ten days of drafting a constitution at the fortified city
// hall once the colony holds enough of the city. Its completion unites the colony at full morale and
// plays the constitution ending.
#include "tolvane2/mission/Mission.h"

namespace tolvane2::mission {

class MissionPlotWinConstitution : public Mission {
  public:
    explicit MissionPlotWinConstitution(SquarePtr square);

    // While no constitution has been won and the fort is large enough.
    bool canShow() const override;
    // Needs the city hall fortified and morale of 50.
    bool canExecute() override;
    bool isWinMission() const override { return true; }
    // The day's step; halfway through, a page on the drafting.
    void advance() override;

  protected:
    void subclassFinish() override;
};

}  // namespace tolvane2::mission
