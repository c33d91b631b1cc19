#pragma once
// The day report screen; its pages are the rules' day report. For now it shows and hides its drawn art, every
// button grey: what the screen does comes with its own work.
#include "tolvane2/gui/Menu.h"

namespace tolvane2::gui {

class ResultsMenu : public Menu {
  public:
    explicit ResultsMenu(const ClipPtr& clip);
};

}  // namespace tolvane2::gui
