#include "tolvane2/gui/EndMenu.h"

#include "tolvane2/Utils.h"

namespace tolvane2::gui {

EndMenu::EndMenu() {
    setName("endMenu");
}

void EndMenu::movieLoaded(const std::string& gfxClassName) {
    gfxClass = gfxClassName;
    Utils::log("EndMenu has its scenes", gfxClassName);
}

}  // namespace tolvane2::gui
