#pragma once
// The attack scene. Only the hand-over of the drawn attack symbol exists so far; the scene itself
// joins with the rest of the interface.
#include <optional>
#include <string>

namespace tolvane2::gui {

class ZombieAttackMenu {
  public:
    // The class of the drawn attack symbol, none until its part of the game has arrived.
    static inline std::optional<std::string> gfxClass;
    static void movieLoaded(const std::string& gfxClassName);
};

}  // namespace tolvane2::gui
