/*
 * Checks how a fixed small colony is written to a save slot and what becomes of the slot when a
 * save goes wrong. Format tests build the colony, save it through SaveManager, then read the
 * stored document, reload the game or inspect the store. Most use the fixture's in-memory store,
 * whose switches lose or fail writes; the last three put a FileStore on a temporary folder in its
 * place. That store is shared static state, so it has to be set before the save that is meant to
 * reach it. Number formatting is tested by itself, without a colony.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "SavesFixture.h"
#include "tolvane2/game/GameState.h"
#include "tolvane2/game/LoadFort.h"
#include "tolvane2/game/SaveFormat.h"

namespace saves {
namespace {

using tolvane2::game::SaveFormat;
namespace fs = std::filesystem;

// Lists direct children only, in document order and with repeats, so comparing the list catches a
// missing, extra, doubled or misplaced element. A null node gives an empty list, so a wrong path
// fails the comparison instead of crashing.
std::vector<std::string> childNames(const pugi::xml_node& node) {
    std::vector<std::string> names;
    for (const auto& child : node.children()) names.push_back(child.name());
    return names;
}

class Format : public SavesTest {};

// Every element of the document, in the order the format fixes, read back from the storage.
TEST_F(Format, TheStoredDocumentHasEveryElementInOrder) {
    smallColony();
    ASSERT_TRUE(SaveManager::saveFort(1));
    // The pugi nodes below are handles into this document, so xml has to stay alive as long as
    // they are used.
    XmlPtr xml = stored(1);
    ASSERT_TRUE(xml);
    const pugi::xml_node data = xml->document_element();
    ASSERT_STREQ(data.name(), "data");
    struct Case {
        pugi::xml_node node;
        std::vector<std::string> names;
    };
    const pugi::xml_node fortNode = data.child("fort");
    // A list element is expected to hold one name per entry, so "tech" twice means exactly two
    // techs. child() returns the first match, so the fields of an entry are checked on the first
    // entry of its list. The equipment list and its items share one name, hence the doubled
    // child("equipment").
    const Case cases[] = {
        {data,
         {"version", "randomSeed", "randomPointer", "fort", "squares", "missions", "pellins", "synopsis"}},
        {fortNode,
         {"food",
          "cityName",
          "morale",
          "day",
          "startDay",
          "difficulty",
          "mapsize",
          "rioting",
          "riotingCelebrating",
          "techList",
          "plotList",
          "equipment",
          "score_zombiesKilled",
          "score_foodProduced",
          "score_moraleGained",
          "score_missionsCompleted",
          "score_maxFortified",
          "tutorialList",
          "maxSquareId",
          "maxMissionId",
          "maxPellinId",
          "fortifiedOrder"}},
        {fortNode.child("techList"), {"tech", "tech"}},
        {fortNode.child("techList").child("tech"), {"type", "progress"}},
        {fortNode.child("plotList").child("plot"), {"type", "day"}},
        {fortNode.child("equipment"), {"equipment", "equipment"}},
        {fortNode.child("equipment").child("equipment"), {"type", "pellinId", "properName"}},
        {data.child("squares").child("square"),
         {"x", "y", "type", "food", "pellins", "equipment", "threat", "fortified", "hasZombieMob", "scouted",
          "safeUntilDay", "squareId"}},
        {data.child("missions").child("mission"),
         {"startDay", "daysRequired", "daysElapsed", "dangerSaved", "numPellins", "squareId", "finished",
          "type", "missionId"}},
        {data.child("pellins").child("pellin"),
         {"pellinId", "pellinName", "isMale", "howDied", "numMissions", "dead", "face", "hair", "accessory",
          "outfit", "npcValue", "missionId", "stats"}},
        {data.child("pellins").child("pellin").child("stats"),
         {"Leading", "Soldiering", "Scavenging", "Building", "Science"}},
        {data.child("synopsis"),
         {"saveSlot", "food", "pellins", "squares", "day", "morale", "cityName", "date"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node.path());
        EXPECT_EQ(childNames(c.node), c.names);
    }
    // Research in the fixed research order, whatever order it was made in.
    EXPECT_STREQ(fortNode.child("techList").first_child().child_value("type"), "Fertilizer");
}

TEST_F(Format, ValuesAreWrittenAsTheFormatSays) {
    smallColony();
    // An unstarted mission with a crew: it gets a number at save time, and its survivor names it.
    auto unstarted = std::make_shared<tolvane2::mission::MissionAwayScout>(horde);
    // The crew is set but start() is not called, which is why its startDay is expected as -1
    // further down.
    unstarted->replacePellins({leader});
    fort().missions.push_back(unstarted);
    scout->dangerSaved = 37.5;
    // Taken before the save, because saving itself raises the counter when it numbers the new
    // mission.
    const int missionsBefore = fort().maxMissionId;
    // Above 2147483647, so a seed written as a signed 32-bit number would come out as -294967296
    // and fail.
    Utils::randomSeed(4000000000u);
    Utils::randomPointer(1234);
    ASSERT_TRUE(SaveManager::saveFort(0));
    // The number is set on the live mission object as well, not just in the document.
    EXPECT_EQ(unstarted->missionId, missionsBefore + 1);

    const XmlPtr xml = stored(0);
    const pugi::xml_node data = xml->document_element();
    const pugi::xml_node fortNode = data.child("fort");
    EXPECT_STREQ(data.child_value("version"), "1.03");
    EXPECT_STREQ(data.child_value("randomSeed"), "4000000000");
    EXPECT_STREQ(data.child_value("randomPointer"), "1234");
    // child_value returns the text with entities resolved, so the name is compared unescaped
    // although & and < must be escaped in the XML.
    EXPECT_STREQ(fortNode.child_value("cityName"), "Nordhavn & <Co>");
    // Difficulty and map size are stored as these texts, not as numeric codes. The comparison is
    // by bytes, so the literals must have the same encoding as the stored document.
    EXPECT_STREQ(fortNode.child_value("difficulty"), "很有挑战性");
    EXPECT_STREQ(fortNode.child_value("mapsize"), "小");
    EXPECT_STREQ(fortNode.child_value("rioting"), "0");
    EXPECT_STREQ(fortNode.child_value("tutorialList"), "Welcome,The Map");
    EXPECT_STREQ(fortNode.child_value("maxMissionId"), std::to_string(missionsBefore + 1).c_str());
    // An absent text is expected as the word null. An empty or missing element would read as ""
    // and fail here.
    EXPECT_STREQ(fortNode.child("equipment").last_child().child_value("properName"), "null");
    EXPECT_STREQ(fortNode.child("equipment").last_child().child_value("pellinId"), "0");
    EXPECT_STREQ(fortNode.child("equipment").first_child().child_value("properName"), "Rex");

    // The forest ring is never written; the two-cell mall is one square.
    int squares = 0, malls = 0;
    for (const auto& s : data.child("squares").children("square")) {
        ++squares;
        malls += std::string(s.child_value("type")) == "GfxSquareMall";
        EXPECT_STRNE(s.child_value("type"), "GfxSquareOutside");
    }
    // The 8x8 map has 64 cells and the mall covers two of them, which leaves 63 squares.
    EXPECT_EQ(squares, 64 - 1);
    EXPECT_EQ(malls, 1);

    // The fort's missions in list order: the scouts started, the guard post, the scouts set up.
    const pugi::xml_node started = data.child("missions").first_child();
    EXPECT_STREQ(started.child_value("type"), "tolvane2.mission::MissionAwayScout");
    EXPECT_STREQ(started.child_value("dangerSaved"), "37.5");
    EXPECT_STREQ(started.next_sibling().child_value("type"), "tolvane2.mission::MissionPostGuard");
    EXPECT_STREQ(started.next_sibling().child_value("dangerSaved"), "-1");
    EXPECT_STREQ(data.child("missions").last_child().child_value("startDay"), "-1");

    // Indexed by name, so the checks don't depend on roster order. Looking up an unknown name adds
    // a null node, which reads as false in the assertion on ada and as "" in child_value.
    std::map<std::string, pugi::xml_node> pellins;
    for (const auto& p : data.child("pellins").children("pellin")) pellins[p.child_value("pellinName")] = p;
    const pugi::xml_node ada = pellins["Ada \"Boss\" Lindqvist"];
    ASSERT_TRUE(ada);
    EXPECT_STREQ(ada.child_value("isMale"), "0");
    EXPECT_STREQ(ada.child_value("howDied"), "null");
    EXPECT_STREQ(ada.child_value("npcValue"), "MainLeader");
    // Ties the survivor to a mission that had no number until this save, so missions must be
    // numbered before the survivors' missionId is written.
    EXPECT_STREQ(ada.child_value("missionId"), std::to_string(unstarted->missionId).c_str());
    EXPECT_STREQ(ada.child("stats").child_value("Leading"), "55");
    EXPECT_STREQ(pellins["Survivor 2"].child_value("dead"), "1");
    EXPECT_STREQ(pellins["Survivor 2"].child_value("howDied"), "Eaten on day 5");

    const pugi::xml_node synopsis = data.child("synopsis");
    EXPECT_STREQ(synopsis.child_value("saveSlot"), "0");
    EXPECT_STREQ(synopsis.child_value("pellins"), "4");
    EXPECT_STREQ(synopsis.child_value("squares"), "3");
    EXPECT_STREQ(synopsis.child_value("day"), "7");
    // The value is too large for 32 bits, hence atoll. It returns 0 for missing text, so an absent
    // date fails too.
    EXPECT_GT(std::atoll(synopsis.child_value("date")), 1600000000000LL);
}

TEST(FormatNumbers, TheOneRealIsWrittenInItsShortestExactForm) {
    const double values[] = {-1, 0, 40, 37.5, 0.1, 1.0 / 3, 99.99999999999999, 1e-7};
    // The comparison is exact, with no tolerance. Rounding to 15 digits, for example, would turn
    // 99.99999999999999 into 100 and fail.
    for (double v : values) {
        const std::string text = SaveFormat::realText(v);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
        // Plain decimal notation is required of each value but 1e-7, which may be written with or
        // without an exponent.
        EXPECT_EQ(text.find('e') == std::string::npos || v == 1e-7, true) << text;
    }
    EXPECT_EQ(SaveFormat::realText(-1), "-1");
    EXPECT_EQ(SaveFormat::realText(40), "40");
    // -0.0 == 0 holds for doubles, so only comparing the text can show that the sign is dropped.
    EXPECT_EQ(SaveFormat::realText(-0.0), "0");
}

// Each way the game cannot be saved logs its error and leaves what the slot held.
TEST_F(Format, EachAbortLeavesTheSlotUntouched) {
    struct Case {
        const char* what;
        // Runs after a good save has filled the slot and damages the live game, not the store.
        std::function<void(Format&)> breakIt;
        const char* error;
    };
    const Case cases[] = {
        {"no fort", [](Format&) { Context::fort.reset(); }, "no squares before saving, aborting save."},
        {"an empty map", [](Format&) { Context::map = std::make_shared<Map>(); }, "no squares before saving"},
        {"a mission without a square number", [](Format& t) { t.scout->square->squareId = 0; },
         "with invalid squareId"},
        {"no survivors", [](Format& t) { t.roster().allPellins.clear(); }, "no pellins while saving."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, because the case before has removed the fort, the map's
        // squares, a square number or the roster.
        smallColony();
        ASSERT_TRUE(SaveManager::saveFort(2));
        const auto before = store->objects.at("Tolvane2_Fort_2");
        // Equal contents alone would not rule out a rewrite with the same bytes; the write count
        // does.
        const int writes = store->writes;
        platform::services::TraceCapture trace;
        c.breakIt(*this);
        EXPECT_FALSE(SaveManager::saveFort(2));
        EXPECT_TRUE(trace.contains(c.error)) << trace.text();
        EXPECT_EQ(store->objects.at("Tolvane2_Fort_2"), before);
        EXPECT_EQ(store->writes, writes);
    }
}

// A save the storage does not keep never looks like a success.
TEST_F(Format, AFailedSaveSaysSoAndKeepsThePreviousGame) {
    smallColony();
    ASSERT_TRUE(SaveManager::saveFort(0));
    const auto before = store->objects.at("Tolvane2_Fort_0");
    store->dropWrites = true;  // reported written, but lost: only the read-back can tell
    // Makes the new save differ from the stored one, so the old contents cannot pass for the new
    // on read-back.
    fort().numFood(7);
    EXPECT_FALSE(SaveManager::saveFort(0));
    EXPECT_EQ(store->objects.at("Tolvane2_Fort_0"), before);

    // The autosave tells the player at least once in every game, even after the storage's own
    // notices have run out.
    store->dropWrites = false;
    store->failWrites = true;
    // Drops the notices of the first half, so the count covers the five autosaves alone.
    Notice::recorded.clear();
    for (int day = 0; day < 5; ++day) SaveManager::autosave();
    int told = 0;
    for (const auto& n : Notice::recorded) told += n.text == SaveManager::AUTOSAVE_FAILED_NOTICE;
    EXPECT_EQ(told, 1);
    EXPECT_EQ(store->objects.at("Tolvane2_Fort_0"), before);
    // The record that the player has been told goes with this state, so the next failure is
    // announced again. The recorded notices are not cleared, so the count goes from 1 to 2.
    Context::state().reset();  // a new game
    SaveManager::autosave();
    told = 0;
    for (const auto& n : Notice::recorded) told += n.text == SaveManager::AUTOSAVE_FAILED_NOTICE;
    EXPECT_EQ(told, 2);
}

// On the real folder: a game killed between writing its new save and putting it in place leaves
// the old save whole and loadable.
TEST_F(Format, AKillBeforeTheRenameLeavesTheOldSaveLoadable) {
    std::string pattern = (fs::temp_directory_path() / "tolvane2-saves-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    // Copied after mkdtemp, which replaces the X's in the pattern in place; an earlier copy would
    // name a folder that doesn't exist.
    const std::string folder = pattern;
    platform::storage::LocalStorage::setStore(std::make_shared<platform::storage::FileStore>(folder));
    smallColony();
    ASSERT_TRUE(SaveManager::saveFort(3));

    class DyingStore : public platform::storage::FileStore {
      public:
        using FileStore::FileStore;

      protected:
        // Ends the process at once, without destructors or flushing, as a kill would. Exit status
        // 0 therefore means that the save got as far as this hook.
        bool beforeReplace(const std::string&) override { ::_exit(0); }
    };
    // Changed before the fork, so the child tries to save this name. The parent keeps it in memory
    // too, so finding the old name after loadFort proves that it came from the disk.
    fort().cityName = "Never Saved";
    // Empties the stdio buffers first, since the child would otherwise inherit pending output and
    // could print it a second time.
    fflush(nullptr);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::storage::LocalStorage::setStore(std::make_shared<DyingStore>(folder));
        // If saveFort returns, the hook was not reached, and the exit with 1 tells the parent so.
        // The child must not fall through into the rest of the test.
        SaveManager::saveFort(3);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not reach the rename";

    platform::storage::LocalStorage::setStore(std::make_shared<platform::storage::FileStore>(folder));
    ASSERT_TRUE(SaveManager::loadFort(3));
    EXPECT_EQ(fort().cityName, "Nordhavn & <Co>");
    fs::remove_all(folder);
}

// A named pipe where a save belongs: nothing waits on it, the player is told, and the next save
// keeps it aside and stores the game.
TEST_F(Format, APipeWhereASaveBelongsBlocksNothing) {
    std::string pattern = (fs::temp_directory_path() / "tolvane2-pipe-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;
    auto files = std::make_shared<platform::storage::FileStore>(folder);
    platform::storage::LocalStorage::setStore(files);
    // Opening a pipe for reading normally waits for a writer, so a plain open of this path would
    // hang the test.
    ASSERT_EQ(::mkfifo(files->pathOf("Tolvane2_Fort_1").c_str(), 0600), 0);
    smallColony();
    Notice::recorded.clear();
    EXPECT_TRUE(SaveManager::loadFortList().empty());
    ASSERT_FALSE(Notice::recorded.empty());
    EXPECT_EQ(Notice::recorded.front().text, SaveManagerCookies::STORAGE_NOTICE);
    ASSERT_TRUE(SaveManager::saveFort(1));
    // The pipe itself was renamed, not deleted or written into, which leaves the slot's own name
    // free for the new file.
    EXPECT_TRUE(fs::is_fifo(fs::path(folder) / "Tolvane2_Fort_1.unreadable.dat"));
    ASSERT_TRUE(SaveManager::loadFort(1));
    EXPECT_EQ(fort().cityName, "Nordhavn & <Co>");
    fs::remove_all(folder);
}

// A program we did not write reads a stored save: Python's zlib and XML modules.
TEST_F(Format, PythonReadsAStoredSave) {
    // The status is non-zero when either the interpreter or one of the modules is missing, and
    // both cases skip the test.
    if (std::system("python3 -c 'import zlib, xml.etree.ElementTree' >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no python3 here";
    }
    std::string pattern = (fs::temp_directory_path() / "tolvane2-python-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;
    platform::storage::LocalStorage::setStore(std::make_shared<platform::storage::FileStore>(folder));
    smallColony();
    ASSERT_TRUE(SaveManager::saveFort(1));
    const std::string script = std::string(TOLVANE2_SOURCE_DIR) + "/tests/tolvane2/game/saves/read_save.py";
    const std::string out = folder + "/out.txt";
    // The single quotes keep paths with spaces whole in the shell.
    const std::string command =
        "python3 '" + script + "' '" + folder + "/Tolvane2_Fort_1.dat' > '" + out + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("city Nordhavn & <Co>"), std::string::npos) << text;
    EXPECT_NE(text.find("day 7"), std::string::npos) << text;
    EXPECT_NE(text.find("squares 63"), std::string::npos) << text;
    // The synopsis of this colony says 4 pellins while the script prints 5, so the two figures are
    // not interchangeable; one stored survivor, Survivor 2, is dead.
    EXPECT_NE(text.find("pellins 5"), std::string::npos) << text;
    EXPECT_NE(text.find("slot 1"), std::string::npos) << text;
    fs::remove_all(folder);
}

}  // namespace
}  // namespace saves
