/*
 * Keeps the attack figures and the ending flag in one static state that every function here reads
 * or changes. A night's attack is stored and marked pending, and showing it drops the mark and
 * opens the results menu. A win or a loss raises the ending flag, which holds back the attack
 * scene until the flag is cleared or everything is reset.
 */
#include "tolvane2/events/EventsInterface.h"

#include <utility>

#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/ResultsMenu.h"

namespace tolvane2::events::ui {

namespace {

// The pending flag and the scene are separate, so clearing the flag leaves the last figures
// readable.
struct State {
    bool attacking = false;
    std::optional<AttackScene> scene;
    bool showingEnd = false;
    std::vector<std::string> endings;
};

State& state() {
    static State s;
    return s;
}

// Win keys and the ending each plays; every square fortified plays the constitution's.
const std::vector<std::pair<std::string, std::string>>& endingIds() {
    static const std::vector<std::pair<std::string, std::string>> ids{
        {"gangsWinDefeatedGang", "gangs"}, {"scientistWinCureResearched", "cure"},
        {"winAllsquares", "constitution"}, {"winConstitution", "constitution"},
        {"embraceWinEmbrace", "embrace"},  {"airportWinFixedHelicopter", "airport"},
    };
    return ids;
}

}  // namespace

bool attackPending() {
    return state().attacking;
}

void clearAttackPending() {
    state().attacking = false;
}

// The shuffle comes before the copy, so the caller's list and the stored one share the same order.
// A second call replaces the earlier scene.
void setZombieAttack(int attackStrength, int defense, fort::PellinList& defenders,
                     const fort::PellinList& killed, const map::SquareList& lostSquares) {
    // The scene places the defenders in this order.
    Utils::randomizeVector(defenders);
    state().scene = AttackScene{attackStrength, defense, defenders, killed, lostSquares};
    state().attacking = true;
}

void showAttackScene() {
    if (state().showingEnd) return;
    // No scene to play yet: it closes at once and the day report follows.
    Utils::log("No attack scene to show; going on to the day report.");
    state().attacking = false;
    gui::ResultsMenu::show();
}

const std::optional<AttackScene>& lastAttackScene() {
    return state().scene;
}

bool showingEnd() {
    return state().showingEnd;
}

// Lowers the flag alone; the list of endings played keeps growing until reset.
void clearShowingEnd() {
    state().showingEnd = false;
}

void winGame(const std::string& winKey) {
    if (auto fort = game::Context::fort) fort->addPlot(winKey);
    std::optional<std::string> ending;
    for (const auto& [key, id] : endingIds()) {
        if (key == winKey) ending = id;
    }
    // An unknown key leaves the flag and the list as they were, though the fort, if there is one,
    // has already recorded it.
    if (!ending) {
        Utils::log("Unknown ending " + winKey);
        return;
    }
    state().showingEnd = true;
    state().endings.push_back(*ending);
}

void loseGame() {
    state().showingEnd = true;
    state().endings.push_back("lose");
}

const std::vector<std::string>& endingsPlayed() {
    return state().endings;
}

void reset() {
    state() = State{};
}

}  // namespace tolvane2::events::ui
