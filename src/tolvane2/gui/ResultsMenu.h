#pragma once
// The day report's pages, kept in the order of the report kinds. Every part of the game adds its
// pages here.
#include <memory>
#include <vector>

#include "tolvane2/events/Result.h"

namespace tolvane2::gui {

class ResultsMenu {
  public:
    // Ignores a missing page and one without text (reading the text picks the candidate shown).
    static void addResult(const events::ResultPtr& result);
    static void clearResults();
    static const std::vector<events::ResultPtr>& results();
};

}  // namespace tolvane2::gui
