#pragma once
// The splash credits that play once the player leaves the loading screen. The credits themselves
// join later; for now the splash leads straight on to the title screen.
#include "tolvane2/gui/Menu.h"

namespace tolvane2::gui::main {

class SplashMenu : public Menu {
  public:
    explicit SplashMenu(const ClipPtr& clip);
    void show() override;
};

}  // namespace tolvane2::gui::main
