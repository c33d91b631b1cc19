#include "tolvane2/gui/ResultsMenu.h"

#include <algorithm>
#include <string>

#include "tolvane2/Utils.h"

namespace tolvane2::gui {

namespace {

std::vector<events::ResultPtr>& pages() {
    static std::vector<events::ResultPtr> list;
    return list;
}

int typePosition(const std::string& type) {
    const auto& types = events::Result::TYPES;
    auto it = std::find(types.begin(), types.end(), type);
    return it == types.end() ? -1 : static_cast<int>(it - types.begin());
}

}  // namespace

void ResultsMenu::addResult(const events::ResultPtr& result) {
    if (!result) {
        Utils::log("IGNORING null result.");
        return;
    }
    auto text = result->text();
    if (!text || text->empty()) {
        Utils::log("IGNORING result with null text: ", result->toString());
        return;
    }
    auto& list = pages();
    int position = typePosition(result->type);
    auto at = std::find_if(list.begin(), list.end(), [position](const events::ResultPtr& r) {
        return typePosition(r->type) > position;
    });
    list.insert(at, result);
}

void ResultsMenu::clearResults() {
    pages().clear();
}

const std::vector<events::ResultPtr>& ResultsMenu::results() {
    return pages();
}

}  // namespace tolvane2::gui
