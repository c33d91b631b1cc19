#pragma once
// One survivor of the colony. Only who he is, what he can do and his record are stored; his
// mission, item, idleness and injury are looked up in the fort's lists every time.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvane2::mission {
class Mission;
}

namespace tolvane2::fort {

class Equipment;

class Pellin {
  public:
    using Name = std::optional<std::string>;

    // Skill keys, also element names in saved games.
    static inline const std::string SKILL_LEADING = "Leading";
    static inline const std::string SKILL_SOLDIERING = "Soldiering";
    static inline const std::string SKILL_SCAVENGING = "Scavenging";
    static inline const std::string SKILL_BUILDING = "Building";
    static inline const std::string SKILL_SCIENCE = "Science";
    static inline const std::string SKILL_NONE = "none";
    static const std::vector<std::string> SKILLS;
    static const std::vector<std::string> SKILLS_PLUS_NONE;

    // Story roles (values of npcValue).
    static inline const std::string NPC_CURE_SCIENTIST = "CureScientist";
    static inline const std::string NPC_CURE_ASSISTANT = "CureAssistant";
    static inline const std::string NPC_GANGS_DEFECTOR = "GangsDefector";
    static inline const std::string NPC_EMBRACE_WRITER = "EmbraceWriter";
    static inline const std::string NPC_AIRPORT_BUILDER = "AirportBuilder";
    static inline const std::string NPC_MAIN_LEADER = "MainLeader";

    // Looks tables; repeated entries weight the uniform draw.
    static const std::vector<std::string> FACES_MALE;
    static const std::vector<std::string> FACES_FEMALE;
    static const std::vector<std::string> HAIR_MALE;
    static const std::vector<std::string> HAIR_FEMALE;
    static const std::vector<std::string> ACCESSORIES_MALE;
    static const std::vector<std::string> ACCESSORIES_FEMALE;
    static const std::vector<std::string> HAIR_COLLISIONS_MALE;
    static const std::vector<std::string> HAIR_COLLISIONS_FEMALE;
    static inline const std::string EYEPATCH_MALE = "accessoryeyepatch";
    static inline const std::string EYEPATCH_FEMALE = "femaleaccessoryeyepatch";

    // A pellinId of 0 takes the fort's next survivor number (1 while no fort runs).
    Pellin(const Name& pellinName, bool isMale, int numMissions = 0, int pellinId = 0,
           std::string howDied = "", bool dead = false, std::string face = "", std::string hair = "none",
           std::string accessory = "none", std::string outfit = "survivor", std::string npcValue = "");

    Name firstName;
    Name nickName;
    Name lastName;

  private:
    std::map<std::string, int> stats;

  public:
    int numMissions = 0;
    bool dead = false;
    bool isMale = true;
    std::string howDied;  // empty: none
    int pellinId = 0;
    std::string face;
    std::string hair;
    std::string accessory;
    std::string outfit;
    std::string npcValue;  // empty: an ordinary survivor

    // ---- Names ----
    static std::string makePellinName(const Name& firstName, const Name& nickName, const Name& lastName);
    std::string pellinName() const;
    // Parses a full name into the three parts.
    void pellinName(const Name& fullName);
    std::string casualName() const;
    std::string formalName() const;
    static std::string getJobName(const std::string& skill);

    // ---- Skills ----
    int getSkillRaw(const std::string& skill) const;
    // No bound: training can push the stored value past 100.
    void adjustSkill(const std::string& stat, int value);
    // Stored value plus item and story bonus, held to 0..100.
    int getSkillValue(const std::string& skill) const;
    int getSkillLevel(const std::string& skill) const;
    static int getDiminishingPower(double value);
    int getDiminishingSkillPower(const std::string& skill) const;
    int totalSkill() const;
    std::vector<std::string> orderedSkills() const;
    std::string highestSkill() const;
    int highestLevel() const;

    // ---- Looked up in the fort, never stored ----
    std::shared_ptr<Equipment> equipment() const;
    std::shared_ptr<mission::Mission> mission() const;
    bool isIdle() const;
    bool onStartedMission() const;
    bool isInjured() const;
    bool isAwayFromFort() const;
    bool isUnhurtable() const;
    bool hasDog() const;
    double weightOfDying() const;
    int chanceOfInjury() const;
    std::string toString() const;

    // ---- Changes ----
    void loseEye();
    // Takes him off his unfinished mission; `becauseInjured` picks the cancellation page's texts.
    void leaveMission(bool becauseInjured = false);

  private:
    std::shared_ptr<mission::Mission> findMission(bool logConflicts) const;
};

using PellinPtr = std::shared_ptr<Pellin>;
using PellinList = std::vector<PellinPtr>;

}  // namespace tolvane2::fort
