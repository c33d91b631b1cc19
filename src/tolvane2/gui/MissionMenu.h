#pragma once
// The mission screen. For now it shows and hides its drawn art, every button grey: what the screen does
// comes with its own work.
#include "tolvane2/gui/Menu.h"

namespace tolvane2::gui {

class MissionMenu : public Menu {
  public:
    explicit MissionMenu(const ClipPtr& clip);
};

}  // namespace tolvane2::gui
