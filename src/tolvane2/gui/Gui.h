#pragma once
// The interface root: it builds every screen once, keeps each in a field of its own for the whole
// run, and stacks the layers that the map, the top bar, the city backdrop, the screens and the two
// pop-up boxes live in.
//
// It is also what the rules call on the screens. Only the screens that start-up and the game
// context need exist so far, and those in a simple form: the title screen shows a plain title
// state, and the new-game and saved-games screens only keep what they are given; the calls of the
// screens still to come keep their state as the headless stand-in does.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "tolvane2/game/HeadlessUi.h"

namespace tolvane2::map {
class Map;
}

namespace tolvane2::gui {

namespace main {
class SplashMenu;
class MainMenu;
class LoadMenu;
class StartMenu;
}  // namespace main
class FadeoutMenu;
class NoticeMenu;
class Menu;

class Gui : public platform::display::DisplayObjectContainer, public game::HeadlessUi {
  public:
    using ContainerPtr = std::shared_ptr<platform::display::DisplayObjectContainer>;

    Gui();
    ~Gui() override;

    // ---- Screens ----
    std::shared_ptr<main::SplashMenu> splashMenu;
    std::shared_ptr<main::MainMenu> mainMenu;
    std::shared_ptr<main::LoadMenu> loadMenu;
    std::shared_ptr<main::StartMenu> startMenu;
    std::shared_ptr<FadeoutMenu> fadeoutMenu;
    std::shared_ptr<NoticeMenu> noticeMenu;

    // ---- Layers, bottom to top, all inside guiInner ----
    ContainerPtr guiInner;
    ContainerPtr mapContainer;
    ContainerPtr topControlsContainer;
    ContainerPtr cityBgContainer;
    ContainerPtr menuContainer;
    ContainerPtr tutorialContainer;

    // Back to the title state: every layer emptied, the day report closed and the tips waiting
    // to show dropped.
    void reset();
    // Fills the saved-games screen from the stored slots.
    void fillSavedGames();

    // ---- What the rules ask of the screens ----
    // Puts a finished map into the map layer.
    void setMap(const std::shared_ptr<map::Map>& map) override;
    void showScene(std::function<void()> midpoint) override;
    bool sceneRunning() const override;
    // Drops the notice while the box already shows one.
    void showNotice(const std::string& notice, bool fatal) override;
    void returnToTitle() override;
    void newGameStarted() override;
    void openNewGame(const std::vector<std::shared_ptr<fort::Pellin>>& pellins,
                     const std::vector<std::shared_ptr<fort::Equipment>>& equipment, int startDay) override;
    // Fits every screen to the visible area, then the map.
    void setScale();

    // Whether the screen is one of this interface's own.
    bool isRegistered(const Menu* menu) const;

  private:
    void arrivedOnStage();
    void clearLayers();

    std::vector<std::shared_ptr<Menu>> menus_;
    std::uint64_t resizeListener_ = 0;
};

}  // namespace tolvane2::gui
