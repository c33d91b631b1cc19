#include "platform/storage/LocalStorage.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>

#include "platform/services/Trace.h"

namespace platform::storage {

namespace {

std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Closes a descriptor on every path out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closing reports write-back errors some file systems only give here.
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// Makes a finished rename or unlink survive a power cut.
bool syncDirectory(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    int saved = errno;
    ::close(fd);
    errno = saved;
    return synced;
}

// Fails as the system call would: -1 with errno set.
bool injected(int error) {
    if (error == 0) return false;
    errno = error;
    return true;
}

// A plain object file the player may not write (marked read-only, or another user's) is neither
// replaced, moved nor deleted, though the folder would let a rename or an unlink through. Asked as the
// system would ask for this process, so an administrator may still write it.
WriteResult checkWritable(const std::string& path, const std::string& name) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || (errno != EACCES && errno != EROFS))
        return {};
    return WriteResult::failure(systemError("cannot replace " + name));
}

bool isAbsolute(const char* path) {
    return path && path[0] == '/';
}

// ---- The stored form of an object ----
// "T2SO", format 1, the number of properties, then each name and value with its length, and a
// CRC-32 of everything before it. Little-endian.
constexpr std::uint8_t MAGIC[4] = {'T', '2', 'S', 'O'};
constexpr std::uint8_t FORMAT = 1;
constexpr std::uint32_t MAX_PROPERTIES = 256;
constexpr std::uint32_t MAX_NAME_BYTES = 256;

void putU32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

bool getU32(const Bytes& in, std::size_t& pos, std::size_t end, std::uint32_t& v) {
    if (end - pos < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(in[pos + i]) << (8 * i);
    pos += 4;
    return true;
}

std::uint32_t checksum(const Bytes& bytes, std::size_t length) {
    uLong crc = crc32(0L, Z_NULL, 0);
    const Bytef* data = bytes.data();
    // crc32 takes at most a uInt at a time.
    while (length > 0) {
        uInt chunk = length > 0x40000000u ? 0x40000000u : static_cast<uInt>(length);
        crc = crc32(crc, data, chunk);
        data += chunk;
        length -= chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

// One stored file read whole, never past maxBytes; `name` says which in the errors.
ReadResult readFile(const std::string& path, const std::string& name, std::size_t maxBytes) {
    ReadResult result;
    // Never blocks: a named pipe or a device put where the object belongs is refused, not waited on.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT) return result;
        result.status = ReadResult::Status::Failed;
        if (errno == ELOOP || errno == EISDIR) result.notAFile = true;
        result.error = systemError("cannot open " + name);
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = ReadResult::Status::Failed;
        result.notAFile = true;
        result.error = name + " is not a regular file";
        return result;
    }
    // An empty file is what a crash between creating and filling leaves: there is nothing stored.
    if (info.st_size == 0) return result;
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        result.status = ReadResult::Status::Failed;
        result.error = name + " is larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    // Read to the cap and one byte past it, in case the file grew since fstat.
    Bytes bytes(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = ReadResult::Status::Failed;
            result.error = systemError("cannot read " + name);
            return result;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
        if (got > maxBytes) {
            result.status = ReadResult::Status::Failed;
            result.error = name + " is larger than " + std::to_string(maxBytes) + " bytes";
            return result;
        }
        if (got == bytes.size()) bytes.resize(bytes.size() + 4096);
    }
    bytes.resize(got);
    if (bytes.empty()) return result;
    result.status = ReadResult::Status::Found;
    result.bytes = std::move(bytes);
    return result;
}

std::shared_ptr<Store>& overrideStore() {
    static std::shared_ptr<Store> store;
    return store;
}

}  // namespace

// ---- FileStore ----

FileStore::FileStore(std::string directory, std::size_t maxBytes)
    : directory_(std::move(directory)), maxBytes_(maxBytes) {}

FileStore::~FileStore() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

Store::Claim FileStore::claim() {
    if (claim_ != Claim::Unguarded) return claim_;
    if (WriteResult ready = ensureDirectory(); !ready.ok) {
        services::trace("Could not claim the data folder: " + ready.error);
        return claim_;
    }
    const std::string path = directory_ + "/" + LOCK_FILE;
    // Never through a link, never waiting on a pipe; a folder we may only read still lets us lock a
    // lock file already there.
    const int flags = O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(path.c_str(), O_RDWR | flags, 0600);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | flags, 0600);
    if (fd < 0) {
        services::trace(systemError("Could not claim the data folder " + directory_));
        return claim_;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        services::trace("Could not claim the data folder: " + path + " is not a regular file");
        return claim_;
    }
    int locked = 0;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        lockFd_ = fd;
        claim_ = Claim::Ours;
        return claim_;
    }
    const int error = errno;
    ::close(fd);
    errno = error;
    if (error == EWOULDBLOCK) {
        claim_ = Claim::Elsewhere;
        services::trace("Another copy of the game is using " + directory_ +
                        "; this one will not write there");
    } else {
        services::trace(systemError("Could not lock the data folder " + directory_));
    }
    return claim_;
}

