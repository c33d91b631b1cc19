#pragma once
// The one-day away mission that tries to persuade the survivors hiding on a scouted square to join
// the colony. Its chance grows with the crew's leading and with the Signals research; free housing
// limits how many join; one of them can be the builder the helicopter story needs.
#include "tolvane2/mission/MissionAway.h"

namespace tolvane2::mission {

class MissionAwayRecruit : public MissionAway {
  public:
    explicit MissionAwayRecruit(SquarePtr square);

    // Survivors who joined; set at the finish.
    int numPellinsFound = 0;
    // Whether the helicopter story's builder joined.
    bool foundNpcBuilder = false;

    // Only where scouting has shown hidden survivors.
    bool canShow() const override;
    bool canExecute() override;
    // Percent, 0..95, for the crew now assigned.
    int recruitChance() const;
    std::vector<MissionFigure> screenFigures() const override;

  protected:
    void subclassFinish() override;

  private:
    void addTexts();
};

}  // namespace tolvane2::mission
