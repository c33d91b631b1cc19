/*
 * Works out a story line's phase from the keys the fort holds and supplies the key lookups, random
 * event draw and guarded answers that story lines build on. The phase is derived afresh on each
 * call, so recording a key is what moves a line forward. Without a fort, lookups answer as if no
 * key were held. Answers are wrapped in closures that test their conditions when the player
 * replies, not when the page is made.
 */
#include "tolvane2/events/plot/Plot.h"

#include <algorithm>

#include "tolvane2/Utils.h"
#include "tolvane2/events/plot/PlotTexts.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::events::plot {

using game::Context;

// pointsInProgress is false both before the start and once the points are complete, so the start
// test has to come first; otherwise a line not yet begun would fall through to its end step.
ResultPtr Plot::doPlot() {
    if (plotFinished()) return nullptr;
    if (!pointsStarted()) return doPlotStart();
    if (pointsInProgress()) return doPlotPoints();
    return doPlotEnd();
}

bool Plot::pointsInProgress() const {
    return pointsStarted() && points() < POINTS_TO_END;
}

int Plot::points() const {
    const Keys keys = plotPointsList();
    return static_cast<int>(std::count_if(keys.begin(), keys.end(), hasPlot));
}

// Starting from NEVER also caps the answer: keys 3 and 10 days old give 3, while keys 120 and 150
// days old give 99. Keys not held are skipped because their -1 would win the minimum.
int Plot::timeSinceLastPlot(const Keys& keys) {
    int fewest = NEVER;
    auto fort = Context::fort;
    if (!fort) return fewest;
    for (const auto& key : keys) {
        if (fort->hasPlot(key)) fewest = std::min(fewest, fort->daysSincePlot(key));
    }
    return fewest;
}

ResultPtr Plot::runRandomPlot(const std::vector<Event>& events) {
    // Shuffle a copy: the caller's list is the story line's own and is tried again another day.
    std::vector<Event> order = events;
    Utils::randomizeVector(order);
    while (!order.empty()) {
        Event next = std::move(order.back());
        order.pop_back();
        // Calling an empty std::function throws, so blank entries are passed over.
        if (!next) continue;
        if (auto result = next()) return result;
    }
    return nullptr;
}

bool Plot::minDaysSincePlot(const std::string& key, int days) {
    auto fort = Context::fort;
    // A key never recorded reads -1 days, which no gap of 0 days or more allows.
    return fort && fort->daysSincePlot(key) >= days;
}

bool Plot::hasPlot(const std::string& key) {
    auto fort = Context::fort;
    return fort && fort->hasPlot(key);
}

void Plot::addPlot(const std::string& key) {
    auto fort = Context::fort;
    if (!fort) {
        Utils::logError("No fort to record the story key", key);
        return;
    }
    fort->addPlot(key);
}

std::shared_ptr<map::MapSquare> Plot::getProtectedSquare(const map::MapSquareType* type) {
    auto fort = Context::fort;
    if (!fort) return nullptr;
    for (const auto& square : fort->fortifiedSquares) {
        if (square && square->type() == type && square->isPermasafe()) return square;
    }
    return nullptr;
}

// ---- Story choices ----

bool Plot::stillWithUs(const fort::PellinPtr& pellin) {
    auto roster = Context::pellinManager;
    return pellin && !pellin->dead && roster && Utils::vectorContains(roster->livingPellins, pellin);
}

ResultWithOptions::Action Plot::whileStillPossible(ResultWithOptions::Action action, const std::string& title,
                                                   const std::shared_ptr<map::MapSquare>& square,
                                                   StillPossible needs) {
    // Everything is captured by value because the answer runs long after the caller has returned.
    return [action = std::move(action), title, square, needs = std::move(needs)]() -> ResultPtr {
        const mission::texts::Lines* why = nullptr;
        // The survivor is checked before the price, so when both fail the page says the survivor
        // is gone. A null target or an empty price check sets no condition.
        if (needs.target && !stillWithUs(needs.target)) {
            why = &texts::TARGET_GONE;
        } else if (needs.affordable && !needs.affordable()) {
            why = &texts::CANNOT_AFFORD;
        }
        if (!why) return action ? action() : nullptr;
        auto outcome =
            std::make_shared<Result>(Result::TYPE_OPTIONS_OUTCOME, title, square, std::nullopt, needs.target);
        mission::texts::addLines(*outcome, *why);
        return outcome;
    };
}

std::shared_ptr<ResultWithOptions> Plot::storyChoice(
    const std::string& title, const std::string& text, const fort::PellinPtr& mentionedPellin,
    const std::shared_ptr<map::MapSquare>& square, ResultWithOptions::Action yes,
    ResultWithOptions::Action no, const std::optional<fort::PellinList>& pellins, StillPossible yesNeeds) {
    // The guard covers the first answer alone; the second runs as given.
    auto guardedYes = whileStillPossible(std::move(yes), title, square, std::move(yesNeeds));
    return std::make_shared<ResultWithOptions>(title, text, mentionedPellin, square, texts::YES,
                                               std::move(guardedYes), texts::NO, std::move(no), pellins);
}

}  // namespace tolvane2::events::plot
