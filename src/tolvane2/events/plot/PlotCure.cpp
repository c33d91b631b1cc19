#include "tolvane2/events/plot/PlotCure.h"

namespace tolvane2::events::plot {

ResultPtr PlotCure::dogDied(const ResultPtr&, const fort::EquipmentPtr&) {
    // The cure story never reaches its middle phase until its story line is played.
    return nullptr;
}

bool PlotCure::hordeRequested() const {
    return false;
}

}  // namespace tolvane2::events::plot
