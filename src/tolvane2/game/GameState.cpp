#include "tolvane2/game/GameState.h"

#include "platform/display/Event.h"
#include "tolvane2/mission/Mission.h"

namespace tolvane2::game {

void GameState::reset() {
    *this = GameState{};
}

}  // namespace tolvane2::game
