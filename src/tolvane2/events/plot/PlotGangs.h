#pragma once
// The gang story line: the Last Judgement gang, bikers dressed as preachers, raids the colony for its
// food, while the hill folk, heavily armed zombie hunters, now and then thin out the zombies around
// the fort. In between come a casino, a woman who fled the gang, a defector to rescue and the gang's
// revenge for her, and signs of the way to the gang's fortress; at the end the colony is offered the
// war on the gang, whose mission wins the game. Three of its events are hooks that the missions and
// the food step call while the story is under way.
#include <memory>
#include <string>

#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/Plot.h"
#include "tolvane2/fort/Pellin.h"

namespace tolvane2::mission {
class Mission;
}

namespace tolvane2::events::plot {

class PlotGangs : public Plot {
  public:
    static inline const std::string FIRST_RAID = "gangsFirstRaid";
    // The hill folk's first help starts the story's middle.
    static inline const std::string FIRST_HELP = "gangsFirstHelp";
    // Recorded again at every raid and every help of the middle.
    static inline const std::string SECOND_RAID = "gangsSecondRaid";
    static inline const std::string SECOND_HELP = "gangsSecondHelp";
    // Recorded when the defector calls by radio; while held her rescue is on offer.
    static inline const std::string RESCUE_AVAILABLE = "gangsRescueAvailable";
    static inline const std::string RESCUE_COMPLETE = "gangsRescueComplete";
    static inline const std::string REVENGE_RAID = "gangsRevengeRaid";
    static inline const std::string PASSING_WOMAN_YES = "gangsPassingWomanYes";
    static inline const std::string PASSING_WOMAN_NO = "gangsPassingWomanNo";
    static inline const std::string CASINO_YES = "gangsCasinoYes";
    static inline const std::string CASINO_NO = "gangsCasinoNo";
    static inline const std::string CAGE_FIGHTS_YES = "gangsCageFightsYes";
    static inline const std::string CAGE_FIGHTS_NO = "gangsCageFightsNo";
    static inline const std::string FOOD_RIOTS_APPEASE = "gangsFoodRiotsAppease";
    static inline const std::string FOOD_RIOTS_CONTROL = "gangsFoodRiotsControl";
    // Recorded in the story's end step; while held the war on the gang is on offer.
    static inline const std::string WAR_AVAILABLE = "gangsWarAvailable";
    // Recorded by the gang ending.
    static inline const std::string WIN_DEFEATED_GANG = "gangsWinDefeatedGang";
    static inline const std::string MASSIVE_DEFENSE = "gangsMassiveDefense";
    static inline const std::string HAS_GUNS = "gangsHasGuns";
    static inline const std::string HAS_SUBWAY = "gangsHasSubway";
    static inline const std::string DISTANT_MISSION_START = "gangsDistantMissionStart";
    static inline const std::string DISTANT_MISSION_YES = "gangsDistantMissionYes";
    static inline const std::string DISTANT_MISSION_NO = "gangsDistantMissionNo";
    static inline const std::string LOTSA_SOLDIERS = "gangsLotsaSoldiers";
    // Recorded when the war is won.
    static inline const std::string GANGS_END = "gangsEnd";

    static inline const std::string DEFECTOR_NAME = "Brannock";
    static inline const std::string RAID_CAUSE_OF_DEATH = "Killed by the Last Judgement Gang";

    // The gang raids no earlier than this day.
    static constexpr int FIRST_RAID_DAY = 10;
    // Days from the first raid to the hill folk's first help.
    static constexpr int FIRST_HELP_AFTER = 5;
    // Days between two events of the middle, counted from the latest key of GAP_KEYS.
    static constexpr int EVENT_GAP = 4;
    static constexpr int RAID_GAP = 10;
    static constexpr int HELP_GAP = 10;
    // While the fort is in little danger the hill folk come less often.
    static constexpr int QUIET_HELP_GAP = 20;
    static constexpr int QUIET_DANGER = 10;
    // The least a raid takes, when the store holds that much.
    static constexpr int LEAST_RAID = 5;
    // A defence this strong, with no danger at all, sends a raid running.
    static constexpr int MASSIVE_DEFENSE_VALUE = 200;
    // The passing woman comes once this many points are held.
    static constexpr int PASSING_WOMAN_POINTS = 3;
    static constexpr int GUNS_NEEDED = 3;
    static constexpr int SOLDIER_LEVELS_NEEDED = 30;
    static constexpr int CASINO_MORALE = 5;
    static constexpr int CAGE_FIGHTS_MORALE = 10;
    static constexpr int FOOD_RIOTS_MORALE = -5;
    static constexpr int PASSING_WOMAN_FOOD = 3;

    static const Keys GAP_KEYS;

    // The defector, living or dead, found by her story role; none before her rescue.
    static fort::PellinPtr defector();

    // Offered the evening's starvation page: a two-answer page to take its place, or none.
    static ResultPtr foodRiots(const ResultPtr& starvationResult);

    // Offered a successful away mission far from the fort: a two-answer page about the gang, or none.
    virtual ResultPtr distantMission(const std::shared_ptr<mission::Mission>& mission);
    // Offered the report of a finished clearing mission on a police station: a two-answer page to take
    // its place, or none.
    virtual ResultPtr cageFights(const ResultPtr& result);

  protected:
    ResultPtr doPlotStart() override;
    ResultPtr doPlotPoints() override;
    ResultPtr doPlotEnd() override;
    Keys plotPointsList() const override;
    bool plotFinished() const override;
    bool pointsStarted() const override;

    // What a raid takes: a fifth to two fifths of the store, at least LEAST_RAID, never more than there is.
    static int numFoodToRaid();

    static ResultPtr firstRaid();
    static ResultPtr firstHelp();
    static ResultPtr passingWoman();
    static ResultPtr casino();
    static ResultPtr raid();
    static ResultPtr help();
    static ResultPtr defectorRadios();
    static ResultPtr revengeRaid();
    static ResultPtr lotsaSoldiers();
    static ResultPtr hasGuns();
    static ResultPtr hasSubway();
};

}  // namespace tolvane2::events::plot
