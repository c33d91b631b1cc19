#pragma once
// Research in a fortified laboratory. The crew adds progress to the topic's entry of the fort's
// research table every day, from its science and the topic's tier, and the mission finishes when the
// entry reaches 100, however many days that takes. The crew may be changed on any day.
//
// The three families (food, people, zombies) each offer the tier after their highest complete topic;
// the cure for zombieism is researched the same way by the cure story's win mission.
#include <string>

#include "tolvane2/mission/Mission.h"
#include "tolvane2/mission/MissionTech.h"

namespace tolvane2::mission {

class MissionResearch : public Mission, public MissionTech {
  public:
    explicit MissionResearch(SquarePtr square);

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
class MissionTechFamily : public MissionResearch {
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
