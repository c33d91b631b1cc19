#pragma once
// A standing job inside the fort that never ends on its own: it stays until it is cancelled (by the
// player, by the loss of its square, or when its last crew member leaves). Its crew is busy, not
// idle, and may be changed at any time.
#include "tolvane2/mission/Mission.h"

namespace tolvane2::mission {

class MissionPost : public Mission {
  public:
    explicit MissionPost(SquarePtr square);

    // Only the minimum counts: the mission screen refuses too large a crew on its own.
    int daysRequiredCalculated() const override;
    // A post counts no days; a started one nobody alive is left on is cancelled.
    void advance() override;

  protected:
    void subclassFinish() override;
    // Whether the post's daily work runs today: started and someone alive on it.
    bool working() const;
};

}  // namespace tolvane2::mission
