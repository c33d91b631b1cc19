#include "tolvane2/gui/pellins/PellinsMenu.h"

namespace tolvane2::gui::pellins {

PellinsMenu::PellinsMenu(const ClipPtr& clip) : Menu(clip) {
    setName("pellinsMenu");
    greyOutButtons();
}

}  // namespace tolvane2::gui::pellins
