#pragma once
// The embrace story line: a writer, his church and a colony that comes to welcome the infected.
// Only the keys that the day cycle, the missions and the daily events test and record exist so far;
// its steps give nothing yet.
#include <string>

#include "tolvane2/events/plot/Plot.h"

namespace tolvane2::events::plot {

class PlotEmbrace : public Plot {
  public:
    // The church's first celebration to the death.
    static inline const std::string DANCE_TO_DEATH = "embraceDanceToDeath";
    static inline const std::string EMBRACE_END = "embraceEnd";
    // The embrace ending, which a fallen fort reaches once both keys above are held.
    static inline const std::string WIN_EMBRACE = "embraceWinEmbrace";
    // Recorded each time a church-building mission finishes.
    static inline const std::string BUILD_CHURCH = "embraceBuildChurch";
    // The writer was refused his church; he is a suspect ever after.
    static inline const std::string FOUND_CHURCH_NO = "embraceChurchRejected";
};

}  // namespace tolvane2::events::plot
