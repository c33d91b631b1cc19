#pragma once
// The running game's roots: every part of the game reaches the map, the interface,
// the fort, the survivor roster and the rest of the game's state through here. It also starts a
// new game, returns to the title screen, shows notices and passes the game's stage listeners to the
// portal router. The rules reach the screens only through `ui()`.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class Event;
}
namespace platform::stage {
class Stage;
}
namespace tolvane2::fort {
class Equipment;
class EquipType;
class Fort;
class Pellin;
class PellinManager;
}  // namespace tolvane2::fort
namespace tolvane2::map {
class Map;
}
namespace tolvane2::gui {
class Gui;
}

namespace tolvane2::game {

struct GameState;
class Ui;

class Context {
  public:
    using StageListener = std::function<void(platform::display::Event&)>;

    // The city map: an empty map between games, the running game's map during one.
    static inline std::shared_ptr<map::Map> map;
    // The interface root, built once at start-up.
    static inline std::shared_ptr<gui::Gui> gui;
    // What the rules call on the screens: the interface root once it is built.
    static inline std::shared_ptr<Ui> screens;
    // The running fort; absent between games.
    static inline std::shared_ptr<fort::Fort> fort;
    // The roster made by the newest fort; kept after the game ends until the next fort is made.
    static inline std::shared_ptr<fort::PellinManager> pellinManager;

    // The stage the root object stands on, or none.
    static platform::stage::Stage* stage();

    // The running game's state beyond the fort, the roster and the map.
    static GameState& state();
    // The screens: the interface root's, or the headless stand-in's while none is built.
    static Ui& ui();

    // Builds the interface, the first empty map, the profile and the saved-games list, starts the
    // usage reports and the portal router and tests the storage. Once, at start-up.
    static void init();
    // Ends the running game and shows the title screen with a fresh empty map.
    static void resetGame();
    // Starts a new game behind the scene-change fade: the fort, a random city and its colony are
    // made when the fade covers the screen. A leader and his item kind found a new colony; carried
    // survivors and items move an old one to this city.
    static void createNewFort(
        const std::string& cityName, const std::string& mapsize, const std::string& difficulty,
        const std::shared_ptr<fort::Pellin>& leader = nullptr, const fort::EquipType* equipType = nullptr,
        const std::optional<std::vector<std::shared_ptr<fort::Pellin>>>& pellins = std::nullopt,
        const std::optional<std::vector<std::shared_ptr<fort::Equipment>>>& equipment = std::nullopt,
        int startDay = 0);

    // Every stage listener of the game goes through the portal router. The answer removes the
    // listener again; 0 when none was added.
    static std::uint64_t addStageEventListener(const std::string& type, StageListener listener,
                                               bool useCapture = false, int priority = 0,
                                               bool useWeakReference = false);
    static void removeStageEventListener(const std::string& type, std::uint64_t listener);

    // Shows the message box, unless there is no interface yet or a message already shows (the new
    // one is then dropped). The okay of a fatal notice returns to the title screen.
    static void showNotice(const std::string& notice, bool fatal = false);

    // Back to the state before start-up: the roots, the game's state, the story lines, the profile
    // and the notices.
    // The game never calls it; tests do.
    static void clear();
};

}  // namespace tolvane2::game
