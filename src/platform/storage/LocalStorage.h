#pragma once
// The player's local storage: named objects kept between runs, each a set of named byte
// properties. One file per object in the user's data folder; a write goes to a temporary file that
// is flushed to disk and renamed over the old one, so a crash mid-save leaves the previous data
// whole. Names are checked against a fixed pattern so that they can never form a path.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::storage {

using Bytes = std::vector<std::uint8_t>;

// What reading one stored object gave.
struct ReadResult {
    enum class Status { Found, Missing, Failed };
    Status status = Status::Missing;
    Bytes bytes;
    std::string error;  // why it failed
    // What stands there is no plain file (a pipe, a folder, a device, a link).
    bool notAFile = false;
};

// The outcome of a write or a delete; `error` says why it failed.
struct WriteResult {
    bool ok = true;
    std::string error;
    static WriteResult failure(std::string why) { return WriteResult{false, std::move(why)}; }
};

// What the writer makes of the bytes a write stored, read back before they replace the old object:
// empty when they will do, otherwise why not. The store knows nothing of what an object holds; the
// game decodes them here as its loader would.
using Check = std::function<std::string(const Bytes& stored)>;

// Where stored objects live: the real folder, or a test store that can fail on purpose.
class Store {
  public:
    virtual ~Store() = default;
    // Names have been checked by the caller (LocalStorage::isValidName).
    virtual ReadResult read(const std::string& name) = 0;
    // Replaces the whole object, or leaves the old one untouched when it fails. What was stored is
    // read back first and must be the very bytes given and pass `check`: a damaged write, or one
    // the writer could not read again, never takes the old object's place.
    virtual WriteResult write(const std::string& name, const Bytes& bytes, const Check& check = {}) = 0;
    // Deleting an object that is not there succeeds.
    virtual WriteResult remove(const std::string& name) = 0;
    // Keeps what is stored under the name beside it, under a name that says it was unreadable, so
    // that a write can take its place without destroying it. Nothing there succeeds.
    virtual WriteResult moveAside(const std::string& name) = 0;
    // The player's settings panel for local storage; our host has none.
    virtual void openSettingsPanel() = 0;

    // Who may write the store, as found when the game claimed it at start.
    enum class Claim {
        Unguarded,  // not claimed, or the store has no way to tell: writes go ahead
        Ours,       // this process holds it for the whole run
        Elsewhere,  // another copy of the game holds it: every write is refused, reads go on
    };
    // Takes the store for this process, never waiting. A store that other processes cannot share
    // has nothing to take.
    virtual Claim claim() { return Claim::Unguarded; }
};

// The real store: one file per object in a folder.
class FileStore : public Store {
  public:
    // Objects larger than this count as unreadable, and are refused when written.
    static constexpr std::size_t DEFAULT_MAX_BYTES = 4 * 1024 * 1024;

    explicit FileStore(std::string directory, std::size_t maxBytes = DEFAULT_MAX_BYTES);
    ~FileStore() override;
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    ReadResult read(const std::string& name) override;
    WriteResult write(const std::string& name, const Bytes& bytes, const Check& check = {}) override;
    WriteResult remove(const std::string& name) override;
    WriteResult moveAside(const std::string& name) override;
    void openSettingsPanel() override;
    // Two copies of the game on one folder would each write whole profiles over what the other
    // stored. The first to start holds an exclusive lock on LOCK_FILE in the folder for as long as
    // it runs (the system lets go when the process ends, however it ends); a later copy finds it
    // held and writes nothing for its whole run, even after the first has quit, since what it holds
    // in memory may be older than what the first stored. A lock that cannot be had for any other
    // reason (a read-only folder, a file system without locks) leaves the store unguarded, as it
    // was. Claiming again gives the first answer.
    Claim claim() override;
    Claim claimed() const { return claim_; }
    static constexpr const char* LOCK_FILE = "tolvane2.lock";

    const std::string& directory() const { return directory_; }
    std::string pathOf(const std::string& name) const;
    // Every write goes to a temporary file of its own beside the object, named by this prefix, the
    // writing process and a unique tag, and ending ".tmp".
    std::string temporaryPrefix(const std::string& name) const;

