#pragma once
// The zombie mob's report texts. Pieces that name a square, a mission or a figure take those values
// as arguments; the tags in brackets are filled when a text joins its report.
#include <string>
#include <vector>

namespace tolvane2::events::mob_texts {

// A mob forms while a winning mission is under way: S names the mission's square, A is its action
// text, D the mob's distance in words.
std::vector<std::string> formingDuringEndgame(bool harsh, const std::string& squareName,
                                              const std::string& actionText, const std::string& distance);
// A mob forms on its schedule: D is its distance in words, E its strength rounded down to tens.
std::vector<std::string> forming(bool harsh, const std::string& distance, int strength);

// The mob breaks off a mission: the crew was gathering data for the scientist.
std::string hordeCollected(const std::string& scientistName);
// The mob breaks off a mission next to the fort, or further out.
std::vector<std::string> cancelledNextToFort(const std::string& actionText);
std::vector<std::string> cancelled(const std::string& actionText);
// The mob arrives next to the fort.
std::vector<std::string> arrived();

}  // namespace tolvane2::events::mob_texts
