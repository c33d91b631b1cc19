#pragma once
// The story missions' report texts.
#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::mission::texts {

namespace war {
// The whole crew would have fallen: they come home beaten.
extern const Lines FAILED;
// A day of the war on which someone was killed.
extern const Lines DEAD;
// Quiet days: the fourth and the seventh.
extern const Lines SIEGE;
extern const Lines BREAKOUT;
extern const Lines WON;
}  // namespace war

namespace airport {
extern const Lines REPAIRED;
}  // namespace airport

namespace constitution {
// Halfway through the drafting.
extern const Lines DRAFTING;
// "{0}": the number of living survivors.
extern const Lines WON;
}  // namespace constitution

namespace rescue {
// The rescue failed and someone died on it.
extern const Lines LOST;
// The defector joined ("{0}" her full name): someone was killed, someone was hurt, nobody was.
extern const Lines JOINED_AFTER_A_DEATH;
extern const Lines JOINED_AFTER_AN_INJURY;
extern const Lines JOINED;
}  // namespace rescue

namespace investigate {
// "{0}": the scientist's name. Someone was killed in the laboratory, or nobody was.
extern const Lines NOTES_FROM_THE_INFECTED;
extern const Lines NOTES_FOUND;
}  // namespace investigate

}  // namespace tolvane2::mission::texts
