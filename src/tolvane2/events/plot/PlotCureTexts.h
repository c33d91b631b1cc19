#pragma once
// The cure story's report texts. Each table is one page's candidates, in a coarse and a mild wording
// where a line has two (the player's harsh-language option picks one). "{0}" marks a value spliced
// in; where a page is about the scientist his name fills [Name].
#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::events::plot::cure_texts {

using mission::texts::Lines;

// ---- The arrival ----
extern const Lines ARRIVAL;
extern const Lines ARRIVAL_LET_IN;
extern const Lines ARRIVAL_TURNED_AWAY;

// ---- The middle ----
extern const Lines STRANGE_NOISES;
extern const Lines HELPING_SCIENTISTS;
extern const Lines ANTIVENOM;
extern const Lines LAPTOP_OFFER;
extern const Lines LAPTOP_BOUGHT;
extern const Lines LAPTOP_REFUSED;
extern const Lines SAMPLES_REQUESTED;
// The candidate is [Name].
extern const Lines ASSISTANT_FIRST_ASK;
extern const Lines ASSISTANT_ASK_AGAIN;
extern const Lines ASSISTANT_GIVEN;
extern const Lines ASSISTANT_REFUSED;
extern const Lines ASSISTANT_REFUSED_TWICE;
// {0}: the dog's name; {1}: the scientist's name.
extern const Lines DOG_OFFER;
extern const Lines DOG_GIVEN;
extern const Lines DOG_BURIED;

// ---- The end ----
extern const Lines EXPLOSION;
extern const Lines EXPLOSION_SEARCH;
extern const Lines EXPLOSION_LATER;
// {0}: the scientist's name.
extern const Lines CURE_OFFER;
extern const Lines CURE_RESEARCH;
extern const Lines CURE_LATER;

// ---- When the laboratory is gone by the time the player answers ----
extern const Lines NO_LAB_FOR_SCIENTIST;
extern const Lines NO_POST_FOR_ASSISTANT;
extern const Lines NO_LAB_TO_SEARCH;
extern const Lines NO_LAB_FOR_CURE;

}  // namespace tolvane2::events::plot::cure_texts
