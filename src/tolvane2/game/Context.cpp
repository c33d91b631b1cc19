/*
 * Starts, ends and wipes a game by replacing the shared static roots through which the rest of the
 * program finds the fort, the map and the screens. A start is packed into one closure and handed
 * to the screens, which fills the roots in a fixed order: fort, map, city, colony, then the first
 * save. Ending a game drops the fort and swaps in an empty map. The other functions look up the
 * stage or the state, or pass listeners and notices on.
 */
#include "tolvane2/game/Context.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/stage/Stage.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortCreator.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/GameState.h"
#include "tolvane2/game/LoadFort.h"
#include "tolvane2/game/MetricsLog.h"
#include "tolvane2/game/Notice.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/Tutorial.h"
#include "tolvane2/game/TutorialMessage.h"
#include "tolvane2/game/sound/MusicPlayer.h"
#include "tolvane2/game/sound/SoundPlayer.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapCreator.h"
#include "tolvane2/sponsors/SponsorManager.h"

namespace tolvane2::game {

namespace {

// Built on the first call, so static initialisers elsewhere can use it in any order. Resets empty
// this one object in place, so references to it stay valid.
GameState& theState() {
    static GameState s;
    return s;
}

}  // namespace

platform::stage::Stage* Context::stage() {
    // The cast also gives null when the root stands on no stage, so callers must check the result.
    auto root = Config::tolvaneBase;
    return root ? dynamic_cast<platform::stage::Stage*>(root->stage()) : nullptr;
}

GameState& Context::state() {
    return theState();
}

Ui& Context::ui() {
    if (screens) return *screens;
    return theState().screens;
}

void Context::resetGame() {
    fort.reset();
    state().reset();
    map = std::make_shared<map::Map>();
    ui().returnToTitle();
}

void Context::createNewFort(const std::string& cityName, const std::string& mapsize,
                            const std::string& difficulty, const std::shared_ptr<fort::Pellin>& leader,
                            const fort::EquipType* equipType,
                            const std::optional<std::vector<std::shared_ptr<fort::Pellin>>>& pellins,
                            const std::optional<std::vector<std::shared_ptr<fort::Equipment>>>& equipment,
                            int startDay) {
    // Captured by copy, since the reference parameters may be gone when the fade runs this. For
    // `equipType` only the pointer is copied, so the kind itself must outlive the fade.
    auto setUp = [=] {
        fort = std::make_shared<fort::Fort>();
        fort->mapsize = mapsize;
        fort->startDay = startDay;
        // Before the city is made, so that every rule read while it is made is this difficulty's.
        fort->difficulty = difficulty;
        // The city is drawn onto an empty map; one left over from an earlier game is replaced.
        if (!map || map->doneLoading || !map->allSquares.empty()) map = std::make_shared<map::Map>();
        map::MapCreator::createRandomMap();
        fort::FortCreator::createNew(cityName, difficulty, leader, equipType, pellins, equipment);
        // The finished city shuffles its neighbours at the one position a loaded game uses too, so
        // that a saved game plays on exactly as this one would.
        Utils::randomPointer(LoadFort::MAP_DRAW_POSITION);
        map->loadComplete();
        // Saved only after the shuffle position is set and the map is marked loaded.
        SaveManager::autosave();
        ui().newGameStarted();
        Tutorial::showMessage(TutorialMessage::TUTORIAL_WELCOME);
        Tutorial::showMessage(TutorialMessage::TUTORIAL_MAP);
        MetricsLog::gameStarted();
    };
    if (!screens) Utils::logError("createNewFort before the interface exists; setting up without the fade");
    ui().showScene(setUp);
}

std::uint64_t Context::addStageEventListener(const std::string& type, StageListener listener, bool useCapture,
                                             int priority, bool useWeakReference) {
    // Callers must keep the returned number to remove the listener, as function objects cannot be
    // compared.
    return sponsors::SponsorManager::addStageEventListener(type, std::move(listener), useCapture, priority,
                                                           useWeakReference);
}

void Context::removeStageEventListener(const std::string& type, std::uint64_t listener) {
    sponsors::SponsorManager::removeStageEventListener(type, listener);
}

void Context::showNotice(const std::string& notice, bool fatal) {
    // Without an interface there is no box to show it in.
    if (!screens) return;
    screens->showNotice(notice, fatal);
}

void Context::clear() {
    fort.reset();
    map.reset();
    pellinManager.reset();
    // `init` stores one interface object in `screens`, `gui` and `Config::guiBase`, so all three
    // must let go of it.
    screens.reset();
    gui.reset();
    Config::guiBase.reset();
    state().reset();
    events::plot::PlotManager::reset();
    Player::reset();
    sound::MusicPlayer::reset();
    sound::SoundPlayer::reset();
    Notice::handler = nullptr;
    Notice::recorded.clear();
}

}  // namespace tolvane2::game
