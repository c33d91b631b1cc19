#pragma once
// The safe one-day away mission that reveals a square outside the fort: its zombies, food and hidden
// survivors become known and later missions there lose the danger of an unknown square. At a subway
// station the crew comes out at the city's other station, which is scouted too.
#include "tolvane2/mission/MissionAway.h"

namespace tolvane2::mission {

class MissionAwayScout : public MissionAway {
  public:
    explicit MissionAwayScout(SquarePtr square);

    bool canExecute() override;
    bool isDangerous() const override { return false; }

  protected:
    void subclassFinish() override;
};

}  // namespace tolvane2::mission
