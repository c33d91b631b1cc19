#pragma once
// The one reset every test fixture uses: everything a test may leave behind of a running game goes
// back to how it was before start-up (the roots and the game's state, the story lines, the profile
// and the notices), and the loading screen's holders let go.
#include "tolvane2/Preloader.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/Mission.h"

namespace testing_support {

inline void resetGame() {
    using tolvane2::game::Context;
    // Squares and missions point at each other; break the rings so nothing outlives the test.
    if (Context::map) {
        for (const auto& square : Context::map->allSquares) {
            if (square) square->clearNeighbourLists();
        }
    }
    if (Context::fort) Context::fort->missions.clear();
    tolvane2::Preloader::reset();
    Context::clear();
}

}  // namespace testing_support
