#pragma once
// The scouting report's texts.
#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::mission::texts::scout {

extern const Line SUBWAY;
// Hidden survivors: the first table only for two or more, the second always.
extern const Lines SURVIVORS_GROUP;
extern const Lines SURVIVORS;
// Food: a farm ("{0}" the square's food), a convenience or department store, then any square.
extern const Lines FOOD_FARM;
extern const Lines FOOD_STORE;
extern const Lines FOOD;

}  // namespace tolvane2::mission::texts::scout
