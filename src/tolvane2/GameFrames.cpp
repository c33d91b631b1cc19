/*
 * Does the work of each later frame in a constructor, so the objects that FrameClasses::create()
 * returns hold no state and can be dropped at once. Frame 4 reads the interface from
 * game::Context, which frame 3 initialises, so the frames are to be built in ascending order.
 */
#include "tolvane2/GameFrames.h"

#include <stdexcept>

#include "platform/display/MovieClip.h"
#include "tolvane2/Config.h"
#include "tolvane2/Preloader.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/sound/MusicPlayer.h"
#include "tolvane2/gui/EndMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/ZombieAttackMenu.h"

namespace tolvane2 {

GameFrame2::GameFrame2() {
    Utils::log("loaded preloader (frame 2)");
    auto root = std::dynamic_pointer_cast<platform::display::MovieClip>(Config::tolvaneBase);
    // The cast also gives null when the base is set but is not a MovieClip. PrePreloader catches
    // this and logs it.
    if (!root) throw std::runtime_error("no root object for the loading screen");
    root->addChild(Preloader::create(root));
}

GameFrame3::GameFrame3() {
    Utils::log("loaded game context (frame 3)");
    game::Context::init();
}

GameFrame4::GameFrame4() {
    Utils::log("loaded animation movies (frame 4)");
    auto gui = game::Context::gui;
    if (!gui) {
        // Logging instead of throwing counts the frame as built, so the loading screen still goes
        // on to the music.
        Utils::logError("No interface to hand the animations to");
        return;
    }
    gui->endMenu->movieLoaded(END_MENU_GFX);
    gui->zombieAttackMenu->movieLoaded(ZOMBIE_ATTACK_GFX);
}

GameFrame5::GameFrame5() {
    Utils::log("loaded music (frame 5)");
    game::sound::MusicPlayer::musicDoneLoading = true;
    game::sound::MusicPlayer::followProfile();
    game::sound::MusicPlayer::startMusic();
}

std::unique_ptr<StartupFrame> FrameClasses::create(const std::string& qualifiedName) {
    if (qualifiedName == "tolvane2.GameFrame2") return std::make_unique<GameFrame2>();
    if (qualifiedName == "tolvane2.GameFrame3") return std::make_unique<GameFrame3>();
    if (qualifiedName == "tolvane2.GameFrame4") return std::make_unique<GameFrame4>();
    if (qualifiedName == "tolvane2.GameFrame5") return std::make_unique<GameFrame5>();
    return nullptr;
}

}  // namespace tolvane2
