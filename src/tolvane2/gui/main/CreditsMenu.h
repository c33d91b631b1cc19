#pragma once
// The credits screen. For now it shows and hides its drawn art, every button grey: what the screen does
// comes with its own work.
#include "tolvane2/gui/Menu.h"

namespace tolvane2::gui::main {

class CreditsMenu : public Menu {
  public:
    explicit CreditsMenu(const ClipPtr& clip);
};

}  // namespace tolvane2::gui::main
