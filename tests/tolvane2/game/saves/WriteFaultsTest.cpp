#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SavesFixture.h"
#include "platform/storage/FaultyFileStore.h"
#include "support/Folder.h"
#include "support/Unprivileged.h"
#include "tolvane2/game/GameState.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/SaveFormat.h"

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

// What a fresh run finds after a fault ("old" or "new"), and whether the game counted it saved.
struct Outcome {
    std::string found;
    bool saved;
};
using Fault = FaultyFileStore::Fault;
// The fault at step `at` (0 for none) of the steps a save takes.
using OutcomeOf = std::function<Outcome(const std::vector<Step>& steps, std::size_t at, Fault fault)>;

// The new content is in place once the rename is done, and only the folder's sync comes after it:
// a failing sync is only logged, and a kill there stops nothing that matters.
Outcome inPlaceAfterTheRename(const std::vector<Step>& steps, std::size_t at, Fault fault) {
    if (at == 0) return {"new", true};
    const bool inPlace = fault == Fault::Fail ? steps[at - 1] == Step::SyncFolder : at == steps.size();
    return {inPlace ? "new" : "old", inPlace};
}

// What one kind of save puts in place and how a fresh run of the game finds it.
struct Saving {
    const char* id;  // names the test case
    const char* what;
    std::function<void(WriteFaults&)> storeOld;  // on the plain store
    std::function<void(WriteFaults&)> change;    // the new content, in memory
    std::function<bool(WriteFaults&)> save;      // true when the game counts it saved
    // "old", "new", or what else a fresh run found.
    std::function<std::string(WriteFaults&)> load;
    std::vector<std::string> notices;  // what the player is told when it fails
    std::set<Step> kinds = {Step::Open,     Step::Write,  Step::Sync,      Step::Close,
                            Step::ReadBack, Step::Rename, Step::SyncFolder};
    OutcomeOf outcome = inPlaceAfterTheRename;
    // Readies the faulty store before the save (a read to fail, say).
    std::function<void(FaultyFileStore&)> prepare = [](FaultyFileStore&) {};
};

std::string loadGame(WriteFaults& t, int slot) {
    t.toTitle();
    if (!SaveManager::loadFort(slot)) return "a game that does not load";
    const std::string print = fingerprint(false);
    if (print == t.oldPrint) return "old";
    if (print == t.newPrint) return "new";
    return "a game that is neither:\n" + print;
}

// Bytes that are no stored object, where a game or the profile belongs.
const std::string UNREADABLE = "damaged beyond reading";

void placeUnreadable(WriteFaults& t, const std::string& object) {
    std::ofstream(t.folder + "/" + object + ".dat", std::ios::binary | std::ios::trunc) << UNREADABLE;
}

