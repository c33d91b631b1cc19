#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "SavesFixture.h"
#include "platform/storage/FaultyFileStore.h"
#include "tolvane2/game/GameState.h"
#include "tolvane2/game/Player.h"

namespace saves {
namespace {

namespace fs = std::filesystem;
using platform::storage::FaultyFileStore;
using platform::storage::FileStore;
using platform::storage::LocalStorage;
using Step = FileStore::Step;
using tolvane2::game::Player;

// Each save of the game on the real folder, stopped at each step of its writing in turn.
class WriteFaults : public SavesTest {
  public:
    using ColonyFixture::fort;
    using SavesTest::smallColony;

  protected:
    void SetUp() override {
        SavesTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "tolvane2-faults-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        Player::reset();
        fs::remove_all(root);
        SavesTest::TearDown();
    }

  public:
    // A new data folder for a case, with the plain store on it.
    void freshFolder() {
        folder = root + "/case" + std::to_string(++cases);
        fs::create_directories(folder);
        plainStore();
    }
    void plainStore() { LocalStorage::setStore(std::make_shared<FileStore>(folder)); }
    std::shared_ptr<FaultyFileStore> faultyStore() {
        auto faulty = std::make_shared<FaultyFileStore>(folder, 128);
        LocalStorage::setStore(faulty);
        return faulty;
    }
    void toTitle() {
        if (Context::fort) {
            for (const auto& s : map().allSquares) s->clearNeighbourLists();
            fort().missions.clear();
        }
        Context::fort.reset();
        Context::map = std::make_shared<Map>();
    }
    int shown(const std::string& text) const {
        int n = 0;
        for (const auto& notice : Notice::recorded) n += notice.text == text;
        return n;
    }
    int leftovers() const {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(folder)) n += entry.path().extension() == ".tmp";
        return n;
    }

