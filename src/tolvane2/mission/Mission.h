#pragma once
// The base of every task a group of survivors carries out on one square over days: its crew, square,
// day count and danger, the texts the screens show for it, when it may be offered and started, and
// its whole lifecycle (registration, start, the daily advance, the finish with its report, and
// cancellation). A kind changes the lifecycle only through the virtual operations below.
//
// The fort owns the list of missions; a square finds its mission by searching that list, and a
// survivor his by searching it for a crew that holds him.
#include <memory>
#include <string>
#include <vector>

#include "tolvane2/fort/Pellin.h"

namespace tolvane2::map {
class MapSquare;
}
namespace tolvane2::events {
class Result;
}

namespace tolvane2::mission {

class Mission;

// One figure a kind shows on the mission screen: which of its four places, the child of the drawn
// icon symbol it shows, and the text beside it.
struct MissionFigure {
    static constexpr const char* FOOD = "food";
    static constexpr const char* EQUIPMENT = "equipment";
    static constexpr const char* FLAG = "flag";
    static constexpr const char* ZOMBIE = "zombie";
    static constexpr const char* MORALE = "morale";
    static constexpr const char* BULLSEYE = "bullseye";
    static constexpr const char* PELLIN = "pellin";
    static constexpr const char* DANGER = "danger";
    static constexpr const char* CLOCK = "clock";

    int place = 1;
    std::string symbol;
    std::string text;
};

using MissionPtr = std::shared_ptr<Mission>;
using MissionList = std::vector<MissionPtr>;

class Mission : public std::enable_shared_from_this<Mission> {
  public:
    using SquarePtr = std::shared_ptr<map::MapSquare>;
    using ResultPtr = std::shared_ptr<events::Result>;

    // Names of the square's mission icon children.
    static inline const std::string ICON_BUILD = "build";
    static inline const std::string ICON_KILL = "kill";
    static inline const std::string ICON_SCIENCE = "science";
    static inline const std::string ICON_SCAVENGE = "scavenge";
    static inline const std::string ICON_SCOUT = "scout";
    static inline const std::string ICON_RECRUIT = "recruit";
    static inline const std::string ICON_RECOVER = "recover";

    // What a mission that never finishes shows as its days to go.
    static inline const std::string NEVER_ENDING_DAYS = "`";

    // Constructed on its square alone; a square that already has an unfinished mission is logged.
    explicit Mission(SquarePtr square);
    virtual ~Mission() = default;
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

  protected:
    fort::PellinList pellins;

  public:
    SquarePtr square;
    bool finished = false;
    int daysElapsed = 0;
    int maxDaysRequired = 1;
    // The fewest days research shows as still to go.
    int minDaysRequired = 1;
    std::string icon = ICON_RECRUIT;
    // -1: not started.
    int startDay = -1;
    // -1: not frozen.
    int daysRequiredSaved = -1;
    double dangerSaved = -1;
    std::string missionResultTitle = "Mision Complete";
    std::string buttonTitle = "Some Mission";
    std::string buttonTooltip = "Mission details tooltip";
    std::string actionText = "doing something";
    int minPellinsRequired = 1;
    // 0: no limit.
    int maxPellins = 0;
    // Left by the last start test that failed; empty after one that passed.
    std::string executeDeniedReason;
    // The finish report; a kind may make it before the finish.
    ResultPtr result;
    std::vector<std::string> bestPellinSkills;
    bool onlyAllowBestSkill = false;
    std::string tipText;
    bool isFinishable = true;
    bool isCancellable = true;
    bool reportWhenLastPellinIsHurt = true;
    // 0 until it starts.
    int missionId = 0;

    // ---- Lifecycle ----
    // Restores a saved mission's figures; the crew is attached afterwards with addPellin.
    virtual void load(int missionId, int daysElapsed, int startDay, int daysRequiredSaved,
                      double dangerSaved);
    // Whether the square panel lists the mission at all.
    virtual bool canShow() const;
    // The start test; a refusal leaves its reason in executeDeniedReason.
    virtual bool canExecute();
    virtual int minLevel() const { return 1; }
    // Numbers the mission, freezes its day count and danger and records the start day. The caller
    // has already put it in the fort's list.
    virtual void start();
    // Freezes the day count and danger for the present crew (posts freeze nothing).
    virtual void saveState();
    // One day of work; finishes the mission when its days are done.
    virtual void advance();
    // Makes the report, counts the mission done and releases the crew.
    virtual void finish();
    // Ends the mission without a report, score or outcome. Calling it again changes nothing.
    virtual void cancel();

    // ---- Days and danger ----
    int daysRequired() const;
    virtual int daysRequiredCalculated() const;
    std::string daysToGoDisplay() const;
    virtual int daysToGo() const;
    virtual bool isDangerous() const { return false; }
    // Percent, 0..100: follows the crew while it can still change, frozen from the day after the start.
    int danger() const;

    // ---- Crew ----
    virtual void addPellin(const fort::PellinPtr& pellin);
    void removePellin(const fort::PellinPtr& pellin);
    fort::PellinList pellinsClone() const { return pellins; }
    int numPellins() const { return static_cast<int>(pellins.size()); }
    int numLivingPellins() const;
    void replacePellins(const fort::PellinList& newPellins);
    bool holds(const fort::Pellin* pellin) const;
    // Below the minimum: minus the number missing; above a set maximum: the number over; else 0.
    int numPellinsOverUnder() const;

    // ---- State ----
    bool started() const { return startDay > -1; }
    virtual bool isEditable() const;

    // ---- Kinds (answered by the class hierarchy) ----
    virtual bool isWinMission() const { return false; }
    virtual bool isRecoveryMission() const;
    virtual bool isGuardPost() const;
    virtual bool isFarmPost() const;
    virtual bool isAwayMission() const;
    bool isPost() const;
    // This kind or one derived from it.
    template <class T>
    bool isKind() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }
    // The extra food of a farm post; nothing for other kinds.
    virtual int bonusFood() const { return 0; }
    // The kind's own figures on the mission screen, after its days and danger, for the crew now
    // assigned; none by default. A crew short or over its size shows that instead.
    virtual std::vector<MissionFigure> screenFigures() const { return {}; }

    // The class name without its package, as registered ("MissionAwayScout").
    virtual std::string classname() const;
    // "tolvane2.mission::" and the class name: what saved games store.
    std::string qualifiedClassName() const;
    std::string toString() const;

    // ---- The day's mission passes (the day cycle calls these) ----
    // Drops finished missions from the fort's list.
    static void dropFinishedMissions();
    // Takes missions off the front of `pending` one at a time and advances each win mission, stopping
    // as soon as one has finished; answers whether one did. The rest wait in `pending`.
    static bool advanceWinMissions(MissionList& pending);
    // Advances every mission of a copy of the fort's list in order, win missions excepted; while the
    // colony riots or celebrates only recovery missions advance.
    static void advanceMissions();

  protected:
    virtual void subclassStart() {}
    virtual void subclassFinish() {}
    // The danger for the crew now assigned, before it is held to 0..100.
    virtual int dangerRawCalculated() const { return 0; }
    // A leave-the-city mission keeps its crew and makes no report at its finish.
    virtual bool endsTheGameAtFinish() const { return false; }
    // Adds the value to that raw skill of every living crew member.
    void trainPellins(const std::string& stat, int value = 5);
    // A started mission with nobody alive left on it is cancelled; answers whether it was.
    bool cancelIfNoLivingCrew();
    void redrawSquareIcons() const;
    void removeFromFort();
};

}  // namespace tolvane2::mission
