#pragma once
// The safe away mission by which the colony grows: builders wall in a scouted, zombie-free square
// next to the fort, and when they are done it becomes part of the fort. The colony takes half of the
// square's food and the survivors hiding there flee to the neighbouring squares.
#include "tolvane2/mission/MissionAway.h"

namespace tolvane2::mission {

class MissionAwayFortify : public MissionAway {
  public:
    explicit MissionAwayFortify(SquarePtr square);

    bool canExecute() override;
    bool isDangerous() const override { return false; }
    // 5 days less the crew's building bonus, at least 1.
    int daysRequiredCalculated() const override;

  protected:
    void subclassFinish() override;

  private:
    void fleeHiddenSurvivors();
    // The question about the city's other subway station; false when there is none to ask about.
    bool askAboutOtherStation();
    void addSquareTexts();
};

}  // namespace tolvane2::mission
