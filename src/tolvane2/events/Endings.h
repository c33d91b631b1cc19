#pragma once
// How a game reaches its end: a win records its key in the fort and plays the ending that goes with
// it, a loss plays "lose". A colony leaving the city counts as an ending under way until its new
// city opens.
#include <string>

namespace tolvane2::events::endings {

// Records the win key in the running fort's story keys, then plays its ending.
void winGame(const std::string& winKey);
void loseGame();

// True while an ending or a move to a new city is under way.
bool showingEnd();
// Marks a move to a new city as under way, or over.
void movingToNewCity(bool value);

}  // namespace tolvane2::events::endings
