#include "tolvane2/events/plot/PlotManager.h"

namespace tolvane2::events::plot {

// No story line is played yet, so the daily story step tells nothing.
void PlotManager::managePlots() {}

}  // namespace tolvane2::events::plot
