#include "tolvane2/game/sound/SoundPlayer.h"

#include <algorithm>
#include <map>

#include "tolvane2/Utils.h"
#include "tolvane2/game/Player.h"

namespace tolvane2::game::sound {

namespace {

std::map<std::string, int>& counts() {
    static std::map<std::string, int> played;
    return played;
}

}  // namespace

void SoundPlayer::playClick() {
    playSound(SOUND_CLICK);
}

void SoundPlayer::playGrowl() {
    playSound(SOUND_GROWL);
}

void SoundPlayer::playSound(const std::string& name) {
    if (!Player::sound()) return;
    if (std::find(SOUND_FILES.begin(), SOUND_FILES.end(), name) == SOUND_FILES.end()) {
        Utils::logError("Couldn't find preloaded sound: " + name);
        return;
    }
    ++counts()[name];
}

int SoundPlayer::played(const std::string& name) {
    auto it = counts().find(name);
    return it == counts().end() ? 0 : it->second;
}

void SoundPlayer::reset() {
    counts().clear();
}

}  // namespace tolvane2::game::sound
