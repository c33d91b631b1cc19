#pragma once
// The constitution story line: drafting a constitution at the city hall once the fort is large enough.
// Its steps give nothing yet.
#include <string>

#include "tolvane2/events/plot/Plot.h"

namespace tolvane2::events::plot {

class PlotConstitution : public Plot {
  public:
    // The constitution ending; from then on the colony's morale stays at 100.
    static inline const std::string WIN_CONSTITUTION = "winConstitution";
    // Recorded when every square of the city has been fortified, so that win comes once.
    static inline const std::string WIN_ALLSQUARES = "winAllsquares";

    // Whether the fort's size in cells has reached what the map size needs for a constitution.
    static bool enoughChunks();
    // The cells still missing (negative once there are more than enough).
    static int squaresToGo();
};

}  // namespace tolvane2::events::plot