std::optional<WriteResult> FileStore::refusedByClaim() const {
    if (claim_ != Claim::Elsewhere) return std::nullopt;
    return WriteResult::failure("another copy of the game is using " + directory_);
}

std::string FileStore::pathOf(const std::string& name) const {
    return directory_ + "/" + name + ".dat";
}

ReadResult FileStore::read(const std::string& name) {
    if (directory_.empty()) {
        ReadResult result;
        result.status = ReadResult::Status::Failed;
        result.error = "no folder for local storage";
        return result;
    }
    return readFile(pathOf(name), name, maxBytes_);
}

WriteResult FileStore::ensureDirectory() {
    if (directory_.empty()) return WriteResult::failure("no folder for local storage");
    // Make each missing folder of the path, private to the player.
    for (std::size_t slash = 1; slash <= directory_.size(); ++slash) {
        if (slash != directory_.size() && directory_[slash] != '/') continue;
        std::string part = directory_.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return WriteResult::failure(systemError("cannot make folder " + part));
        }
    }
    struct stat info {};
    if (::stat(directory_.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return WriteResult::failure(directory_ + " is not a folder");
    }
    return {};
}

bool FileStore::beforeReplace(const std::string&) {
    return true;
}

int FileStore::beforeStep(Step) {
    return 0;
}

std::size_t FileStore::writeChunk() const {
    return static_cast<std::size_t>(-1);
}

void FileStore::written(int, const std::uint8_t*, std::size_t, std::size_t) {}

std::string FileStore::temporaryPrefix(const std::string& name) const {
    return name + ".dat.";
}

