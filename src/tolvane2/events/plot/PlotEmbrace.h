#pragma once
// The embrace story line: a writer, his church and a colony that comes to welcome the infected.
// Only the keys that the day cycle and the missions test and record exist so far.
#include <string>

namespace tolvane2::events::plot {

class PlotEmbrace {
  public:
    // The church's first celebration to the death.
    static inline const std::string DANCE_TO_DEATH = "embraceDanceToDeath";
    static inline const std::string EMBRACE_END = "embraceEnd";
    // The embrace ending, which a fallen fort reaches once both keys above are held.
    static inline const std::string WIN_EMBRACE = "embraceWinEmbrace";
    // Recorded each time a church-building mission finishes.
    static inline const std::string BUILD_CHURCH = "embraceBuildChurch";
};

}  // namespace tolvane2::events::plot
