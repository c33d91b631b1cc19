// The one part of the game context that builds the interface root: it belongs to the interface,
// not to the rules.
#include "platform/display/DisplayObjectContainer.h"
#include "tolvane2/Config.h"
#include "tolvane2/Preloader.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/MetricsLog.h"
#include "tolvane2/game/Notice.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/SaveManagerCookies.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/main/MainMenu.h"
#include "tolvane2/gui/main/SplashMenu.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/sponsors/SponsorManager.h"

namespace tolvane2::game {

void Context::init() {
    gui = std::make_shared<gui::Gui>();
    screens = gui;
    Config::guiBase = gui;
    // From here on, whatever the game has to tell the player goes into the message box.
    Notice::handler = [](const std::string& text, bool fatal) { showNotice(text, fatal); };

    // Pressing play opens the splash credits, which lead on to the title screen; without the loading
    // screens the title screen opens at once.
    if (Config::DISABLE_LOADERS) {
        Preloader::splashMenuShowFunction = [] {
            if (gui) gui->mainMenu->show();
        };
    } else {
        Preloader::splashMenuShowFunction = [] {
            if (gui) gui->splashMenu->show();
        };
    }

    map = std::make_shared<map::Map>();
    // Before the profile is read: a second copy of the game on the same folder reads, but never
    // writes over what the first one keeps.
    const bool storageOurs = SaveManagerCookies::claimStorage();
    SaveManager::loadPlayer();
    gui->fillSavedGames();

    // Just beneath the root's topmost child, normally the loading screen, which stays in front
    // until the player leaves it.
    if (auto root =
            std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(Config::tolvaneBase)) {
        const std::size_t count = root->numChildren();
        root->addChildAt(gui, count == 0 ? 0 : count - 1);
    } else {
        Utils::logError("No root object to put the interface in");
    }

    MetricsLog::init();
    sponsors::SponsorManager::init();
    // Writing is refused anyway when another copy holds the folder, and the player has been told.
    if (storageOurs) SaveManagerCookies::test();
}

}  // namespace tolvane2::game
