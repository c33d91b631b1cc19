/*
 * Passes the map its figures from the difficulty rules and the running fort, asking them anew at
 * each call, so a caller sees a change without being told and should not expect two calls to
 * agree.
 */
#include "tolvane2/map/LiveFigures.h"

#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/Player.h"

namespace tolvane2::map::live {

using game::DifficultyManager;

double startingZombieMultiplier() {
    return DifficultyManager::startingZombieMultiplier();
}
int housesPerSquare() {
    return DifficultyManager::housesPerSquare();
}
int foodPerFarm() {
    return DifficultyManager::foodPerFarm();
}
int maxZombiesPerSquare() {
    return DifficultyManager::maxZombiesPerSquare();
}
int today() {
    return DifficultyManager::day();
}

int buildingDefenseBonus() {
    // Fixed for the whole run, unlike the figures above.
    return fort::Fort::BUILDING_DEFENSE_BONUS;
}

std::string cityName() {
    return game::Context::fort ? game::Context::fort->cityName : std::string();
}

// Until the player profile is in place the descriptions use the mild wording.
bool harshLanguage() {
    return false;
}

}  // namespace tolvane2::map::live
