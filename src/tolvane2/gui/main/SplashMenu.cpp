#include "tolvane2/gui/main/SplashMenu.h"

#include "tolvane2/Utils.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/main/MainMenu.h"

namespace tolvane2::gui::main {

SplashMenu::SplashMenu(const ClipPtr& clip) : Menu(clip) {
    setName("splashMenu");
    // The credits do not play yet; their art waits unseen.
    if (gfx_) gfx_->setVisible(false);
}

void SplashMenu::show() {
    auto gui = game::Context::gui;
    if (!gui || !gui->isRegistered(this)) {
        Utils::logError("Menu no longer attached to gui, not showing.");
        return;
    }
    Utils::log("Splash credits: none yet, on to the title screen");
    hide();
    gui->mainMenu->show();
}

}  // namespace tolvane2::gui::main
