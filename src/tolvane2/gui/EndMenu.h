#pragma once
// The ending scenes. Only the hand-over of the drawn ending symbol exists so far; the scenes
// themselves join with the rest of the interface.
#include <optional>
#include <string>

namespace tolvane2::gui {

class EndMenu {
  public:
    // The class of the drawn ending symbol, none until its part of the game has arrived.
    static inline std::optional<std::string> gfxClass;
    static void movieLoaded(const std::string& gfxClassName);
};

}  // namespace tolvane2::gui
