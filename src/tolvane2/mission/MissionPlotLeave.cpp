#include "tolvane2/mission/MissionPlotLeave.h"

#include "platform/display/Event.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/FadeoutMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/main/MainMenu.h"
#include "tolvane2/gui/main/StartMenu.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/MissionEndings.h"

namespace tolvane2::mission {

using events::plot::PlotConstitution;
using game::Context;

namespace {

// The crew on its way, from the finish until its new city opens.
std::optional<fort::PellinList> leaving;
std::optional<MissionPlotLeave::Departure> lastOne;
// Watches the fade while a crew is leaving, so that a later scene change that takes over the fade
// cannot drop the move: once the fade is over and the crew has not arrived, it fades again.
std::weak_ptr<gui::FadeoutMenu> watchedFade;
platform::display::ListenerId watchListener = 0;

void stopWatching() {
    if (auto fade = watchedFade.lock(); fade && watchListener != 0) fade->removeEventListener(watchListener);
    watchListener = 0;
    watchedFade.reset();
}

void moveToNewCity();
void fadeToNewCity();

// A crew still on its way once the fade is over fades again: the fade was taken by another change.
void onFadeFrame(platform::display::Event&) {
    auto fade = watchedFade.lock();
    if (!leaving || !fade) {
        stopWatching();
        return;
    }
    if (fade->running()) return;
    Utils::log("Leaving the city: fading again");
    fadeToNewCity();
}

void fadeToNewCity() {
    endings::showScene([] { moveToNewCity(); });
    if (!leaving || watchListener != 0) return;
    auto gui = Context::gui;
    if (!gui || !gui->fadeoutMenu) return;
    watchedFade = gui->fadeoutMenu;
    watchListener = gui->fadeoutMenu->addEventListener(platform::display::Event::ENTER_FRAME, onFadeFrame);
}

void moveToNewCity() {
    if (!leaving) return;
    const fort::PellinList crew = *leaving;
    leaving.reset();
    stopWatching();
    endings::movingToNewCity(false);

    auto fort = Context::fort;
    const int day = fort ? fort->day : 0;
    // Before the reset: a survivor finds his item through the fort's list, which the reset drops.
    std::vector<fort::EquipmentPtr> items;
    for (const auto& p : crew) {
        if (!p) continue;
        if (auto item = p->equipment()) items.push_back(item);
    }
    Context::resetGame();
    lastOne = MissionPlotLeave::Departure{crew, items, day};
    auto gui = Context::gui;
    if (!gui) {
        Utils::logError("No new-game screen to found the next city on");
        return;
    }
    gui->mainMenu->hide();
    gui->startMenu->start(crew, items, day);
}

}  // namespace

MissionPlotLeave::MissionPlotLeave(SquarePtr square) : Mission(std::move(square)) {
    buttonTitle = "离开城市";
    missionResultTitle = "离开了城市";
    actionText = "leaving the city";
    bestPellinSkills = {fort::Pellin::SKILL_LEADING};
    icon = ICON_RECRUIT;
    minPellinsRequired = 2;
    maxPellins = 5;
    maxDaysRequired = 1;
    auto fort = Context::fort;
    if (fort && fort->hasPlot(PlotConstitution::WIN_CONSTITUTION)) {
        buttonTooltip = "派出五名幸存者离开这座城市, 到另一座城市开始一场新游戏.";
    } else {
        buttonTooltip = "逃离这座城市并依靠5名幸存者来开始一场新游戏.";
    }
}

bool MissionPlotLeave::canShow() const {
    auto fort = Context::fort;
    if (!fort || !square) return false;
    // One colony leaves at a time: a second would take over the first one's move.
    if (departurePending()) return false;
    for (const auto& m : fort->missions) {
        if (m && m.get() != this && !m->finished && m->isKind<MissionPlotLeave>()) return false;
    }
    if (square->type() == map::MapSquareType::airport) {
        return fort->hasPlot(events::plot::PlotAirport::WIN_FIXED_HELICOPTER);
    }
    return fort->hasPlot(PlotConstitution::WIN_CONSTITUTION);
}

bool MissionPlotLeave::departurePending() {
    return leaving.has_value();
}

const std::optional<MissionPlotLeave::Departure>& MissionPlotLeave::lastDeparture() {
    return lastOne;
}

void MissionPlotLeave::subclassFinish() {
    if (departurePending()) {
        Utils::logError("A colony is already leaving the city", toString());
        return;
    }
    endings::movingToNewCity(true);
    leaving = pellins;
    fadeToNewCity();
}

}  // namespace tolvane2::mission
