#pragma once
// The rescue of the gang's defector, who called for help by radio: a dangerous two-day away mission
// from one of the fort's defensive buildings. On success she joins the colony; a failed rescue stays
// on offer.
#include "tolvane2/mission/MissionAway.h"

namespace tolvane2::mission {

class MissionPlotGangsRescue : public MissionAway {
  public:
    explicit MissionPlotGangsRescue(SquarePtr square);

    // While the defector waits and no rescue is under way.
    bool canShow() const override;
    int baseDanger() const override { return 75; }

  protected:
    void subclassFinish() override;
};

}  // namespace tolvane2::mission