// True when the unreadable bytes are still in the folder, where they were or kept aside.
bool unreadableKept(WriteFaults& t, const std::string& object) {
    for (const auto& entry : fs::directory_iterator(t.folder)) {
        const std::string file = entry.path().filename().string();
        if (file != object + ".dat" && file.rfind(object + ".unreadable", 0) != 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        if (std::string(std::istreambuf_iterator<char>(in), {}) == UNREADABLE) return true;
    }
    return false;
}

// "old" while the object is missing or still the unreadable bytes; "new" once it holds what the
// save wrote. Either way the unreadable bytes must be kept.
std::string keptAside(WriteFaults& t, const std::string& object, const std::string& found) {
    if (!unreadableKept(t, object)) return "the unreadable " + object + " was lost";
    if (found == "new") return found;
    std::ifstream in(t.folder + "/" + object + ".dat", std::ios::binary);
    const std::string there(std::istreambuf_iterator<char>(in), {});
    return there.empty() || there == UNREADABLE ? "old" : found;
}

std::string loadProfile(WriteFaults&) {
    Player::reset();
    const int errors = SaveManagerCookies::saveErrors();
    SaveManager::loadPlayer();
    if (SaveManagerCookies::saveErrors() != errors) return "an unreadable profile";
    if (Player::firstPlay) return "no profile";
    const long long score = Player::getStatNumber(Player::STAT_HIGHEST_SCORE);
    return score == 900 ? "old" : score == 1200 ? "new" : "a score of " + std::to_string(score);
}

bool saveProfile(WriteFaults&) {
    const int errors = SaveManagerCookies::saveErrors();
    Player::setStat(Player::STAT_HIGHEST_SCORE, 1200);
    return SaveManagerCookies::saveErrors() == errors;
}

// The rows that save a game in slot 2 share these steps.
void storeColonyInSlot2(WriteFaults& t) {
    t.smallColony();
    ASSERT_TRUE(SaveManager::saveFort(2));
    t.oldPrint = fingerprint(false);
}

void renameAndRestock(WriteFaults& t) {
    t.fort().cityName = "新港";
    t.fort().numFood(7);
    t.newPrint = fingerprint(false);
}

bool saveSlot2(WriteFaults&) {
    return SaveManager::saveFort(2);
}

std::string loadSlot2(WriteFaults& t) {
    return loadGame(t, 2);
}

// A save whose read-back fails writes the old game back. Until the first write's rename the old
// game stands; from there the new one, until the write back has been renamed in its turn. A failed
// folder sync after the first rename stops nothing, so the write back runs to its end.
Outcome writtenBack(const std::vector<Step>& steps, std::size_t at, Fault fault) {
    const std::size_t firstSync =
        static_cast<std::size_t>(std::find(steps.begin(), steps.end(), Step::SyncFolder) - steps.begin()) + 1;
    if (at == 0 || at < firstSync || at == steps.size()) return {"old", false};
    if (at == firstSync) return {fault == Fault::Fail ? "old" : "new", false};
    return {"new", false};
}

const std::vector<Saving>& savings() {
    static const std::vector<Saving> table{
        {"Profile",
         "the profile",
         [](WriteFaults&) {
             Player::reset();
             SaveManager::loadPlayer();
             Player::setStat(Player::STAT_HIGHEST_SCORE, 900);
         },
         [](WriteFaults&) {},
         saveProfile,
         loadProfile,
         {SaveManagerCookies::STORAGE_NOTICE}},
        {"SavedGame",
         "a saved game",
         storeColonyInSlot2,
         renameAndRestock,
         saveSlot2,
         loadSlot2,
         {SaveManagerCookies::STORAGE_NOTICE}},
        {"Autosave",
         "the day's autosave",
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
        {"UnreadableProfile",
         "an unreadable profile, kept aside",
         [](WriteFaults& t) {
             placeUnreadable(t, SaveManagerCookies::PLAYER_COOKIE);
             Player::reset();
             SaveManager::loadPlayer();
         },
         [](WriteFaults&) {},
         saveProfile,
         [](WriteFaults& t) { return keptAside(t, SaveManagerCookies::PLAYER_COOKIE, loadProfile(t)); },
         {SaveManagerCookies::STORAGE_NOTICE},
         {Step::MoveAside, Step::Open, Step::Write, Step::Sync, Step::Close, Step::ReadBack, Step::Rename,
          Step::SyncFolder}},
        {"UnreadableGame",
         "an unreadable saved game, kept aside",
         [](WriteFaults& t) {
             t.smallColony();
             placeUnreadable(t, SaveManagerCookies::FORT_COOKIE_PREFIX + "2");
             t.oldPrint.clear();
         },
         [](WriteFaults& t) {
             t.fort().cityName = "新港";
             t.newPrint = fingerprint(false);
         },
         saveSlot2,
         [](WriteFaults& t) {
             return keptAside(t, SaveManagerCookies::FORT_COOKIE_PREFIX + "2", loadGame(t, 2));
         },
         {SaveManagerCookies::STORAGE_NOTICE},
         {Step::MoveAside, Step::Open, Step::Write, Step::Sync, Step::Close, Step::ReadBack, Step::Rename,
          Step::SyncFolder}},
        {"Delete",
         "a saved game deleted",
         storeColonyInSlot2,
         [](WriteFaults&) {},
         [](WriteFaults&) {
             const int errors = SaveManagerCookies::saveErrors();
             SaveManagerCookies::deleteFort(2);
             return SaveManagerCookies::saveErrors() == errors;
         },
         [](WriteFaults& t) -> std::string {
             if (!fs::exists(t.folder + "/" + SaveManagerCookies::FORT_COOKIE_PREFIX + "2.dat") &&
                 SaveManager::loadFortList().empty())
                 return "new";
             return loadGame(t, 2);
         },
         {SaveManagerCookies::STORAGE_NOTICE},
         {Step::Remove, Step::SyncFolder}},
        {"FailedReadBack",
         "a saved game whose read-back fails, written back",
         storeColonyInSlot2,
         renameAndRestock,
         saveSlot2,
         loadSlot2,
         {SaveManagerCookies::STORAGE_NOTICE},
         {Step::Open, Step::Write, Step::Sync, Step::Close, Step::ReadBack, Step::Rename, Step::SyncFolder},
         writtenBack,
         // The first read is the slot as it stood, the second the read-back.
         [](FaultyFileStore& store) { store.failReadAt = 2; }},
    };
    return table;
}

// The steps one save takes, from a run without faults (which must itself leave what it should).
std::vector<Step> stepsOf(WriteFaults& t, const Saving& saving) {
    t.freshFolder();
    saving.storeOld(t);
    saving.change(t);
    auto faulty = t.faultyStore();
    saving.prepare(*faulty);
    const Outcome expected = saving.outcome({}, 0, Fault::Fail);
    EXPECT_EQ(saving.save(t), expected.saved);
    std::vector<Step> steps = faulty->steps;
    t.plainStore();
    EXPECT_EQ(saving.load(t), expected.found);
    // Every kind of step is there, and the data takes more than one write.
    EXPECT_EQ(std::set<Step>(steps.begin(), steps.end()), saving.kinds);
    if (saving.kinds.count(Step::Write)) {
        EXPECT_GT(std::count(steps.begin(), steps.end(), Step::Write), 1);
    }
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

// The old content stored and the change made on a fresh folder, nothing told yet, and a store that
// faults at the given step of the save.
std::shared_ptr<FaultyFileStore> faultAt(WriteFaults& t, const Saving& saving, std::size_t at) {
    t.freshFolder();
    saving.storeOld(t);
    saving.change(t);
    SaveManagerCookies::resetSaveErrors();
    Context::state().autosaveFailureShown = false;
    Notice::recorded.clear();
    auto faulty = t.faultyStore();
    saving.prepare(*faulty);
    faulty->faultAt = at;
    return faulty;
}

// Each kind of save is a case of its own, so that they run side by side.
class EachSaving : public WriteFaults, public ::testing::WithParamInterface<std::size_t> {};

// A step that fails: the save says so and the player is told, and the old content loads whole.
// Only a failed sync of the folder comes after the new content is in place: the save stands.
TEST_P(EachSaving, AFailedStepLeavesTheOldContentWholeAndSaysSo) {
    {
        const Saving& saving = savings()[GetParam()];
        SCOPED_TRACE(saving.what);
        const std::vector<Step> steps = stepsOf(*this, saving);
        for (std::size_t at = 1; at <= steps.size(); ++at) {
            SCOPED_TRACE("failing at the " + caseName(steps, at));
            auto faulty = faultAt(*this, saving, at);
            const bool saved = saving.save(*this);
            ASSERT_TRUE(faulty->faulted());
            const Outcome expected = saving.outcome(steps, at, Fault::Fail);
            EXPECT_EQ(saved, expected.saved);
            for (const std::string& notice : saving.notices)
                EXPECT_EQ(shown(notice), expected.saved ? 0 : 1) << notice;
            EXPECT_EQ(leftovers(), 0);
            plainStore();
            EXPECT_EQ(saving.load(*this), expected.found);
        }
    }
}

// The game killed at each step: a fresh run finds the old content whole until the rename has
// happened, the new one after it; and the next save clears what the dead one left.
TEST_P(EachSaving, AKillAtAnyStepLeavesTheOldOrTheNewContentWhole) {
    {
        const Saving& saving = savings()[GetParam()];
        SCOPED_TRACE(saving.what);
        const std::vector<Step> steps = stepsOf(*this, saving);
        for (std::size_t at = 1; at <= steps.size(); ++at) {
            SCOPED_TRACE("killed at the " + caseName(steps, at));
            freshFolder();
            saving.storeOld(*this);
            saving.change(*this);
            const auto status = testing_support::childStatus([&] {
                auto faulty = std::make_shared<FaultyFileStore>(folder, 128);
                saving.prepare(*faulty);
                faulty->faultAt = at;
                faulty->fault = FaultyFileStore::Fault::Kill;
                LocalStorage::setStore(faulty);
                saving.save(*this);
            });
            ASSERT_TRUE(status);
            ASSERT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL) << "the step was not reached";
            EXPECT_LE(leftovers(), 1);
            EXPECT_EQ(saving.load(*this), saving.outcome(steps, at, Fault::Kill).found);

            // Played on after the crash: the next save goes through and nothing of the dead one stays.
            saving.storeOld(*this);
            saving.change(*this);
            EXPECT_TRUE(saving.save(*this));
            EXPECT_EQ(leftovers(), 0);
            EXPECT_EQ(saving.load(*this), "new");
        }
    }
}

// The disk stores one piece of the data damaged and from then on refuses every write, as a disk
// going bad would: the damaged bytes never take the old content's place, so there is nothing to
// write back, and the old content loads whole even though a write-back could not have been made.
// Only a write-back damaged in its turn finds the new content in place, whole.
TEST_P(EachSaving, ADamagedWriteNeverReplacesTheOldContentThoughNothingCanBeWrittenBack) {
    {
        const Saving& saving = savings()[GetParam()];
        SCOPED_TRACE(saving.what);
        const std::vector<Step> steps = stepsOf(*this, saving);
        const auto firstRename =
            static_cast<std::size_t>(std::find(steps.begin(), steps.end(), Step::Rename) - steps.begin()) + 1;
        for (std::size_t at = 1; at <= steps.size(); ++at) {
            if (steps[at - 1] != Step::Write) continue;
            SCOPED_TRACE("damaged at the " + caseName(steps, at));
            auto faulty = faultAt(*this, saving, at);
            faulty->fault = Fault::Damage;
            EXPECT_FALSE(saving.save(*this));
            ASSERT_TRUE(faulty->damaged());
            for (const std::string& notice : saving.notices) EXPECT_EQ(shown(notice), 1) << notice;
            EXPECT_EQ(leftovers(), 0);
            plainStore();
            EXPECT_EQ(saving.load(*this), at < firstRename ? "old" : "new");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WriteFaults, EachSaving, ::testing::Range<std::size_t>(0, savings().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(savings()[info.param].id);
                         });

// Runs the game's reading of the folder in a child with an alarm set: true when it came back.
bool readsWithoutHanging() {
    const auto status = testing_support::childStatus([] {
        ::alarm(10);
        Player::reset();
        SaveManager::loadPlayer();
        SaveManager::loadFortList();
        SaveManagerCookies::loadFort(1, false);
    });
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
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

// A game whose document inflates past what the loader accepts, though it compresses to little (a
// fort holding 300,000 unheld items): the autosave that would store it fails and says so, and the
// old autosave still loads, in this run and the next.
TEST_F(WriteFaults, AGameTooLargeToLoadNeverReplacesTheAutosave) {
    freshFolder();
    Player::reset();
    smallColony();
    ASSERT_TRUE(SaveManager::saveFort(0));
    oldPrint = fingerprint(false);
    for (int i = 0; i < 300000; ++i) give(nullptr, EquipType::PISTOL);
    fort().day += 1;
    SaveManagerCookies::resetSaveErrors();
    Context::state().autosaveFailureShown = false;
    Notice::recorded.clear();
    SaveManager::autosave();
    EXPECT_EQ(shown(SaveManager::AUTOSAVE_FAILED_NOTICE), 1);
    EXPECT_EQ(shown(SaveManagerCookies::STORAGE_NOTICE), 1);
    EXPECT_EQ(leftovers(), 0);
    EXPECT_EQ(slotsListed(), std::vector<std::string>{"0"});
    EXPECT_EQ(loadGame(*this, 0), "old");
}

// The same of the profile: one whose document would inflate past the cap is not stored, and the
// next run finds the old one.
TEST_F(WriteFaults, AProfileTooLargeToLoadNeverReplacesTheStoredOne) {
    freshFolder();
    Player::reset();
    SaveManager::loadPlayer();
    Player::setStat(Player::STAT_HIGHEST_SCORE, 900);
    SaveManagerCookies::resetSaveErrors();
    Notice::recorded.clear();
    Player::username(std::string(SaveManagerCookies::MAX_XML_BYTES + 1, 'a'));
    EXPECT_EQ(shown(SaveManagerCookies::STORAGE_NOTICE), 1);
    EXPECT_EQ(leftovers(), 0);
    Player::reset();
    SaveManager::loadPlayer();
    EXPECT_FALSE(Player::firstPlay);
    EXPECT_EQ(Player::getStatNumber(Player::STAT_HIGHEST_SCORE), 900);
    EXPECT_EQ(Player::username(), std::nullopt);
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

using testing_support::contentsOf;

// The profile (a best score of 900) and a game in slot 2, on the plain store.
void storeProfileAndGame(WriteFaults& t) {
    Player::reset();
    SaveManager::loadPlayer();
    Player::setStat(Player::STAT_HIGHEST_SCORE, 900);
    t.smallColony();
    ASSERT_TRUE(SaveManager::saveFort(2));
    t.oldPrint = fingerprint(false);
}

// A run of the game on a folder it may read but not change: what it found amiss, as text. It must
// load the profile and the game, and every save, the autosave and a delete must fail and say so.
std::string loadsAllAndSavesNothing(WriteFaults& t) {
    std::string found;
    SaveManagerCookies::resetSaveErrors();
    Context::state().autosaveFailureShown = false;
    Player::reset();
    SaveManager::loadPlayer();
    if (Player::getStatNumber(Player::STAT_HIGHEST_SCORE) != 900) found += "the profile did not load; ";
    if (slotsListed() != std::vector<std::string>{"2"}) found += "the saved games were not listed; ";
    if (loadGame(t, 2) != "old") found += "the game did not load; ";
    Notice::recorded.clear();
    Player::setStat(Player::STAT_HIGHEST_SCORE, 1200);
    if (t.shown(SaveManagerCookies::STORAGE_NOTICE) != 1) found += "the profile's save was not told; ";
    t.fort().numFood(7);
    if (SaveManager::saveFort(2)) found += "the game was saved over; ";
    if (SaveManager::saveFort(1)) found += "a new slot was saved; ";
    SaveManager::autosave();
    if (t.shown(SaveManager::AUTOSAVE_FAILED_NOTICE) != 1) found += "the autosave was not told; ";
    SaveManagerCookies::deleteFort(2);
    // The profile, slot 2, slot 1, the autosave's profile and slot 0, and the delete.
    if (SaveManagerCookies::saveErrors() != 6) {
        found += std::to_string(SaveManagerCookies::saveErrors()) + " of 6 changes were refused; ";
    }
    if (t.leftovers() != 0) found += "a temporary file was left; ";
    return found;
}

// A second copy of the game on a folder the first holds, in this process or another: it is told
// once at start, loads everything, and stores nothing; the first saves on.
TEST_F(WriteFaults, ASecondCopyOnTheFolderIsToldOnceLoadsAllAndStoresNothing) {
    for (const bool forked : {false, true}) {
        SCOPED_TRACE(forked ? "in another process" : "in this process");
        freshFolder();
        storeProfileAndGame(*this);
        auto first = std::make_shared<FileStore>(folder);
        ASSERT_EQ(first->claim(), FileStore::Claim::Ours);
        const auto before = contentsOf(folder);
        auto second = [this]() -> std::string {
            plainStore();
            Notice::recorded.clear();
            std::string found;
            if (SaveManagerCookies::claimStorage()) found += "it claimed a folder held by another; ";
            if (shown(SaveManagerCookies::ANOTHER_COPY_NOTICE) != 1) found += "it was not told; ";
            found += loadsAllAndSavesNothing(*this);
            if (shown(SaveManagerCookies::ANOTHER_COPY_NOTICE) != 0) found += "it was told again; ";
            return found;
        };
        EXPECT_EQ(forked ? testing_support::runForked(second) : second(), "");
        EXPECT_EQ(contentsOf(folder), before);
        LocalStorage::setStore(first);
        EXPECT_TRUE(SaveManager::saveFort(1));
        EXPECT_EQ(loadGame(*this, 2), "old");
    }
}

// A data folder, or the objects in it, that the player may not change: everything loads, every
// change is refused with the usual notice, and nothing is touched. Checked as an ordinary user,
// since the administrator may write anything whatever the modes say.
TEST_F(WriteFaults, AReadOnlyFolderOrObjectsLoadButRefuseEverySave) {
    using fs::perms;
    const perms readable = perms::owner_read | perms::group_read | perms::others_read;
    const perms traversable = readable | perms::owner_exec | perms::group_exec | perms::others_exec;
    struct Case {
        const char* what;
        perms folderMode, fileMode;
    };
    const Case cases[] = {
        {"a read-only folder", traversable, readable | perms::owner_write},
        {"read-only objects and a read-only folder", traversable, readable},
    };
    fs::permissions(root, traversable | perms::owner_write);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshFolder();
        storeProfileAndGame(*this);
        for (const auto& entry : fs::directory_iterator(folder)) {
            fs::permissions(entry.path(), c.fileMode);
            if (::geteuid() == 0) {
                ASSERT_EQ(::chown(entry.path().c_str(), testing_support::UNPRIVILEGED_ID,
                                  testing_support::UNPRIVILEGED_ID),
                          0);
            }
        }
        fs::permissions(folder, c.folderMode);
        const auto before = contentsOf(folder);
        EXPECT_EQ(testing_support::runUnprivileged([this] {
                      plainStore();
                      return loadsAllAndSavesNothing(*this);
                  }),
                  "");
        EXPECT_EQ(contentsOf(folder), before);
        fs::permissions(folder, perms::owner_all);
        plainStore();
        EXPECT_EQ(loadGame(*this, 2), "old");
    }
}

// Two copies of the game saving the same slot over and over, without the claim that keeps a second
// copy from writing: a third reading all the while finds one whole game every time, never a
// damaged or an empty one.
TEST_F(WriteFaults, TwoCopiesSavingAtOnceNeverLeaveADamagedGame) {
    freshFolder();
    smallColony();
    const std::string names[] = {fort().cityName, "甲城", "乙城"};
    // Each copy's game as it writes it, with a fixed time so that each is one version.
    std::vector<std::unique_ptr<pugi::xml_document>> games;
    std::set<std::string> versions;
    for (const std::string& name : names) {
        fort().cityName = name;
        games.push_back(tolvane2::game::SaveFormat::write(1, 1767225600000));
        ASSERT_TRUE(games.back());
        versions.insert(SaveManagerCookies::serializeXml(*games.back()));
    }
    ASSERT_TRUE(SaveManagerCookies::saveFort(*games[0], 1));
    std::fflush(nullptr);
    pid_t writers[2];
    for (int i = 0; i < 2; ++i) {
        writers[i] = ::fork();
        ASSERT_GE(writers[i], 0);
        if (writers[i] == 0) {
            plainStore();
            for (int n = 0; n < 150; ++n) SaveManagerCookies::saveFort(*games[i + 1], 1);
            ::_exit(0);
        }
    }
    int reads = 0, whole = 0, running = 2;
    std::string odd;
    while (running > 0) {
        XmlPtr game = SaveManagerCookies::loadFort(1, false);
        ++reads;
        const std::string text = game ? SaveManagerCookies::serializeXml(*game) : "nothing";
        if (versions.count(text))
            ++whole;
        else if (odd.empty())
            odd = text.substr(0, 200);
        for (pid_t& writer : writers) {
            int status = 0;
            if (writer > 0 && ::waitpid(writer, &status, WNOHANG) == writer) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                writer = 0;
                --running;
            }
        }
    }
    EXPECT_GT(reads, 10);
    EXPECT_EQ(whole, reads) << "one read found: " << odd;
    EXPECT_EQ(leftovers(), 0);
    EXPECT_NE(loadGame(*this, 1), "a game that does not load");
}

}  // namespace
}  // namespace saves
