#pragma once
// The clearing report's texts. "{0}" is the number of zombies killed, as a word.
#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::mission::texts::clear {

// The lone soldier was killed: untrained, or sent into too much danger; then always.
extern const Lines FAILED_UNTRAINED;
extern const Lines FAILED_DANGEROUS;
extern const Lines FAILED_KILLED;
// One of the crew was killed: overwhelmed; how he died; without antivenom; then more.
extern const Lines KILLED_OVERWHELMED;
extern const Lines KILLED_HOW;
extern const Lines KILLED_NO_ANTIVENOM;
extern const Lines KILLED_MORE;
// Nobody hurt.
extern const Lines CLEARED_NEXT_TO_FORT;
extern const Lines CLEARED;
extern const Lines ZOMBIES_LEFT;
extern const Lines SHOTGUN;
extern const Lines GUN_COARSE;
extern const Lines GUN;
extern const Lines MALL;
extern const Lines FIRE_AND_DISGUISE;
extern const Lines ANY;

}  // namespace tolvane2::mission::texts::clear
