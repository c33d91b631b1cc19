#pragma once
// The few figures of the running game that the map's texts and rules read from elsewhere
// (difficulty, fort, profile), gathered so the map reads them in one way.
#include <string>

namespace tolvane2::map::live {

double startingZombieMultiplier();
int housesPerSquare();
int foodPerFarm();
int buildingDefenseBonus();
int maxZombiesPerSquare();
// The running fort's day (the rules' default without a fort).
int today();
// The running fort's city name; empty without a fort.
std::string cityName();
bool harshLanguage();

}  // namespace tolvane2::map::live
