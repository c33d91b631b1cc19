#include "tolvane2/events/plot/PlotGangs.h"

namespace tolvane2::events::plot {

ResultPtr PlotGangs::foodRiots(const ResultPtr&) {
    // The gang never reaches its middle phase until its story line is played, so no riot is offered.
    return nullptr;
}

}  // namespace tolvane2::events::plot
