#pragma once
// Research in a fortified laboratory. The crew adds progress to the topic's entry of the fort's
// research table every day, from its science and the topic's tier, and the mission finishes when the
// entry reaches 100, however many days that takes. The crew may be changed on any day.
//
// The three families (food, people, zombies) each offer the tier after their highest complete topic;
// the cure for zombieism is researched the same way by the cure story's win mission.
//
// The research topics: each name is also the topic's key in the fort's research table and in saved
// games. A topic is complete exactly when its progress is 100.
#include <string>
#include <vector>

#include "tolvane2/mission/Mission.h"

namespace tolvane2::mission {

class MissionTech : public Mission {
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

    explicit MissionTech(SquarePtr square);

    // Whether the running fort has completed the topic; false with no fort.
    static bool fortHasTech(const std::string& name);

    // The tier, which sets the progress factor (tier 5 is the cure's).
    int techLevel = 0;
    // The topic's research name; TECH_NONE once the family is complete.
    std::string techType = TECH_NONE;

    // Refuses while another unfinished research of the same topic runs.
    bool canExecute() override;
    bool isEditable() const override { return true; }
    // Days still needed for the crew now assigned, trained a point a day; 99 without crew.
    int daysToGo() const override;
    // One day's progress of the crew, each member's science raised by `extraSkill` first.
    int getProgressPerDay(int extraSkill = 0) const;
    void advance() override;

    // The topic's stored progress, 0..100.
    int progress() const;

  protected:
    // Completes the topic and makes the page a research page.
    void subclassFinish() override;
    // Marks the topic complete in the fort's research table.
    void completeTopic();
};

// A family of three topics of rising tier.
class MissionTechFamily : public MissionTech {
  public:
    // Not offered once the family's last topic is complete.
    bool canShow() const override;

  protected:
    MissionTechFamily(SquarePtr square, const std::string& tier1, const std::string& tier2,
                      const std::string& tier3);
    void subclassFinish() override;

  private:
    std::string lastTopic_;
};

class MissionTechFood : public MissionTechFamily {
  public:
    explicit MissionTechFood(SquarePtr square);
};

class MissionTechPellins : public MissionTechFamily {
  public:
    explicit MissionTechPellins(SquarePtr square);
};

class MissionTechZombies : public MissionTechFamily {
  public:
    explicit MissionTechZombies(SquarePtr square);
};

}  // namespace tolvane2::mission
