#pragma once
// The single zombie mob: a large group that forms a few steps from the fort on a fixed schedule
// (and on any day without one while a winning mission is under way), marches one step a day toward
// the fort, breaks off any mission on a square it enters and, once next to the fort, makes the next
// night's attack certain and stronger. The mob is the mob flag of one square and the fort's
// reference to it; nothing is kept here.
#include "tolvane2/map/MapSquare.h"

namespace tolvane2::events {

class ZombieMobManager {
  public:
    // The mob step of the day: forms a mob on a forming day, otherwise marches the one there is.
    static void advanceMob();
    static void spawnZombieMob();
    static void moveZombieMob();

    static map::SquarePtr zombieMobSquare();
    // Steps from the fort, or -1 without a mob.
    static int mobDistance();
    // Worked out on every call, so it grows with the day while the mob marches.
    static int mobStrength();
};

}  // namespace tolvane2::events
