#include "tolvane2/gui/pellins/EquipmentMenu.h"

namespace tolvane2::gui::pellins {

EquipmentMenu::EquipmentMenu(const ClipPtr& clip) : Menu(clip) {
    setName("equipmentMenu");
    greyOutButtons();
}

}  // namespace tolvane2::gui::pellins
