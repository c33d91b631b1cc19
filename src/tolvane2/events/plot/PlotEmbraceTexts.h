#pragma once
// The embrace story line's titles, causes of death, ally names and report texts. Each table is one
// page's candidates; "{0}" marks a value spliced in.
#include <string>

#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::events::plot::embrace_texts {

using mission::texts::Lines;

// ---- Titles ----
inline const std::string BOOK_TITLE = "僵尸状态";
inline const std::string FOUNDING_TITLE = "Zombies Are People Too";
inline const std::string SERMON_TITLE = "We Are The Dinosaurs";
inline const std::string BIG_GRAVEYARD_TITLE = "Graveyard Celebration";
inline const std::string VOLUNTEERS_TITLE = "Volunteer Leaders";
inline const std::string GRAVEYARD_CHURCH_TITLE = "Graveyard Church";
inline const std::string PARTY_TITLE = "死亡庆典";
inline const std::string PREACHER_TITLE = "Spreading the Word";
inline const std::string DISSENT_TITLE = "反对教会";
inline const std::string OVERTHROW_TITLE = "推翻教会";
inline const std::string CELEBRATION_TITLE = "Celebrations";

// ---- Causes of death ----
inline const std::string DIED_PLOTTING = "Killed for plotting against the church";
inline const std::string DIED_FOR_THE_CHURCH = "Killed [他自己] for the church";
inline const std::string DIED_LEFT = "Left after clash with the church";
inline const std::string DIED_CELEBRATING = "Suicide during church celebrations";

// ---- The dissenters' allies, spliced into the overthrow's question ----
inline const std::string ALLY_SCIENTIST = "that crazy old scientist";
inline const std::string ALLY_GANG = "the Riffs";
inline const std::string ALLY_MERCHANT = "Gustav the merchant";

// ---- The book and the founding ----
extern const Lines BOOK_DEBATE;
// The scientist ([Name]) came from his laboratory to cheer the ban.
extern const Lines BOOK_BANNED_SCIENTIST;
extern const Lines BOOK_BANNED;
extern const Lines BOOK_ALLOWED;
// [Name] is the writer, throughout.
extern const Lines FOUNDING_REQUEST;
extern const Lines FOUNDED;
extern const Lines FOUNDING_REFUSED;

// ---- The church's growth ----
extern const Lines SERMON;
extern const Lines BIG_GRAVEYARD;
extern const Lines VOLUNTEER_LEADERS;
extern const Lines GRAVEYARD_CHURCH;
extern const Lines PARTY_REQUEST;
// The request after a refusal.
extern const Lines PARTY_REQUEST_AGAIN;
extern const Lines PARTY_THROWN;
extern const Lines PARTY_REFUSED;
// [Name] is the preacher of a leading post on a church.
extern const Lines PREACHER;

// ---- Dissent and overthrow ----
extern const Lines DISSENT;
// [killedPellinNames]: the dissenters killed.
extern const Lines DISSENTERS_KILLED;
// Nobody could be picked to die: the dissenters gave in.
extern const Lines DISSENTERS_GAVE_IN;
extern const Lines DISSENT_TOLERATED;
// {0}: the dissenters' ally.
extern const Lines OVERTHROW;
extern const Lines OVERTHROWN;
extern const Lines OVERTHROW_REFUSED;

// ---- Celebrations ----
extern const Lines FIRST_CELEBRATION;
// [Name] is the survivor who walked out to the Chosen.
extern const Lines CELEBRATION_DEATH;
extern const Lines CELEBRATION;

}  // namespace tolvane2::events::plot::embrace_texts
