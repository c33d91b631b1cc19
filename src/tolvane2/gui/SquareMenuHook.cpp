/*
 * Keeps the shown square, the open flags and the click count in one State for the whole program,
 * reached through static methods. The overlay switch and the report's page are instead read afresh
 * from TopControls and ResultsMenu at each call.
 */
#include "tolvane2/gui/SquareMenuHook.h"

#include <algorithm>

#include "tolvane2/Utils.h"
#include "tolvane2/gui/ResultsMenu.h"
#include "tolvane2/gui/TopControls.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareGraphics.h"

namespace tolvane2::gui {

namespace {

// Weak, so that a square of a map that has been replaced is not kept alive by a screen.
struct State {
    std::weak_ptr<map::MapSquare> square;
    bool panelShowing = false;
    bool missionMenuShowing = false;
    bool keyScreenShowing = false;
    int clicks = 0;
};

// Made at the first call, so it is ready even for code that runs while other statics are still
// being built.
State& state() {
    static State s;
    return s;
}

void redrawHighlight(const std::shared_ptr<map::MapSquare>& square) {
    if (square && square->gfx()) square->gfx()->setHighlightGlow();
}

}  // namespace

std::shared_ptr<map::MapSquare> SquareMenuHook::square() {
    return state().square.lock();
}

// The square is stored before the redraws. Setting the same square again redraws it once, not
// twice, and an old square that has expired is skipped.
void SquareMenuHook::setSquare(const std::shared_ptr<map::MapSquare>& square) {
    auto old = state().square.lock();
    state().square = square;
    redrawHighlight(old);
    if (square != old) redrawHighlight(square);
}

void SquareMenuHook::show() {
    state().panelShowing = true;
}

void SquareMenuHook::hide() {
    setSquare(nullptr);
    state().panelShowing = false;
}

bool SquareMenuHook::showing() {
    return state().panelShowing;
}

bool SquareMenuHook::missionMenuShowing() {
    return state().missionMenuShowing;
}

void SquareMenuHook::setMissionMenuShowing(bool showing) {
    state().missionMenuShowing = showing;
}

bool SquareMenuHook::showingOverlay() {
    return TopControls::showingOverlay;
}

// Compares addresses, so only the very same square object counts. No square or no page gives
// false.
bool SquareMenuHook::resultListsSquare(const map::MapSquare* square) {
    auto page = ResultsMenu::result();
    if (!square || !page) return false;
    const auto& list = page->squares;
    return std::any_of(list.begin(), list.end(),
                       [square](const std::shared_ptr<map::MapSquare>& s) { return s.get() == square; });
}

bool SquareMenuHook::keyScreenShowing() {
    return state().keyScreenShowing;
}

void SquareMenuHook::setKeyScreenShowing(bool showing) {
    state().keyScreenShowing = showing;
}

void SquareMenuHook::playClick() {
    ++state().clicks;
    Utils::log("click");
}

int SquareMenuHook::clicksPlayed() {
    return state().clicks;
}

// Drops the square without redrawing its highlight, unlike hide(), and sets the click count back
// to 0.
void SquareMenuHook::reset() {
    state() = State{};
}

}  // namespace tolvane2::gui
