#include "tolvane2/mission/MissionEndings.h"

#include "tolvane2/events/EventsInterface.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/FadeoutMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/MissionStoryKeys.h"

namespace tolvane2::mission {

namespace story::cure {

std::shared_ptr<map::MapSquare> lab() {
    auto fort = game::Context::fort;
    if (!fort) return nullptr;
    for (const auto& square : fort->fortifiedSquares) {
        if (square && square->type() == map::MapSquareType::laboratory && square->isPermasafe()) {
            return square;
        }
    }
    return nullptr;
}

}  // namespace story::cure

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
        if (midpoint) midpoint();
        return;
    }
    gui->fadeoutMenu->showScene(std::move(midpoint));
}

}  // namespace endings

}  // namespace tolvane2::mission
