#pragma once
// The running game's roots: every part of the game reaches the map, the interface,
// the fort and the survivor roster through here.
#include <memory>

namespace tolvane2::fort {
class Fort;
class PellinManager;
}  // namespace tolvane2::fort
namespace tolvane2::map {
class Map;
}
namespace tolvane2::gui {
class Gui;
}

namespace tolvane2::game {

class Context {
public:
    // The city map: an empty map between games, the running game's map during one.
    static inline std::shared_ptr<map::Map> map;
    // The interface root, built once at start-up.
    static inline std::shared_ptr<gui::Gui> gui;
    // The running fort; absent between games.
    static inline std::shared_ptr<fort::Fort> fort;
    // The roster made by the newest fort; kept after the game ends until the next fort is made.
    static inline std::shared_ptr<fort::PellinManager> pellinManager;
};

}  // namespace tolvane2::game
