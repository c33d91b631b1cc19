#include "tolvane2/events/plot/PlotManager.h"

namespace tolvane2::events::plot {

// No story line is played yet, so the daily story step tells nothing.
void PlotManager::managePlots() {}

void PlotManager::reset() {
    plotGangs = std::make_shared<PlotGangs>();
    plotCure = std::make_shared<PlotCure>();
    plotAirport = std::make_shared<PlotAirport>();
}

}  // namespace tolvane2::events::plot
