#include "tolvane2/game/Context.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/stage/Stage.h"
#include "tolvane2/Config.h"
#include "tolvane2/Preloader.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortCreator.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/MetricsLog.h"
#include "tolvane2/game/Notice.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/SaveManagerCookies.h"
#include "tolvane2/gui/FadeoutMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/NoticeMenu.h"
#include "tolvane2/gui/TutorialMenu.h"
#include "tolvane2/gui/main/LoadMenu.h"
#include "tolvane2/gui/main/MainMenu.h"
#include "tolvane2/gui/main/SplashMenu.h"
#include "tolvane2/gui/main/StartMenu.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapCreator.h"
#include "tolvane2/sponsors/SponsorManager.h"

namespace tolvane2::game {

namespace {

void fillSavedGames() {
    if (Context::gui) Context::gui->loadMenu->setForts(SaveManager::loadFortList());
}

}  // namespace

platform::stage::Stage* Context::stage() {
    auto root = Config::tolvaneBase;
    return root ? dynamic_cast<platform::stage::Stage*>(root->stage()) : nullptr;
}

void Context::init() {
    gui = std::make_shared<gui::Gui>();
    Config::guiBase = gui;
    // From here on, whatever the game has to tell the player goes into the message box.
    Notice::handler = [](const std::string& text, bool fatal) { showNotice(text, fatal); };

    // A quick-start city is already running behind the loading screen: leaving the loading
    // screen shows it rather than covering it with the front-end screens.
    if (Config::DISABLE_LOADERS) {
        Preloader::splashMenuShowFunction = [] {
            if (gui && !(Config::QUICK_START && fort)) gui->mainMenu->show();
        };
    } else {
        Preloader::splashMenuShowFunction = [] {
            if (gui && !(Config::QUICK_START && fort)) gui->splashMenu->show();
        };
    }

    map = std::make_shared<map::Map>();
    SaveManager::loadPlayer();
    fillSavedGames();

    // Just beneath the root's topmost child, normally the loading screen, which stays in front
    // until the player leaves it.
    if (auto root =
            std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(Config::tolvaneBase)) {
        const std::size_t count = root->numChildren();
        root->addChildAt(gui, count == 0 ? 0 : count - 1);
    } else {
        Utils::logError("No root object to put the interface in");
    }

    MetricsLog::init();
    sponsors::SponsorManager::init();
    SaveManagerCookies::test();

    if (Config::QUICK_START) gui->startMenu->start();
}

void Context::resetGame() {
    fort.reset();
    if (gui) gui->reset();
    map = std::make_shared<map::Map>();
    fillSavedGames();
    if (gui) gui->mainMenu->show();
}

void Context::createNewFort(const std::string& cityName, const std::string& mapsize,
                            const std::string& difficulty, const std::shared_ptr<fort::Pellin>& leader,
                            const fort::EquipType* equipType,
                            const std::optional<std::vector<std::shared_ptr<fort::Pellin>>>& pellins,
                            const std::optional<std::vector<std::shared_ptr<fort::Equipment>>>& equipment,
                            int startDay) {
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
        map->loadComplete();
        SaveManager::autosave();
        if (gui) {
            gui->startMenu->hide();
            gui->mainMenu->hide();
        }
        gui::TutorialMenu::showMessage(gui::TutorialMessage::TUTORIAL_WELCOME);
        gui::TutorialMenu::showMessage(gui::TutorialMessage::TUTORIAL_MAP);
        MetricsLog::gameStarted();
    };
    if (!gui) {
        Utils::logError("createNewFort before the interface exists; setting up without the fade");
        setUp();
        return;
    }
    gui->fadeoutMenu->showScene(setUp);
}

std::uint64_t Context::addStageEventListener(const std::string& type, StageListener listener, bool useCapture,
                                             int priority, bool useWeakReference) {
    return sponsors::SponsorManager::addStageEventListener(type, std::move(listener), useCapture, priority,
                                                           useWeakReference);
}

void Context::removeStageEventListener(const std::string& type, std::uint64_t listener) {
    sponsors::SponsorManager::removeStageEventListener(type, listener);
}

void Context::showNotice(const std::string& notice, bool fatal) {
    if (!gui || gui->noticeMenu->showing()) return;
    gui->noticeMenu->showNotice(notice, fatal);
}

void Context::clear() {
    fort.reset();
    map.reset();
    pellinManager.reset();
    gui.reset();
    Config::guiBase.reset();
    Notice::handler = nullptr;
}

}  // namespace tolvane2::game
