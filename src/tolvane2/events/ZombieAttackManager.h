#pragma once
// The nightly zombie attack on the fort, and the zombie threat around it.
namespace tolvane2::events {

class ZombieAttackManager {
  public:
    // The zombies on the squares attacking the fort.
    static int surroundingThreat();
    static int surroundingThreatIgnoreMob();
};

}  // namespace tolvane2::events
