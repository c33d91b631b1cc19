#pragma once
// The search of the scientist's laboratory after it exploded: a dangerous one-day away mission.
// Whatever its outcome, the crew brings back his notes and the laboratory is lost to the zombies.
#include "tolvane2/mission/MissionAway.h"

namespace tolvane2::mission {

class MissionPlotCureInvestigate : public MissionAway {
  public:
    explicit MissionPlotCureInvestigate(SquarePtr square);

    // Only on the scientist's laboratory, while its search is on offer.
    bool canShow() const override;
    int baseDanger() const override { return 75; }

  protected:
    void subclassFinish() override;
};

}  // namespace tolvane2::mission
