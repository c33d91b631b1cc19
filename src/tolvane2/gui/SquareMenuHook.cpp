#include "tolvane2/gui/SquareMenuHook.h"

#include <algorithm>

#include "tolvane2/Utils.h"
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
    std::vector<std::weak_ptr<map::MapSquare>> resultSquares;
    bool keyScreenShowing = false;
    int clicks = 0;
};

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

bool SquareMenuHook::resultListsSquare(const map::MapSquare* square) {
    if (!square) return false;
    const auto& list = state().resultSquares;
    return std::any_of(list.begin(), list.end(),
                       [square](const std::weak_ptr<map::MapSquare>& s) { return s.lock().get() == square; });
}

void SquareMenuHook::setResultSquares(const std::vector<std::shared_ptr<map::MapSquare>>& squares) {
    std::vector<std::shared_ptr<map::MapSquare>> old;
    for (const auto& s : state().resultSquares) {
        if (auto square = s.lock()) old.push_back(square);
    }
    state().resultSquares.assign(squares.begin(), squares.end());
    for (const auto& square : old) redrawHighlight(square);
    for (const auto& square : squares) redrawHighlight(square);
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

void SquareMenuHook::reset() {
    state() = State{};
}

}  // namespace tolvane2::gui
