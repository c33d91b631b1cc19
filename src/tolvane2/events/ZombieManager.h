#pragma once
// The zombie part of every night: the attack on the fort, single zombies drifting one step toward
// the fort, new zombies spawning in the city, and the zombie mob's step. Zombies are only a count on
// each square; nothing is kept here. The routing rule one step toward the fort is shared with the mob.
#include "tolvane2/map/MapSquare.h"

namespace tolvane2::events {

class ZombieManager {
  public:
    // Routing past full squares never goes further than this many steps.
    static constexpr int MAX_ROUTE_STEPS = 64;

    // The whole zombie step, each part from the day's position of the random sequence.
    static void advanceZombies();
    // At most the day's number of zombies each move one step toward the fort.
    static void moveRegularZombies();
    // The day's number of zombies appear on random squares of the city.
    static void spawnRegularZombies();
    // The next square from `from` toward `target`, or none. Drifting zombies (isMob false) avoid safe
    // squares and pass over full ones; the mob takes any.
    static map::SquarePtr getToSquare(const map::SquarePtr& from, const map::SquarePtr& target, bool isMob);
    // How many zombies drift and spawn today.
    static int numActiveZombies();

  private:
    struct Facts;
    static map::SquarePtr route(const map::SquarePtr& from, const map::SquarePtr& target, bool isMob,
                                int steps, Facts& facts);
};

}  // namespace tolvane2::events
