#pragma once
// The background music: a playlist of five tracks played one after another, each cross-fading into
// the next a few seconds before its end, while the player's music option is on.
//
// The music runs on frame events. The next track is made and decoded while one plays, so it starts
// at once; during a cross-fade the track after it waits undecoded, so at most two tracks are ever
// in memory. A track whose asset is missing or cannot play is dropped from the playlist with one
// logged error.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tolvane2/game/sound/Music.h"

namespace platform::display {
class EventDispatcher;
}

namespace tolvane2::game::sound {

class MusicPlayer {
  public:
    static inline const std::vector<std::string> MUSIC_FILES{
        "SndSundown1", "SndSundown2", "SndNotesFromTheField1", "SndNotesFromTheField2", "SndFrequencyLog"};
    // A fade moves this much every half second.
    static constexpr double FADE_STEP = 0.1;
    static constexpr std::int64_t FADE_INTERVAL_MS = 500;
    // The next track fades in this close to the end of the current one.
    static constexpr double FADE_SECONDS_FROM_END = 5;

    // False until the music's frame has arrived; no music plays before.
    static inline bool musicDoneLoading = false;

    // Plays the waiting track unless the music is off or a track is playing already.
    static void startMusic();
    // Silences the current track and a track fading in.
    static void stopMusic();
    // The current track's asset name, or "none".
    static std::string currentSong();
    // Lets the profile's music option start and stop the music once it has loaded.
    static void followProfile();

    // What the player holds now, for the debug display and tests.
    static const std::vector<std::string>& playlist();
    static const Music* currentMusic();
    static const Music* fadingInMusic();
    static const Music* preloadingMusic();
    static int preloadingIndex();
    static double fadingInVolumeChange();
    static bool listening();

    // Back to the start of the run: silent, no playlist, no frame listener. Tests; the context's clear.
    static void reset();

  protected:
    static bool musicEnabled();
    static void init();
    static void playNextSong();
    static void startFadingIn(const std::shared_ptr<Music>& track);
    static void endFadingIn();
    static void onFrame();

  private:
    // Makes the waiting track from the playlist at preloadingIndex, dropping entries that cannot be had.
    static void makePreloading();
    static void dropFromPlaylist(const std::string& name);
};

}  // namespace tolvane2::game::sound
