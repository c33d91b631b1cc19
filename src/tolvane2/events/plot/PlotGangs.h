#pragma once
// The gang story line: a raiding gang, its defector and the war against it.
#include <memory>
#include <string>

#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/Plot.h"

namespace tolvane2::mission {
class Mission;
}

namespace tolvane2::events::plot {

class PlotGangs : public Plot {
  public:
    static inline const std::string FOOD_RIOTS_APPEASE = "gangsFoodRiotsAppease";
    static inline const std::string FOOD_RIOTS_CONTROL = "gangsFoodRiotsControl";
    // Recorded in the story's end step; while held the war on the gang is on offer.
    static inline const std::string WAR_AVAILABLE = "gangsWarAvailable";
    // Recorded when the defector calls by radio; while held her rescue is on offer.
    static inline const std::string RESCUE_AVAILABLE = "gangsRescueAvailable";
    static inline const std::string RESCUE_COMPLETE = "gangsRescueComplete";
    // Recorded when the war is won.
    static inline const std::string GANGS_END = "gangsEnd";
    // Recorded by the gang ending.
    static inline const std::string WIN_DEFEATED_GANG = "gangsWinDefeatedGang";
    static inline const std::string DEFECTOR_NAME = "Brannock";

    // Offered the evening's starvation page: a two-answer page to take its place, or none.
    static ResultPtr foodRiots(const ResultPtr& starvationResult);

    // Offered a successful away mission far from the fort: a two-answer page about the gang, or none.
    virtual ResultPtr distantMission(const std::shared_ptr<mission::Mission>& mission);
    // Offered the report of a finished clearing mission on a police station: a two-answer page to take
    // its place, or none.
    virtual ResultPtr cageFights(const ResultPtr& result);
};

}  // namespace tolvane2::events::plot
