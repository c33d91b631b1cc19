#include "tolvane2/events/plot/PlotAirport.h"

namespace tolvane2::events::plot {

// The helicopter story never reaches its middle phase until its story line is played: it asks for no
// builder and finds no part.
bool PlotAirport::builderRequested() {
    return false;
}

fort::PellinPtr PlotAirport::findBuilder() {
    return nullptr;
}

ResultPtr PlotAirport::foundPart(const ResultPtr&) {
    return nullptr;
}

}  // namespace tolvane2::events::plot
