#pragma once
// The attack report's candidate texts for a night without losses.
#include <string>
#include <vector>

namespace tolvane2::events::attack_texts {

// Nobody stood guard, but the walls held.
const std::vector<std::string>& quietNightUnguarded();
// All went well.
const std::vector<std::string>& quietNight();

}  // namespace tolvane2::events::attack_texts
