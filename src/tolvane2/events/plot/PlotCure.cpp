#include "tolvane2/events/plot/PlotCure.h"

#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/MapSquare.h"

namespace tolvane2::events::plot {

ResultPtr PlotCure::dogDied(const ResultPtr&, const fort::EquipmentPtr&) {
    // The cure story never reaches its middle phase until its story line is played.
    return nullptr;
}

bool PlotCure::hordeRequested() const {
    return false;
}

std::shared_ptr<map::MapSquare> PlotCure::lab() {
    auto fort = game::Context::fort;
    if (!fort) return nullptr;
    for (const auto& square : fort->fortifiedSquares) {
        if (square && square->type() == map::MapSquareType::laboratory && square->isPermasafe()) {
            return square;
        }
    }
    return nullptr;
}

}  // namespace tolvane2::events::plot
