#include "tolvane2/gui/StatsMenu.h"

namespace tolvane2::gui {

StatsMenu::StatsMenu(const ClipPtr& clip) : Menu(clip) {
    setName("statsMenu");
    greyOutButtons();
}

}  // namespace tolvane2::gui
