#include "tolvane2/game/sound/MusicPlayer.h"

#include <algorithm>

#include "platform/display/Event.h"
#include "platform/services/Clock.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Player.h"

namespace tolvane2::game::sound {

namespace {

struct State {
    bool initialised = false;
    std::vector<std::string> playlist;
    std::shared_ptr<Music> currentMusic;
    std::shared_ptr<Music> fadingInMusic;
    std::shared_ptr<Music> preloadingMusic;
    int preloadingIndex = 0;
    double fadingInVolumeChange = 0;
    std::int64_t lastFadingInTime = 0;
    // Frame events reach every dispatcher that listens, on the stage or not; the player keeps its own
    // so that it runs the same with or without the movie's base clip.
    std::unique_ptr<platform::display::EventDispatcher> frames;
    bool disabledSaid = false;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

bool MusicPlayer::musicEnabled() {
    auto& s = state();
    if (Config::DISABLE_MUSIC) {
        // Said once, not on every frame.
        if (!s.disabledSaid) Utils::log("Music disabled in config.");
        s.disabledSaid = true;
        return false;
    }
    s.disabledSaid = false;
    if (!musicDoneLoading || !Player::doneLoading() || !Player::music()) return false;
    if (!s.initialised) init();
    return true;
}

void MusicPlayer::init() {
    auto& s = state();
    s.initialised = true;
    s.playlist = MUSIC_FILES;
    // A first play hears the tracks in their own order; later runs in one shuffled once.
    if (!Player::firstPlay) Utils::randomizeVector(s.playlist);
    s.frames = std::make_unique<platform::display::EventDispatcher>();
    s.frames->addEventListener(platform::display::Event::ENTER_FRAME,
                               [](platform::display::Event&) { onFrame(); });
    s.lastFadingInTime = platform::services::Clock::nowMs();
    s.preloadingIndex = 0;
    makePreloading();
}

void MusicPlayer::makePreloading() {
    auto& s = state();
    s.preloadingMusic.reset();
    while (!s.playlist.empty()) {
        if (s.preloadingIndex >= int(s.playlist.size())) s.preloadingIndex = 0;
        auto made = std::make_shared<Music>(s.playlist[s.preloadingIndex]);
        if (!made->empty()) {
            s.preloadingMusic = made;
            // Decoded now only when nothing fades: a cross-fade already holds two tracks.
            if (!s.fadingInMusic) made->preload();
            return;
        }
        // Logged as it was made; the playlist goes on without it.
        s.playlist.erase(s.playlist.begin() + s.preloadingIndex);
    }
}

void MusicPlayer::dropFromPlaylist(const std::string& name) {
    auto& s = state();
    auto it = std::find(s.playlist.begin(), s.playlist.end(), name);
    if (it == s.playlist.end()) return;
    const int index = int(it - s.playlist.begin());
    s.playlist.erase(it);
    if (index < s.preloadingIndex) --s.preloadingIndex;
    if (s.preloadingIndex >= int(s.playlist.size())) s.preloadingIndex = 0;
    // The waiting track was this one's neighbour; it stays what it is unless it was this track.
    if (s.preloadingMusic && s.preloadingMusic->filename == name) makePreloading();
}

void MusicPlayer::startMusic() {
    if (!musicEnabled()) return;
    auto& s = state();
    if (s.currentMusic && s.currentMusic->playing()) return;
    stopMusic();
    playNextSong();
}

void MusicPlayer::stopMusic() {
    auto& s = state();
    if (s.currentMusic) s.currentMusic->stop();
    s.currentMusic.reset();
    if (s.fadingInMusic) s.fadingInMusic->stop();
    s.fadingInMusic.reset();
    s.fadingInVolumeChange = 0;
}

void MusicPlayer::playNextSong() {
    if (!musicEnabled()) return;
    auto& s = state();
    auto next = s.preloadingMusic;
    if (!next) return;  // every track was dropped: the music stays silent
    if (!s.currentMusic) {
        s.currentMusic = next;
        s.currentMusic->play();
        if (s.currentMusic->soundChannelIsNull()) {
            // It could not start (logged): never again this run.
            s.currentMusic.reset();
            dropFromPlaylist(next->filename);
            return;
        }
    } else {
        startFadingIn(next);
        if (next->soundChannelIsNull()) {
            dropFromPlaylist(next->filename);
            return;
        }
    }
    s.preloadingIndex = s.playlist.empty() ? 0 : (s.preloadingIndex + 1) % int(s.playlist.size());
    makePreloading();
}

void MusicPlayer::startFadingIn(const std::shared_ptr<Music>& track) {
    auto& s = state();
    if (!track) {
        Utils::logError("can't fade in null music.");
        return;
    }
    if (track == s.currentMusic) return;
    // A fade still under way ends first, so that no track is left sounding unowned.
    if (s.fadingInMusic) endFadingIn();
    s.fadingInVolumeChange = 0;
    track->play(0);
    if (track->soundChannelIsNull()) return;
    s.fadingInMusic = track;
}

void MusicPlayer::endFadingIn() {
    auto& s = state();
    if (!s.fadingInMusic) return;
    s.fadingInMusic->volume(1);
    if (s.currentMusic) s.currentMusic->stop();
    s.currentMusic = s.fadingInMusic;
    s.fadingInMusic.reset();
    s.fadingInVolumeChange = 0;
}

void MusicPlayer::onFrame() {
    if (!musicEnabled()) return;
    auto& s = state();
    if (!s.currentMusic || s.currentMusic->soundChannelIsNull()) {
        playNextSong();
        return;
    }
    // The waiting track decodes ahead while nothing fades.
    if (!s.fadingInMusic && s.preloadingMusic) s.preloadingMusic->preload();
    const std::int64_t now = platform::services::Clock::nowMs();
    if (now - s.lastFadingInTime < FADE_INTERVAL_MS) return;
    s.lastFadingInTime = now;
    if (s.fadingInMusic) {
        s.fadingInVolumeChange += FADE_STEP;
        if (s.fadingInVolumeChange >= 1) {
            endFadingIn();
        } else {
            s.currentMusic->volume(1 - s.fadingInVolumeChange);
            s.fadingInMusic->volume(s.fadingInVolumeChange);
        }
    } else if (s.currentMusic->doneLoading() && s.currentMusic->isSecondsFromEnd(FADE_SECONDS_FROM_END)) {
        playNextSong();
    }
}

std::string MusicPlayer::currentSong() {
    auto& s = state();
    return s.currentMusic ? s.currentMusic->toString() : "none";
}

void MusicPlayer::followProfile() {
    Player::musicSwitched = [](bool on) {
        if (!musicDoneLoading) return;
        if (on)
            startMusic();
        else
            stopMusic();
    };
}

const std::vector<std::string>& MusicPlayer::playlist() {
    return state().playlist;
}
const Music* MusicPlayer::currentMusic() {
    return state().currentMusic.get();
}
const Music* MusicPlayer::fadingInMusic() {
    return state().fadingInMusic.get();
}
const Music* MusicPlayer::preloadingMusic() {
    return state().preloadingMusic.get();
}
int MusicPlayer::preloadingIndex() {
    return state().preloadingIndex;
}
double MusicPlayer::fadingInVolumeChange() {
    return state().fadingInVolumeChange;
}
bool MusicPlayer::listening() {
    return state().frames != nullptr;
}

void MusicPlayer::reset() {
    stopMusic();
    state() = State{};
    musicDoneLoading = false;
    Player::musicSwitched = nullptr;
    Music::clearSounds();
}

}  // namespace tolvane2::game::sound
