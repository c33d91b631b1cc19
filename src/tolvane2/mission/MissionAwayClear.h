#pragma once
// The two-day away mission that kills as many of a square's zombies as the crew's kill power allows,
// making later missions there safer and opening the square for reclaiming once it is empty.
#include "tolvane2/mission/MissionAway.h"

namespace tolvane2::mission {

class MissionAwayClear : public MissionAway {
  public:
    explicit MissionAwayClear(SquarePtr square);

    // Set at the finish.
    int numZombiesKilled = 0;

    bool canExecute() override;
    int baseDanger() const override { return 15; }
    // The zombies the crew now assigned kills.
    int killPower() const;
    std::vector<MissionFigure> screenFigures() const override;

  protected:
    void subclassFinish() override;

  private:
    void addTexts();
    // The danger frozen at the start.
    int startingDanger() const;
};

}  // namespace tolvane2::mission
