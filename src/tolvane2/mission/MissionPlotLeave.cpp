#include "tolvane2/mission/MissionPlotLeave.h"

#include "platform/display/Event.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/Endings.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/GameState.h"
#include "tolvane2/game/Ui.h"
#include "tolvane2/map/MapSquare.h"

namespace tolvane2::mission {

using events::plot::PlotConstitution;
using game::Context;

namespace {

// Kept alive while its own frame listener runs, since that listener may end the watch.
class FadeWatch : public platform::display::EventDispatcher, public std::enable_shared_from_this<FadeWatch> {
  protected:
    std::shared_ptr<const void> lifeline() const override { return shared_from_this(); }
};

void stopWatching() {
    Context::state().leaveWatcher.reset();
}

void moveToNewCity();
void fadeToNewCity();

// A crew still on its way once the fade is over fades again: the fade was taken by another change.
void onFadeFrame() {
    if (!Context::state().leavingCrew) {
        stopWatching();
        return;
    }
    if (Context::ui().sceneRunning()) return;
    Utils::log("Leaving the city: fading again");
    fadeToNewCity();
}

void fadeToNewCity() {
    Context::ui().showScene([] { moveToNewCity(); });
    auto& state = Context::state();
    if (!state.leavingCrew || state.leaveWatcher || !Context::ui().sceneRunning()) return;
    // Frame events reach every dispatcher that listens, so the watch needs no display object.
    state.leaveWatcher = std::make_shared<FadeWatch>();
    state.leaveWatcher->addEventListener(platform::display::Event::ENTER_FRAME,
                                         [](platform::display::Event&) { onFadeFrame(); });
}

void moveToNewCity() {
    auto& state = Context::state();
    if (!state.leavingCrew) return;
    const fort::PellinList crew = *state.leavingCrew;
    state.leavingCrew.reset();
    stopWatching();
    events::endings::movingToNewCity(false);

    auto fort = Context::fort;
    const int day = fort ? fort->day : 0;
    // Before the reset: a survivor finds his item through the fort's list, which the reset drops.
    std::vector<fort::EquipmentPtr> items;
    for (const auto& p : crew) {
        if (!p) continue;
        if (auto item = p->equipment()) items.push_back(item);
    }
    Context::resetGame();
    Context::state().lastDeparture = MissionPlotLeave::Departure{crew, items, day};
    Context::ui().openNewGame(crew, items, day);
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
    return Context::state().leavingCrew.has_value();
}

const std::optional<MissionPlotLeave::Departure>& MissionPlotLeave::lastDeparture() {
    return Context::state().lastDeparture;
}

void MissionPlotLeave::subclassFinish() {
    if (departurePending()) {
        Utils::logError("A colony is already leaving the city", toString());
        return;
    }
    events::endings::movingToNewCity(true);
    Context::state().leavingCrew = pellins;
    fadeToNewCity();
}

}  // namespace tolvane2::mission
