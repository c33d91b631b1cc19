/*
 * Hands wins and fades on to the interface and keeps one flag of its own, so that a move between
 * cities counts as an ending even while the events side shows none.
 */
#include "tolvane2/mission/MissionEndings.h"

#include "tolvane2/events/EventsInterface.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/FadeoutMenu.h"
#include "tolvane2/gui/Gui.h"

namespace tolvane2::mission {

namespace endings {

namespace {

bool moving = false;

}  // namespace

void winGame(const std::string& winKey) {
    events::ui::winGame(winKey);
}

bool showingEnd() {
    return moving || events::ui::showingEnd();
}

void movingToNewCity(bool value) {
    moving = value;
}

void showScene(std::function<void()> midpoint) {
    auto gui = game::Context::gui;
    if (!gui || !gui->fadeoutMenu) {
        // An empty midpoint is skipped, since calling an empty std::function throws.
        if (midpoint) midpoint();
        return;
    }
    gui->fadeoutMenu->showScene(std::move(midpoint));
}

}  // namespace endings

}  // namespace tolvane2::mission
