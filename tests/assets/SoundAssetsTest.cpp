// The game's seven sounds are in assets/sounds under their class names, are the lengths they are
// meant to be, and decode.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "platform/sound/Sound.h"
#include "tolvane2/game/sound/MusicPlayer.h"
#include "tolvane2/game/sound/SoundPlayer.h"

namespace {

using platform::sound::Mixer;
using platform::sound::Sound;
using tolvane2::game::sound::MusicPlayer;
using tolvane2::game::sound::SoundPlayer;

// Decodes the sound and gives the decoded bytes it added (0 when it did not decode in time).
std::size_t decodedSize(Sound& sound) {
    const std::size_t before = Mixer::decodedBytes();
    auto hold = sound.prepare();
    for (int i = 0; i < 600 && !sound.ready(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return sound.ready() ? Mixer::decodedBytes() - before : 0;
}

TEST(SoundAssets, TheFiveTracksAreOneToThreeMinutesEachAndDistinct) {
    ASSERT_EQ(MusicPlayer::MUSIC_FILES.size(), 5u);
    std::set<long> lengths;
    for (const auto& name : MusicPlayer::MUSIC_FILES) {
        auto lookup = Sound::fromClass(name);
        ASSERT_TRUE(lookup.sound) << name << " " << lookup.error;
        const double seconds = lookup.sound->length() / 1000;
        EXPECT_GE(seconds, 60) << name;
        EXPECT_LE(seconds, 180) << name;
        lengths.insert(long(seconds));
        // Mono 16-bit at the mixer's rate: about two bytes per sample of the track.
        const double decoded = double(decodedSize(*lookup.sound));
        EXPECT_NEAR(decoded, seconds * 22050 * 2, seconds * 22050 * 2 * 0.02) << name;
    }
    EXPECT_EQ(lengths.size(), 5u) << "no track is another's copy";
}

TEST(SoundAssets, TheTwoEffectsAreShortAndDecode) {
    for (const auto& name : SoundPlayer::SOUND_FILES) {
        auto lookup = Sound::fromClass(name);
        ASSERT_TRUE(lookup.sound) << name << " " << lookup.error;
        EXPECT_GT(lookup.sound->length(), 20) << name;
        EXPECT_LT(lookup.sound->length(), 3000) << name;
        EXPECT_GT(decodedSize(*lookup.sound), 0u) << name;
    }
}

}  // namespace
