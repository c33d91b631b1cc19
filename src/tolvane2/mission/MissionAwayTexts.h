#pragma once
// The injury texts of an away mission's report page. "{0}" is the name of the lost item or dog.
#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::mission::texts::away {

// He lost an eye: first when he holds a firearm, then always.
extern const Lines EYE_GUN;
extern const Lines EYE;
// His dog was lost: the stray that always moves on, or any other dog.
extern const Lines DOG_WANDERER;
extern const Lines DOG;
// He lost an item: first for a firearm, then for any item.
extern const Lines ITEM_GUN;
extern const Lines ITEM;
// Nothing lost, the mission failed: sent alone into danger, a soldier's job, then always.
extern const Lines FAILED_ALONE;
extern const Lines FAILED_NO_SOLDIER;
extern const Lines FAILED_BADLY;
extern const Lines FAILED;
// Nothing lost, the mission went on without him: the serum, then always.
extern const Lines HURT_ANTIVENOM;
extern const Lines HURT_ON_THE_JOB;
extern const Lines HURT_BAD_LUCK;
// His bed is in the hospital.
extern const Lines HOSPITAL;
// Any injury with nothing lost.
extern const Lines ALWAYS;

}  // namespace tolvane2::mission::texts::away
