#include "tolvane2/gui/ConfigMenu.h"

namespace tolvane2::gui {

ConfigMenu::ConfigMenu(const ClipPtr& clip) : Menu(clip) {
    setName("configMenu");
    greyOutButtons();
}

}  // namespace tolvane2::gui
