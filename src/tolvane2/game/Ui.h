#pragma once
// What the rules ask of the screens. The rules never include the interface: where a rule must show
// something (a finished map, a refreshed top bar, the day report, a tip, a scene change, an attack
// or an ending, the title or new-game screen) it calls this, through `Context::ui()`. The interface
// root implements it once it is built; until then, and in tests, `HeadlessUi` stands in.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvane2::events {
class Result;
}
namespace tolvane2::fort {
class Equipment;
class Pellin;
}  // namespace tolvane2::fort
namespace tolvane2::map {
class Map;
class MapSquare;
}  // namespace tolvane2::map
namespace tolvane2::mission {
class Mission;
}

namespace tolvane2::game {

struct TutorialMessage;

// The night's figures that the attack scene plays, defenders in the order the scene places them.
struct AttackScene {
    int attackStrength = 0;
    int defense = 0;
    std::vector<std::shared_ptr<fort::Pellin>> defenders;
    std::vector<std::shared_ptr<fort::Pellin>> killed;
    std::vector<std::shared_ptr<map::MapSquare>> lostSquares;
};

class Ui {
  public:
    using SquarePtr = std::shared_ptr<map::MapSquare>;
    using ResultPtr = std::shared_ptr<events::Result>;

    virtual ~Ui() = default;

    // ---- The map and the top bar ----
    // A map that has finished loading goes on screen, with the top bar over it.
    virtual void setMap(const std::shared_ptr<map::Map>& map) = 0;
    // After any change of the colony's figures.
    virtual void updateTopBar() = 0;
    // Whether the player has the map's combined data overlay switched on.
    virtual bool showingOverlay() const = 0;

    // ---- What a click on a square opens ----
    // The square the square panel shows, or none.
    virtual SquarePtr panelSquare() const = 0;
    // Shows the panel on the square; none closes it. The old and the new square redraw.
    virtual void showSquarePanel(const SquarePtr& square) = 0;
    virtual bool squarePanelShowing() const = 0;
    // Clicks on squares are ignored while the mission screen is open.
    virtual bool missionMenuShowing() const = 0;
    // While a screen that keeps the arrow keys for itself is open, the map does not pan.
    virtual bool keyScreenShowing() const = 0;
    virtual void playClick() = 0;
    // A story answer that sends survivors on a story mission opens the mission screen on it, where
    // the player picks the crew.
    virtual void showMissionScreen(const std::shared_ptr<mission::Mission>& mission) = 0;

    // ---- The day report ----
    // Opens the report at its first page (or the empty page), unless results are switched off, it
    // already shows, an attack scene waits or an ending is under way.
    virtual void showResults() = 0;
    // Closes the report; its pages were emptied.
    virtual void closeResults() = 0;
    // The page shown, or none.
    virtual ResultPtr shownResult() const = 0;

    // ---- Tutorial, fade and notices ----
    // Shows the tip, or queues it behind the open one. Whether it may show is the rules' question.
    virtual void showTutorialMessage(const TutorialMessage& tip) = 0;
    // Runs the change at the midpoint of the full-screen fade; at once when nothing can fade.
    virtual void showScene(std::function<void()> midpoint) = 0;
    // Whether a fade is under way.
    virtual bool sceneRunning() const = 0;
    // The message box; the okay of a fatal notice returns to the title screen.
    virtual void showNotice(const std::string& notice, bool fatal) = 0;

    // ---- The attack scene ----
    virtual void setZombieAttack(AttackScene scene) = 0;
    // True while an attack scene waits to be shown.
    virtual bool attackPending() const = 0;
    virtual void clearAttackPending() = 0;
    // Plays the pending scene, which leads on to the day report; nothing while an ending is under way.
    virtual void showAttackScene() = 0;

    // ---- Endings ----
    // Plays the ending of that id ("lose", "constitution", "cure", ...).
    virtual void showEnding(const std::string& endingId) = 0;
    virtual bool showingEnd() const = 0;
    virtual void clearShowingEnd() = 0;

    // ---- Between games ----
    // The game state has been reset and a fresh empty map made: the title screen shows.
    virtual void returnToTitle() = 0;
    // A new game has been set up behind the fade: the front-end screens go.
    virtual void newGameStarted() = 0;
    // The new-game screen, for colonists who left their last city with their items and calendar.
    virtual void openNewGame(const std::vector<std::shared_ptr<fort::Pellin>>& pellins,
                             const std::vector<std::shared_ptr<fort::Equipment>>& equipment,
                             int startDay) = 0;
};

}  // namespace tolvane2::game
