/*
 * Keeps the day report's page list sorted by kind as pages arrive, so results can hand it out
 * without sorting, and closes the report when the list is emptied.
 */
#include "tolvane2/events/DayReport.h"

#include <algorithm>
#include <string>

#include "tolvane2/Utils.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/GameState.h"
#include "tolvane2/game/Ui.h"

namespace tolvane2::events {

namespace {

int typePosition(const std::string& type) {
    const auto& types = Result::TYPES;
    auto it = std::find(types.begin(), types.end(), type);
    return it == types.end() ? -1 : static_cast<int>(it - types.begin());
}

}  // namespace

void DayReport::addResult(const ResultPtr& result) {
    if (!result) {
        Utils::log("IGNORING null result.");
        return;
    }
    auto text = result->text();
    if (Utils::isEmpty(text)) {
        Utils::log("IGNORING result with null text: ", result->toString());
        return;
    }
    // After every page of the same or an earlier kind, so pages of one kind keep their arrival order.
    auto& list = game::Context::state().reportPages;
    // A kind not in Result::TYPES gets position -1 and goes ahead of all known kinds. With
    // positions 0, 2, 2 listed, a new 0 is inserted second and a new 2 last.
    int position = typePosition(result->type);
    auto at = std::find_if(list.begin(), list.end(),
                           [position](const ResultPtr& r) { return typePosition(r->type) > position; });
    list.insert(at, result);
}

void DayReport::clearResults() {
    game::Context::state().reportPages.clear();
    game::Context::ui().closeResults();
}

const std::vector<ResultPtr>& DayReport::results() {
    return game::Context::state().reportPages;
}

}  // namespace tolvane2::events
