// The music's cost: starting a track that waited decoded (what a frame pays when the next track
// begins), decoding one track on the background step, and the memory the music and the effects
// hold with all five tracks played through, cross-fades and all. The clock is a fake one, so the
// playlist runs in moments; the decoding is real (the dummy driver still decodes).
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/display/Event.h"
#include "platform/services/Clock.h"
#include "platform/sound/Sound.h"
#include "support/Reset.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/sound/MusicPlayer.h"
#include "tolvane2/game/sound/SoundPlayer.h"

namespace {

using platform::sound::Mixer;
using tolvane2::game::Player;
using tolvane2::game::sound::MusicPlayer;
using tolvane2::game::sound::SoundPlayer;

// Long enough for the background step to decode any of our tracks.
void letDecodingFinish() {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
}

double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void BM_StartWaitingTrack(benchmark::State& state) {
    auto sound = platform::sound::Sound::fromClass("SndNotesFromTheField2").sound;
    auto hold = sound->prepare();
    while (!sound->ready()) std::this_thread::yield();
    for (auto _ : state) {
        auto channel = sound->play();
        benchmark::DoNotOptimize(channel->position());
        state.PauseTiming();
        channel->stop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartWaitingTrack)->Unit(benchmark::kMicrosecond);

void BM_DecodeTrackInBackground(benchmark::State& state) {
    auto sound = platform::sound::Sound::fromClass("SndNotesFromTheField2").sound;
    for (auto _ : state) {
        auto hold = sound->prepare();
        while (!sound->ready()) std::this_thread::yield();
    }
}
BENCHMARK(BM_DecodeTrackInBackground)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AllFiveTracksPlayed(benchmark::State& state) {
    double peakDecoded = 0, growth = 0;
    for (auto _ : state) {
        testing_support::resetGame();
        const double before = residentMb();
        platform::services::FixedClock clock(1000);
        Player::loadComplete();
        MusicPlayer::musicDoneLoading = true;
        MusicPlayer::startMusic();
        SoundPlayer::playClick();
        SoundPlayer::playGrowl();
        letDecodingFinish();
        int tracks = 0;
        std::string was = MusicPlayer::currentSong();
        while (tracks < 5) {
            clock.advance(500);
            Mixer::pump();
            platform::display::EventDispatcher::broadcastEnterFrame();
            if (MusicPlayer::currentSong() != was) {
                was = MusicPlayer::currentSong();
                ++tracks;
                // The next frame sets the waiting track decoding; the fade into it comes long after.
                clock.advance(500);
                Mixer::pump();
                platform::display::EventDispatcher::broadcastEnterFrame();
                letDecodingFinish();
            }
            peakDecoded = std::max(peakDecoded, double(Mixer::decodedBytes()) / (1 << 20));
            growth = std::max(growth, residentMb() - before);
        }
        testing_support::resetGame();
    }
    state.counters["peakDecodedMB"] = peakDecoded;
    state.counters["residentGrowthMB"] = growth;
}
BENCHMARK(BM_AllFiveTracksPlayed)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
