/*
 * Exercises the player's profile, meaning options, name and statistics, from the setters in Player
 * through SaveManager and SaveManagerCookies to a stored XML document and back. Most tests load
 * first, because changes made before loading stay in memory, then count writes to the test store
 * and read the stored elements directly. A simulated restart shows what really survived. Later
 * tests damage or remove the stored profile, or interrupt a save, and check that the game falls
 * back to defaults or to the previous profile.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StorageFixture.h"
#include "platform/storage/LocalStorage.h"
#include "tolvane2/Config.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/SaveManagerCookies.h"

using platform::storage::SharedObject;
using platform::storage::TestStore;
using tolvane2::Config;
using tolvane2::game::Notice;
using tolvane2::game::Player;
using tolvane2::game::SaveManager;
using tolvane2::game::SaveManagerCookies;
using tolvane2::game::XmlPtr;

namespace {

class Profile : public testing_support::StorageTest {
  protected:
    // Stores a profile document as the game would, without going through Player.
    void storeProfile(const std::string& xmlText) {
        std::string error;
        XmlPtr xml = SaveManagerCookies::deserializeXml(xmlText, error);
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on and
        // fails at its own checks.
        ASSERT_TRUE(xml) << error;
        ASSERT_TRUE(SaveManagerCookies::savePlayer(*xml));
    }
    // What the stored profile says, element by element.
    std::string storedText(const std::string& element) {
        // Goes past Player to the store, so it shows what was saved and not what is in memory.
        XmlPtr xml = SaveManagerCookies::loadPlayer();
        if (!xml) return "(no profile)";
        pugi::xml_node node = xml->document_element().child(element.c_str());
        return node ? node.text().as_string() : "(missing)";
    }
    // A new run of the game: the profile as at start-up, then loaded from the store.
    void restart() {
        // The reset must come first: without it, values still in memory could hide an entry that
        // was never saved.
        Player::reset();
        SaveManager::loadPlayer();
    }
};

TEST_F(Profile, WithNothingStoredTheDefaultsApplyAndNothingIsWritten) {
    SaveManager::loadPlayer();
    EXPECT_TRUE(Player::doneLoading());
    EXPECT_TRUE(Player::firstPlay);
    EXPECT_TRUE(Player::music());
    EXPECT_TRUE(Player::sound());
    EXPECT_FALSE(Player::harshLanguage());
    EXPECT_TRUE(Player::tutorial());
    EXPECT_EQ(Player::username(), std::nullopt);
    for (const std::string& key : Player::STATS) EXPECT_EQ(Player::getStat(key), std::nullopt) << key;
    EXPECT_FALSE(Player::hasWonGame());
    EXPECT_FALSE(Player::hasLostGame());
    EXPECT_FALSE(Player::hasAllFiveEndings());
    // Defaults are not saved merely because no profile was found; the first write waits for a
    // change.
    EXPECT_EQ(store->writes, 0);
    EXPECT_TRUE(trace.contains("No player data loaded, using defaults"));
    EXPECT_TRUE(Notice::recorded.empty());
}

TEST_F(Profile, OptionsAndTheEightStatisticsSurviveARestart) {
    SaveManager::loadPlayer();
    Player::music(false);
    Player::sound(false);
    Player::harshLanguage(true);
    Player::tutorial(false);
    // The name contains XML markup characters and non-ASCII text, so it comes back intact only if
    // it is escaped and encoded properly.
    Player::username("Mara <&> 李");
    Player::setStat(Player::STAT_HIGHEST_SCORE, 12345);
    Player::setStat(Player::STAT_BEST_WON_DIFFICULTY, "很有挑战性");
    Player::setStat(Player::STAT_ENDINGS_FOUND, "cure,lose");
    Player::setStat(Player::STAT_MOST_ZOMBIES_KILLED, 0);
    // Too large for 32 bits, so both the setter and the numeric reader have to work with 64.
    Player::setStat(Player::STAT_CUMULATIVE_ZOMBIES_KILLED, 9000000000LL);
    Player::setStat(Player::STAT_MAX_FORTIFIED, 31);
    Player::setStat(Player::STAT_LAST_DIFFICULTY, "非常困难");
    Player::setStat(Player::STAT_LAST_CITY_SIZE, "巨大");
    // Five options and eight statistics, each setter saving once.
    EXPECT_EQ(store->writes, 13);
    // A statistic of 0 is written as "0".
    EXPECT_EQ(storedText("stat_mostZombiesKilled"), "0");
    EXPECT_EQ(storedText("version"), "1.03");

    restart();
    EXPECT_FALSE(Player::firstPlay);
    EXPECT_FALSE(Player::music());
    EXPECT_FALSE(Player::sound());
    EXPECT_TRUE(Player::harshLanguage());
    EXPECT_FALSE(Player::tutorial());
    EXPECT_EQ(Player::username(), "Mara <&> 李");
    // Statistics come back as text; numeric readers parse them.
    EXPECT_EQ(Player::getStat(Player::STAT_HIGHEST_SCORE), "12345");
    EXPECT_EQ(Player::getStatNumber(Player::STAT_HIGHEST_SCORE), 12345);
    EXPECT_EQ(Player::getStat(Player::STAT_BEST_WON_DIFFICULTY), "很有挑战性");
    EXPECT_EQ(Player::getStat(Player::STAT_ENDINGS_FOUND), "cure,lose");
    EXPECT_EQ(Player::getStat(Player::STAT_MOST_ZOMBIES_KILLED), "0");
    EXPECT_EQ(Player::getStatNumber(Player::STAT_CUMULATIVE_ZOMBIES_KILLED), 9000000000LL);
    EXPECT_EQ(Player::getStatNumber(Player::STAT_MAX_FORTIFIED), 31);
    EXPECT_EQ(Player::getStat(Player::STAT_LAST_DIFFICULTY), "非常困难");
    EXPECT_EQ(Player::getStat(Player::STAT_LAST_CITY_SIZE), "巨大");
    EXPECT_TRUE(Player::hasWonGame());
    EXPECT_TRUE(Player::hasLostGame());
    EXPECT_EQ(store->writes, 13) << "loading saved something";
}

TEST_F(Profile, AStatisticNeverSetWritesNothingAndReadsAsZero) {
    SaveManager::loadPlayer();
    Player::setStat(Player::STAT_HIGHEST_SCORE, 5);
    // A blank text counts as no value: the element is left out of the saved profile and reads as
    // none after a restart.
    Player::setStat(Player::STAT_LAST_CITY_SIZE, "  ");
    EXPECT_EQ(storedText("stat_maxFortified"), "(missing)");
    EXPECT_EQ(storedText("stat_lastCitySize"), "(missing)");
    restart();
    EXPECT_EQ(Player::getStat(Player::STAT_MAX_FORTIFIED), std::nullopt);
    EXPECT_EQ(Player::getStatNumber(Player::STAT_MAX_FORTIFIED), 0);
    EXPECT_EQ(Player::getStat(Player::STAT_LAST_CITY_SIZE), std::nullopt);
}

TEST_F(Profile, NullNames) {
    // Through the setter: "null" is the empty text, written as "null", read back as none.
    SaveManager::loadPlayer();
    // In memory the name becomes empty text, but it is stored as the word "null", just as a
    // missing name is. The two can therefore no longer be told apart after a restart, and both
    // come back as none.
    Player::username("null");
    EXPECT_EQ(Player::username(), "");
    EXPECT_EQ(storedText("username"), "null");
    Player::username(std::nullopt);
    EXPECT_EQ(storedText("username"), "null");
    restart();
    EXPECT_EQ(Player::username(), std::nullopt);

    // Through the loader: empty, blank or "null" in any case is none.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"<username/>", std::nullopt},
        {"<username>   </username>", std::nullopt},
        {"<username>NULL</username>", std::nullopt},
        {"<username>Null</username>", std::nullopt},
        {"<username>nullable</username>", "nullable"},
        {"<username>Ann</username>", "Ann"},
        {"", std::nullopt},
    };
    // The whole trimmed text is compared with "null", which is why "nullable" stays a real name.
    // The last case has no username element.
    for (const auto& [element, expected] : cases) {
        storeProfile("<data><music>1</music>" + element + "</data>");
        restart();
        EXPECT_EQ(Player::username(), expected) << element;
    }
}

// Until loading is complete, the setters change memory only: no save and no call to musicSwitched.
// This keeps early changes from overwriting a stored profile that has not been read yet.
TEST_F(Profile, ChangesBeforeLoadingStayInMemory) {
    std::vector<bool> switched;
    Player::musicSwitched = [&](bool on) { switched.push_back(on); };
    Player::music(false);
    Player::sound(false);
    Player::setStat(Player::STAT_HIGHEST_SCORE, 10);
    EXPECT_EQ(store->writes, 0);
    EXPECT_TRUE(switched.empty());
    EXPECT_FALSE(Player::music());
    EXPECT_EQ(Player::getStatNumber(Player::STAT_HIGHEST_SCORE), 10);

    // Completing the load does not save by itself; it only lets later changes through.
    Player::loadComplete();
    EXPECT_EQ(store->writes, 0);
    Player::music(true);
    EXPECT_EQ(store->writes, 1);
    EXPECT_EQ(switched, std::vector<bool>{true});
    // The change before loading went out with the first save.
    EXPECT_EQ(storedText("stat_highestScore"), "10");
    EXPECT_EQ(storedText("sound"), "0");
}

TEST_F(Profile, LoadingAProfileWithMusicOffStartsNoMusic) {
    std::vector<bool> switched;
    Player::musicSwitched = [&](bool on) { switched.push_back(on); };
    storeProfile(
        "<data><version>1.03</version><music>0</music><sound>1</sound><harshLanguage>0</harshLanguage>"
        "<tutorial>1</tutorial><username>null</username><stat_highestScore>77</stat_highestScore>"
        "<stat_shoeSize>44</stat_shoeSize></data>");
    // storeProfile() has written to the store already, so the count is compared with this value
    // and not with 0.
    int writesBefore = store->writes;
    SaveManager::loadPlayer();
    EXPECT_FALSE(Player::music());
    EXPECT_FALSE(Player::firstPlay);
    EXPECT_TRUE(switched.empty());
    EXPECT_EQ(store->writes, writesBefore);
    EXPECT_EQ(trace.text().find("ERROR"), std::string::npos) << trace.text();
    // The unknown element is dropped by the next save.
    Player::sound(false);
    // The unknown element caused no error on loading, but a save writes only the entries Player
    // knows, so it disappears while the known score is kept.
    EXPECT_EQ(storedText("stat_shoeSize"), "(missing)");
    EXPECT_EQ(storedText("stat_highestScore"), "77");
}

// A missing or empty music element marks a first play, while any text in it, even "yes", does not.
// Music is off in all four cases, though with no profile at all it would default to on.
TEST_F(Profile, FirstPlayFollowsTheMusicEntry) {
    const std::pair<std::string, bool> cases[] = {
        {"<data><sound>1</sound></data>", true},
        {"<data><music/></data>", true},
        {"<data><music>0</music></data>", false},
        {"<data><music>yes</music></data>", false},
    };
    for (const auto& [xml, first] : cases) {
        storeProfile(xml);
        restart();
        EXPECT_EQ(Player::firstPlay, first) << xml;
        // Only "1" is on.
        EXPECT_FALSE(Player::music()) << xml;
    }
}

TEST_F(Profile, WithTheTutorialSwitchedOffByConfigurationItIsOffAfterLoading) {
    storeProfile("<data><music>1</music><tutorial>1</tutorial></data>");
    int writesBefore = store->writes;
    // Has to be set before loading, since that is when the stored 1 is overridden. The override is
    // itself saved, which accounts for the one extra write.
    Config::DISABLE_TUTORIAL = true;
    SaveManager::loadPlayer();
    EXPECT_FALSE(Player::tutorial());
    EXPECT_EQ(store->writes, writesBefore + 1);
    EXPECT_EQ(storedText("tutorial"), "0");
}

// Blanks around the number and a single sign are accepted; anything else that is not entirely
// decimal digits reads as 0, so "12abc" is 0 and not 12. The twenty-digit value exceeds the 64-bit
// maximum of 9223372036854775807 and also reads as 0.
TEST_F(Profile, StatisticsAreComparedAsWholeNumbers) {
    const std::pair<std::optional<std::string>, long long> cases[] = {
        {"10", 10},  {"9", 9},   {" 42 ", 42}, {"-3", -3},        {"+7", 7},  {"", 0},
        {"   ", 0},  {"abc", 0}, {"12abc", 0}, {"1.5", 0},        {"1 2", 0}, {"99999999999999999999", 0},
        {"0x1A", 0}, {"--1", 0}, {"+", 0},     {std::nullopt, 0},
    };
    SaveManager::loadPlayer();
    for (const auto& [text, number] : cases) {
        // Clears the value of the case before, so the entry without a text really tests a
        // statistic that was never set.
        Player::reset();
        if (text) Player::setStat(Player::STAT_HIGHEST_SCORE, *text);
        EXPECT_EQ(Player::getStatNumber(Player::STAT_HIGHEST_SCORE), number) << text.value_or("(none)");
    }
    // As text "9" would beat "10"; as numbers it does not.
    Player::setStat(Player::STAT_HIGHEST_SCORE, "9");
    Player::setStat(Player::STAT_MOST_ZOMBIES_KILLED, "10");
    EXPECT_LT(Player::getStatNumber(Player::STAT_HIGHEST_SCORE),
              Player::getStatNumber(Player::STAT_MOST_ZOMBIES_KILLED));
}

// A win is any best difficulty that is not blank, and a loss is the id "lose" among the
// comma-separated endings. All five endings means airport, embrace, gangs, cure and constitution,
// in any order and with extras allowed: four of them are not enough, while "lose" and "allsquares"
// do no harm.
TEST_F(Profile, WinsLossesAndEndings) {
    struct Case {
        std::optional<std::string> best, endings;
        bool won, impossible, lost, allFive;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, false, false, false, false},
        {"   ", "", false, false, false, false},
        {"有点麻烦", "lose,cure", true, false, true, false},
        {"不可能的任务", "cure", true, true, false, false},
        // "lose" inside a longer id does not count.
        {std::nullopt, "loser,close,lose2", false, false, false, false},
        {"非常简单", "airport,embrace,gangs,cure,constitution", true, false, false, true},
        {"非常简单", "constitution,cure,gangs,embrace", true, false, false, false},
        {"非常简单", "lose,constitution,cure,gangs,embrace,airport,allsquares", true, false, true, true},
    };
    for (const Case& c : cases) {
        Player::reset();
        if (c.best) Player::setStat(Player::STAT_BEST_WON_DIFFICULTY, *c.best);
        if (c.endings) Player::setStat(Player::STAT_ENDINGS_FOUND, *c.endings);
        SCOPED_TRACE(c.best.value_or("(none)") + " / " + c.endings.value_or("(none)"));
        EXPECT_EQ(Player::hasWonGame(), c.won);
        EXPECT_EQ(Player::hasWonImpossible(), c.impossible);
        EXPECT_EQ(Player::hasLostGame(), c.lost);
        EXPECT_EQ(Player::hasAllFiveEndings(), c.allFive);
    }
}

// A refused statistic is logged by the setter and the getter alike, and it is neither kept in
// memory nor written.
TEST_F(Profile, UnknownStatisticsAreRefused) {
    SaveManager::loadPlayer();
    Player::setStat("shoeSize", 44);
    EXPECT_TRUE(trace.contains("ERROR - Unknown statName in Player.setStat: shoeSize")) << trace.text();
    EXPECT_EQ(store->writes, 0);
    EXPECT_EQ(Player::getStat("shoeSize"), std::nullopt);
    EXPECT_TRUE(trace.contains("ERROR - Unknown statName in Player.getStat: shoeSize")) << trace.text();
}

// ---- A stored profile that cannot be read ----

TEST_F(Profile, ACorruptTruncatedOrOversizedProfileGivesAFreshOneAndOneNotice) {
    std::string error;
    pugi::xml_document big;
    // Five megabytes of one repeated letter compress to very little, so this profile can be
    // rejected only by a limit on its uncompressed size.
    big.append_child("data").append_child("music").text().set(std::string(5 * 1024 * 1024, 'x').c_str());
    auto oversized = SaveManagerCookies::compress(SaveManagerCookies::serializeXml(big), error);
    ASSERT_TRUE(oversized);
    pugi::xml_document good;
    good.append_child("data").append_child("music").text().set("0");
    auto packed = SaveManagerCookies::compress(SaveManagerCookies::serializeXml(good), error);
    ASSERT_TRUE(packed);
    // Built from the byte range, not from a C string, because compressed data may contain zero
    // bytes that would cut it short.
    std::string packedText(packed->begin(), packed->end());
    // The data element is never closed, so this unpacks correctly and fails only at the XML
    // parser.
    auto notXml = SaveManagerCookies::compress("<data><music>0</music>", error);

    struct Case {
        const char* what;
        std::string xmlProperty;
    };
    const Case cases[] = {
        {"damaged bytes", "definitely not compressed"},
        {"truncated", packedText.substr(0, packedText.size() - 6)},
        {"too large once uncompressed", std::string(oversized->begin(), oversized->end())},
        {"not XML", std::string(notXml->begin(), notXml->end())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins with a fresh store and trace, since the checks below expect exactly one
        // notice.
        fresh();
        auto object = SharedObject::getLocal(SaveManagerCookies::PLAYER_COOKIE);
        object->set("xml", c.xmlProperty);
        ASSERT_TRUE(object->flush().ok);

        SaveManager::loadPlayer();
        EXPECT_TRUE(Player::doneLoading());
        EXPECT_TRUE(Player::firstPlay);
        // The truncated and unclosed profiles say music is off, so music being on shows that the
        // defaults were used and not part of the damaged data.
        EXPECT_TRUE(Player::music());
        EXPECT_TRUE(trace.contains("ERROR - playerCookie data could not be loaded in loadPlayer"))
            << trace.text();
        EXPECT_EQ(storageNotices(), 1);

        // The next change replaces the unreadable profile.
        Player::sound(false);
        EXPECT_EQ(storedText("sound"), "0");
        EXPECT_EQ(storageNotices(), 1);
    }

    // A whole stored object that is damaged, or too large to read at all, is handled the same way.
    for (auto corruption : {TestStore::Corruption::Garbage, TestStore::Corruption::Truncate}) {
        fresh();
        storeProfile("<data><music>0</music></data>");
        // Switched on after the profile has been stored, so that it is the load that meets the
        // damage.
        store->corruptReads = corruption;
        SaveManager::loadPlayer();
        EXPECT_TRUE(Player::music());
        EXPECT_TRUE(trace.contains("ERROR - playerCookie data could not be loaded in loadPlayer"));
        EXPECT_EQ(storageNotices(), 1);
    }
}

TEST_F(Profile, AnEmptyStoredProfileIsNoProfileWithoutAnError) {
    // Flushes an object without an xml property. That counts as having no profile, so unlike
    // damaged data it brings neither an error nor a notice.
    ASSERT_TRUE(SharedObject::getLocal(SaveManagerCookies::PLAYER_COOKIE)->flush().ok);
    SaveManager::loadPlayer();
    EXPECT_TRUE(Player::doneLoading());
    EXPECT_TRUE(Player::firstPlay);
    EXPECT_EQ(trace.text().find("ERROR"), std::string::npos) << trace.text();
    EXPECT_TRUE(Notice::recorded.empty());
}

// ---- Autosave ----

TEST_F(Profile, AutosaveSavesTheLoadedProfileUnlessSavingIsDisabled) {
    // Saving now would put the defaults over a profile that has not been read. After loading, the
    // store is still empty, so the next autosave does write once.
    SaveManager::autosave();
    EXPECT_EQ(store->writes, 0) << "saved before the profile loaded";
    SaveManager::loadPlayer();
    SaveManager::autosave();
    EXPECT_EQ(store->writes, 1);

    // The switch stops the autosave only; it leaves a trace line and skips the write.
    Config::DISABLE_SAVING = true;
    trace.clear();
    SaveManager::autosave();
    EXPECT_EQ(store->writes, 1);
    EXPECT_TRUE(trace.contains("SAVING DISABLED"));
    // A change of setting still saves.
    Player::sound(false);
    EXPECT_EQ(store->writes, 2);
    EXPECT_TRUE(SaveManager::loadFortList().empty());
}

// Every end of day autosaves the profile, which has mostly not changed: only a change, or a profile
// the store no longer holds whole, is written.
TEST_F(Profile, OnlyAChangedOrLostProfileIsWrittenAgain) {
    SaveManager::loadPlayer();
    Player::setStat(Player::STAT_HIGHEST_SCORE, 900);
    const int written = store->writes;
    SaveManager::autosave();
    SaveManager::autosave();
    EXPECT_EQ(store->writes, written);
    Player::setStat(Player::STAT_HIGHEST_SCORE, 1200);
    EXPECT_EQ(store->writes, written + 1);

    // An empty byte list stands for deletion. The profile in memory stays unchanged in both cases,
    // so the write has to come from noticing the state of the store.
    const std::pair<const char*, platform::storage::Bytes> losses[] = {
        {"deleted", {}},
        {"damaged", {'n', 'o', 't', ' ', 'o', 'u', 'r', 's'}},
    };
    for (const auto& [what, bytes] : losses) {
        SCOPED_TRACE(what);
        if (bytes.empty()) {
            store->objects.erase(SaveManagerCookies::PLAYER_COOKIE);
        } else {
            store->objects[SaveManagerCookies::PLAYER_COOKIE] = bytes;
        }
        const int before = store->writes;
        SaveManager::autosave();
        EXPECT_EQ(store->writes, before + 1);
        restart();
        EXPECT_EQ(Player::getStatNumber(Player::STAT_HIGHEST_SCORE), 1200);
    }
    // Of the two losses, only the damaged one left something to keep.
    EXPECT_EQ(store->movedAside, 1) << "the damaged profile was not kept aside";
}

}  // namespace

namespace {

// The real file store, able to stop a write after its data is flushed but before it replaces the
// old file, as a crash would.
class CrashingStore : public platform::storage::FileStore {
  public:
    using FileStore::FileStore;
    bool crash = false;

  protected:
    // Returning false stops the save once the new data is on disk, leaving the old file in place.
    bool beforeReplace(const std::string&) override { return !crash; }
};

TEST_F(Profile, ASaveInterruptedBeforeItsRenameLeavesTheOldProfileReadable) {
    // mkdtemp replaces the six X characters in place, so the path must be a writable string, and
    // it then holds the real folder name.
    std::string folder = (std::filesystem::temp_directory_path() / "tolvane2-profile-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    auto files = std::make_shared<CrashingStore>(folder);
    // From here on, saves go to real files, so the write counter of the fixture's store says
    // nothing about them.
    platform::storage::LocalStorage::setStore(files);

    SaveManager::loadPlayer();
    Player::setStat(Player::STAT_HIGHEST_SCORE, 900);
    files->crash = true;
    Player::setStat(Player::STAT_HIGHEST_SCORE, 1200);
    EXPECT_TRUE(trace.contains("ERROR - Couldn't save cookie: write of Tolvane2_Player was interrupted"))
        << trace.text();

    // The next run finds the profile as it was before the interrupted save.
    files->crash = false;
    // The score of 1200 was still in memory; the restart discards it, so 900 can only come from
    // the file.
    restart();
    EXPECT_EQ(Player::getStatNumber(Player::STAT_HIGHEST_SCORE), 900);
    EXPECT_FALSE(Player::firstPlay);
    std::filesystem::remove_all(folder);
}

}  // namespace
