#pragma once
// The gang story line: a raiding gang, its defector and the war against it.
#include <string>

#include "tolvane2/events/Result.h"

namespace tolvane2::events::plot {

class PlotGangs {
  public:
    static inline const std::string FOOD_RIOTS_APPEASE = "gangsFoodRiotsAppease";
    static inline const std::string FOOD_RIOTS_CONTROL = "gangsFoodRiotsControl";

    // Offered the evening's starvation page: a two-answer page to take its place, or none.
    static ResultPtr foodRiots(const ResultPtr& starvationResult);
};

}  // namespace tolvane2::events::plot