std::string FileStore::newTemporaryPath(const std::string& name) const {
    // Our process, a running count and a random tag: two copies of the game on one folder, or two
    // writes in one, never share a temporary file.
    static std::atomic<unsigned> sequence{0};
    static const unsigned tag = std::random_device{}();
    char unique[64];
    std::snprintf(unique, sizeof unique, "%ld-%u-%08x.tmp", static_cast<long>(::getpid()), ++sequence,
                  tag ^ static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return directory_ + "/" + temporaryPrefix(name) + unique;
}

void FileStore::clearLeftovers(const std::string& name) const {
    DIR* dir = ::opendir(directory_.c_str());
    if (!dir) return;
    const std::string prefix = temporaryPrefix(name);
    const long self = static_cast<long>(::getpid());
    while (dirent* entry = ::readdir(dir)) {
        const std::string file = entry->d_name;
        if (file.size() <= prefix.size() + 4 || file.compare(0, prefix.size(), prefix) != 0 ||
            file.compare(file.size() - 4, 4, ".tmp") != 0)
            continue;
        const std::string middle = file.substr(prefix.size(), file.size() - prefix.size() - 4);
        // Only what a write of ours left: this process, or one that no longer runs. The old fixed
        // name ("name.dat.tmp") counts as a leftover too.
        bool ours = middle.empty();
        if (!ours) {
            char* end = nullptr;
            long pid = std::strtol(middle.c_str(), &end, 10);
            if (end == middle.c_str() || *end != '-' || pid <= 0) continue;
            ours = pid == self || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
        }
        if (!ours) continue;
        // Plain files only: a folder or a link at such a name is left alone and blocks nothing.
        const std::string path = directory_ + "/" + file;
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
    }
    ::closedir(dir);
}

WriteResult FileStore::write(const std::string& name, const Bytes& bytes, const Check& check) {
    if (auto refused = refusedByClaim()) return *refused;
    // Something we could not read back must not replace what is there.
    if (bytes.size() > maxBytes_) {
        return WriteResult::failure(name + " would be larger than " + std::to_string(maxBytes_) + " bytes");
    }
    WriteResult ready = ensureDirectory();
    if (!ready.ok) return ready;
    clearLeftovers(name);

    const std::string path = pathOf(name);
    // Something other than a file where the object belongs would swallow or refuse the rename.
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        WriteResult aside = moveAside(name);
        if (!aside.ok) return aside;
    } else if (WriteResult locked = checkWritable(path, name); !locked.ok) {
        return locked;
    }
    // A fresh name each time, made here and nowhere else (O_EXCL), never opened through a link,
    // never waiting on a pipe.
    std::string temporary;
    int raw = -1;
    for (int attempt = 0; attempt < 8 && raw < 0; ++attempt) {
        temporary = newTemporaryPath(name);
        if (injected(beforeStep(Step::Open))) break;
        raw = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK,
                     0600);
        if (raw < 0 && errno != EEXIST) break;
    }
    Descriptor fd(raw);
    if (fd.get() < 0) return WriteResult::failure(systemError("cannot write " + name));

    auto abandon = [&](const std::string& why) {
        int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        return WriteResult::failure(why);
    };
    const std::size_t chunk = std::max<std::size_t>(1, writeChunk());
    for (std::size_t done = 0; done < bytes.size();) {
        if (injected(beforeStep(Step::Write))) return abandon(systemError("cannot write " + name));
        ssize_t n = ::write(fd.get(), bytes.data() + done, std::min(chunk, bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon(systemError("cannot write " + name));
        }
        written(fd.get(), bytes.data() + done, done, static_cast<std::size_t>(n));
        done += static_cast<std::size_t>(n);
    }
    if (injected(beforeStep(Step::Sync)) || ::fsync(fd.get()) != 0)
        return abandon(systemError("cannot flush " + name));
    if (injected(beforeStep(Step::Close)) || !fd.close()) return abandon(systemError("cannot write " + name));
    // What the file holds now, not what was meant: a damaged write, or one the writer could not
    // read again, must never take the old object's place.
    if (injected(beforeStep(Step::ReadBack))) return abandon(systemError("cannot read back " + name));
    ReadResult stored = readFile(temporary, name, maxBytes_);
    if (stored.status == ReadResult::Status::Failed) return abandon("cannot read back " + stored.error);
    if (stored.bytes != bytes) return abandon(name + " was stored damaged");
    if (check) {
        const std::string why = check(stored.bytes);
        if (!why.empty()) return abandon(name + " would not read back: " + why);
    }
    if (!beforeReplace(temporary)) return abandon("write of " + name + " was interrupted");
    if (injected(beforeStep(Step::Rename)) || ::rename(temporary.c_str(), path.c_str()) != 0)
        return abandon(systemError("cannot replace " + name));
    // The new object is in place and reads back; a failed sync of the folder only means a power cut
    // might yet bring back the whole old one. Reporting the write as failed would tell the player the
    // old data is still there, which it is not.
    if (injected(beforeStep(Step::SyncFolder)) || !syncDirectory(directory_))
        services::trace(systemError("Could not sync the folder after writing " + name));
    return {};
}

