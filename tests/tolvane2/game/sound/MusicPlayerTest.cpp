// The playlist, the cross-fade and the effects, run on the dummy audio driver by a fake clock: the
// channels run silently and finish when the clock passes their end, as a device would report it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display/Event.h"
#include "platform/services/Clock.h"
#include "platform/services/Trace.h"
#include "platform/sound/Sound.h"
#include "support/Reset.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/sound/Music.h"
#include "tolvane2/game/sound/MusicPlayer.h"
#include "tolvane2/game/sound/SoundPlayer.h"

namespace {

namespace fs = std::filesystem;
using platform::sound::Mixer;
using tolvane2::Config;
using tolvane2::Utils;
using tolvane2::game::Player;
using tolvane2::game::sound::Music;
using tolvane2::game::sound::MusicPlayer;
using tolvane2::game::sound::SoundPlayer;

// Reaches the player's own steps.
struct Probe : MusicPlayer {
    using MusicPlayer::startFadingIn;
};

// Each test gets its own fixture object, so fake time starts again at 1000. No music runs after
// SetUp: a test first sets its seed, options or search path and then calls startMusic itself.
class MusicTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Player::loadComplete();
        MusicPlayer::musicDoneLoading = true;
        MusicPlayer::followProfile();
    }
    // The config flag and the search path are static, so a value changed by one test would carry
    // over into the next unless it is put back here.
    void TearDown() override {
        Config::DISABLE_MUSIC = false;
        platform::sound::Sound::setSearchPath("");
        testing_support::resetGame();
    }

    // One frame after `ms` milliseconds: the mixer's completions first, as the host loop does.
    void frame(std::int64_t ms = MusicPlayer::FADE_INTERVAL_MS) {
        // The clock has to move first, so that pump sees the new time and completes the channels
        // that ended within this step before the frame handlers look at them.
        clock.advance(ms);
        Mixer::pump();
        platform::display::EventDispatcher::broadcastEnterFrame();
    }
    // Frames until a new track is the current one; its name.
    std::string nextTrack() {
        // The limit of 1000 frames keeps a stuck player from hanging the run: the old name is then
        // returned and the caller's comparison fails. A change to "none" also ends the wait.
        const std::string was = MusicPlayer::currentSong();
        for (int i = 0; i < 1000 && MusicPlayer::currentSong() == was; ++i) frame();
        return MusicPlayer::currentSong();
    }
    // Uses the same word that currentSong gives when there is no track, so both can be compared in
    // the same way.
    std::string waiting() {
        return MusicPlayer::preloadingMusic() ? MusicPlayer::preloadingMusic()->filename : "none";
    }

    platform::services::FixedClock clock{1000};
};

TEST_F(MusicTest, AFirstPlayHearsTheTracksInOrderAndWrapsAround) {
    MusicPlayer::startMusic();
    EXPECT_EQ(MusicPlayer::playlist(), MusicPlayer::MUSIC_FILES);
    // The first track is current as soon as startMusic returns, so it is recorded before the loop.
    // Five changes then give six names, the last of them the first track again.
    std::vector<std::string> heard{MusicPlayer::currentSong()};
    for (int i = 0; i < 5; ++i) heard.push_back(nextTrack());
    EXPECT_EQ(heard, (std::vector<std::string>{"SndSundown1", "SndSundown2", "SndNotesFromTheField1",
                                               "SndNotesFromTheField2", "SndFrequencyLog", "SndSundown1"}));
}

TEST_F(MusicTest, LaterPlaysShuffleOnceAndKeepTheOrderForTheRun) {
    Player::firstPlay = false;
    // A shuffle may by chance leave the order as it was, so no single seed has to move a track; it
    // is enough that one of the four does.
    bool anyMoved = false;
    for (int seed : {1, 2, 3, 4}) {
        // Seeded before startMusic, because the order is settled there: the playlist is read right
        // after it.
        Utils::randomSeed(seed);
        MusicPlayer::startMusic();
        const auto order = MusicPlayer::playlist();
        // The shuffle may neither lose nor repeat a track, whatever order it gives.
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), MusicPlayer::MUSIC_FILES.begin(),
                                        MusicPlayer::MUSIC_FILES.end()));
        anyMoved = anyMoved || order != MusicPlayer::MUSIC_FILES;
        EXPECT_EQ(MusicPlayer::currentSong(), order[0]);
        EXPECT_EQ(nextTrack(), order[1]);
        // Off and on again: the same order goes on.
        Player::music(false);
        Player::music(true);
        EXPECT_EQ(MusicPlayer::playlist(), order);
        // With order[1] playing, order[2] was the one waiting. Switching off drops the current
        // track, and switching on goes ahead to the waiting one instead of repeating order[1] or
        // going back to order[0].
        EXPECT_EQ(MusicPlayer::currentSong(), order[2]);
        // The order lasts for the whole run, so the player is reset to get a new one for the next
        // seed, and the last two steps of SetUp are repeated.
        MusicPlayer::reset();
        MusicPlayer::musicDoneLoading = true;
        MusicPlayer::followProfile();
    }
    EXPECT_TRUE(anyMoved);
}

