#pragma once
// The constitution story line's texts. "{0}" marks a value spliced in.
#include <string>

#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::events::plot::constitution_texts {

using mission::texts::Lines;

inline const std::string MILESTONE_TITLE = "城市扩张";
inline const std::string CITY_HALL_TITLE = "需要一个市政厅";

// {0}: the blocks held, in words.
extern const Lines HALFWAY;
extern const Lines ALMOST_DONE;
// {0}: the blocks needed, in words.
extern const Lines CITY_HALL_QUESTION;
// "是" while the city hall was still unscouted: it has just been found.
extern const Lines CITY_HALL_FOUND;
// "是" or "否" with the city hall known.
extern const Lines CITY_HALL_KNOWN;
// "否" with the city hall still unscouted: it has to be found and reclaimed first.
extern const Lines CITY_HALL_STILL_LOST;

}  // namespace tolvane2::events::plot::constitution_texts
