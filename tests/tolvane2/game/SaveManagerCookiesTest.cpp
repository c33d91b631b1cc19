/*
 * Drives SaveManagerCookies against a TestStore whose faults the tests switch on, and checks what
 * is stored, traced and shown to the player. A save is compressed, written and read back; if the
 * same data does not come back, the slot returns to what it held, and the cases break that path at
 * the write, at the read and in the bytes between. Storage errors are counted in shared state and
 * only the first two raise a notice, so cases that count them start with fresh(). The last test
 * needs no store and calls the XML and zlib functions directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StorageFixture.h"
#include "platform/storage/LocalStorage.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/SaveManagerCookies.h"

using platform::storage::SharedObject;
using platform::storage::TestStore;
using tolvane2::game::Notice;
using tolvane2::game::Player;
using tolvane2::game::SaveManager;
using tolvane2::game::SaveManagerCookies;
using tolvane2::game::XmlPtr;

namespace {

class Cookies : public testing_support::StorageTest {};

pugi::xml_document fortXml(const std::string& city) {
    pugi::xml_document doc;
    pugi::xml_node fort = doc.append_child("fort");
    fort.append_child("synopsis").append_attribute("cityName").set_value(city.c_str());
    fort.append_child("food").text().set("50");
    return doc;
}

std::string cityIn(const XmlPtr& xml) {
    return xml ? xml->document_element().child("synopsis").attribute("cityName").as_string() : "(none)";
}

// ---- The self-test ----

TEST_F(Cookies, SelfTestOnAHealthyStoreLeavesNothingBehind) {
    std::uint32_t seed = tolvane2::Utils::randomSeed();
    std::uint32_t draws = tolvane2::Utils::randomPointer();
    SaveManagerCookies::test();
    EXPECT_EQ(SaveManagerCookies::saveErrors(), 0);
    EXPECT_TRUE(Notice::recorded.empty());
    EXPECT_EQ(store->settingsPanelOpened, 0);
    // One write and an empty store together mean that the test object was really written and then
    // removed.
    EXPECT_EQ(store->writes, 1);
    EXPECT_TRUE(store->objects.empty()) << "the test object was not deleted";
    EXPECT_EQ(trace.text().find("ERROR"), std::string::npos) << trace.text();
    // The seeded generator is untouched.
    EXPECT_EQ(tolvane2::Utils::randomSeed(), seed);
    EXPECT_EQ(tolvane2::Utils::randomPointer(), draws);
}

TEST_F(Cookies, SelfTestReportsEachBrokenStoreOnce) {
    struct Case {
        const char* what;
        void (*breakIt)(TestStore&);
        std::string message;
    };
    // The first three faults stop the write, so the message is about saving. The last three let
    // the write pass and show up only when the object is read back, so the message is about
    // uncompressing.
    const Case cases[] = {
        {"read-only", [](TestStore& s) { s.readOnly = true; },
         "Couldn't save test cookie: Read-only file system"},
        {"full", [](TestStore& s) { s.capacity = 16; }, "Couldn't save test cookie: No space left on device"},
        {"failing", [](TestStore& s) { s.failWrites = true; },
         "Couldn't save test cookie: Input/output error"},
        // Reported done but lost: only a read from the storage itself can tell.
        {"forgetful", [](TestStore& s) { s.dropWrites = true; },
         "Couldn't uncompress test cookie: nothing was stored"},
        {"corrupting", [](TestStore& s) { s.corruptReads = TestStore::Corruption::FlipByte; },
         "Couldn't uncompress test cookie: stored object is damaged (checksum)"},
        {"unreadable", [](TestStore& s) { s.failReads = true; },
         "Couldn't uncompress test cookie: Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Errors and notices add up across a run. Without a new start the second case would see a
        // count of 2, and from the third on no notice would come. The fault is set afterwards
        // because fresh() replaces the store.
        fresh();
        c.breakIt(*store);
        SaveManagerCookies::test();
        EXPECT_TRUE(trace.contains("ERROR - " + c.message)) << trace.text();
        EXPECT_EQ(SaveManagerCookies::saveErrors(), 1);
        EXPECT_EQ(storageNotices(), 1);
        EXPECT_EQ(store->settingsPanelOpened, 1);
    }
}

TEST_F(Cookies, FromTheThirdStorageErrorOnNothingIsReported) {
    store->readOnly = true;
    SaveManagerCookies::test();
    EXPECT_EQ(storageNotices(), 1);

    // The first profile save fails: the second notice.
    SaveManager::loadPlayer();
    trace.clear();
    Player::sound(false);
    EXPECT_TRUE(trace.contains("ERROR - Couldn't save cookie: Read-only file system")) << trace.text();
    EXPECT_EQ(storageNotices(), 2);

    // Every later failure is counted but silent.
    trace.clear();
    Player::harshLanguage(true);
    SaveManager::autosave();
    // One error from the self-test, one from sound(), and two more from harshLanguage() and
    // autosave(): 4 in all, while the notices and the settings panel stay at 2.
    EXPECT_EQ(SaveManagerCookies::saveErrors(), 4);
    EXPECT_EQ(storageNotices(), 2);
    EXPECT_EQ(store->settingsPanelOpened, 2);
    EXPECT_EQ(trace.text().find("ERROR"), std::string::npos) << trace.text();
}

// ---- Names ----

TEST_F(Cookies, OnlyTheGamesOwnNamesReachTheStorage) {
    for (const std::string name :
         {"Tolvane2_Player", "Tolvane2_Fort_0", "Tolvane2_Fort_3", "tolvane2TestCookie"}) {
        EXPECT_NE(SaveManagerCookies::getLocal(name), nullptr) << name;
    }
    // One past the last slot, a missing slot digit, another case, a path in front or behind, a
    // foreign name and an empty one: a name must match as a whole, not just begin or end well.
    for (const std::string name : {"Tolvane2_Fort_4", "Tolvane2_Fort_", "tolvane2_player",
                                   "../Tolvane2_Player", "Tolvane2_Player/x", "Other", ""}) {
        trace.clear();
        EXPECT_EQ(SaveManagerCookies::getLocal(name), nullptr) << name;
        EXPECT_TRUE(trace.contains("ERROR - Refusing stored object name")) << name;
    }
    EXPECT_EQ(store->writes, 0);
    EXPECT_EQ(SaveManagerCookies::saveErrors(), 0);
    EXPECT_EQ(SaveManagerCookies::loadFort(7, false), nullptr);
    EXPECT_FALSE(SaveManagerCookies::saveFort(fortXml("Nowhere"), -1));
    EXPECT_TRUE(store->objects.empty());
}

// ---- Game slots ----

TEST_F(Cookies, SavingIntoAnEmptySlotLeavesAReadableGame) {
    EXPECT_TRUE(SaveManagerCookies::saveFort(fortXml("Ashford"), 2));
    EXPECT_TRUE(trace.contains("currentFortCookie data was not XML, saving for the first time."));
    EXPECT_EQ(cityIn(SaveManagerCookies::loadFort(2)), "Ashford");
    // Slot 0 is filled after slot 2, so the list below shows that the order follows the slot and
    // not the time of saving; the empty slots 1 and 3 are left out.
    EXPECT_TRUE(SaveManagerCookies::saveFort(fortXml("Brightwater"), 0));

    std::vector<XmlPtr> list = SaveManagerCookies::loadFortList();
    ASSERT_EQ(list.size(), 2u);
    // A list entry is a summary with the city on its root element, unlike the full document, where
    // it sits on synopsis.
    EXPECT_EQ(list[0]->document_element().attribute("cityName").as_string(), std::string("Brightwater"));
    EXPECT_EQ(list[1]->document_element().attribute("cityName").as_string(), std::string("Ashford"));
    EXPECT_TRUE(Notice::recorded.empty());
}

TEST_F(Cookies, AFailedReadBackRestoresWhatTheSlotHeld) {
    struct Case {
        const char* what;
        bool earlierGame;
        void (*breakIt)(TestStore&);
        std::string message;
    };
    // With dropWrites the slot still holds what it held before, which is why an earlier game reads
    // back as different data and an empty slot as null. corruptNextWrite spoils a single write, so
    // the write that puts the old game back gets through.
    const Case cases[] = {
        {"first save, lost", false, [](TestStore& s) { s.dropWrites = true; },
         "Just saved fort but new xml is null, reverting."},
        {"first save, damaged", false,
         [](TestStore& s) { s.corruptNextWrite = TestStore::Corruption::Truncate; },
         "Just saved fort but new xml is null, reverting."},
        // The old game still reads fine, but it is not what was written: not a success.
        {"later save, lost", true, [](TestStore& s) { s.dropWrites = true; },
         "Just saved fort but read back different data, reverting."},
        {"later save, damaged", true,
         [](TestStore& s) { s.corruptNextWrite = TestStore::Corruption::FlipByte; },
         "Just saved fort but new xml is null, reverting."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        if (c.earlierGame) {
            ASSERT_TRUE(SaveManagerCookies::saveFort(fortXml("Old Town"), 1));
        }
        c.breakIt(*store);
        EXPECT_FALSE(SaveManagerCookies::saveFort(fortXml("New Town"), 1));
        EXPECT_TRUE(trace.contains("ERROR - " + c.message)) << trace.text();
        EXPECT_EQ(storageNotices(), 1);

        // The faults are taken away but the objects kept, so the load shows what the slot really
        // holds and not what a fault makes of it.
        heal();
        XmlPtr held = SaveManagerCookies::loadFort(1, false);
        if (c.earlierGame) {
            EXPECT_EQ(cityIn(held), "Old Town");
        } else {
            EXPECT_EQ(held, nullptr);
            EXPECT_EQ(store->objects.count("Tolvane2_Fort_1"), 0u);
        }
    }
}

TEST_F(Cookies, AFailedWriteKeepsThePreviousGameAndIsReported) {
    ASSERT_TRUE(SaveManagerCookies::saveFort(fortXml("Old Town"), 0));
    // Lowered only after the first save, which needs the room. The second then fails at the write
    // itself and not at the read back, as the message shows.
    store->capacity = 8;
    EXPECT_FALSE(SaveManagerCookies::saveFort(fortXml("New Town"), 0));
    EXPECT_TRUE(trace.contains("ERROR - Couldn't save cookie: No space left on device")) << trace.text();
    EXPECT_EQ(storageNotices(), 1);
    EXPECT_EQ(cityIn(SaveManagerCookies::loadFort(0)), "Old Town");
}

TEST_F(Cookies, AnUnreadableSlotIsLeftOutAndLoadingItSaysSo) {
    ASSERT_TRUE(SaveManagerCookies::saveFort(fortXml("Good"), 0));
    // Written through SharedObject because saveFort would compress its input and read it back, and
    // so could not leave such bytes in a slot.
    auto bad = SharedObject::getLocal("Tolvane2_Fort_1");
    bad->set("xml", std::string("these bytes do not uncompress"));
    ASSERT_TRUE(bad->flush().ok);

    // The list passes over the damaged slot without a notice; only loading the slot by itself
    // tells the player.
    EXPECT_EQ(SaveManagerCookies::loadFortList().size(), 1u);
    EXPECT_TRUE(Notice::recorded.empty());

    trace.clear();
    EXPECT_EQ(SaveManagerCookies::loadFort(1), nullptr);
    EXPECT_TRUE(trace.contains("ERROR - problem while uncompressing and reading cookie xml."))
        << trace.text();
    EXPECT_TRUE(trace.contains(
        "ERROR - found byte cookie data during load but could not convert to xml, load failed. saveSlot,1"))
        << trace.text();
    ASSERT_EQ(Notice::recorded.size(), 1u);
    EXPECT_EQ(Notice::recorded[0].text, "Error - your savegame is corrupt. Sorry. :(");
    EXPECT_TRUE(Notice::recorded[0].fatal);
    // An empty slot is reported the same way.
    EXPECT_EQ(SaveManagerCookies::loadFort(3), nullptr);
    EXPECT_EQ(Notice::recorded.size(), 2u);
    // Reading is not a storage error.
    EXPECT_EQ(SaveManagerCookies::saveErrors(), 0);
}

// ---- XML and compression ----

TEST(CompressedXml, RoundTripsAndRefusesBadStreams) {
    pugi::xml_document doc;
    doc.append_child("data").append_child("username").text().set("Zoë <&> 张");
    std::string plain = SaveManagerCookies::serializeXml(doc);
    std::string error;
    auto packed = SaveManagerCookies::compress(plain, error);
    ASSERT_TRUE(packed);
    std::string packedText(packed->begin(), packed->end());
    auto unpacked = SaveManagerCookies::uncompress(packedText, 1 << 20, error);
    ASSERT_TRUE(unpacked) << error;
    XmlPtr back = SaveManagerCookies::deserializeXml(*unpacked, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(std::string(back->child("data").child("username").text().as_string()), "Zoë <&> 张");

    // A tiny stream that inflates to 5 MB is stopped at the cap.
    auto bomb = SaveManagerCookies::compress(std::string(5 * 1024 * 1024, '\0'), error);
    ASSERT_TRUE(bomb);
    EXPECT_LT(bomb->size(), 10000u);
    // Each stream goes with a part of the message it must give. The zeros come to 5,242,880 bytes,
    // above the cap of 4,194,304. A whole stream with five bytes after it is refused as well,
    // though the stream itself would inflate.
    const std::pair<std::string, std::string> bad[] = {
        {std::string(bomb->begin(), bomb->end()), "larger than 4194304 bytes"},
        {packedText.substr(0, packedText.size() / 2), "truncated"},
        {"", "truncated"},
        {"plainly not zlib", "damaged"},
        {packedText + "extra", "unexpected bytes"},
    };
    for (const auto& [bytes, why] : bad) {
        // Two neighbouring cases both expect "truncated", so an old message left here could make
        // the second one pass.
        error.clear();
        EXPECT_FALSE(SaveManagerCookies::uncompress(bytes, SaveManagerCookies::MAX_XML_BYTES, error));
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
    // Readable markup is not enough: a document with only a comment has no root element, and
    // callers go on from document_element().
    for (const std::string text : {"", "not xml", "<a><b></a>", "<!-- only a comment -->"}) {
        EXPECT_EQ(SaveManagerCookies::deserializeXml(text, error), nullptr) << text;
    }
}

}  // namespace
