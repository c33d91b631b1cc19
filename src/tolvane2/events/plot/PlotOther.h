#pragma once
// The daily events: skill milestones and the random good and bad events. The survivors' skill
// values read the milestones' bonus from here.
#include <optional>
#include <string>

namespace tolvane2::events::plot {

class PlotOther {
  public:
    static inline const std::string LEVEL_TEN_LEADER = "levelTenLeader";
    static inline const std::string LEVEL_TEN_SCAVENGER = "levelTenScavenger";
    static inline const std::string LEVEL_TEN_SOLDIER = "levelTenSoldier";
    static inline const std::string LEVEL_TEN_BUILDER = "levelTenBuilder";
    static inline const std::string LEVEL_TEN_SCIENTIST = "levelTenScientist";

    // The stray dog a daily event can bring to the colony.
    static inline const std::string LITTLEST_HOBO_NAME = "London";

    // 5 once the skill's level-ten milestone has happened, else 0 (also with no fort running).
    static int getSkillBonus(const std::string& skill);
    // The milestone key of a skill; none for "none" and, logged, for an unknown skill.
    static std::optional<std::string> getLevelTenPlotForSkill(const std::string& skill);
};

}  // namespace tolvane2::events::plot
