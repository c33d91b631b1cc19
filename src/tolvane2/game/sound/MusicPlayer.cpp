#include "tolvane2/game/sound/MusicPlayer.h"

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Player.h"

namespace tolvane2::game::sound {

void MusicPlayer::startMusic() {
    if (Config::DISABLE_MUSIC) {
        Utils::log("Music disabled in config.");
        return;
    }
    if (!musicDoneLoading || !Player::doneLoading() || !Player::music()) return;
    Utils::log("MusicPlayer: no tracks on this host yet");
}

void MusicPlayer::stopMusic() {}

}  // namespace tolvane2::game::sound
