#pragma once
// The story lines' single instances, through which missions and daily steps call their hooks.
#include <memory>

#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/events/plot/PlotGangs.h"

namespace tolvane2::events::plot {

class PlotManager {
  public:
    // The daily story step, run by the day cycle after morale.
    static void managePlots();

    static inline std::shared_ptr<PlotGangs> plotGangs = std::make_shared<PlotGangs>();
    static inline std::shared_ptr<PlotCure> plotCure = std::make_shared<PlotCure>();
    static inline std::shared_ptr<PlotAirport> plotAirport = std::make_shared<PlotAirport>();

    // Fresh story lines, as at the start of the run.
    static void reset();
};

}  // namespace tolvane2::events::plot
