#pragma once
// The scavenging report's texts. "{0}" is the name of the item or dog found.
#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::mission::texts::scavenge {

extern const Lines FAILED_KILLED;
extern const Lines KILLED;
extern const Lines FOUND_DOG;
extern const Lines FOUND_ITEM;
// With the item, a big haul of food.
extern const Lines FOUND_ITEM_AND_FOOD;
extern const Lines MORALE;
// Scraps: on open ground, or else in a building; then anywhere.
extern const Lines SCRAPS_OUTDOORS;
extern const Lines SCRAPS_INDOORS;
extern const Lines SCRAPS;
// Food found and more left behind.
extern const Lines RICH;
// Food found and the square stripped: on a farm or else elsewhere; in a building; then anywhere.
extern const Lines STRIPPED_FARM;
extern const Lines STRIPPED_ELSEWHERE;
extern const Lines STRIPPED_INDOORS;
extern const Lines STRIPPED;

}  // namespace tolvane2::mission::texts::scavenge
