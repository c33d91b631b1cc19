#include "tolvane2/events/ZombieAttackManager.h"

#include "tolvane2/game/Context.h"
#include "tolvane2/map/Map.h"

namespace tolvane2::events {

int ZombieAttackManager::surroundingThreatIgnoreMob() {
    auto map = game::Context::map;
    if (!map) return 0;
    int threat = 0;
    for (const auto& square : map->attackingSquares()) threat += square->numZombies();
    return threat;
}

// The horde's strength joins this once the zombie mob is part of the night.
int ZombieAttackManager::surroundingThreat() {
    return surroundingThreatIgnoreMob();
}

}  // namespace tolvane2::events
