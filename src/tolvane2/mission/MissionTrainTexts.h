#pragma once
// The training report's texts, by the skill trained.
#include <string>

#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::mission::texts::train {

extern const Lines SOLDIERING;
extern const Lines SCAVENGING;
extern const Lines LEADING;
extern const Lines BUILDING;
extern const Lines SCIENCE;

// The texts of a skill key; none for an unknown key.
const Lines* forSkill(const std::string& skill);

}  // namespace tolvane2::mission::texts::train
