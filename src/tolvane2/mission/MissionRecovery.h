#pragma once
// Holds an injured survivor on a free fortified square, preferably a hospital, until he has recovered;
// a survivor on it counts as injured. It can be neither edited nor cancelled from the mission screen,
// and its finish makes no report.
#include "tolvane2/mission/Mission.h"

namespace tolvane2::mission {

class MissionRecovery : public Mission {
  public:
    explicit MissionRecovery(SquarePtr square);

    void addPellin(const fort::PellinPtr& pellin) override;
    bool isEditable() const override { return false; }
    // The square stays safe while he lies there.
    void start() override;
    void advance() override;
    // Gives the square back its own safety when the survivor dies before he has recovered.
    void cancel() override;
    // 3 days, 2 in a hospital.
    int daysRequiredCalculated() const override;
    // Whether the square's safety for good is only this recovery's: the bed still has to be held.
    bool holdsSquareSafe() const;

  private:
    void restoreSquareSafety();
    // The square's safe-until day before the recovery made it safe; -1 when not known (a loaded game).
    int earlierSafeUntilDay_ = -1;
};

}  // namespace tolvane2::mission
