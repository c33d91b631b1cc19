#include "tolvane2/gui/Menu.h"

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/Gui.h"

namespace tolvane2::gui {

void Menu::show() {
    auto gui = game::Context::gui;
    if (!gui || !gui->isRegistered(this)) {
        Utils::logError("Menu no longer attached to gui, not showing.");
        return;
    }
    fit(Config::stageSize);
    // Adding what is already there raises it to the top of its layer.
    (inTopLayer() ? gui->tutorialContainer : gui->menuContainer)->addChild(shared_from_this());
}

void Menu::hide() {
    if (auto* holder = parent()) holder->removeChild(this);
}

bool Menu::showing() const {
    auto gui = game::Context::gui;
    if (!gui || !parent()) return false;
    return parent() == gui->menuContainer.get() || parent() == gui->tutorialContainer.get();
}

}  // namespace tolvane2::gui
