#include "platform/storage/FaultyFileStore.h"

#include <signal.h>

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
    if (steps.size() != faultAt) return 0;
    if (fault == Fault::Kill) ::raise(SIGKILL);
    return errorOf(step);
}

}  // namespace platform::storage
