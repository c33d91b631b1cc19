#pragma once
// One sound asset of the game, played once at a time on its own channel: a music track or an
// effect. The asset's sound is made once per run and shared by every Music of that name; its
// decoded samples stay in memory only while some Music holds them (preloading or playing).
#include <map>
#include <memory>
#include <string>

#include "platform/sound/Sound.h"

namespace tolvane2::game::sound {

class Music {
  public:
    explicit Music(const std::string& filename);
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    const std::string filename;

    // Stops its own channel, then plays the sound once from the stop position at that volume.
    void play(double startVolume = 1);
    // Remembers where it was, so that the next play resumes there.
    void stop();
    void reset() { stopPosition_ = 0; }
    // Decodes the sound ahead, so that a later play starts at once.
    void preload();

    // True from play until the mixer reports the end (or a stop).
    bool playing() const;
    void volume(double v);
    double volume() const;
    // Milliseconds into the sound while it has a channel; 0 without one.
    double position() const;
    bool doneLoading() const;
    bool isSecondsFromEnd(double seconds) const;
    bool soundChannelIsNull() const { return soundChannel_ == nullptr; }
    // The asset could not be had (missing or damaged): the sound is empty and never plays.
    bool empty() const { return sound_ == nullptr; }
    std::string toString() const { return filename; }

    // Forgets the sounds made so far. The game never calls it; the players' resets do.
    static void clearSounds();

  private:
    std::shared_ptr<platform::sound::Sound> sound_;
    std::shared_ptr<platform::sound::SoundChannel> soundChannel_;
    platform::sound::Sound::Hold samples_;
    double stopPosition_ = 0;

    static std::map<std::string, std::shared_ptr<platform::sound::Sound>>& playedSounds();
};

}  // namespace tolvane2::game::sound