TEST_F(MusicTest, TheCrossFadeTakesElevenHalfSecondSteps) {
    MusicPlayer::startMusic();
    const Music* first = MusicPlayer::currentMusic();
    // In milliseconds, so the fade is due at 86000 - 5000 = 81000. The position is looked at once
    // a frame, so the start may come late by less than one interval, but not early.
    const double length = 86000;  // SndSundown1
    while (!MusicPlayer::fadingInMusic()) frame();
    // It began within one step of five seconds before the end.
    EXPECT_GE(first->position(), length - 5000);
    EXPECT_LT(first->position(), length - 5000 + MusicPlayer::FADE_INTERVAL_MS);
    const Music* second = MusicPlayer::fadingInMusic();
    EXPECT_EQ(second->filename, "SndSundown2");
    // The incoming track is already playing, but silently; its first rise comes with the next
    // frame.
    EXPECT_EQ(second->volume(), 0);
    EXPECT_EQ(waiting(), "SndNotesFromTheField1");
    EXPECT_TRUE(first->playing() && second->playing());

    for (int step = 1; step <= 10; ++step) {
        frame();
        // An assert, since the volume checks below mean nothing once the fade has ended or moved
        // to another track.
        ASSERT_EQ(MusicPlayer::fadingInMusic(), second) << step;
        // The two volumes mirror each other: after step 3 the incoming track is near 0.3 and the
        // outgoing one near 0.7.
        EXPECT_NEAR(second->volume(), step * 0.1, 0.01) << step;
        EXPECT_NEAR(first->volume(), 1 - step * 0.1, 0.01) << step;
    }
    // Ten steps of 0.1 add up to just under 1: the eleventh ends the fade.
    EXPECT_GT(MusicPlayer::fadingInVolumeChange(), 0.99);
    frame();
    EXPECT_EQ(MusicPlayer::fadingInMusic(), nullptr);
    EXPECT_EQ(MusicPlayer::currentMusic(), second);
    // Compared exactly: the end of the fade must leave full volume, not the sum of tenths just
    // under 1, nor a value past it.
    EXPECT_EQ(second->volume(), 1);
    EXPECT_EQ(Mixer::channelsPlaying(), 1) << "the old track is stopped";
}

// The limit is on the sounds the mixer holds, not on Music objects. During a fade there are three
// of those, the outgoing, the incoming and the waiting one, yet the count may not pass 2.
TEST_F(MusicTest, AtMostTwoTracksAreHeldInMemory) {
    MusicPlayer::startMusic();
    int most = 0;
    for (int i = 0; i < 2 && nextTrack() != "none"; ++i) most = std::max(most, Mixer::soundsHeld());
    // nextTrack returns only once the track has changed, so the loop above misses the frames in
    // between; this one samples after every frame.
    for (int i = 0; i < 400; ++i) {
        frame();
        most = std::max(most, Mixer::soundsHeld());
    }
    EXPECT_EQ(most, 2);
}

