#pragma once
// The ending scenes. Its art is handed over when the animation frame of the start-up arrives; for now it
// keeps the class of the drawn ending symbol, and what it plays comes with its own work.
#include <optional>
#include <string>

#include "tolvane2/gui/Menu.h"

namespace tolvane2::gui {

class EndMenu : public Menu {
  public:
    EndMenu();

    // The class of the drawn ending symbol, none until its part of the game has arrived.
    std::optional<std::string> gfxClass;
    void movieLoaded(const std::string& gfxClassName);
};

}  // namespace tolvane2::gui
