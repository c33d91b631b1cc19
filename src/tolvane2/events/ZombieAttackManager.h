#pragma once
// The nightly zombie attack on the fort: whether it comes, what it costs (survivors hurt, squares
// lost), the zombies the defenders kill, the report and the figures handed to the attack scene. Also
// the zombie threat around the fort, which the attack danger reads. Nothing is kept here.
#include "tolvane2/events/Result.h"

namespace tolvane2::events {

class ZombieAttackManager {
  public:
    // Decides and resolves the night's attack.
    static void zombiesAttack();
    // The zombies on the squares attacking the fort, with the mob's strength once it stands next to it.
    static int surroundingThreat();
    static int surroundingThreatIgnoreMob();

  protected:
    // Writes the report's text from what it records and adds it to the day report.
    static void addResult(const ResultPtr& result, bool mobAttack, int numDefendingPellins);
};

}  // namespace tolvane2::events
