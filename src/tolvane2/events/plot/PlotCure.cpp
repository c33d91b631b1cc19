#include "tolvane2/events/plot/PlotCure.h"

#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareType.h"

namespace tolvane2::events::plot {

ResultPtr PlotCure::dogDied(const ResultPtr&, const fort::EquipmentPtr&) {
    // The cure story never reaches its middle phase until its story line is played.
    return nullptr;
}

bool PlotCure::hordeRequested() const {
    return false;
}

std::shared_ptr<map::MapSquare> PlotCure::lab() {
    return getProtectedSquare(map::MapSquareType::laboratory);
}

}  // namespace tolvane2::events::plot
