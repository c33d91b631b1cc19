#pragma once
// The fortifying report's texts: the square type's own, then the general ones.
#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::map {
class MapSquareType;
}

namespace tolvane2::mission::texts::fortify {

// The texts of a square type; empty for a type that has none.
const Lines& forType(const map::MapSquareType* type);
extern const Lines GENERAL;

}  // namespace tolvane2::mission::texts::fortify
