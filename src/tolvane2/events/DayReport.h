#pragma once
// The day report's pages: every part of the game adds its pages here, and the report screen shows
// them. Pages are kept in the order of the report kinds, pages of one kind in the order they came.
// The list lives in the running game's state.
#include <memory>
#include <vector>

namespace tolvane2::events {

class Result;
using ResultPtr = std::shared_ptr<Result>;

class DayReport {
  public:
    // Ignores a missing page and one without text (reading the text picks the candidate shown).
    static void addResult(const ResultPtr& result);
    // Empties the report and closes it.
    static void clearResults();
    static const std::vector<ResultPtr>& results();
};

}  // namespace tolvane2::events
