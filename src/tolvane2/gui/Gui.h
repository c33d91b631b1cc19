#pragma once
// The interface root: it builds every screen once, from one drawn symbol, keeps each in a field of
// its own for the whole run, and stacks the layers that the map, the top bar, the city backdrop, the
// screens and the two pop-up boxes live in. There is no navigation stack: a screen opens another
// through the root's fields.
//
// It is also what the rules call on the screens. The screens still to be built keep the state of
// those calls as the headless stand-in does.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "tolvane2/game/HeadlessUi.h"
#include "tolvane2/gui/Parts.h"

namespace tolvane2::map {
class Map;
}

namespace tolvane2::gui {

namespace main {
class SplashMenu;
class MainMenu;
class LoadMenu;
class StartMenu;
class CreditsMenu;
}  // namespace main
namespace pellins {
class PellinsMenu;
class EquipmentMenu;
class PellinEditorMenu;
}  // namespace pellins
class ScoreMenu;
class FadeoutMenu;
class NoticeMenu;
class ConfigMenu;
class SquareMenu;
class MissionMenu;
class ResultsMenu;
class StatsMenu;
class TutorialMenu;
class TopControls;
class ZombieAttackMenu;
class EndMenu;
class Menu;

// One screen's child of the drawn interface and the parts its code looks up there.
struct ScreenArt {
    const char* field;
    const PartList* parts;
};

class Gui;

// One screen of the interface: its field's name (also its child of the drawn interface), the parts
// its code looks up there (none for a screen that brings its own art), and how it is built into its
// field; what that gives back is the screen among the root's menus, or nothing for the top bar and
// the backdrop, which are no menus.
struct ScreenEntry {
    const char* field;
    const PartList* parts;
    std::shared_ptr<Menu> (*build)(Gui& gui,
                                   const std::shared_ptr<platform::display::DisplayObjectContainer>& art);
};

class Gui : public platform::display::DisplayObjectContainer, public game::HeadlessUi {
  public:
    using ContainerPtr = std::shared_ptr<platform::display::DisplayObjectContainer>;

    // The drawn symbol of the whole interface.
    static constexpr const char* GFX_CLASS = "GfxGui";
    // Every screen, in the order they are built.
    static const std::vector<ScreenEntry>& screens();
    // Every screen built from the drawn interface, with its parts, in the order they are built.
    static const std::vector<ScreenArt>& screenArt();

    Gui();
    ~Gui() override;

    // ---- Screens, in the order they are built ----
    std::shared_ptr<main::SplashMenu> splashMenu;
    std::shared_ptr<main::MainMenu> mainMenu;
    std::shared_ptr<main::LoadMenu> loadMenu;
    std::shared_ptr<main::StartMenu> startMenu;
    std::shared_ptr<ScoreMenu> scoreMenu;
    std::shared_ptr<FadeoutMenu> fadeoutMenu;
    std::shared_ptr<NoticeMenu> noticeMenu;
    std::shared_ptr<ConfigMenu> configMenu;
    std::shared_ptr<SquareMenu> squareMenu;
    std::shared_ptr<MissionMenu> missionMenu;
    std::shared_ptr<pellins::PellinsMenu> pellinsMenu;
    std::shared_ptr<ResultsMenu> resultsMenu;
    std::shared_ptr<StatsMenu> statsMenu;
    std::shared_ptr<main::CreditsMenu> creditsMenu;
    std::shared_ptr<pellins::EquipmentMenu> equipmentMenu;
    std::shared_ptr<pellins::PellinEditorMenu> pellinEditorMenu;
    std::shared_ptr<TutorialMenu> tutorialMenu;
    std::shared_ptr<TopControls> topControls;
    std::shared_ptr<ZombieAttackMenu> zombieAttackMenu;
    std::shared_ptr<EndMenu> endMenu;
    // The city backdrop behind the front-end screens.
    ContainerPtr cityBg;

    // ---- Layers, bottom to top, all inside guiInner ----
    ContainerPtr guiInner;
    ContainerPtr mapContainer;
    ContainerPtr topControlsContainer;
    ContainerPtr cityBgContainer;
    ContainerPtr menuContainer;
    ContainerPtr tutorialContainer;

    // The screen on top of its layer (raised when it is there already); the backdrop follows.
    void addMenu(Menu& menu);
    void removeMenu(Menu& menu);
    // The backdrop stands exactly while a front-end screen shows.
    void showOrHideCityBg();
    // Back to the title state: every layer emptied, the day report closed and the tips waiting
    // to show dropped.
    void reset();
    // Clips the root to the visible stage while everything inside keeps its layout coordinates;
    // then every screen and the map fit themselves.
    void setScale();
    // A full-screen animation draws over nothing else: the map and the top bar leave their layers,
    // and come back on top of them afterwards.
    void startAnimation();
    void endAnimation();
    // Fills the saved-games screen from the stored slots.
    void fillSavedGames();

    // Esc closes the topmost screen that has a close or cancel button, as that button would; a screen
    // showing above it without one keeps the key (see Menu::escapePressed).
    void escapePressed();

    // Whether the screen is one of this interface's own.
    bool isRegistered(const Menu* menu) const;

    // ---- What the rules ask of the screens ----
    // The map into its layer, the top bar over it.
    void setMap(const std::shared_ptr<map::Map>& map) override;
    // The day report is the report screen's.
    void showResults() override;
    void closeResults() override;
    ResultPtr shownResult() const override;
    bool resultsShowing() const override;
    // The tutorial box shows the tip, or queues it behind the open one.
    void showTutorialMessage(const game::TutorialMessage& tip) override;
    // The bar's figures, and the open square panel's, follow the colony at once.
    void updateTopBar() override;
    bool showingOverlay() const override;
    SquarePtr panelSquare() const override;
    void showSquarePanel(const SquarePtr& square) override;
    bool squarePanelShowing() const override;
    bool missionMenuShowing() const override;
    // The statistics screen and the survivor card keep the keys for themselves.
    bool keyScreenShowing() const override;
    void playClick() override;
    // The mission screen on the story's mission; the square panel makes way for it.
    void openMission(const std::shared_ptr<mission::Mission>& mission) override;
    void showScene(std::function<void()> midpoint) override;
    bool sceneRunning() const override;
    void showNotice(const std::string& notice, bool fatal) override;
    void returnToTitle() override;
    void newGameStarted() override;
    // The attack scene and the ending scenes keep their own state; the stand-in's stays for the
    // rules' own tests.
    void setZombieAttack(game::AttackScene scene) override;
    bool attackPending() const override;
    void clearAttackPending() override;
    void showAttackScene() override;
    void showEnding(const std::string& endingId) override;
    bool showingEnd() const override;
    void clearShowingEnd() override;
    void openNewGame(const std::vector<std::shared_ptr<fort::Pellin>>& pellins,
                     const std::vector<std::shared_ptr<fort::Equipment>>& equipment, int startDay) override;

  private:
    void addedToStage();
    void clearLayers();

    std::vector<std::shared_ptr<Menu>> menus_;
    std::uint64_t resizeListener_ = 0;
    std::uint64_t keyListener_ = 0;
    bool reachedStage_ = false;
};

}  // namespace tolvane2::gui
