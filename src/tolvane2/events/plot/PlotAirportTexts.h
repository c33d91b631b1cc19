#pragma once
// The helicopter story line's texts. Where a line has a coarse and a mild wording the player's
// harsh-language option picks one. "{0}" marks a value spliced in.
#include <string>

#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::events::plot::airport_texts {

using mission::texts::Lines;

inline const std::string MANHUNT_TITLE = "调查破坏者";
inline const std::string PROGRESS_TITLE = "直升机进展";
inline const std::string READER_TITLE = "Time Enough At Last";
inline const std::string FLAMETHROWER_TITLE = "飞行燃料喷火器";
inline const std::string FIXING_TITLE = "准备修复";
inline const std::string PART_TITLE = "找到直升机部件";
inline const std::string INTERROGATION_DEATH = "Died during sabotage interrogation";

// The suspect is the page's survivor.
extern const Lines MANHUNT_QUESTION;
extern const Lines MANHUNT_YES;
extern const Lines MANHUNT_NO;
extern const Lines ELECTRICITY;
extern const Lines LOTSA_BUILDERS;
extern const Lines HAS_TOOLS;
// The reader is the page's survivor.
extern const Lines READER_QUESTION;
extern const Lines READER_MANUAL;
// {0}: the church's writer, by his full name.
extern const Lines READER_ZOMBIE_BOOK_WRITER;
extern const Lines READER_ZOMBIE_BOOK;
extern const Lines FLAMETHROWER_QUESTION;
// The builder who lit it is the page's survivor.
extern const Lines FLAMETHROWER_YES;
extern const Lines FLAMETHROWER_NO;
extern const Lines FIXING_QUESTION;
extern const Lines FIXING_YES;
extern const Lines FIXING_NO;
extern const Lines PART_FOUND;

}  // namespace tolvane2::events::plot::airport_texts
