#pragma once
// The base of every task a group of survivors carries out on one square over days. This holds the
// crew, the square, the lifecycle flags and what the fort's rules ask of a mission's kind.
#include <memory>
#include <string>
#include <vector>

#include "tolvane2/fort/Pellin.h"

namespace tolvane2::map {
class MapSquare;
}

namespace tolvane2::mission {

class Mission : public std::enable_shared_from_this<Mission> {
  public:
    explicit Mission(std::shared_ptr<map::MapSquare> square);
    virtual ~Mission() = default;

  protected:
    fort::PellinList pellins;

  public:
    std::shared_ptr<map::MapSquare> square;
    bool finished = false;
    int daysElapsed = 0;
    int maxDaysRequired = 1;
    int startDay = -1;
    std::string missionResultTitle = "Mision Complete";
    std::string buttonTitle = "Some Mission";
    std::string buttonTooltip = "Mission details tooltip";
    std::string actionText = "doing something";
    int minPellinsRequired = 1;
    int maxPellins = 0;
    bool isFinishable = true;
    bool isCancellable = true;
    bool reportWhenLastPellinIsHurt = true;
    int missionId = 0;

    // Numbers the mission and records its start day; the caller has put it in the fort's list.
    virtual void start();
    // Ends it without a report: finished, crew emptied, out of the fort's list.
    virtual void cancel();
    virtual void addPellin(const fort::PellinPtr& pellin);
    void removePellin(const fort::PellinPtr& pellin);
    void replacePellins(const fort::PellinList& newPellins);
    fort::PellinList pellinsClone() const { return pellins; }
    int numPellins() const { return static_cast<int>(pellins.size()); }
    bool holds(const fort::Pellin* pellin) const;
    bool started() const { return startDay > -1; }

    // Kinds that the fort's rules tell apart.
    virtual bool isWinMission() const { return false; }
    virtual bool isRecoveryMission() const { return false; }
    virtual bool isGuardPost() const { return false; }
    virtual bool isFarmPost() const { return false; }
    virtual bool isAwayMission() const { return false; }
    // The extra food of a farm post; nothing for other kinds.
    virtual int bonusFood() const { return 0; }

    virtual std::string classname() const { return "Mission"; }
    std::string toString() const;

  protected:
    virtual void subclassStart() {}
};

using MissionPtr = std::shared_ptr<Mission>;

}  // namespace tolvane2::mission
