#pragma once
// The top bar over the map. For now it shows its drawn art, every button grey; the colony's
// figures and the end-day button come with its own work.
#include "tolvane2/gui/OstrelSprite.h"

namespace tolvane2::gui {

class TopControls : public OstrelSprite {
  public:
    explicit TopControls(const ClipPtr& clip);
};

}  // namespace tolvane2::gui
