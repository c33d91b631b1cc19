#pragma once
// The base of every story line and of the daily events. A story line keeps no state of its own: its
// phase follows from the fort's story keys alone (not started, collecting its points, at its end, or
// finished), and each day's step dispatches on that phase. The static helpers read and record keys
// and run a line's events in a random order.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tolvane2/events/Result.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/fort/Pellin.h"

namespace tolvane2::map {
class MapSquare;
class MapSquareType;
}  // namespace tolvane2::map

namespace tolvane2::events::plot {

class Plot {
  public:
    // One event of a story line: a report when it happens, else none.
    using Event = std::function<ResultPtr()>;
    using Keys = std::vector<std::string>;

    // Fewer held points than this keep a started story line in its middle phase.
    static constexpr int POINTS_TO_END = 5;
    // What timeSinceLastPlot says when none of its keys is held, and the most it ever says.
    static constexpr int NEVER = 99;

    virtual ~Plot() = default;

    // The day's step: finished lines do nothing, then the start, middle or end step by phase.
    virtual ResultPtr doPlot();
    // Started and still short of its points: the middle phase, which other parts test.
    virtual bool pointsInProgress() const;

    // The fewest days since any of the keys was recorded (0 for today); NEVER when none is held.
    static int timeSinceLastPlot(const Keys& keys);

  protected:
    virtual ResultPtr doPlotStart() { return nullptr; }
    virtual ResultPtr doPlotPoints() { return nullptr; }
    virtual ResultPtr doPlotEnd() { return nullptr; }
    virtual Keys plotPointsList() const { return {}; }
    virtual bool plotFinished() const { return false; }
    virtual bool pointsStarted() const { return false; }
    // How many keys of plotPointsList are held.
    virtual int points() const;

    // Tries the events in a random order and gives the first report one of them makes. An event
    // listed twice is tried twice as often. The caller's list stays as it was.
    static ResultPtr runRandomPlot(const std::vector<Event>& events);
    // Whether at least `days` days have passed since the key was recorded; never for a key not held.
    static bool minDaysSincePlot(const std::string& key, int days);
    static bool hasPlot(const std::string& key);
    static void addPlot(const std::string& key);
    // The first fortified square of the type that is safe for good, or none.
    static std::shared_ptr<map::MapSquare> getProtectedSquare(const map::MapSquareType* type);

    // ---- Story choices ----
    // The day report can sit open while the colony changes, so an answer checks again that what it
    // acts on is still there when the player gives it.
    struct StillPossible {
        // The survivor the answer acts on: dead or gone from the roster, the answer cannot be kept.
        fort::PellinPtr target;
        // The price or cost of the answer, asked again when it is given.
        std::function<bool()> affordable;
    };
    // A two-answer story page ("是" and "否"). The first answer runs only while `yesNeeds` holds;
    // otherwise it gives a page saying that it is no longer possible, and records nothing.
    static std::shared_ptr<ResultWithOptions> storyChoice(
        const std::string& title, const std::string& text, const fort::PellinPtr& mentionedPellin,
        const std::shared_ptr<map::MapSquare>& square, ResultWithOptions::Action yes,
        ResultWithOptions::Action no, const std::optional<fort::PellinList>& pellins = std::nullopt,
        StillPossible yesNeeds = {});
    // The answer, guarded as storyChoice guards its first one.
    static ResultWithOptions::Action whileStillPossible(ResultWithOptions::Action action,
                                                        const std::string& title,
                                                        const std::shared_ptr<map::MapSquare>& square,
                                                        StillPossible needs);
    // Whether the survivor is alive and on the running roster.
    static bool stillWithUs(const fort::PellinPtr& pellin);
};

}  // namespace tolvane2::events::plot
