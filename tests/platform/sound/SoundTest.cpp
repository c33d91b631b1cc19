// Sounds by class name and their channels, on the dummy audio driver: the channels run silently by
// the clock, and their completions arrive only when the loop pumps them, as a device's would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/services/Clock.h"
#include "platform/sound/Sound.h"

namespace {

namespace fs = std::filesystem;
using platform::sound::Mixer;
using platform::sound::Sound;

const fs::path kAssets = fs::path(TOLVANE2_SOURCE_DIR) / "assets" / "sounds";

class SoundTest : public ::testing::Test {
  protected:
    // The search path is static and outlives the test, so one that points it at its own folder has
    // to give it up before another looks a sound up.
    void TearDown() override { Sound::setSearchPath(""); }
    // Time stands still until advance() is called, which lets positions be compared exactly.
    platform::services::FixedClock clock{5000};
};

TEST_F(SoundTest, OnTheDummyDriverTheMixerRunsSilently) {
    Mixer::start();
    EXPECT_EQ(Mixer::mode(), Mixer::Mode::Silent);
}

TEST_F(SoundTest, AssetsThatAreNoSoundOfOursAreRefused) {
    const fs::path dir = fs::temp_directory_path() / "tolvane2-sound-test";
    fs::create_directories(dir);
    // This file exists but holds no audio, so its lookup has to bring an error, while a name with
    // no file behind it brings a null sound and no error text.
    std::ofstream(dir / "Garbage.ogg") << std::string(200, 'x');
    {
        // A real track cut after its first page: no length to be had.
        std::ifstream whole(kAssets / "SndSundown1.ogg", std::ios::binary);
        std::string head(4000, '\0');
        whole.read(head.data(), std::streamsize(head.size()));
        std::ofstream(dir / "Cut.ogg", std::ios::binary) << head.substr(0, 100);
    }
    fs::copy_file(kAssets / "SndClick.ogg", dir / "Good.ogg", fs::copy_options::overwrite_existing);
    Sound::setSearchPath(dir.string());
    struct Case {
        const char* name;
        bool found;
        bool error;
    };
    // Good.ogg does exist in the search folder, so the "../sounds/Good" case shows that a name
    // with path parts is turned down before it can lead anywhere.
    for (const Case& c :
         {Case{"Good", true, false}, Case{"Missing", false, false}, Case{"Garbage", false, true},
          Case{"Cut", false, true}, Case{"../sounds/Good", false, false}, Case{"", false, false}}) {
        auto lookup = Sound::fromClass(c.name);
        EXPECT_EQ(lookup.sound != nullptr, c.found) << c.name;
        EXPECT_EQ(!lookup.error.empty(), c.error) << c.name << ": " << lookup.error;
    }
    fs::remove_all(dir);
}

TEST_F(SoundTest, AChannelRunsByTheClockAndCompletesOnlyThroughThePump) {
    auto growl = Sound::fromClass("SndGrowl").sound;
    ASSERT_TRUE(growl);
    const double length = growl->length();
    EXPECT_NEAR(length, 1700, 5);
    int completions = 0;
    auto channel = growl->play(200, 0.25);
    ASSERT_TRUE(channel);
    channel->onComplete([&] { ++completions; });
    EXPECT_EQ(channel->volume(), 0.25);
    EXPECT_EQ(channel->position(), 200);
    clock.advance(1000);
    EXPECT_EQ(channel->position(), 1200);
    // The start offset counts: 200 + 1000 + 1000 = 2200 lies past the length of about 1700, so the
    // position is capped at the length.
    clock.advance(1000);
    EXPECT_EQ(channel->position(), length) << "held at the end";
    EXPECT_FALSE(channel->finished()) << "not before the loop has heard of it";
    EXPECT_EQ(Mixer::channelsPlaying(), 1);
    Mixer::pump();
    EXPECT_TRUE(channel->finished());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Mixer::channelsPlaying(), 0);
    // A second pump must not deliver the same completion again.
    Mixer::pump();
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundTest, AStoppedChannelKeepsItsPositionAndCompletesNothing) {
    auto growl = Sound::fromClass("SndGrowl").sound;
    int completions = 0;
    auto channel = growl->play();
    channel->onComplete([&] { ++completions; });
    clock.advance(300);
    // Stopping ends the channel at once, without waiting for a pump.
    channel->stop();
    EXPECT_TRUE(channel->finished());
    // These 5000 ms outlast the whole sound, so a channel still running would complete in this
    // pump.
    clock.advance(5000);
    Mixer::pump();
    EXPECT_EQ(channel->position(), 300);
    EXPECT_EQ(completions, 0);
    // Volumes above 1 are cut to 1, on a stopped channel too.
    channel->volume(3);
    EXPECT_EQ(channel->volume(), 1);
}

TEST_F(SoundTest, SamplesStayOnlyWhileHeld) {
    auto growl = Sound::fromClass("SndGrowl").sound;
    // Counts are compared with this starting value, so sounds already held elsewhere do not
    // matter.
    const int before = Mixer::soundsHeld();
    {
        auto hold = growl->prepare();
        EXPECT_EQ(Mixer::soundsHeld(), before + 1);
        auto again = growl->prepare();
        EXPECT_EQ(Mixer::soundsHeld(), before + 1) << "one decoding shared by every holder";
        auto channel = growl->play();
        // With both holders gone, the channel alone keeps the samples decoded.
        hold.reset();
        again.reset();
        EXPECT_EQ(Mixer::soundsHeld(), before + 1) << "the playing channel holds them";
        channel->stop();
    }
    EXPECT_EQ(Mixer::soundsHeld(), before);
}

}  // namespace
