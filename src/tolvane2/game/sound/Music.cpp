/*
 * Plays one named sound on its own channel. The constructor takes the sound from a map shared by
 * name, or loads it and adds it there; after a failed load sound_ stays null and play and preload
 * do nothing. stop saves the position that the next play starts from.
 */
#include "tolvane2/game/sound/Music.h"

#include "tolvane2/Utils.h"

namespace tolvane2::game::sound {

std::map<std::string, std::shared_ptr<platform::sound::Sound>>& Music::playedSounds() {
    static std::map<std::string, std::shared_ptr<platform::sound::Sound>> sounds;
    return sounds;
}

void Music::clearSounds() {
    playedSounds().clear();
}

Music::Music(const std::string& name) : filename(name) {
    auto cached = playedSounds().find(name);
    if (cached != playedSounds().end()) {
        sound_ = cached->second;
        return;
    }
    // A failed load is not put in the map, so the next Music of this name tries again.
    auto found = platform::sound::Sound::fromClass(name);
    if (!found.error.empty()) {
        Utils::logError(found.error);
        return;
    }
    if (!found.sound) {
        Utils::logError("Could not get class for music filename " + name);
        return;
    }
    sound_ = found.sound;
    playedSounds()[name] = sound_;
}

Music::~Music() {
    if (soundChannel_) soundChannel_->stop();
}

void Music::play(double startVolume) {
    // Playing over a running track does not save its position; it restarts from the last
    // stopPosition_.
    if (soundChannel_) soundChannel_->stop();
    soundChannel_.reset();
    // The missing asset was logged when this was made; an empty sound stays silent.
    if (!sound_) return;
    std::string error;
    soundChannel_ = sound_->play(stopPosition_, startVolume, &error);
    if (!soundChannel_) {
        Utils::logError("Couldn't play music or sound.", error);
        return;
    }
}

void Music::stop() {
    if (!soundChannel_) return;
    stopPosition_ = soundChannel_->position();
    soundChannel_->stop();
    soundChannel_.reset();
    // A stopped track lets go of its samples; the next play decodes them again.
    samples_.reset();
}

void Music::preload() {
    if (sound_ && !samples_) samples_ = sound_->prepare();
}

bool Music::playing() const {
    return soundChannel_ && !soundChannel_->finished();
}

void Music::volume(double v) {
    if (soundChannel_) soundChannel_->volume(v);
}

double Music::volume() const {
    return soundChannel_ ? soundChannel_->volume() : 0;
}

double Music::position() const {
    return soundChannel_ ? soundChannel_->position() : 0;
}

bool Music::doneLoading() const {
    // The first test keeps 0 of 0 bytes from counting as loaded.
    return sound_ && sound_->bytesLoaded() > 0 && sound_->bytesLoaded() >= sound_->bytesTotal();
}

bool Music::isSecondsFromEnd(double seconds) const {
    if (!soundChannel_) return true;
    // In milliseconds: for a sound of 200000 and 5 seconds, true from 195000 on.
    return soundChannel_->position() >= sound_->length() - seconds * 1000.0;
}

}  // namespace tolvane2::game::sound
