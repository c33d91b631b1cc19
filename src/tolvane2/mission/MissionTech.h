#pragma once
// The research topics: each name is also the topic's key in the fort's research table and in saved
// games. A topic is complete exactly when its progress is 100.
#include <string>
#include <vector>

namespace tolvane2::mission {

class MissionTech {
  public:
    static inline const std::string TECH_FOOD_PRESERVATION = "Food Preservation";
    static inline const std::string TECH_FOOD_PESTICIDES = "Pesticides";
    static inline const std::string TECH_FOOD_FERTILIZER = "Fertilizer";
    static inline const std::string TECH_SIGNALS = "Signals";
    static inline const std::string TECH_RADIO = "Radio";
    static inline const std::string TECH_ELECTRICITY = "Electricity";
    static inline const std::string TECH_ZOMBIE_VITALS = "Zombie vitals";
    static inline const std::string TECH_ZOMBIE_STEALTH = "Stealth";
    static inline const std::string TECH_ZOMBIE_ANTIVENOM = "Zombie Antivenom";
    static inline const std::string TECH_CURE = "Cure for Zombieism";
    static inline const std::string TECH_NONE = "none";
    // The order in which saved games, the statistics screen and the scores list them.
    static inline const std::vector<std::string> TECH_TYPES{
        TECH_FOOD_FERTILIZER, TECH_FOOD_PESTICIDES, TECH_FOOD_PRESERVATION, TECH_SIGNALS,          TECH_RADIO,
        TECH_ELECTRICITY,     TECH_ZOMBIE_VITALS,   TECH_ZOMBIE_STEALTH,    TECH_ZOMBIE_ANTIVENOM, TECH_CURE};
    static constexpr int DAYS_PER_LEVEL = 6;
};

}  // namespace tolvane2::mission
