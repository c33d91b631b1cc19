#pragma once
// The gang story's win mission: a ten-day war on the raiding gang's fortress outside the city. Every
// day but the last may cost the crew lives; when the whole crew would fall they come home injured
// instead and the war is called off, to be started again. Winning plays the gang ending.
#include "tolvane2/mission/Mission.h"

namespace tolvane2::mission {

class MissionPlotWinGangs : public Mission {
  public:
    explicit MissionPlotWinGangs(SquarePtr square);

    // Offered on a fortified square while the story allows the war and no other war runs.
    bool canShow() const override;
    // Needs morale of 50 and five idle soldiers.
    bool canExecute() override;
    bool isDangerous() const override { return true; }
    bool isWinMission() const override { return true; }
    // The day's fighting after the day's step.
    void advance() override;
    // A war already ended is left as it is.
    void cancel() override;

  protected:
    // 50 plus the day minus the crew's defence.
    int dangerRawCalculated() const override;
    void subclassFinish() override;

  private:
    void fight();
    void fail(const fort::PellinList& picked);
};

}  // namespace tolvane2::mission
