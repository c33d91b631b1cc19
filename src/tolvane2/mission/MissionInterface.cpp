#include "tolvane2/mission/MissionInterface.h"

namespace tolvane2::mission::ui {

// The top bar and the mission screen are not on the stage yet: nothing to refresh, nothing open.
void refreshTopBar() {}

bool missionScreenShowing() {
    return false;
}

}  // namespace tolvane2::mission::ui
