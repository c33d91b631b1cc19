#pragma once
// The score screen after an ending. For now it shows and hides its drawn art, every button grey: what the
// screen does comes with its own work.
#include "tolvane2/gui/Menu.h"

namespace tolvane2::gui {

class ScoreMenu : public Menu {
  public:
    explicit ScoreMenu(const ClipPtr& clip);
};

}  // namespace tolvane2::gui
