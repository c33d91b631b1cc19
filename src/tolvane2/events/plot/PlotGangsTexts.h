#pragma once
// The gang story's report texts: the raids of the Last Judgement gang, the hill folk's help, the
// casino, the woman who fled, the defector, the signs of the gang's fortress, the war's offer and the
// three questions other parts of the game ask. Each table is one page's candidates; where a line has
// a coarse and a mild wording the player's harsh-language option picks one. "{0}" marks a value
// spliced in.
#include <string>

#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::events::plot::gangs_texts {

using mission::texts::Lines;

// ---- The start ----
extern const Lines FIRST_RAID;
// {0}: the zombies killed, in words.
extern const Lines FIRST_HELP;

// ---- Raids ----
// [Name] is the survivor hurt.
extern const Lines RAID_INJURED;
extern const Lines RAID_KILLED;
extern const Lines RAID_FOOD_STOLEN;
extern const Lines RAID_MASSIVE_DEFENSE;
extern const Lines RAID_BEATEN_OFF;
// At the square lost.
extern const Lines REVENGE_RAID;

// ---- The hill folk ----
// {0}: the zombies killed, in words.
extern const Lines HELP;
extern const Lines LOTSA_SOLDIERS;

// ---- The woman who fled; {0}: the defector's name ----
extern const Lines PASSING_WOMAN_MEETS_DEFECTOR;
extern const Lines PASSING_WOMAN_FLEEING;
extern const Lines PASSING_WOMAN_STORY;
extern const Lines PASSING_WOMAN_HURRIES;

// ---- The casino ([Name] is the bartender) ----
extern const Lines CASINO_OFFER;
// {0}: the scientist's name.
extern const Lines CASINO_ASSISTANTS;
extern const Lines CASINO_OPENS;
extern const Lines CASINO_REFUSED;

// ---- The defector's call ----
extern const Lines RADIO_CALL;
extern const Lines RESCUE_LATER;
extern const Lines RESCUE_NO_HANDS;

// ---- Signs of the gang ----
extern const Lines HAS_GUNS;
extern const Lines HAS_SUBWAY;

// ---- The war's offer, told in parts: the opening, at most one reason, the question ----
extern const std::string WAR_READY;
// {0}: the defector's name.
extern const std::string WAR_THANKS_DEFECTOR;
extern const std::string WAR_THANKS_SUBWAY;
extern const std::string WAR_FORTRESS_KNOWN;
extern const std::string WAR_ASK_HILL_FOLK;
extern const Lines WAR_HILL_FOLK_JOIN;
extern const Lines WAR_ALONE;

// ---- Hooks ----
// [Name] is the clearing crew's survivor; the writer on the church's page.
extern const Lines CAGE_FIGHTS_OFFER;
extern const Lines CAGE_FIGHTS_HELD;
extern const Lines CAGE_FIGHTS_WRITER_GLAD;
extern const Lines CAGE_FIGHTS_REFUSED;
// {0}: what the crew was doing.
extern const Lines DISTANT_GANG_SEEN;
extern const Lines DISTANT_FOLLOWED;
extern const Lines DISTANT_LET_GO;
// [Name] is the starving page's survivor, then the soldier put in charge.
extern const Lines FOOD_RIOTS_OFFER;
extern const Lines FOOD_RIOTS_CONTROLLED;
extern const Lines FOOD_RIOTS_FIRE;

}  // namespace tolvane2::events::plot::gangs_texts
