#pragma once
// The second stage of loading: a saved game that has been read and checked in full becomes the
// running game. Nothing here can refuse; everything that could be wrong was settled by the first
// stage (SaveFormat::read).
#include <cstdint>

#include "tolvane2/game/SaveFormat.h"

namespace tolvane2::game {

class LoadFort {
  public:
    // Where the seeded sequence stands while a finished city shuffles its squares' neighbours: the
    // same for a new city and for a loaded one, so that a loaded game walks its zombies exactly as
    // the game it was saved from. Far above any position a day uses (the day times 1000).
    static constexpr std::uint32_t MAP_DRAW_POSITION = 0xF0000000u;

    // Replaces the running game (fort, roster, map, the day's state) with the saved one, and puts
    // the seeded generator at the saved seed and position as the very last step.
    static void apply(const SavedGame& game);
};

}  // namespace tolvane2::game
