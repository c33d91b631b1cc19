#include "tolvane2/events/plot/PlotGangs.h"

namespace tolvane2::events::plot {

ResultPtr PlotGangs::foodRiots(const ResultPtr&) {
    // The gang never reaches its middle phase until its story line is played, so no riot is offered.
    return nullptr;
}

// Until the gang's story line is played it never reaches the phase that asks these questions.
ResultPtr PlotGangs::distantMission(const std::shared_ptr<mission::Mission>&) {
    return nullptr;
}

ResultPtr PlotGangs::cageFights(const ResultPtr&) {
    return nullptr;
}

}  // namespace tolvane2::events::plot
