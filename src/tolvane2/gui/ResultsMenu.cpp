#include "tolvane2/gui/ResultsMenu.h"

#include <algorithm>
#include <string>

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/EventsInterface.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareGraphics.h"

namespace tolvane2::gui {

namespace {

struct Report {
    std::vector<events::ResultPtr> pages;
    events::ResultPtr shown;
    bool showing = false;
};

Report& report() {
    static Report r;
    return r;
}

int typePosition(const std::string& type) {
    const auto& types = events::Result::TYPES;
    auto it = std::find(types.begin(), types.end(), type);
    return it == types.end() ? -1 : static_cast<int>(it - types.begin());
}

// The squares of a page that opens or closes redraw, since the shown page highlights them.
void redrawSquares(const events::ResultPtr& page) {
    if (!page) return;
    for (const auto& square : page->squares) {
        if (square && square->gfx()) square->gfx()->setHighlightGlow();
    }
}

}  // namespace

void ResultsMenu::addResult(const events::ResultPtr& result) {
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
    auto& list = report().pages;
    int position = typePosition(result->type);
    auto at = std::find_if(list.begin(), list.end(), [position](const events::ResultPtr& r) {
        return typePosition(r->type) > position;
    });
    list.insert(at, result);
}

void ResultsMenu::clearResults() {
    auto closed = report().shown;
    report() = Report{};
    redrawSquares(closed);
}

const std::vector<events::ResultPtr>& ResultsMenu::results() {
    return report().pages;
}

void ResultsMenu::show() {
    auto& r = report();
    if (Config::DISABLE_RESULTS || r.showing || events::ui::attackPending() || events::ui::showingEnd())
        return;
    r.showing = true;
    r.shown = r.pages.empty() ? events::Result::nullResult() : r.pages.front();
    redrawSquares(r.shown);
}

bool ResultsMenu::showing() {
    return report().showing;
}

events::ResultPtr ResultsMenu::result() {
    return report().shown;
}

}  // namespace tolvane2::gui
