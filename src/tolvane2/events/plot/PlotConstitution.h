#pragma once
// The constitution story line: it follows the colony's territory towards a constitution at the city
// hall. It tells the half-way and the 85-percent milestones and, once enough blocks are held, asks
// whether to go for the city hall; the constitution mission there is offered on the blocks alone.
// It has no start and no point keys, so until the ending it only ever runs its middle step.
#include <string>

#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/Plot.h"

namespace tolvane2::events::plot {

class PlotConstitution : public Plot {
  public:
    // Half of the blocks needed are held; told once.
    static inline const std::string HALFWAY = "constitutionHalfway";
    // 85 percent of the blocks needed are held.
    static inline const std::string ALMOST_DONE = "constitutionAlmostDone";
    // The colony was asked whether to go for the city hall.
    static inline const std::string CONSTITUTION_READY = "constitutionReady";
    // The constitution ending; from then on the colony's morale stays at 100.
    static inline const std::string WIN_CONSTITUTION = "winConstitution";
    // Recorded when every square of the city has been fortified, so that win comes once.
    static inline const std::string WIN_ALLSQUARES = "winAllsquares";

    static constexpr double HALFWAY_SHARE = 0.5;
    static constexpr double ALMOST_DONE_SHARE = 0.85;
    static constexpr int MILESTONE_MORALE = 5;

    // Whether the fort's size in cells has reached what the map size needs for a constitution.
    static bool enoughChunks();
    // The cells still missing (negative once there are more than enough).
    static int squaresToGo();

  protected:
    ResultPtr doPlotPoints() override;
    bool plotFinished() const override;
    bool pointsStarted() const override { return true; }

    static ResultPtr halfway();
    static ResultPtr almostDone();
    static ResultPtr constitutionReady();
};

}  // namespace tolvane2::events::plot