WriteResult FileStore::moveAside(const std::string& name) {
    if (auto refused = refusedByClaim()) return *refused;
    if (directory_.empty()) return WriteResult::failure("no folder for local storage");
    const std::string path = pathOf(name);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return {};  // nothing there
    if (WriteResult locked = checkWritable(path, name); !locked.ok) return locked;
    if (injected(beforeStep(Step::MoveAside)))
        return WriteResult::failure(systemError("cannot move aside " + name));
    // Beside the object, under a name that says what it is; an older one is never replaced.
    for (int n = 1; n < 1000; ++n) {
        std::string aside =
            directory_ + "/" + name + ".unreadable" + (n == 1 ? "" : "-" + std::to_string(n)) + ".dat";
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            if (injected(beforeStep(Step::SyncFolder)) || !syncDirectory(directory_))
                services::trace(systemError("Could not sync the folder after moving aside " + name));
            services::trace("Kept the unreadable " + name + " as " + aside);
            return {};
        }
        if (errno != EEXIST) return WriteResult::failure(systemError("cannot move aside " + name));
    }
    return WriteResult::failure("cannot move aside " + name + ": too many kept already");
}

WriteResult FileStore::remove(const std::string& name) {
    if (auto refused = refusedByClaim()) return *refused;
    if (directory_.empty()) return WriteResult::failure("no folder for local storage");
    const std::string path = pathOf(name);
    if (WriteResult locked = checkWritable(path, name); !locked.ok) return locked;
    if (injected(beforeStep(Step::Remove)) || ::unlink(path.c_str()) != 0) {
        if (errno == ENOENT) return {};
        return WriteResult::failure(systemError("cannot delete " + name));
    }
    if (injected(beforeStep(Step::SyncFolder)) || !syncDirectory(directory_))
        services::trace(systemError("Could not sync the folder after deleting " + name));
    return {};
}

void FileStore::openSettingsPanel() {
    services::trace("Local storage has no settings panel on this host; stored objects are kept in " +
                    directory_);
}

// ---- SharedObject ----

Bytes SharedObject::encode(const std::map<std::string, std::string>& properties) {
    Bytes out(MAGIC, MAGIC + 4);
    out.push_back(FORMAT);
    putU32(out, static_cast<std::uint32_t>(properties.size()));
    for (const auto& [key, value] : properties) {
        putU32(out, static_cast<std::uint32_t>(key.size()));
        out.insert(out.end(), key.begin(), key.end());
        putU32(out, static_cast<std::uint32_t>(value.size()));
        out.insert(out.end(), value.begin(), value.end());
    }
    putU32(out, checksum(out, out.size()));
    return out;
}

bool SharedObject::decode(const Bytes& bytes, std::map<std::string, std::string>& out, std::string& error) {
    out.clear();
    if (bytes.size() < 13 || !std::equal(MAGIC, MAGIC + 4, bytes.begin())) {
        error = "not a stored object";
        return false;
    }
    if (bytes[4] != FORMAT) {
        error = "unknown stored object format " + std::to_string(bytes[4]);
        return false;
    }
    const std::size_t end = bytes.size() - 4;
    std::size_t pos = end;
    std::uint32_t stored = 0;
    getU32(bytes, pos, bytes.size(), stored);
    if (stored != checksum(bytes, end)) {
        error = "stored object is damaged (checksum)";
        return false;
    }
    pos = 5;
    std::uint32_t count = 0;
    if (!getU32(bytes, pos, end, count) || count > MAX_PROPERTIES) {
        error = "stored object is damaged (count)";
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t keyLength = 0, valueLength = 0;
        if (!getU32(bytes, pos, end, keyLength) || keyLength > MAX_NAME_BYTES || end - pos < keyLength) {
            error = "stored object is damaged (name)";
            return false;
        }
        std::string key(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                        bytes.begin() + static_cast<std::ptrdiff_t>(pos + keyLength));
        pos += keyLength;
        if (!getU32(bytes, pos, end, valueLength) || end - pos < valueLength) {
            error = "stored object is damaged (value)";
            return false;
        }
        out[key].assign(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                        bytes.begin() + static_cast<std::ptrdiff_t>(pos + valueLength));
        pos += valueLength;
    }
    if (pos != end) {
        error = "stored object is damaged (length)";
        return false;
    }
    return true;
}

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name) {
    if (!LocalStorage::isValidName(name)) return nullptr;
    return fromRead(name, LocalStorage::store().read(name));
}

