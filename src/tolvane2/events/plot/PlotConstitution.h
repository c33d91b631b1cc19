#pragma once
// The constitution story line: drafting a constitution at the city hall once the fort is large enough.
#include <string>

namespace tolvane2::events::plot {

class PlotConstitution {
  public:
    // The constitution ending; from then on the colony's morale stays at 100.
    static inline const std::string WIN_CONSTITUTION = "winConstitution";
};

}  // namespace tolvane2::events::plot
