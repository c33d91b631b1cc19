#include "tolvane2/gui/Gui.h"

#include "platform/display/Event.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/gui/FadeoutMenu.h"
#include "tolvane2/gui/NoticeMenu.h"
#include "tolvane2/gui/main/LoadMenu.h"
#include "tolvane2/gui/main/MainMenu.h"
#include "tolvane2/gui/main/SplashMenu.h"
#include "tolvane2/gui/main/StartMenu.h"
#include "tolvane2/map/Map.h"

namespace tolvane2::gui {

using platform::display::DisplayObjectContainer;
using platform::display::Event;

namespace {

Gui::ContainerPtr layer(DisplayObjectContainer& parent, const char* name) {
    auto container = std::make_shared<DisplayObjectContainer>();
    container->setName(name);
    parent.addChild(container);
    return container;
}

}  // namespace

Gui::Gui() {
    setName("gui");
    guiInner = layer(*this, "guiInner");
    mapContainer = layer(*guiInner, "mapContainer");
    topControlsContainer = layer(*guiInner, "topControlsContainer");
    cityBgContainer = layer(*guiInner, "cityBgContainer");
    menuContainer = layer(*guiInner, "menuContainer");
    tutorialContainer = layer(*guiInner, "tutorialContainer");

    splashMenu = std::make_shared<main::SplashMenu>();
    mainMenu = std::make_shared<main::MainMenu>();
    loadMenu = std::make_shared<main::LoadMenu>();
    startMenu = std::make_shared<main::StartMenu>();
    fadeoutMenu = std::make_shared<FadeoutMenu>();
    noticeMenu = std::make_shared<NoticeMenu>();
    menus_ = {splashMenu, mainMenu, loadMenu, startMenu, fadeoutMenu, noticeMenu};

    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { arrivedOnStage(); });
}

Gui::~Gui() = default;

bool Gui::isRegistered(const Menu* menu) const {
    for (const auto& known : menus_) {
        if (known.get() == menu) return true;
    }
    return false;
}

void Gui::arrivedOnStage() {
    setScale();
    // A message raised while the interface was still being built (a damaged profile) stays, so the
    // player still learns of it; everything else starts empty.
    const bool keepNotice = noticeMenu->showing();
    clearLayers();
    if (keepNotice) tutorialContainer->addChild(noticeMenu);
    if (resizeListener_ == 0) {
        std::weak_ptr<platform::display::DisplayObject> self = weak_from_this();
        resizeListener_ = game::Context::addStageEventListener(Event::RESIZE, [self](Event&) {
            if (auto gui = std::static_pointer_cast<Gui>(self.lock())) gui->setScale();
        });
    }
}

void Gui::clearLayers() {
    for (const auto& container :
         {mapContainer, topControlsContainer, cityBgContainer, menuContainer, tutorialContainer}) {
        Utils::clearChildren(container);
    }
}

void Gui::reset() {
    clearLayers();
    resetScreens();
}

void Gui::fillSavedGames() {
    loadMenu->setForts(game::SaveManager::loadFortList());
}

void Gui::showScene(std::function<void()> midpoint) {
    fadeoutMenu->showScene(std::move(midpoint));
}

bool Gui::sceneRunning() const {
    return fadeoutMenu->running();
}

void Gui::showNotice(const std::string& notice, bool fatal) {
    if (noticeMenu->showing()) return;
    noticeMenu->showNotice(notice, fatal);
}

void Gui::returnToTitle() {
    reset();
    fillSavedGames();
    mainMenu->show();
}

void Gui::newGameStarted() {
    startMenu->hide();
    mainMenu->hide();
}

void Gui::openNewGame(const std::vector<std::shared_ptr<fort::Pellin>>& pellins,
                      const std::vector<std::shared_ptr<fort::Equipment>>& equipment, int startDay) {
    mainMenu->hide();
    startMenu->start(pellins, equipment, startDay);
}

void Gui::setMap(const std::shared_ptr<map::Map>& map) {
    if (!map) {
        Utils::logError("Gui.setMap without a map");
        return;
    }
    Utils::clearChildren(mapContainer);
    mapContainer->addChild(map);
}

void Gui::setScale() {
    for (const auto& menu : menus_) menu->fit(Config::stageSize);
    if (game::Context::map) game::Context::map->setScale();
}

}  // namespace tolvane2::gui
