/*
 * Overrides the hooks that FileStore calls around its system calls, so the base class's own saving
 * code meets the fault. An error number from beforeStep makes the base act as if the call had
 * failed, and 0 lets it go on. Damage needs two hooks: beforeStep arms it, and written carries it
 * out once the piece is stored.
 */
#include "platform/storage/FaultyFileStore.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::storage {

FaultyFileStore::FaultyFileStore(std::string directory, std::size_t chunk)
    : FileStore(std::move(directory)), chunk_(chunk) {}

const char* FaultyFileStore::nameOf(Step step) {
    switch (step) {
        case Step::Open:
            return "open";
        case Step::Write:
            return "write";
        case Step::Sync:
            return "sync";
        case Step::Close:
            return "close";
        case Step::ReadBack:
            return "read back";
        case Step::Rename:
            return "rename";
        case Step::SyncFolder:
            return "folder sync";
        case Step::MoveAside:
            return "move aside";
        case Step::Remove:
            return "delete";
    }
    return "?";
}

int FaultyFileStore::errorOf(Step step) {
    return step == Step::Write || step == Step::Open ? ENOSPC : EIO;
}

ReadResult FaultyFileStore::read(const std::string& name) {
    if (++reads != failReadAt) return FileStore::read(name);
    ReadResult failed;
    failed.status = ReadResult::Status::Failed;
    failed.error = "cannot read " + name + ": " + std::strerror(EIO);
    return failed;
}

int FaultyFileStore::beforeStep(Step step) {
    steps.push_back(step);
    if (damaged_) {
        // The disk has gone bad: every write, move or delete that starts from now on fails.
        const bool starts = step == Step::Open || step == Step::MoveAside || step == Step::Remove;
        // The write already under way passes its later steps, so its read back gets to find the
        // changed byte.
        return starts ? errorOf(step) : 0;
    }
    // The step was added above, so the size is its own number, counted from 1.
    if (steps.size() != faultAt) return 0;
    if (fault == Fault::Kill) ::raise(SIGKILL);
    if (fault == Fault::Damage) {
        damageNext_ = step == Step::Write;
        return 0;
    }
    return errorOf(step);
}

void FaultyFileStore::written(int fd, const std::uint8_t* piece, std::size_t offset, std::size_t length) {
    if (!damageNext_ || length == 0) return;
    damageNext_ = false;
    // XOR with a nonzero value is sure to change the byte. pwrite leaves the file position alone,
    // so the next piece still lands in its place.
    const std::uint8_t changed = piece[length / 2] ^ 0x5a;
    if (::pwrite(fd, &changed, 1, static_cast<off_t>(offset + length / 2)) == 1) damaged_ = true;
}

}  // namespace platform::storage
