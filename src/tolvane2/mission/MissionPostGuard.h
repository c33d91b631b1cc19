#pragma once
// Guards on a defensive building. The guards defend the fort like idle survivors and lower the
// danger of the squares around their post; the post itself does nothing from day to day.
#include "tolvane2/mission/MissionPost.h"

namespace tolvane2::mission {

class MissionPostGuard : public MissionPost {
  public:
    explicit MissionPostGuard(SquarePtr square);
    // The zombies around the fort and the attack danger with this post manned as it now is.
    std::vector<MissionFigure> screenFigures() const override;
};

}  // namespace tolvane2::mission
