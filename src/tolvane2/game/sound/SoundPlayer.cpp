/*
 * Answers each request from one shared state that holds the effects, the counts and whether the
 * effects exist yet. A request passes the sound option, makes the effects if needed, is counted,
 * and starts its effect unless that one is still sounding.
 */
#include "tolvane2/game/sound/SoundPlayer.h"

#include <map>
#include <memory>

#include "tolvane2/Utils.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/sound/Music.h"

namespace tolvane2::game::sound {

namespace {

struct State {
    std::map<std::string, std::unique_ptr<Music>> sounds;
    bool made = false;
    std::map<std::string, int> asked;
    std::map<std::string, int> started;
};

State& state() {
    static State s;
    return s;
}

int countOf(const std::map<std::string, int>& counts, const std::string& name) {
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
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
    auto& s = state();
    if (!s.made) {
        // Set before the loop, so making is not tried again until reset() puts a fresh state in
        // place.
        s.made = true;
        for (const auto& file : SOUND_FILES) {
            auto effect = std::make_unique<Music>(file);
            // Short and often used: decoded once, ahead of the first press.
            effect->preload();
            s.sounds[file] = std::move(effect);
        }
    }
    auto it = s.sounds.find(name);
    if (it == s.sounds.end()) {
        Utils::logError("Couldn't find preloaded sound: " + name);
        return;
    }
    // Counted ahead of the playing test: three clicks within one sound give asked 3, started 1.
    ++s.asked[name];
    Music& effect = *it->second;
    if (effect.playing()) return;
    effect.reset();
    effect.play();
    // Read back after play(), so a start that did not take is left out.
    if (effect.playing()) ++s.started[name];
}

int SoundPlayer::played(const std::string& name) {
    return countOf(state().asked, name);
}

int SoundPlayer::started(const std::string& name) {
    return countOf(state().started, name);
}

bool SoundPlayer::made() {
    return state().made;
}

void SoundPlayer::reset() {
    state() = State{};
}

}  // namespace tolvane2::game::sound
