#include "tolvane2/gui/MissionMenu.h"

namespace tolvane2::gui {

MissionMenu::MissionMenu(const ClipPtr& clip) : Menu(clip) {
    setName("missionMenu");
    greyOutButtons();
}

}  // namespace tolvane2::gui