    // The steps of one write, in the order they are taken: the temporary file is opened, filled by
    // one or more writes, synced to disk and closed (where some file systems report write-back
    // errors), read back and checked, renamed over the object, and the folder synced so the rename
    // survives a power cut. Moving an unreadable object aside and deleting one are each one rename
    // or unlink, followed by the folder's sync.
    enum class Step { Open, Write, Sync, Close, ReadBack, Rename, SyncFolder, MoveAside, Remove };

  protected:
    // Called just before each step, and before every single write call of the data. A non-zero
    // errno value fails the step as the system would have failed it; tests stand faults and crashes
    // there. The real store lets every step run.
    virtual int beforeStep(Step step);
    // The most bytes one write call is given; tests make it small so that a write takes many.
    virtual std::size_t writeChunk() const;
    // Called after each write call of the data with the piece it wrote at `offset` of the file;
    // tests change the file there, as a disk that stores something other than it was given would.
    virtual void written(int fd, const std::uint8_t* piece, std::size_t offset, std::size_t length);
    // Called with the temporary file flushed and closed, just before it replaces the object.
    // Returning false abandons the write there (the temporary file is removed); tests use it to
    // stand for a crash at the worst moment.
    virtual bool beforeReplace(const std::string& temporaryPath);

  private:
    // Refuses a write while another copy of the game holds the folder.
    std::optional<WriteResult> refusedByClaim() const;
    WriteResult ensureDirectory();
    std::string newTemporaryPath(const std::string& name) const;
    // Removes temporary files that earlier writes of this process, or of one that has died, left.
    void clearLeftovers(const std::string& name) const;
    std::string directory_;
    std::size_t maxBytes_;
    Claim claim_ = Claim::Unguarded;
    int lockFd_ = -1;
};

// One named stored object as the game sees it: properties read from the store when it is got,
// changed in memory, and written back by flush.
class SharedObject {
  public:
    // The object of that name, read anew from the store every time (never a cached copy, so a
    // read-back really reads the storage). None for a name the pattern refuses.
    static std::shared_ptr<SharedObject> getLocal(const std::string& name);

    const std::string& name() const { return name_; }
    // Bytes the storage holds for it (0 when nothing is stored), as found when it was got.
    std::size_t size() const { return storedSize_; }
    // True when something was stored but could not be read (damaged, too large, unreadable).
    bool unreadable() const { return !readError_.empty(); }
    const std::string& readError() const { return readError_; }
    // Unreadable because what stands there is no plain file.
    bool notAFile() const { return notAFile_; }

    std::optional<std::string> get(const std::string& property) const;
    bool has(const std::string& property) const { return properties_.count(property) > 0; }
    void set(const std::string& property, std::string value);
    void set(const std::string& property, const Bytes& value);
    void remove(const std::string& property) { properties_.erase(property); }
    const std::map<std::string, std::string>& properties() const { return properties_; }

    // Writes every property now. A failure leaves what was stored before untouched; so does a
    // stored form that does not pass `check` when read back. What was stored but unreadable when
    // the object was got is first moved aside, never overwritten.
    WriteResult flush(const Check& check = {});
    // Removes every property and deletes the stored data (unreadable data is moved aside instead).
    WriteResult clear();
    // Keeps the stored data beside the object under a name that says it was unreadable.
    WriteResult moveAside();

    // The stored form of a set of properties, and back; decoding checks every length and a checksum.
    static Bytes encode(const std::map<std::string, std::string>& properties);
    static bool decode(const Bytes& bytes, std::map<std::string, std::string>& out, std::string& error);
    // The object as getLocal makes it of what the store read for the name, so that bytes read back
    // by a write's check are judged exactly as a later load will judge them.
    static std::shared_ptr<SharedObject> fromRead(const std::string& name, const ReadResult& read);

  private:
    explicit SharedObject(std::string name) : name_(std::move(name)) {}
    std::string name_;
    std::map<std::string, std::string> properties_;
    std::size_t storedSize_ = 0;
    std::string readError_;
    bool notAFile_ = false;
};

// The store the game uses, and the rules for names.
class LocalStorage {
  public:
    // A letter, then letters, digits or underscores; at most 64 characters.
    static bool isValidName(const std::string& name);
    // $TOLVANE2_DATA_DIR when set, else $XDG_DATA_HOME/tolvane2, else ~/.local/share/tolvane2.
    static std::string defaultDirectory();
    // The file store in the default folder unless a test has put another store in place.
    static Store& store();
    // nullptr puts the default file store back.
    static void setStore(std::shared_ptr<Store> store);
};

}  // namespace platform::storage
