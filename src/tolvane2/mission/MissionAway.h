#pragma once
// The base of every mission that survivors carry out outside the fort's walls. It settles what they
// share: the crew's danger on the square, the loss roll at the end that hurts at most one crew member,
// when the mission counts as failed, what success does to the square (it becomes scouted, with two
// one-time story pages), the gang story's hook for missions far from the fort, and the injury texts
// of the report page. Each kind makes its own outcome afterwards, in its subclassFinish.
#include "tolvane2/mission/Mission.h"

namespace tolvane2::mission {

class MissionAway : public Mission {
  public:
    explicit MissionAway(SquarePtr square);

    bool isDangerous() const override { return true; }
    // Rolls the losses and makes the shared outcome, then finishes as every mission does.
    void finish() override;
    // The kind's own share of the danger.
    virtual int baseDanger() const { return 5; }

  protected:
    int dangerRawCalculated() const override;
    // No crew member is left unhurt on the report page.
    bool missionFailed() const;
    // Adds the injury texts for the survivor hurt by the loss roll.
    void doInjuryResult();

  private:
    void rollLosses();
    void scoutSquare();
};

}  // namespace tolvane2::mission
