#pragma once
// The texts every story line shares: the answers of a story choice and what an answer says when it
// can no longer be kept.
#include <string>

#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::events::plot::texts {

using mission::texts::Lines;

inline const std::string YES = "是";
inline const std::string NO = "否";

// The survivor the answer was about has died or left ([Name] is that survivor).
extern const Lines TARGET_GONE;
// What the answer would cost is no longer in store.
extern const Lines CANNOT_AFFORD;

}  // namespace tolvane2::events::plot::texts