std::shared_ptr<SharedObject> SharedObject::fromRead(const std::string& name, const ReadResult& read) {
    std::shared_ptr<SharedObject> object(new SharedObject(name));
    switch (read.status) {
        case ReadResult::Status::Missing:
            break;
        case ReadResult::Status::Failed:
            // Something is there but cannot be had; the object starts empty and the next flush replaces it.
            object->storedSize_ = 1;
            object->readError_ = read.error.empty() ? "unreadable" : read.error;
            object->notAFile_ = read.notAFile;
            break;
        case ReadResult::Status::Found: {
            // Zero bytes hold nothing: no object, not a damaged one.
            if (read.bytes.empty()) break;
            object->storedSize_ = read.bytes.size();
            std::string error;
            if (!decode(read.bytes, object->properties_, error)) {
                object->properties_.clear();
                object->readError_ = error;
            }
            break;
        }
    }
    return object;
}

std::optional<std::string> SharedObject::get(const std::string& property) const {
    auto it = properties_.find(property);
    if (it == properties_.end()) return std::nullopt;
    return it->second;
}

void SharedObject::set(const std::string& property, std::string value) {
    properties_[property] = std::move(value);
}

void SharedObject::set(const std::string& property, const Bytes& value) {
    properties_[property] = std::string(value.begin(), value.end());
}

WriteResult SharedObject::moveAside() {
    WriteResult result = LocalStorage::store().moveAside(name_);
    if (result.ok) {
        storedSize_ = 0;
        readError_.clear();
        notAFile_ = false;
    }
    return result;
}

WriteResult SharedObject::flush(const Check& check) {
    // What could not be read is kept, not overwritten: the player may still want it back.
    if (unreadable()) {
        WriteResult aside = moveAside();
        if (!aside.ok) return aside;
    }
    Bytes bytes = encode(properties_);
    WriteResult result = LocalStorage::store().write(name_, bytes, check);
    if (result.ok) {
        storedSize_ = bytes.size();
        readError_.clear();
    }
    return result;
}

WriteResult SharedObject::clear() {
    properties_.clear();
    if (unreadable()) {
        WriteResult aside = moveAside();
        if (!aside.ok) return aside;
    }
    WriteResult result = LocalStorage::store().remove(name_);
    if (result.ok) {
        storedSize_ = 0;
        readError_.clear();
    }
    return result;
}

// ---- LocalStorage ----

bool LocalStorage::isValidName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (!letter(name[0])) return false;
    for (char c : name) {
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
    }
    return true;
}

std::string LocalStorage::defaultDirectory() {
    // Only absolute folders count, as the XDG rules say; a relative one would depend on where we start.
    const char* own = std::getenv("TOLVANE2_DATA_DIR");
    if (own && *own) {
        if (isAbsolute(own)) return own;
        services::trace("TOLVANE2_DATA_DIR is not an absolute path; ignored");
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (isAbsolute(xdg)) return std::string(xdg) + "/tolvane2";
    const char* home = std::getenv("HOME");
    if (isAbsolute(home)) return std::string(home) + "/.local/share/tolvane2";
    return "";
}

Store& LocalStorage::store() {
    if (auto& chosen = overrideStore()) return *chosen;
    // The folder is fixed on first use for the whole run.
    static FileStore files(defaultDirectory());
    return files;
}

void LocalStorage::setStore(std::shared_ptr<Store> store) {
    overrideStore() = std::move(store);
}

}  // namespace platform::storage
