#pragma once
// The daily events' report texts: the skill milestones and the good and bad events. Each table is
// one page's candidates; where a line has a coarse and a mild wording the player's harsh-language
// option picks one, and a coarse-only line is offered only under that option. "{0}", "{1}" mark a
// value spliced in.
#include <string>

#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::events::plot::daily_texts {

using mission::texts::Lines;

// ---- Milestones, one per skill ----
extern const Lines LEVEL_TEN_LEADER;
extern const Lines LEVEL_TEN_SCAVENGER;
extern const Lines LEVEL_TEN_SOLDIER;
extern const Lines LEVEL_TEN_BUILDER;
extern const Lines LEVEL_TEN_SCIENTIST;

// ---- Good events ----
extern const Lines NEWCOMER_REFUSES;
extern const Lines NEWCOMER_HEARD_RADIO;
extern const Lines NEWCOMER_SOLDIER;
extern const Lines NEWCOMER_BROUGHT_FOOD;
extern const Lines PARTY;
extern const Lines ZOMBIE_SCIENCE;
extern const Lines SHOOTING_CONTEST;
extern const Lines FERTILIZER_HARVEST;
extern const Lines PROSPERING_HARVEST;
extern const Lines RAINY_HARVEST;
// {0}: the list of unused buildings.
extern const Lines UNUSED_SQUARES;
// {0}: the number of items in store, in digits; {1}: the first one's name.
extern const Lines UNUSED_EQUIPMENT;
extern const Lines HANDOUTS;
// The square's former type is its [square].
extern const Lines FREE_BAR;
extern const Lines FREE_CHURCH;

// ---- Bad events ----
extern const Lines DOGS_INJURE;
extern const Lines DOGS_KILL;
extern const Lines DOGS_DRIVEN_OFF;
extern const Lines MADMAN_PUT_DOWN;
extern const Lines MADMAN_HOSPITAL;
extern const Lines MADMAN_INJURES;
extern const Lines MADMAN_KILLS;
extern const Lines BITE_CURED;
extern const Lines BITE_KILLS;
extern const Lines ILLNESS_CURED;
extern const Lines ILLNESS_INJURES;
extern const Lines ILLNESS_KILLS;
extern const Lines BAD_MOONSHINE;
extern const Lines NO_ELECTRICITY;
extern const Lines FOOD_PRESERVED;
extern const Lines FOOD_GOES_BAD;
extern const Lines BLIGHT_PREVENTED;
extern const Lines BLIGHT;

// The wall blown open, told in parts: the squares lost (in words) go between the first two, the
// two suspects after the second, joined by SUSPECTS_JOIN and closed by SUSPECTS_END.
extern const std::string SABOTAGE_OPENING;
extern const std::string SABOTAGE_CULPRIT;
inline const std::string SUSPECTS_JOIN = ", or ";
inline const std::string SUSPECTS_END = ".";
extern const std::string SUSPECT_ARSONIST;
extern const std::string SUSPECT_WRITER;
extern const std::string SUSPECT_GANG;
extern const std::string SUSPECT_SCIENTIST;

}  // namespace tolvane2::events::plot::daily_texts
