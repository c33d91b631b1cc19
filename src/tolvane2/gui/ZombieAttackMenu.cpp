#include "tolvane2/gui/ZombieAttackMenu.h"

#include "tolvane2/Utils.h"

namespace tolvane2::gui {

ZombieAttackMenu::ZombieAttackMenu() {
    setName("zombieAttackMenu");
}

void ZombieAttackMenu::movieLoaded(const std::string& gfxClassName) {
    gfxClass = gfxClassName;
    Utils::log("ZombieAttackMenu has its scene", gfxClassName);
}

}  // namespace tolvane2::gui
