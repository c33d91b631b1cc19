/*
 * Puts the state of a game back to its starting values, either whole or without the screens.
 */
#include "tolvane2/game/GameState.h"

#include "platform/display/Event.h"
#include "tolvane2/mission/Mission.h"

namespace tolvane2::game {

void GameState::reset() {
    *this = GameState{};
}

// Clears field by field, so a new field needs its own line here.
void GameState::startLoadedGame() {
    reportPages.clear();
    winMissions.reset();
    winMissionsFort.reset();
    numStarving = 0;
    leavingCrew.reset();
    movingToNewCity = false;
    lastDeparture.reset();
    leaveWatcher.reset();
    autosaveFailureShown = false;
}

}  // namespace tolvane2::game
