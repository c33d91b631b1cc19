#include "tolvane2/events/plot/PlotConstitution.h"

#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"

namespace tolvane2::events::plot {

bool PlotConstitution::enoughChunks() {
    return squaresToGo() <= 0;
}

int PlotConstitution::squaresToGo() {
    auto fort = game::Context::fort;
    int chunks = fort ? fort->numSquareChunks() : 0;
    return game::DifficultyManager::neededSquares() - chunks;
}

}  // namespace tolvane2::events::plot
