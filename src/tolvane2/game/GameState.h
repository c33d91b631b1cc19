#pragma once
// The running game's state that lives outside the fort, the roster and the map: one home, so that
// a new game, a return to the title and a loaded game reset or replace it as a whole, and a saved
// game can gather from it. Reached through `Context::state()`; reset in place, so references to it
// stay good.
#include <memory>
#include <optional>
#include <vector>

#include "tolvane2/events/Result.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/game/HeadlessUi.h"

namespace platform::display {
class EventDispatcher;
}
namespace tolvane2::fort {
class Fort;
}
namespace tolvane2::mission {
class Mission;
}

namespace tolvane2::game {

// A colony on its way to the next city.
struct Departure {
    fort::PellinList pellins;
    std::vector<fort::EquipmentPtr> equipment;
    // The old city's day, from which the new one's calendar goes on.
    int day = 0;
};

struct GameState {
    // ---- The day ----
    // The day report's pages, in report order.
    std::vector<events::ResultPtr> reportPages;
    // The win missions of the last turn still to be advanced after one of them finished; none
    // before the first turn. They belong to the fort they were taken from.
    std::optional<std::vector<std::shared_ptr<mission::Mission>>> winMissions;
    std::weak_ptr<fort::Fort> winMissionsFort;
    // Heads still to be fed today; set when the day's accounting opens and only lowered by eating.
    int numStarving = 0;

    // ---- A colony leaving the city ----
    // The crew on its way, from the finish until its new city opens.
    std::optional<fort::PellinList> leavingCrew;
    // Counts as an ending under way until the new city opens.
    bool movingToNewCity = false;
    // The colony last handed to the new-game screen.
    std::optional<Departure> lastDeparture;
    // Watches the fade while a crew is leaving, so that a later scene change that takes over the
    // fade cannot drop the move.
    std::shared_ptr<platform::display::EventDispatcher> leaveWatcher;

    // ---- Saving ----
    // Whether the player has been told in this game that an autosave failed.
    bool autosaveFailureShown = false;

    // ---- The screens, while no interface is built ----
    HeadlessUi screens;

    // Back to a game that has not begun.
    void reset();
    // A saved game is taking over: it runs as if its day had just begun (no report pages, no turn
    // under way, no colony leaving). Nothing of this state is saved; the screens' record stays.
    void startLoadedGame();
};

}  // namespace tolvane2::game
