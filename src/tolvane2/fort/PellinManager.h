#pragma once
// The running fort's roster: every survivor the colony has had (the dead stay) and the living ones,
// with the shared survivor rules: creation and naming, death, injury instead of death, who gets
// hurt, seniority and the group sums. Static members reach the running roster through the context.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tolvane2/fort/Pellin.h"

namespace tolvane2::events {
class Result;
}

namespace tolvane2::fort {

class PellinManager {
  public:
    // ---- Name pools (repeated entries weight the draw) ----
    static const std::vector<std::string> MALE_FIRST_NAMES;
    static const std::vector<std::string> FEMALE_FIRST_NAMES;
    static const std::vector<std::string> LAST_NAMES;
    static const std::vector<std::string> NICK_NAMES;
    static const std::vector<std::string> SOLDIER_NICK_NAMES;
    static const std::vector<std::string> SCIENTIST_NICK_NAMES;
    static const std::vector<std::string> EYELESS_NICK_NAMES;
    static const std::vector<std::string> MALE_LEADER_FIRST_NAMES;
    static const std::vector<std::string> FEMALE_LEADER_FIRST_NAMES;
    static const std::vector<std::string> MALE_SOLDIER_FIRST_NAMES;
    static const std::vector<std::string> FEMALE_SOLDIER_FIRST_NAMES;
    static const std::vector<std::string> MALE_SCIENTIST_FIRST_NAMES;
    static const std::vector<std::string> FEMALE_SCIENTIST_FIRST_NAMES;
    // The six title pools joined: female and male scientist, leader, soldier.
    static const std::vector<std::string> TITLE_NAMES;

    // ---- The roster ----
    PellinList allPellins;
    PellinList livingPellins;

    void addPellin(const PellinPtr& pellin);
    int numLivingPellins() const;
    int numBusyPellins() const;
    PellinList idlePellins() const;
    PellinList deadPellins() const;
    PellinList activeGuardDutyPellins() const;
    int pellinSlotsAvail() const;
    PellinPtr getNpc(const std::string& npcValue) const;
    // A sorted copy for display; the roster itself keeps arrival order.
    PellinList getPellinsByType() const;

    // ---- Creation ----
    // No skill draws one; -1 draws a value; no name draws one; a sex text other than "true"/"false" draws.
    static PellinPtr createAndAddPellin(const std::optional<std::string>& skill = std::nullopt,
                                        int skillValue = -1, const Pellin::Name& pellinName = std::nullopt,
                                        const std::optional<std::string>& isMaleString = std::nullopt,
                                        bool addToFort = true);
    static PellinPtr createAndAddPellinSet(const std::string& skill, int skillValue,
                                           const Pellin::Name& pellinName, bool isMale,
                                           const std::string& face, const std::string& hair,
                                           const std::string& accessory, const std::string& outfit,
                                           const std::string& npcValue = "", bool addToFort = true);
    static std::string getRandomName(const std::string& skill, bool isMale);
    static std::string listPellinNames(const PellinList& pellins);

    // ---- Skill filters ----
    // No skill: those whose best level is 0.
    static PellinList getLivingPellinsWithSkill(const std::optional<std::string>& skill,
                                                const PellinList& pellins, int level = 1);
    static PellinList leaders();
    static PellinList soldiers();
    static PellinList scavengers();
    static PellinList builders();
    static PellinList scientists();
    static PellinList idleLeaders();
    static PellinList idleSoldiers();
    static PellinList idleScientists();

    // ---- Injury, death and group strength ----
    void killPellin(const PellinPtr& pellin, const std::string& howDied, bool killNpc = false);
    // True when injured instead of killed; false tells the caller to kill.
    static bool maybeInjurePellin(const PellinPtr& pellin, double danger,
                                  const std::shared_ptr<events::Result>& result = nullptr,
                                  bool definitelyInjure = false);
    static PellinPtr pickPellinToHurt(const PellinList& pellins);
    static PellinList pickPellinsToHurt(int numToKill, const PellinList& pellins);
    static PellinPtr findSeniorPellin(const PellinList& pellins, bool includeHurt = false,
                                      const PellinPtr& excludePellin = nullptr);
    static int getKillPower(const PellinList& pellins);
    static int getDefenseValue(const PellinList& pellins, bool includeScavenging = false);
    static int getBuildDaysMinus(const PellinList& pellins);
    static int totalLevels(const std::string& skill);
    static int adjustForMorale(double value);

    std::string toString() const;
};

}  // namespace tolvane2::fort