    std::string root, folder;
    int cases = 0;
    std::string oldPrint, newPrint;
};

// What one kind of save puts in place and how a fresh run of the game finds it.
struct Saving {
    const char* what;
    std::function<void(WriteFaults&)> storeOld;  // on the plain store
    std::function<void(WriteFaults&)> change;    // the new content, in memory
    std::function<bool(WriteFaults&)> save;      // true when the game counts it saved
    // "old", "new", or what else a fresh run found.
    std::function<std::string(WriteFaults&)> load;
    std::vector<std::string> notices;  // what the player is told when it fails
};

std::string loadGame(WriteFaults& t, int slot) {
    t.toTitle();
    if (!SaveManager::loadFort(slot)) return "a game that does not load";
    const std::string print = fingerprint(false);
    if (print == t.oldPrint) return "old";
    if (print == t.newPrint) return "new";
    return "a game that is neither:\n" + print;
}

const std::vector<Saving>& savings() {
    static const std::vector<Saving> table{
        {"the profile",
         [](WriteFaults&) {
             Player::reset();
             SaveManager::loadPlayer();
             Player::setStat(Player::STAT_HIGHEST_SCORE, 900);
         },
         [](WriteFaults&) {},
         [](WriteFaults&) {
             const int errors = SaveManagerCookies::saveErrors();
             Player::setStat(Player::STAT_HIGHEST_SCORE, 1200);
             return SaveManagerCookies::saveErrors() == errors;
         },
         [](WriteFaults&) -> std::string {
             Player::reset();
             const int errors = SaveManagerCookies::saveErrors();
             SaveManager::loadPlayer();
             if (SaveManagerCookies::saveErrors() != errors) return "an unreadable profile";
             if (Player::firstPlay) return "no profile";
             const long long score = Player::getStatNumber(Player::STAT_HIGHEST_SCORE);
             return score == 900 ? "old" : score == 1200 ? "new" : "a score of " + std::to_string(score);
         },
         {SaveManagerCookies::STORAGE_NOTICE}},
        {"a saved game",
         [](WriteFaults& t) {
             t.smallColony();
             ASSERT_TRUE(SaveManager::saveFort(2));
             t.oldPrint = fingerprint(false);
         },
         [](WriteFaults& t) {
             t.fort().cityName = "新港";
             t.fort().numFood(7);
             t.newPrint = fingerprint(false);
         },
         [](WriteFaults&) { return SaveManager::saveFort(2); },
         [](WriteFaults& t) { return loadGame(t, 2); },
         {SaveManagerCookies::STORAGE_NOTICE}},
        {"the day's autosave",
         [](WriteFaults& t) {
             Player::reset();  // the profile is not loaded: only the game is written
             t.smallColony();
             ASSERT_TRUE(SaveManager::saveFort(0));
             t.oldPrint = fingerprint(false);
         },
         [](WriteFaults& t) {
             t.fort().day += 1;
             t.fort().numFood(99);
             t.newPrint = fingerprint(false);
         },
         [](WriteFaults& t) {
             SaveManager::autosave();
             return t.shown(SaveManager::AUTOSAVE_FAILED_NOTICE) == 0;
         },
         [](WriteFaults& t) { return loadGame(t, 0); },
         {SaveManagerCookies::STORAGE_NOTICE, SaveManager::AUTOSAVE_FAILED_NOTICE}},
    };
    return table;
}

// The steps one save takes, from a run without faults (which must itself leave the new content).
std::vector<Step> stepsOf(WriteFaults& t, const Saving& saving) {
    t.freshFolder();
    saving.storeOld(t);
    saving.change(t);
    auto faulty = t.faultyStore();
    EXPECT_TRUE(saving.save(t));
    std::vector<Step> steps = faulty->steps;
    t.plainStore();
    EXPECT_EQ(saving.load(t), "new");
    // Every kind of step is there, and the data takes more than one write.
    std::set<Step> kinds(steps.begin(), steps.end());
    EXPECT_EQ(kinds.size(), 6u);
    EXPECT_GT(std::count(steps.begin(), steps.end(), Step::Write), 1);
    return steps;
}

std::string caseName(const std::vector<Step>& steps, std::size_t at) {
    const Step step = steps[at - 1];
    std::string name = FaultyFileStore::nameOf(step);
    if (step == Step::Write) {
        name +=
            " " +
            std::to_string(std::count(steps.begin(), steps.begin() + static_cast<long>(at), Step::Write)) +
            " of " + std::to_string(std::count(steps.begin(), steps.end(), Step::Write));
    }
    return name;
}

// A step that fails: the save says so and the player is told, and the old content loads whole.
// Only a failed sync of the folder comes after the new content is in place: the save stands.
TEST_F(WriteFaults, AFailedStepLeavesTheOldContentWholeAndSaysSo) {
    for (const Saving& saving : savings()) {
        SCOPED_TRACE(saving.what);
        const std::vector<Step> steps = stepsOf(*this, saving);
        for (std::size_t at = 1; at <= steps.size(); ++at) {
            SCOPED_TRACE("failing at the " + caseName(steps, at));
            freshFolder();
            saving.storeOld(*this);
            saving.change(*this);
            SaveManagerCookies::resetSaveErrors();
            Context::state().autosaveFailureShown = false;
            Notice::recorded.clear();
            auto faulty = faultyStore();
            faulty->faultAt = at;
            const bool saved = saving.save(*this);
            ASSERT_TRUE(faulty->faulted());
            const bool inPlace = steps[at - 1] == Step::SyncFolder;
            EXPECT_EQ(saved, inPlace);
            for (const std::string& notice : saving.notices)
                EXPECT_EQ(shown(notice), inPlace ? 0 : 1) << notice;
            EXPECT_EQ(leftovers(), 0);
            plainStore();
            EXPECT_EQ(saving.load(*this), inPlace ? "new" : "old");
        }
    }
}

// The game killed at each step: a fresh run finds the old content whole until the rename has
// happened, the new one after it; and the next save clears what the dead one left.
TEST_F(WriteFaults, AKillAtAnyStepLeavesTheOldOrTheNewContentWhole) {
    for (const Saving& saving : savings()) {
        SCOPED_TRACE(saving.what);
        const std::vector<Step> steps = stepsOf(*this, saving);
        for (std::size_t at = 1; at <= steps.size(); ++at) {
            SCOPED_TRACE("killed at the " + caseName(steps, at));
            freshFolder();
            saving.storeOld(*this);
            saving.change(*this);
            std::fflush(nullptr);
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                auto faulty = std::make_shared<FaultyFileStore>(folder, 128);
                faulty->faultAt = at;
                faulty->fault = FaultyFileStore::Fault::Kill;
                LocalStorage::setStore(faulty);
                saving.save(*this);
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the step was not reached";
            EXPECT_LE(leftovers(), 1);
            const bool inPlace = steps[at - 1] == Step::SyncFolder;
            EXPECT_EQ(saving.load(*this), inPlace ? "new" : "old");

            // Played on after the crash: the next save goes through and nothing of the dead one stays.
            saving.storeOld(*this);
            saving.change(*this);
            EXPECT_TRUE(saving.save(*this));
            EXPECT_EQ(leftovers(), 0);
            EXPECT_EQ(saving.load(*this), "new");
        }
    }
}

// Runs the game's reading of the folder in a child with an alarm set: true when it came back.
bool readsWithoutHanging() {
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::alarm(10);
        Player::reset();
        SaveManager::loadPlayer();
        SaveManager::loadFortList();
        SaveManagerCookies::loadFort(1, false);
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> slotsListed() {
    std::vector<std::string> slots;
    for (const auto& summary : SaveManager::loadFortList())
        slots.push_back(summary->document_element().child_value("saveSlot"));
    return slots;
}

// Something that is no stored object where the profile or a saved game belongs: the game reads
// past it without waiting, tells the player, keeps it aside as it was on the next save, and loses
// none of the other objects.
TEST_F(WriteFaults, NoPlainFileWhereAnObjectBelongsIsToldAndKeptAside) {
    struct Thing {
        const char* what;
        void (*place)(const std::string& path);
        bool (*isIt)(const fs::path& path);
    };
    const Thing things[] = {
        {"a named pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); }},
        {"a folder",
         [](const std::string& path) {
             fs::create_directory(path);
             std::ofstream(path + "/inside") << "kept";
         },
         [](const fs::path& p) {
             return fs::is_directory(fs::symlink_status(p)) && fs::exists(p / "inside");
         }},
        {"a link to another file",
         [](const std::string& path) {
             std::ofstream(path + ".target") << "not ours";
             fs::create_symlink(path + ".target", path);
         },
         [](const fs::path& p) { return fs::is_symlink(fs::symlink_status(p)); }},
    };
    const std::string objects[] = {SaveManagerCookies::PLAYER_COOKIE,
                                   SaveManagerCookies::FORT_COOKIE_PREFIX + "1"};
    for (const Thing& thing : things) {
        for (const std::string& object : objects) {
            SCOPED_TRACE(std::string(thing.what) + " for " + object);
            const bool profile = object == SaveManagerCookies::PLAYER_COOKIE;
            freshFolder();
            Player::reset();
            SaveManager::loadPlayer();
            Player::setStat(Player::STAT_HIGHEST_SCORE, 900);
            smallColony();
            ASSERT_TRUE(SaveManager::saveFort(1));
            ASSERT_TRUE(SaveManager::saveFort(3));
            const std::string path = folder + "/" + object + ".dat";
            fs::remove(path);
            thing.place(path);

            ASSERT_TRUE(readsWithoutHanging()) << "reading the folder hung or crashed";
            SaveManagerCookies::resetSaveErrors();
            Notice::recorded.clear();
            Player::reset();
            SaveManager::loadPlayer();
            const std::vector<std::string> listed = slotsListed();
            EXPECT_GE(shown(SaveManagerCookies::STORAGE_NOTICE), 1);
            EXPECT_EQ(listed, (profile ? std::vector<std::string>{"1", "3"} : std::vector<std::string>{"3"}));
            EXPECT_EQ(Player::getStatNumber(Player::STAT_HIGHEST_SCORE), profile ? 0 : 900);

            // The next save takes its place and keeps it aside.
            if (profile) {
                Player::setStat(Player::STAT_HIGHEST_SCORE, 1500);
            } else {
                EXPECT_TRUE(SaveManager::saveFort(1));
            }
            EXPECT_TRUE(thing.isIt(folder + "/" + object + ".unreadable.dat"));
            if (fs::exists(path + ".target")) {
                std::ifstream target(path + ".target");
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "not ours");
            }
            Player::reset();
            SaveManager::loadPlayer();
            EXPECT_EQ(Player::getStatNumber(Player::STAT_HIGHEST_SCORE), profile ? 1500 : 900);
            EXPECT_EQ(slotsListed(), (std::vector<std::string>{"1", "3"}));
        }
    }
}

// A game too large for what the store may hold, as on a full disk: refused before anything is
// touched, the player told, the old game loads whole.
TEST_F(WriteFaults, AFullStoreRefusesTheSaveAndKeepsTheOldGame) {
    freshFolder();
    smallColony();
    ASSERT_TRUE(SaveManager::saveFort(2));
    oldPrint = fingerprint(false);
    const auto oldSize = fs::file_size(folder + "/Tolvane2_Fort_2.dat");
    LocalStorage::setStore(std::make_shared<FileStore>(folder, oldSize + 16));
    // A name that does not compress: the new game no longer fits.
    std::string name;
    std::uint32_t x = 12345;
    for (int i = 0; i < 600; ++i) {
        x = x * 1103515245u + 12345u;
        name += static_cast<char>('a' + (x >> 16) % 26);
    }
    fort().cityName = name;
    SaveManagerCookies::resetSaveErrors();
    Notice::recorded.clear();
    platform::services::TraceCapture trace;
    EXPECT_FALSE(SaveManager::saveFort(2));
    EXPECT_TRUE(trace.contains("would be larger than")) << trace.text();
    EXPECT_EQ(shown(SaveManagerCookies::STORAGE_NOTICE), 1);
    EXPECT_EQ(leftovers(), 0);
    EXPECT_EQ(loadGame(*this, 2), "old");
}

// Where the data folder should be stands a plain file: every save fails and says so, loading finds
// nothing and says so, and the file is left as it was.
TEST_F(WriteFaults, AFileWhereTheFolderBelongsFailsEverySaveAndIsLeftAlone) {
    const std::string blocked = root + "/blocked";
    std::ofstream(blocked) << "in the way";
    folder = blocked + "/tolvane2";
    LocalStorage::setStore(std::make_shared<FileStore>(folder));
    SaveManagerCookies::resetSaveErrors();
    Notice::recorded.clear();
    Player::reset();
    SaveManager::loadPlayer();
    EXPECT_GE(shown(SaveManagerCookies::STORAGE_NOTICE), 1);
    smallColony();
    SaveManagerCookies::resetSaveErrors();
    Notice::recorded.clear();
    EXPECT_FALSE(SaveManager::saveFort(1));
    EXPECT_EQ(shown(SaveManagerCookies::STORAGE_NOTICE), 1);
    SaveManager::autosave();
    EXPECT_EQ(shown(SaveManager::AUTOSAVE_FAILED_NOTICE), 1);
    EXPECT_TRUE(SaveManager::loadFortList().empty());
    std::ifstream in(blocked);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "in the way");
}

}  // namespace
}  // namespace saves