TEST_F(MusicTest, SwitchingOffMidFadeSilencesBothAndOnStartsTheWaitingTrackFromItsStart) {
    MusicPlayer::startMusic();
    while (!MusicPlayer::fadingInMusic()) frame();
    frame();
    EXPECT_EQ(Mixer::channelsPlaying(), 2);
    // Read before the switch, to have the name to compare with afterwards. It is the third track,
    // as the first is fading into the second.
    const std::string next = waiting();

    Player::music(false);
    EXPECT_EQ(Mixer::channelsPlaying(), 0);
    EXPECT_EQ(MusicPlayer::currentSong(), "none");
    EXPECT_EQ(MusicPlayer::fadingInMusic(), nullptr);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(MusicPlayer::currentSong(), "none") << "frames start nothing while the option is off";

    Player::music(true);
    // The half-faded track is not resumed; the one that was waiting behind it takes over.
    EXPECT_EQ(MusicPlayer::currentSong(), next);
    EXPECT_EQ(MusicPlayer::currentMusic()->position(), 0);
    // There is no outgoing track to fade from, so it starts at full volume at once.
    EXPECT_EQ(MusicPlayer::currentMusic()->volume(), 1);
    EXPECT_EQ(Mixer::channelsPlaying(), 1);
}

TEST_F(MusicTest, NothingIsMadeUntilTheMusicMayPlay) {
    // Each case blocks the music by one condition alone and leaves the other two open, so a
    // failure points to the condition that was ignored.
    struct Case {
        const char* what;
        bool optionOn;
        bool disabled;
        bool frameArrived;
    };
    for (const Case& c :
         {Case{"option off", false, false, true}, Case{"disabled in config", true, true, true},
          Case{"music frame not arrived", true, false, false}}) {
        MusicPlayer::reset();
        MusicPlayer::followProfile();
        MusicPlayer::musicDoneLoading = c.frameArrived;
        Config::DISABLE_MUSIC = c.disabled;
        Player::music(c.optionOn);
        MusicPlayer::startMusic();
        for (int i = 0; i < 5; ++i) frame();
        EXPECT_FALSE(MusicPlayer::listening()) << c.what;
        EXPECT_EQ(MusicPlayer::preloadingMusic(), nullptr) << c.what;
        EXPECT_EQ(Mixer::channelsPlaying(), 0) << c.what;
    }
    // Once everything allows it, switching the option on starts the first track.
    Config::DISABLE_MUSIC = false;
    MusicPlayer::musicDoneLoading = true;
    // The last case left the option on, so it is switched off first to make the next line a real
    // change. That change alone has to start the music, as startMusic is not called again.
    Player::music(false);
    Player::music(true);
    EXPECT_TRUE(MusicPlayer::listening());
    EXPECT_EQ(MusicPlayer::currentSong(), "SndSundown1");
}

TEST_F(MusicTest, AFadeStillUnderWayEndsBeforeTheNextBegins) {
    MusicPlayer::startMusic();
    while (!MusicPlayer::fadingInMusic()) frame();
    const Music* incoming = MusicPlayer::fadingInMusic();
    auto another = std::make_shared<Music>("SndFrequencyLog");
    Probe::startFadingIn(another);
    // The second call completes the running fade at once: the incoming track becomes current at
    // full volume, and the new one takes its place as the track fading in.
    EXPECT_EQ(MusicPlayer::currentMusic(), incoming);
    EXPECT_EQ(MusicPlayer::fadingInMusic(), another.get());
    EXPECT_EQ(incoming->volume(), 1);
    EXPECT_EQ(Mixer::channelsPlaying(), 2) << "the first track was stopped, not left sounding";

    // A null track is reported in the trace; the capture is opened only here, just before the call
    // it is meant to observe.
    platform::services::TraceCapture trace;
    Probe::startFadingIn(nullptr);
    EXPECT_TRUE(trace.contains("can't fade in null music."));
}

