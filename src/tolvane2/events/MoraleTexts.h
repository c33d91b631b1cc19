#pragma once
// The morale step's report texts. Some come in a coarse and a mild wording; the player's
// harsh-language option picks one, and the count of candidates is the same either way.
#include <string>
#include <vector>

namespace tolvane2::events::morale_texts {

std::vector<std::string> warning(bool harsh);
std::vector<std::string> suicide(bool harsh);
std::vector<std::string> murder(bool harsh);
// The other party's full name is spliced in (already escaped).
std::vector<std::string> fightInjury(bool harsh, const std::string& otherName);
std::vector<std::string> fightDeath(bool harsh, const std::string& otherName);
std::vector<std::string> deserter(bool harsh);
// Added while the gang's story is under way: the deserter went to join the gang.
std::vector<std::string> deserterToGang(bool harsh);
// The mission's action text is spliced in.
std::vector<std::string> strike(bool harsh, const std::string& actionText);
std::vector<std::string> riot(bool harsh);
std::vector<std::string> foodTheft(bool harsh);

}  // namespace tolvane2::events::morale_texts
