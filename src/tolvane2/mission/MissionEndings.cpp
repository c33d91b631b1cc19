#include "tolvane2/mission/MissionEndings.h"

#include "tolvane2/Utils.h"
#include "tolvane2/events/plot/PlotConstitution.h"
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
        if (square && square->type() == map::MapSquareType::laboratory && square->isPermasafe())
            return square;
    }
    return nullptr;
}

}  // namespace story::cure

namespace endings {

namespace {

bool underWay = false;

}  // namespace

std::string endingFor(const std::string& winKey) {
    if (winKey == story::gangs::WIN_DEFEATED_GANG) return END_GANGS;
    if (winKey == story::cure::WIN_CURE_RESEARCHED) return END_CURE;
    if (winKey == story::constitution::WIN_ALLSQUARES) return END_CONSTITUTION;
    if (winKey == events::plot::PlotConstitution::WIN_CONSTITUTION) return END_CONSTITUTION;
    if (winKey == story::embrace::WIN_EMBRACE) return END_EMBRACE;
    if (winKey == story::airport::WIN_FIXED_HELICOPTER) return END_AIRPORT;
    Utils::logError("Unknown ending ", winKey);
    return "";
}

void winGame(const std::string& winKey) {
    // The key first: the story lines and the missions' showing tests read it at once.
    if (auto fort = game::Context::fort) fort->addPlot(winKey);
    const std::string ending = endingFor(winKey);
    underWay = true;
    Utils::log("Game won, ending: ", ending);
}

bool showingEnd() {
    return underWay;
}

void showingEnd(bool value) {
    underWay = value;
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
