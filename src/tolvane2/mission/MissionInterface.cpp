/*
 * Passes both requests straight on to the gui layer, keeping no state and needing no object.
 */
#include "tolvane2/mission/MissionInterface.h"

#include "tolvane2/gui/SquareMenuHook.h"
#include "tolvane2/gui/TopControls.h"

namespace tolvane2::mission::ui {

void refreshTopBar() {
    gui::TopControls::update();
}

bool missionScreenShowing() {
    return gui::SquareMenuHook::missionMenuShowing();
}

}  // namespace tolvane2::mission::ui
