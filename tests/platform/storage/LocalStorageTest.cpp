/*
 * Checks how named objects of properties are kept in files: which names are allowed, how the
 * stored form detects damage, and what stays on disk when a write is refused, interrupted or raced
 * by another process. A SharedObject encodes its properties and hands the bytes to the store set
 * on LocalStorage, and a FileStore writes them to a temporary file that then replaces the old one.
 * That store is shared static state, so tests that set it also take it away again. Faulty and
 * dying stores break the write at chosen steps, while forked children stand for other copies of
 * the game.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/Trace.h"
#include "platform/storage/FaultyFileStore.h"
#include "platform/storage/LocalStorage.h"
#include "platform/storage/TestStore.h"
#include "support/Folder.h"
#include "support/Unprivileged.h"

using platform::storage::Bytes;
using platform::storage::FaultyFileStore;
using platform::storage::FileStore;
using platform::storage::LocalStorage;
using platform::storage::ReadResult;
using platform::storage::SharedObject;
using platform::storage::TestStore;

namespace fs = std::filesystem;

namespace {

// Copies the whole length of the string, so zero bytes inside it are kept.
Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

std::string textOf(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The temporary files of writes to the object that are still in the folder.
int leftovers(const FileStore& store, const std::string& name) {
    int n = 0;
    std::error_code ec;
    // With the error code overload a folder that cannot be opened gives an empty walk instead of
    // an exception, and the count is 0.
    for (const auto& entry : fs::directory_iterator(store.directory(), ec)) {
        const std::string file = entry.path().filename().string();
        const std::string prefix = store.temporaryPrefix(name);
        // The name must begin with this object's prefix, so temporary files of other objects are
        // not counted. The size test comes first because size() - 4 would wrap around on a shorter
        // name.
        if (file.rfind(prefix, 0) == 0 && file.size() > 4 && file.compare(file.size() - 4, 4, ".tmp") == 0)
            ++n;
    }
    return n;
}

// A fresh folder per test, removed afterwards.
class StorageFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's in place, so it needs a writable string, and
        // the pattern becomes the root just after the call has succeeded.
        std::string pattern = (fs::temp_directory_path() / "tolvane2-storage-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Neither of these two levels is created here; a store's first write has to make them
        // both.
        folder = (fs::path(root) / "data" / "tolvane2").string();
    }
    void TearDown() override {
        // The store is dropped before its folder is deleted, so nothing carries a pointer to a
        // vanished folder into the next test.
        LocalStorage::setStore(nullptr);
        fs::remove_all(root);
    }
    // Everything a test makes lies below this folder, so removing it clears up after the test.
    std::string root;
    std::string folder;
};

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The value is copied because the pointer from getenv may no longer hold it once the
        // variable is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value removes the variable, which is not the same as setting it to an empty text.
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // An empty optional means the variable did not exist before, so it is removed again and not
    // left behind as an empty one.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    // Only the pointer is kept, so the name has to outlive the scope, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(StoredNames, OnlyPlainNamesPass) {
    // A name starts with a letter, goes on with letters, digits or underscores, and is at most 64
    // long: 64 passes, 65 does not. The entry with a zero byte is built with its length, as it
    // would otherwise end at "a" and pass.
    const std::pair<std::string, bool> cases[] = {
        {"Tolvane2_Player", true},
        {"Tolvane2_Fort_3", true},
        {"tolvane2TestCookie", true},
        {"a", true},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
        {"", false},
        {"../Tolvane2_Player", false},
        {"a/b", false},
        {"/etc/passwd", false},
        {".hidden", false},
        {"a.b", false},
        {"a b", false},
        {"2fast", false},
        {"_x", false},
        {"名字", false},
        {std::string("a\0b", 3), false},
        {"a\\b", false},
    };
    for (const auto& [name, valid] : cases) EXPECT_EQ(LocalStorage::isValidName(name), valid) << name;
    // A bad name gives no object at all, so callers have to check the pointer before using it.
    EXPECT_EQ(SharedObject::getLocal("../escape"), nullptr);
}

TEST(StoredForm, RoundTripsAndRejectsEveryDamage) {
    // The value is five bytes, the first of them zero, so a form that relied on terminators would
    // lose it.
    std::map<std::string, std::string> properties{{"xml", std::string("\0\1\2zz", 5)},
                                                  {"randomValue", "0.25"}};
    Bytes encoded = SharedObject::encode(properties);
    std::map<std::string, std::string> decoded;
    std::string error;
    // The loops below prove something only if the undamaged bytes decode, so a failure here ends
    // the test.
    ASSERT_TRUE(SharedObject::decode(encoded, decoded, error)) << error;
    EXPECT_EQ(decoded, properties);

    // Any cut and any single changed byte is caught, and nothing reads out of bounds.
    for (std::size_t length = 0; length < encoded.size(); ++length) {
        // Lengths run from 0 to one less than the whole, so empty input is tried as well and the
        // complete form is left out.
        Bytes cut(encoded.begin(), encoded.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(SharedObject::decode(cut, decoded, error)) << "cut at " << length;
    }
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        Bytes changed = encoded;
        // Flipping the lowest bit changes the byte whatever its value was, so no round compares
        // the form with itself.
        changed[i] ^= 0x01;
        EXPECT_FALSE(SharedObject::decode(changed, decoded, error)) << "byte " << i;
    }
}

TEST_F(StorageFolder, ObjectsPersistInTheirOwnFiles) {
    // Kept by shared pointer so that the test can ask the store for paths while LocalStorage uses
    // the same one.
    auto store = std::make_shared<FileStore>(folder);
    LocalStorage::setStore(store);

    auto object = SharedObject::getLocal("Tolvane2_Player");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->size(), 0u);
    // An object that was never stored is empty and readable, which keeps a new player apart from a
    // damaged file.
    EXPECT_FALSE(object->unreadable());
    object->set("xml", bytesOf("compressed bytes"));
    ASSERT_TRUE(object->flush().ok);
    EXPECT_TRUE(fs::is_regular_file(store->pathOf("Tolvane2_Player")));
    EXPECT_EQ(store->pathOf("Tolvane2_Player"), folder + "/Tolvane2_Player.dat");
    // The folder is the player's alone.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);

    // A fresh object reads the file, not the one in memory.
    auto again = SharedObject::getLocal("Tolvane2_Player");
    EXPECT_GT(again->size(), 0u);
    EXPECT_EQ(again->get("xml"), "compressed bytes");
    EXPECT_EQ(again->get("other"), std::nullopt);

    // Clearing removes the file itself; it does not write an empty object in its place.
    ASSERT_TRUE(again->clear().ok);
    EXPECT_FALSE(fs::exists(store->pathOf("Tolvane2_Player")));
    EXPECT_EQ(SharedObject::getLocal("Tolvane2_Player")->size(), 0u);
    // Clearing what is not there is no failure.
    EXPECT_TRUE(SharedObject::getLocal("Tolvane2_Fort_2")->clear().ok);
}

TEST_F(StorageFolder, OversizedObjectsAreUnreadableAndNeverWritten) {
    // The second argument caps a stored object at 64 bytes, for writing and for reading, so 65
    // bytes are one too many either way.
    auto store = std::make_shared<FileStore>(folder, 64);
    ASSERT_TRUE(store->write("Tolvane2_Player", bytesOf("old")).ok);

    // Too large to write: refused, the old object stays.
    auto refused = store->write("Tolvane2_Player", Bytes(65, 'x'));
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("larger than 64"), std::string::npos) << refused.error;
    EXPECT_EQ(textOf(store->read("Tolvane2_Player").bytes), "old");

    // A file grown past the cap behind our back cannot be read.
    std::ofstream(store->pathOf("Tolvane2_Player"), std::ios::binary) << std::string(65, 'y');
    // The file was written around the store above, so the cap has to be checked again on reading.
    // The read fails as a whole and hands out no partial bytes.
    ReadResult read = store->read("Tolvane2_Player");
    EXPECT_EQ(read.status, ReadResult::Status::Failed);
    EXPECT_NE(read.error.find("larger than 64"), std::string::npos) << read.error;
    EXPECT_TRUE(read.bytes.empty());

    LocalStorage::setStore(store);
    auto object = SharedObject::getLocal("Tolvane2_Player");
    EXPECT_TRUE(object->unreadable());
    // The size stays above 0 although no property could be read; that tells an unreadable object
    // from a missing one, whose size is 0.
    EXPECT_GT(object->size(), 0u);
    EXPECT_TRUE(object->properties().empty());
}

TEST_F(StorageFolder, DamagedFileReadsAsUnreadableAndTheNextFlushReplacesIt) {
    auto store = std::make_shared<FileStore>(folder);
    LocalStorage::setStore(store);
    // Writing through the store skips the encoding, so the file is there but does not decode.
    ASSERT_TRUE(store->write("Tolvane2_Player", bytesOf("this is not a stored object")).ok);

    auto object = SharedObject::getLocal("Tolvane2_Player");
    EXPECT_TRUE(object->unreadable());
    EXPECT_FALSE(object->has("xml"));
    // An unreadable object can still be filled and flushed, so damage does not lock the player out
    // of saving.
    object->set("xml", bytesOf("fresh"));
    ASSERT_TRUE(object->flush().ok);
    EXPECT_EQ(SharedObject::getLocal("Tolvane2_Player")->get("xml"), "fresh");
}

// Stands for a crash after the new data is on disk but before it replaces the old file.
class InterruptedStore : public FileStore {
  public:
    using FileStore::FileStore;
    // Public so that a test can let a first write through and stop the next one.
    bool interrupt = true;

  protected:
    // Returning false ends the write just before the replacement. The store then reports a failure
    // and takes its temporary file away, as the test below checks.
    bool beforeReplace(const std::string&) override { return !interrupt; }
};

TEST_F(StorageFolder, AnInterruptedWriteLeavesTheOldObjectWhole) {
    auto store = std::make_shared<InterruptedStore>(folder);
    // The old object has to be stored normally first, so that there is something to lose.
    store->interrupt = false;
    ASSERT_TRUE(store->write("Tolvane2_Player", bytesOf("the old profile")).ok);

    store->interrupt = true;
    auto result = store->write("Tolvane2_Player", bytesOf("half of a new one"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(textOf(store->read("Tolvane2_Player").bytes), "the old profile");
    EXPECT_EQ(leftovers(*store, "Tolvane2_Player"), 0);
}

// Before the new data takes the object's name, the store reads it back: bytes stored damaged, a
// read-back that fails, or bytes the writer's check refuses leave the old object in place.
TEST_F(StorageFolder, AWriteThatDoesNotReadBackWholeLeavesTheOldObject) {
    using Step = FileStore::Step;
    struct Case {
        const char* what;
        FaultyFileStore::Fault fault;
        std::optional<Step> at;  // the first step of that kind in the write; none for no fault
        const char* refusal;     // of the check; null to accept
        const char* error;
    };
    const Case cases[] = {
        {"a piece stored damaged", FaultyFileStore::Fault::Damage, Step::Write, nullptr,
         "Tolvane2_Player was stored damaged"},
        {"a failing read-back", FaultyFileStore::Fault::Fail, Step::ReadBack, nullptr,
         "cannot read back Tolvane2_Player"},
        {"bytes the writer cannot use", FaultyFileStore::Fault::Fail, std::nullopt, "too big to load",
         "Tolvane2_Player would not read back: too big to load"},
    };
    const Bytes next = bytesOf("the new profile, long enough to take several writes of the data");
    // Where each kind of step stands in that write.
    std::vector<Step> steps;
    {
        // A dry run in a folder of its own records the order of steps. It uses the same data, name
        // and 8 as the runs below, so its positions hold for them too.
        FaultyFileStore dry(root + "/dry", 8);
        ASSERT_TRUE(dry.write("Tolvane2_Player", next).ok);
        steps = dry.steps;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        // Each case starts from a fresh folder with the old object stored by a plain store, out of
        // reach of the fault.
        ASSERT_TRUE(FileStore(folder).write("Tolvane2_Player", bytesOf("the old profile")).ok);
        FaultyFileStore store(folder, 8);
        if (c.at) {
            // Steps are counted from 1 here while the search gives an index from 0: a step found
            // at index 2 would be faulted as number 3. The case without a step leaves faultAt as
            // it was.
            store.faultAt =
                static_cast<std::size_t>(std::find(steps.begin(), steps.end(), *c.at) - steps.begin()) + 1;
        }
        store.fault = c.fault;
        Bytes checked;
        // The check is handed the bytes read back and answers with its objection. They are copied
        // so that they can be compared after the write is over.
        auto result = store.write("Tolvane2_Player", next, [&](const Bytes& stored) -> std::string {
            checked = stored;
            return c.refusal ? c.refusal : "";
        });
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        // Only the refusing case looks at the copy, since a failing read-back leaves the check
        // with nothing to judge.
        if (c.refusal) {
            EXPECT_EQ(checked, next) << "the check was not given what the file holds";
        }
        // A plain store does the reading, so the fault set on the other one cannot colour the
        // result.
        EXPECT_EQ(textOf(FileStore(folder).read("Tolvane2_Player").bytes), "the old profile");
        EXPECT_EQ(leftovers(store, "Tolvane2_Player"), 0);
    }
}

TEST_F(StorageFolder, AProcessKilledBeforeTheRenameLeavesTheOldObjectReadable) {
    FileStore store(folder);
    ASSERT_TRUE(store.write("Tolvane2_Player", bytesOf("the old profile")).ok);

    // The child dies the moment its new data is flushed, as a crash or power cut would.
    class DyingStore : public FileStore {
      public:
        using FileStore::FileStore;

      protected:
        // _exit runs no destructors, so the temporary file stays behind as it would after a crash.
        // Status 0 says that this step was reached; had the write returned, the child would end
        // with 1.
        bool beforeReplace(const std::string&) override { ::_exit(0); }
    };
    const auto status = testing_support::childStatus([&] {
        DyingStore dying(folder);
        dying.write("Tolvane2_Player", bytesOf("the new profile, never finished"));
        ::_exit(1);
    });
    ASSERT_TRUE(status);
    ASSERT_TRUE(WIFEXITED(*status));
    // Without this check a child that failed earlier would also leave the old object whole, and
    // the test would pass for the wrong reason.
    ASSERT_EQ(WEXITSTATUS(*status), 0) << "the child did not reach the replace step";

    // The new data is on disk only as the leftover temporary file; the object itself is the old one.
    EXPECT_EQ(leftovers(store, "Tolvane2_Player"), 1);
    EXPECT_EQ(textOf(FileStore(folder).read("Tolvane2_Player").bytes), "the old profile");
    // The next write takes over the leftover.
    ASSERT_TRUE(store.write("Tolvane2_Player", bytesOf("the next profile")).ok);
    // Read through the store that was made before the child ran, which has to see the new file
    // like any other.
    EXPECT_EQ(textOf(store.read("Tolvane2_Player").bytes), "the next profile");
    EXPECT_EQ(leftovers(store, "Tolvane2_Player"), 0);
}

// What hostile hands may put where a stored object or its temporary file belongs: reading never
// waits on it, reports it as no file, and the next write keeps it aside and stores the object whole.
TEST_F(StorageFolder, NoPlainFileWhereAnObjectBelongsBlocksNothing) {
    struct Case {
        const char* what;
        // Plain function pointers, so the lambdas in the table cannot capture anything and get the
        // path as an argument.
        void (*place)(const std::string& path);
        // The tests use symlink_status, which looks at the entry itself; following a link would
        // report the kind of its target.
        bool (*isIt)(const fs::path& path);
    };
    const Case cases[] = {
        {"a named pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); }},
        {"a folder", [](const std::string& path) { fs::create_directory(path); },
         [](const fs::path& p) { return fs::is_directory(fs::symlink_status(p)); }},
        {"a link to another file",
         [](const std::string& path) {
             // The target has a text of its own, so a write that went through the link would show
             // up in it.
             std::ofstream(path + ".target") << "not ours";
             fs::create_symlink(path + ".target", path);
         },
         [](const fs::path& p) { return fs::is_symlink(fs::symlink_status(p)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        FileStore store(folder);
        const std::string path = store.pathOf("Tolvane2_Fort_1");
        c.place(path);

        ReadResult read = store.read("Tolvane2_Fort_1");
        EXPECT_EQ(read.status, ReadResult::Status::Failed);
        // The flag tells something that is no plain file from a plain file that failed to read;
        // the status is Failed for both.
        EXPECT_TRUE(read.notAFile);

        ASSERT_TRUE(store.write("Tolvane2_Fort_1", bytesOf("a whole game")).ok);
        EXPECT_EQ(textOf(store.read("Tolvane2_Fort_1").bytes), "a whole game");
        // The object's own name is free again after the move, with the odd entry kept beside it
        // under this name.
        const fs::path aside = fs::path(folder) / "Tolvane2_Fort_1.unreadable.dat";
        EXPECT_TRUE(c.isIt(aside)) << "kept aside as it was";
        // Just the link case has a target file, and its text must be untouched after the write.
        if (fs::exists(path + ".target")) {
            std::ifstream target(path + ".target");
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "not ours");
        }
        // The same things at a temporary name, the old fixed one included, stop no write.
        c.place(path + ".tmp");
        // This pipe has the object's temporary prefix and the .tmp ending, so by its name it looks
        // like a leftover of a write. Opening a pipe for writing would wait for a reader, and the
        // write has to finish regardless.
        ASSERT_EQ(
            ::mkfifo(
                (store.directory() + "/" + store.temporaryPrefix("Tolvane2_Fort_1") + "1-1-0.tmp").c_str(),
                0600),
            0);
        ASSERT_TRUE(store.write("Tolvane2_Fort_1", bytesOf("the next game")).ok);
        EXPECT_EQ(textOf(store.read("Tolvane2_Fort_1").bytes), "the next game");
    }
}

TEST_F(StorageFolder, AnEmptyFileIsNoObject) {
    FileStore store(folder);
    ASSERT_TRUE(store.write("Tolvane2_Player", bytesOf("x")).ok);
    // Opening with trunc and writing nothing leaves a file of length 0, which must read as Missing
    // and not as damage.
    std::ofstream(store.pathOf("Tolvane2_Player"), std::ios::trunc);
    EXPECT_EQ(store.read("Tolvane2_Player").status, ReadResult::Status::Missing);
    auto store2 = std::make_shared<FileStore>(folder);
    LocalStorage::setStore(store2);
    auto object = SharedObject::getLocal("Tolvane2_Player");
    EXPECT_EQ(object->size(), 0u);
    // An empty file is treated like no file, so there is nothing to keep aside.
    EXPECT_FALSE(object->unreadable());
}

TEST_F(StorageFolder, AnUnreadableObjectIsKeptAsideBeforeItIsReplaced) {
    auto store = std::make_shared<FileStore>(folder);
    LocalStorage::setStore(store);
    // Raw bytes that do not decode, put there through the store.
    ASSERT_TRUE(store->write("Tolvane2_Player", bytesOf("damaged beyond reading")).ok);
    auto object = SharedObject::getLocal("Tolvane2_Player");
    ASSERT_TRUE(object->unreadable());
    object->set("xml", bytesOf("fresh"));
    ASSERT_TRUE(object->flush().ok);
    // The kept copy is read under a name with a dot, which isValidName refuses, so it cannot
    // collide with an object of the game.
    EXPECT_EQ(textOf(store->read("Tolvane2_Player.unreadable").bytes), "damaged beyond reading");
    // A second one does not replace the first kept.
    ASSERT_TRUE(store->write("Tolvane2_Player", bytesOf("damaged again")).ok);
    // The flush comes without any property being set; loading the damaged file is enough for it to
    // be moved aside first.
    ASSERT_TRUE(SharedObject::getLocal("Tolvane2_Player")->flush().ok);
    EXPECT_EQ(textOf(store->read("Tolvane2_Player.unreadable").bytes), "damaged beyond reading");
    // The first kept copy holds its name and the next one gets a number, starting at 2.
    EXPECT_TRUE(fs::exists(fs::path(folder) / "Tolvane2_Player.unreadable-2.dat"));
}

// Two copies of the game on one folder: every read sees one whole object, never a torn one.
TEST_F(StorageFolder, TwoWritersNeverTearAnObject) {
    // Stored before the fork so that the reader finds an object from its first read on. The text
    // equals that of the first writer and so counts as whole.
    FileStore(folder).write("Tolvane2_Fort_0", bytesOf(std::string(20000, 'a')));
    // The texts differ in both letter and length, so a mixture or a shortened one equals neither.
    const std::string texts[2] = {std::string(20000, 'a'), std::string(30000, 'b')};
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        // Each child leaves through _exit, so it never returns into the test and cannot run the
        // TearDown that deletes the shared folder.
        children[i] = ::fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) {
            FileStore mine(folder);
            bool ok = true;
            // The write stands left of the && and is therefore carried out in all 150 rounds, even
            // after one has failed.
            for (int n = 0; n < 150; ++n) ok = mine.write("Tolvane2_Fort_0", bytesOf(texts[i])).ok && ok;
            ::_exit(ok ? 0 : 1);
        }
    }
    FileStore reader(folder);
    int torn = 0;
    for (int n = 0; n < 300; ++n) {
        ReadResult read = reader.read("Tolvane2_Fort_0");
        const std::string got = textOf(read.bytes);
        // A missing or failed read counts as torn too, because the object must be there at every
        // moment of a replacement.
        if (read.status != ReadResult::Status::Found || (got != texts[0] && got != texts[1])) ++torn;
    }
    for (pid_t child : children) {
        int status = 0;
        // Both children are waited for before the last write, which can then clear away files of
        // writers that are gone.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
    }
    EXPECT_EQ(torn, 0);
    // Both writers have ended: the next write clears whatever either left.
    ASSERT_TRUE(reader.write("Tolvane2_Fort_0", bytesOf("last")).ok);
    EXPECT_EQ(leftovers(reader, "Tolvane2_Fort_0"), 0);
}

// What each refused change of the store looks like; all leave the object as it was.
struct Change {
    const char* what;
    // Takes the store and name as arguments, so the same three changes can be tried on any store.
    platform::storage::WriteResult (*apply)(FileStore& store, const std::string& name);
};
// Shared by the claim test and the read-only test; a further way to change an object added here is
// checked by both.
const Change CHANGES[] = {
    {"a write", [](FileStore& s, const std::string& n) { return s.write(n, bytesOf("overwritten")); }},
    {"a delete", [](FileStore& s, const std::string& n) { return s.remove(n); }},
    {"a move aside", [](FileStore& s, const std::string& n) { return s.moveAside(n); }},
};

using testing_support::contentsOf;

// Two copies of the game on one folder: the first to claim it writes; the second reads all of it
// and changes nothing for as long as it runs, even once the first has let go.
TEST_F(StorageFolder, OneCopyHoldsTheFolderAndAnotherOnlyReads) {
    auto first = std::make_unique<FileStore>(folder);
    // Written before anyone has made a claim: a store that never asked for the folder may still
    // write.
    ASSERT_TRUE(first->write("Tolvane2_Player", bytesOf("kept")).ok);
    FileStore second(folder);
    EXPECT_EQ(first->claim(), FileStore::Claim::Ours);
    EXPECT_EQ(second.claim(), FileStore::Claim::Elsewhere);
    // Asking again gives the same answers.
    EXPECT_EQ(first->claim(), FileStore::Claim::Ours);
    // A store that already holds the folder must not be shut out by its own lock, and the one
    // turned away must not slip in by asking again.
    EXPECT_EQ(second.claim(), FileStore::Claim::Elsewhere);
    EXPECT_TRUE(fs::is_regular_file(fs::path(folder) / FileStore::LOCK_FILE));

    // Taken after the claims, so the lock file is in this picture as well as in the later one.
    const auto before = contentsOf(folder);
    for (const Change& change : CHANGES) {
        SCOPED_TRACE(change.what);
        auto result = change.apply(second, "Tolvane2_Player");
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("another copy of the game"), std::string::npos) << result.error;
    }
    EXPECT_EQ(contentsOf(folder), before);
    EXPECT_EQ(textOf(second.read("Tolvane2_Player").bytes), "kept");

    // The reader keeps no copy of its own and sees what the holder writes afterwards.
    ASSERT_TRUE(first->write("Tolvane2_Player", bytesOf("newer")).ok);
    EXPECT_EQ(textOf(second.read("Tolvane2_Player").bytes), "newer");
    // Destroying the store gives up its claim.
    first.reset();
    // The second store stays refused although the folder is free, as it was turned away when it
    // asked. A new store such as the third one can claim the folder.
    EXPECT_FALSE(second.write("Tolvane2_Player", bytesOf("stale")).ok);
    FileStore third(folder);
    EXPECT_EQ(third.claim(), FileStore::Claim::Ours);
    EXPECT_TRUE(third.write("Tolvane2_Player", bytesOf("third")).ok);
}

// The same between processes; and the holder's death, even by SIGKILL, leaves no stale claim.
TEST_F(StorageFolder, AnotherProcessFindsTheFolderHeldUntilTheHolderDies) {
    // The child reports through this pipe, which also makes the parent wait until the claim has
    // been tried.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // Output still in the buffers would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        FileStore mine(folder);
        const char answer = mine.claim() == FileStore::Claim::Ours ? 'y' : 'n';
        if (::write(ready[1], &answer, 1) != 1) ::_exit(1);
        // The child stays here with its store alive, so the claim is held until the process is
        // killed.
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char answer = 0;
    // This blocks until the child has answered. The parent's own writing end is closed before it,
    // so a child that dies early ends the read instead of leaving it waiting for good.
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(answer, 'y');
    {
        FileStore later(folder);
        EXPECT_EQ(later.claim(), FileStore::Claim::Elsewhere);
        EXPECT_FALSE(later.write("Tolvane2_Fort_1", bytesOf("game")).ok);
        // The refusal must come before anything is created, so not even an empty file may appear.
        EXPECT_FALSE(fs::exists(later.pathOf("Tolvane2_Fort_1")));
    }
    ASSERT_EQ(::kill(holder, SIGKILL), 0);
    int status = 0;
    // Killing does not wait for the end; once waitpid returns, the process is gone and its claim
    // with it.
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    ASSERT_TRUE(WIFSIGNALED(status));
    FileStore after(folder);
    EXPECT_EQ(after.claim(), FileStore::Claim::Ours);
    EXPECT_TRUE(after.write("Tolvane2_Fort_1", bytesOf("game")).ok);
}

// Something odd where the lock file belongs, or no folder to hold one: no claim can be made, and
// the store writes as it did before there was any (what stands there is left alone).
TEST_F(StorageFolder, NoLockToBeHadLeavesTheStoreAsItWas) {
    struct Odd {
        const char* what;
        // Puts the odd thing at the lock file's path before a store asks for its claim.
        void (*place)(const std::string& path);
    };
    const Odd odds[] = {
        {"a folder", [](const std::string& path) { fs::create_directories(path); }},
        {"a named pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link", [](const std::string& path) { fs::create_symlink(path + ".target", path); }},
    };
    for (const Odd& odd : odds) {
        SCOPED_TRACE(odd.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string lock = folder + "/" + FileStore::LOCK_FILE;
        odd.place(lock);
        FileStore store(folder);
        // Unguarded differs from Elsewhere: nobody is known to hold the folder, so writing goes
        // on.
        EXPECT_EQ(store.claim(), FileStore::Claim::Unguarded);
        EXPECT_TRUE(store.write("Tolvane2_Player", bytesOf("x")).ok);
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(lock)));
        // The link points at nothing, and a claim that followed it would have created this file.
        EXPECT_FALSE(fs::exists(lock + ".target"));
    }
    // A plain file now stands where the parent of the folder belongs, so the folder cannot be made
    // and has no place for a lock.
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(fs::path(root) / "data") << "in the way";
    FileStore blocked(folder);
    EXPECT_EQ(blocked.claim(), FileStore::Claim::Unguarded);
}

// Objects the player may not change, or a folder they may not change, read as usual; every write,
// delete and move aside of them is refused, and nothing is left behind. Checked as an ordinary
// user, since the administrator may write anything.
TEST_F(StorageFolder, ReadOnlyObjectsOrFolderReadButRefuseEveryChange) {
    struct Case {
        const char* what;
        fs::perms folderMode, fileMode;
        // Creating a file needs write permission on the folder and not on the other files in it,
        // so with read-only objects in a writable folder a new one is still accepted.
        bool newObjectsRefused;
    };
    using fs::perms;
    const perms readable = perms::owner_read | perms::group_read | perms::others_read;
    // A folder needs the execute bits before the files in it can be opened; reading alone would
    // just list their names.
    const perms traversable = readable | perms::owner_exec | perms::group_exec | perms::others_exec;
    const Case cases[] = {
        {"a read-only folder", traversable, readable | perms::owner_write, true},
        {"read-only objects", traversable | perms::owner_write, readable, false},
        {"both", traversable, readable, true},
    };
    // mkdtemp makes the root private to its owner, so it is opened here for the ordinary user the
    // checks run as.
    fs::permissions(root, traversable | perms::owner_write);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A missing folder would make fs::permissions throw, as on the first round. Full rights
        // are needed before the contents can be deleted.
        if (fs::exists(folder)) fs::permissions(folder, perms::owner_all);
        fs::remove_all(fs::path(root) / "data");
        ASSERT_TRUE(FileStore(folder).write("Tolvane2_Player", bytesOf("kept")).ok);
        fs::permissions(fs::path(root) / "data", traversable);
        fs::permissions(folder + "/Tolvane2_Player.dat", c.fileMode);
        fs::permissions(folder, c.folderMode);
        // Run as administrator, the files would belong to root and the owner bits would not apply
        // to the ordinary user, so folder and object are handed over. Anyone else owns them
        // already.
        if (::geteuid() == 0) {
            ASSERT_EQ(
                ::chown(folder.c_str(), testing_support::UNPRIVILEGED_ID, testing_support::UNPRIVILEGED_ID),
                0);
            ASSERT_EQ(::chown((folder + "/Tolvane2_Player.dat").c_str(), testing_support::UNPRIVILEGED_ID,
                              testing_support::UNPRIVILEGED_ID),
                      0);
        }
        const auto before = contentsOf(folder);
        // The findings come back as one text, with the checks done under the ordinary user and the
        // judgement left to the test.
        const std::string problems = testing_support::runUnprivileged([&] {
            std::string found;
            FileStore store(folder);
            // The claim is made first, as a lock file may be created by it; the comparison below
            // allows for that.
            store.claim();
            if (textOf(store.read("Tolvane2_Player").bytes) != "kept") found += "the object did not read; ";
            for (const Change& change : CHANGES) {
                // Being refused is not enough: the error must carry the system's own text for
                // EACCES, so a failure for another reason is listed too.
                auto result = change.apply(store, "Tolvane2_Player");
                if (result.ok)
                    found += std::string(change.what) + " went through; ";
                else if (result.error.find(std::strerror(EACCES)) == std::string::npos)
                    found += std::string(change.what) + " failed otherwise: " + result.error + "; ";
            }
            // The two are equal exactly when something went wrong. With read-only objects
            // newObjectsRefused is false and the write succeeds, so they differ and nothing is
            // noted.
            if (store.write("Tolvane2_Fort_1", bytesOf("new")).ok == c.newObjectsRefused)
                found += "a new object was not treated as the folder allows; ";
            return found;
        });
        EXPECT_EQ(problems, "");
        auto after = contentsOf(folder);
        // Erasing a key that is not there does nothing, so this also fits the cases where no lock
        // file could be created.
        after.erase(FileStore::LOCK_FILE);
        if (!c.newObjectsRefused) {
            // The new object must be there where the folder allows it, and is taken out so that
            // the rest can equal the state before.
            EXPECT_EQ(after.erase("Tolvane2_Fort_1.dat"), 1u);
        }
        EXPECT_EQ(after, before);
        // Without write permission on the folder its contents could not be deleted, neither by the
        // next round nor by TearDown.
        fs::permissions(folder, perms::owner_all);
    }
}

TEST_F(StorageFolder, AFolderThatCannotBeMadeFailsEveryWrite) {
    // A plain file stands where the folder should be.
    std::ofstream(fs::path(root) / "data") << "in the way";
    FileStore store(folder);
    auto result = store.write("Tolvane2_Player", bytesOf("x"));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    // Failed and not Missing: a folder that cannot be reached says nothing about whether the
    // object exists.
    EXPECT_EQ(store.read("Tolvane2_Player").status, ReadResult::Status::Failed);
}

TEST(StorageFolderChoice, FollowsTheEnvironment) {
    {
        ScopedEnv own("TOLVANE2_DATA_DIR", "/tmp/own-place");
        ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg");
        // The game's own variable wins over XDG_DATA_HOME and is taken as it stands, with no
        // subfolder added.
        EXPECT_EQ(LocalStorage::defaultDirectory(), "/tmp/own-place");
    }
    {
        ScopedEnv own("TOLVANE2_DATA_DIR", nullptr);
        ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg");
        // A shared data folder gets a subfolder for the game.
        EXPECT_EQ(LocalStorage::defaultDirectory(), "/tmp/xdg/tolvane2");
    }
    {
        // Relative folders are not used: they would depend on where the game was started.
        ScopedEnv own("TOLVANE2_DATA_DIR", "relative/place");
        ScopedEnv xdg("XDG_DATA_HOME", "also/relative");
        ScopedEnv home("HOME", "/home/player");
        platform::services::TraceCapture trace;
        // Both relative values are passed over, and the path under HOME comes last in the order.
        EXPECT_EQ(LocalStorage::defaultDirectory(), "/home/player/.local/share/tolvane2");
        EXPECT_TRUE(trace.contains("TOLVANE2_DATA_DIR is not an absolute path; ignored"));
    }
    {
        ScopedEnv own("TOLVANE2_DATA_DIR", nullptr);
        // An empty XDG_DATA_HOME counts as not set; with HOME gone too there is no place left to
        // choose.
        ScopedEnv xdg("XDG_DATA_HOME", "");
        ScopedEnv home("HOME", nullptr);
        EXPECT_EQ(LocalStorage::defaultDirectory(), "");
        // Without a folder every operation fails cleanly.
        FileStore nowhere("");
        EXPECT_FALSE(nowhere.write("Tolvane2_Player", bytesOf("x")).ok);
        EXPECT_EQ(nowhere.read("Tolvane2_Player").status, ReadResult::Status::Failed);
    }
}

TEST(FaultyStore, EachFaultActsAsItsName) {
    // This store keeps its objects in memory, and its public fields switch the faults on and off
    // between the steps.
    auto store = std::make_shared<TestStore>();
    LocalStorage::setStore(store);
    auto object = SharedObject::getLocal("Tolvane2_Player");
    object->set("xml", bytesOf("v1"));
    ASSERT_TRUE(object->flush().ok);

    store->readOnly = true;
    // The new value lives in the object alone when the flush fails, so the store is asked through
    // a fresh object further down.
    object->set("xml", bytesOf("v2"));
    auto result = object->flush();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Read-only file system");
    EXPECT_FALSE(object->clear().ok);
    store->readOnly = false;
    // getLocal loads from the store again, so v1 here shows that neither the failed flush nor the
    // failed clear touched it.
    EXPECT_EQ(SharedObject::getLocal("Tolvane2_Player")->get("xml"), "v1");

    // This leaves room for three bytes beyond the player's object, too few for a second one.
    store->capacity = store->objects["Tolvane2_Player"].size() + 3;
    auto other = SharedObject::getLocal("Tolvane2_Fort_0");
    other->set("xml", bytesOf("too much for the rest of the space"));
    result = other->flush();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "No space left on device");
    // The largest size_t value lifts the limit again for the steps that follow.
    store->capacity = static_cast<std::size_t>(-1);

    store->dropWrites = true;
    object->set("xml", bytesOf("lost"));
    // A dropped write still reports success, so a good result alone does not prove that anything
    // was stored; the fresh read below shows the old value.
    EXPECT_TRUE(object->flush().ok);
    store->dropWrites = false;
    EXPECT_EQ(SharedObject::getLocal("Tolvane2_Player")->get("xml"), "v1");

    object->set("xml", bytesOf("refused by its writer"));
    // The check is passed on by flush, and a refusal is worded just as FileStore words it.
    result = object->flush([](const Bytes&) { return std::string("not what was meant"); });
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Tolvane2_Player would not read back: not what was meant");
    EXPECT_EQ(SharedObject::getLocal("Tolvane2_Player")->get("xml"), "v1");

    for (auto corruption :
         {TestStore::Corruption::FlipByte, TestStore::Corruption::Truncate, TestStore::Corruption::Garbage}) {
        // Set before getLocal, since the object reads its bytes when it is fetched. The stored
        // bytes stay whole, which lets the same object serve all three rounds.
        store->corruptReads = corruption;
        auto damaged = SharedObject::getLocal("Tolvane2_Player");
        EXPECT_TRUE(damaged->unreadable());
        EXPECT_FALSE(damaged->has("xml"));
    }
    store->corruptReads = TestStore::Corruption::None;
    store->failReads = true;
    // A read that fails is reported as unreadable too, so it cannot be mistaken for an object that
    // was never saved.
    EXPECT_TRUE(SharedObject::getLocal("Tolvane2_Player")->unreadable());
    // This test has no fixture to clean up after it, so it takes its store away itself.
    LocalStorage::setStore(nullptr);
}

}  // namespace