// Points the player at a temporary folder where three of the five tracks are good, one is absent
// and one cannot be decoded.
class MissingTracks : public MusicTest {
  protected:
    void SetUp() override {
        MusicTest::SetUp();
        dir = fs::temp_directory_path() /
              ("tolvane2-music-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::create_directories(dir);
        const fs::path assets = fs::path(TOLVANE2_SOURCE_DIR) / "assets" / "sounds";
        for (const char* name : {"SndSundown1", "SndNotesFromTheField2", "SndFrequencyLog"})
            fs::copy_file(assets / (std::string(name) + ".ogg"), dir / (std::string(name) + ".ogg"),
                          fs::copy_options::overwrite_existing);
        // SndSundown2 is missing; SndNotesFromTheField1 is damaged.
        std::ofstream(dir / "SndNotesFromTheField1.ogg") << "OggS but nothing a decoder could read";
        platform::sound::Sound::setSearchPath(dir.string());
    }
    void TearDown() override {
        // The base class goes first, so the search path no longer names the folder when it is
        // deleted.
        MusicTest::TearDown();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(MissingTracks, AreDroppedFromThePlaylistWithOneErrorEach) {
    platform::services::TraceCapture trace;
    MusicPlayer::startMusic();
    std::vector<std::string> heard{MusicPlayer::currentSong()};
    for (int i = 0; i < 3; ++i) heard.push_back(nextTrack());
    EXPECT_EQ(heard, (std::vector<std::string>{"SndSundown1", "SndNotesFromTheField2", "SndFrequencyLog",
                                               "SndSundown1"}));
    EXPECT_EQ(MusicPlayer::playlist(),
              (std::vector<std::string>{"SndSundown1", "SndNotesFromTheField2", "SndFrequencyLog"}));
    // Counts every occurrence, since finding the text once would not show that an error was not
    // repeated.
    auto count = [&](const std::string& needle) {
        int n = 0;
        for (auto at = trace.text().find(needle); at != std::string::npos;
             at = trace.text().find(needle, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("Could not get class for music filename SndSundown2"), 1);
    // The bare name is searched for, so the damaged track may be mentioned only once in the whole
    // trace.
    EXPECT_EQ(count("SndNotesFromTheField1"), 1);
    EXPECT_EQ(count("ERROR - "), 2);
}

TEST_F(MissingTracks, WithNoTrackLeftTheMusicStaysSilentAndQuiet) {
    fs::remove(dir / "SndSundown1.ogg");
    fs::remove(dir / "SndNotesFromTheField2.ogg");
    fs::remove(dir / "SndFrequencyLog.ogg");
    platform::services::TraceCapture trace;
    MusicPlayer::startMusic();
    // 90 frames of 33 ms are about three seconds of play, enough for a retry on every frame to
    // show up as far more than five errors.
    for (int i = 0; i < 90; ++i) frame(33);
    EXPECT_EQ(MusicPlayer::currentSong(), "none");
    EXPECT_TRUE(MusicPlayer::playlist().empty());
    std::size_t errors = 0;
    for (auto at = trace.text().find("ERROR - "); at != std::string::npos;
         at = trace.text().find("ERROR - ", at + 1))
        ++errors;
    EXPECT_EQ(errors, 5u) << "each track once, not thirty times a second";
}

// ---- Effects ----

TEST_F(MusicTest, AnEffectStillSoundingIsNotStartedAgain) {
    // The clock does not move between the calls, so the first click is still sounding at the
    // second and third. All three count as played, but only one as started.
    for (int i = 0; i < 3; ++i) SoundPlayer::playClick();
    EXPECT_EQ(SoundPlayer::played(SoundPlayer::SOUND_CLICK), 3);
    EXPECT_EQ(SoundPlayer::started(SoundPlayer::SOUND_CLICK), 1);
    // The growl is another channel: it sounds over the click.
    SoundPlayer::playGrowl();
    EXPECT_EQ(SoundPlayer::started(SoundPlayer::SOUND_GROWL), 1);
    EXPECT_EQ(Mixer::channelsPlaying(), 2);

    // Long enough for the click to end but not the growl, so the same request now starts one
    // effect and not the other.
    frame(100);  // the click has played out
    SoundPlayer::playClick();
    EXPECT_EQ(SoundPlayer::started(SoundPlayer::SOUND_CLICK), 2);
    SoundPlayer::playGrowl();
    EXPECT_EQ(SoundPlayer::started(SoundPlayer::SOUND_GROWL), 1) << "the growl is still sounding";
}

TEST_F(MusicTest, TheSoundOptionOffMakesAndPlaysNoEffect) {
    Player::sound(false);
    SoundPlayer::playClick();
    SoundPlayer::playGrowl();
    // The effects are made on demand: requests while the option is off create nothing, and the
    // first one after it is on does.
    EXPECT_FALSE(SoundPlayer::made());
    EXPECT_EQ(Mixer::channelsPlaying(), 0);
    Player::sound(true);
    SoundPlayer::playGrowl();
    EXPECT_TRUE(SoundPlayer::made());
    EXPECT_EQ(SoundPlayer::started(SoundPlayer::SOUND_GROWL), 1);
}

}  // namespace
