#pragma once
// The tutorial box, in the top layer with the message box. For now it shows and hides its drawn art, every
// button grey: what the screen does comes with its own work.
#include "tolvane2/gui/Menu.h"

namespace tolvane2::gui {

class TutorialMenu : public Menu {
  public:
    explicit TutorialMenu(const ClipPtr& clip);

    bool inTopLayer() const override { return true; }
};

}  // namespace tolvane2::gui
