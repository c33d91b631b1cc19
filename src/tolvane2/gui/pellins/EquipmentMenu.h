#pragma once
// The equipment list. For now it shows and hides its drawn art, every button grey: what the screen does
// comes with its own work.
#include "tolvane2/gui/Menu.h"

namespace tolvane2::gui::pellins {

class EquipmentMenu : public Menu {
  public:
    explicit EquipmentMenu(const ClipPtr& clip);
};

}  // namespace tolvane2::gui::pellins
