#pragma once
// The daily events: a survivor reaching level ten in his best skill is celebrated (and the whole
// colony learns from him), and otherwise, now and then, a random good or bad event strikes the
// colony, drawn by difficulty. No phases: the day's step replaces the phase dispatch. The
// survivors' skill values read the milestones' bonus from here.
#include <optional>
#include <string>
#include <vector>

#include "tolvane2/events/plot/Plot.h"

namespace tolvane2::events::plot {

class PlotOther : public Plot {
  public:
    static inline const std::string LEVEL_TEN_LEADER = "levelTenLeader";
    static inline const std::string LEVEL_TEN_SCAVENGER = "levelTenScavenger";
    static inline const std::string LEVEL_TEN_SOLDIER = "levelTenSoldier";
    static inline const std::string LEVEL_TEN_BUILDER = "levelTenBuilder";
    static inline const std::string LEVEL_TEN_SCIENTIST = "levelTenScientist";
    // Recorded at every good or bad event; either starts the gap before the next one.
    static inline const std::string RANDOM_EVENT_GOOD = "randomEventGood";
    static inline const std::string RANDOM_EVENT_BAD = "randomEventBad";
    // The wall blown open; it happens once a game.
    static inline const std::string SABOTAGE = "randomSabotage";

    // Days after a random event before the next one may come.
    static constexpr int RANDOM_EVENT_GAP = 4;
    // What the whole colony gains in a skill once one survivor has mastered it.
    static constexpr int LEVEL_TEN_BONUS = 5;
    // The first day on which the wall may be blown open.
    static constexpr int SABOTAGE_START_DAY = 85;

    // The stray dog a daily event can bring to the colony.
    static inline const std::string LITTLEST_HOBO_NAME = "London";

    // The milestone, else the day's random event.
    ResultPtr doPlot() override;

    // 5 once the skill's level-ten milestone has happened, else 0 (also with no fort running).
    static int getSkillBonus(const std::string& skill);
    // The milestone key of a skill; none for "none" and, logged, for an unknown skill.
    static std::optional<std::string> getLevelTenPlotForSkill(const std::string& skill);

  protected:
    // The first living survivor at level ten in a skill whose milestone is not yet held.
    ResultPtr levelTen();
    // Unless switched off or inside the gap after the last event: one draw of the difficulty's event
    // kinds, then the first good or bad event of a shuffled list that happens.
    ResultPtr doRandomEvents();

    // ---- Good events ----
    ResultPtr survivorArrives();
    ResultPtr party();
    ResultPtr killZombies();
    ResultPtr bonusFood();
    ResultPtr warnUnusedSquares();
    ResultPtr warnUnusedEquipment();
    ResultPtr handouts();
    ResultPtr freeBuilding();

    // ---- Bad events ----
    ResultPtr randomAttack();
    ResultPtr illness();
    ResultPtr demandBar();
    ResultPtr demandElectricity();
    ResultPtr farmBlight();
    static ResultPtr sabotage();

    std::vector<Event> goodEvents();
    // Illness is listed three times: it is the commonest misfortune.
    std::vector<Event> badEvents();
};

}  // namespace tolvane2::events::plot
