#pragma once
// The real file store with a fault standing at one step of writing: the step fails as the system
// would fail it, the process is killed there as a crash or a power cut would stop it, or a piece
// of the data is stored damaged by a disk going bad. Steps are
// counted over every write, move aside and delete the store makes, so one run of the game's saving
// can be stopped at each of its steps in turn. A read can be made to fail too.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/storage/LocalStorage.h"

namespace platform::storage {

class FaultyFileStore : public FileStore {
  public:
    // Damage stands at a write of the data: the piece is stored with a byte changed though the
    // call succeeds, and from then on the disk refuses every write, move and delete it is given.
    enum class Fault { Fail, Kill, Damage };

    // Each write call is given at most `chunk` bytes, so that a write takes several.
    explicit FaultyFileStore(std::string directory, std::size_t chunk = 256);

    // The step, counted from 1, at which the fault stands; 0 for none. Only that one step is hit:
    // the steps after it, of this write or later ones, run as usual.
    std::size_t faultAt = 0;
    Fault fault = Fault::Fail;

    // The read, counted from 1 over every read of the store, that fails as a failing disk would; 0
    // for none. Reads are no step of writing, so they are counted apart.
    std::size_t failReadAt = 0;
    std::size_t reads = 0;

    ReadResult read(const std::string& name) override;

    // The steps taken so far, the faulty one included.
    std::vector<Step> steps;
    bool faulted() const { return faultAt > 0 && steps.size() >= faultAt; }
    // Whether a piece of data was stored damaged.
    bool damaged() const { return damaged_; }

    static const char* nameOf(Step step);
    // What a failing step reports: a full disk for the data, a failing disk elsewhere.
    static int errorOf(Step step);

  protected:
    int beforeStep(Step step) override;
    std::size_t writeChunk() const override { return chunk_; }
    void written(int fd, const std::uint8_t* piece, std::size_t offset, std::size_t length) override;

  private:
    std::size_t chunk_;
    bool damageNext_ = false;
    bool damaged_ = false;
};

}  // namespace platform::storage
