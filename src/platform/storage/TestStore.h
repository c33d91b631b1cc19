#pragma once
// A store in memory that can be made to fail on purpose, so that the game's handling of a broken
// local storage can be tried: every write refused, a read-only or full store, writes that are
// reported done but lost, and reads that give back damaged bytes.
#include <cstddef>
#include <map>
#include <string>

#include "platform/storage/LocalStorage.h"

namespace platform::storage {

class TestStore : public Store {
  public:
    enum class Corruption {
        None,
        FlipByte,  // one byte in the middle is changed
        Truncate,  // the second half is missing
        Garbage,   // bytes that are no stored object at all
    };

    // ---- Faults; all off at first ----
    bool failWrites = false;  // every write and delete fails
    bool readOnly = false;    // writes and deletes fail as on a read-only medium
    bool dropWrites = false;  // writes are reported done, but nothing changes
    bool failReads = false;   // every read of an existing object fails
    Corruption corruptReads = Corruption::None;
    // The next write is stored damaged after it has been read back and checked (a sector that goes
    // bad at once, say), then writes are sound again.
    Corruption corruptNextWrite = Corruption::None;
    // Total bytes the store can hold; a write that would pass it fails as on a full disk.
    std::size_t capacity = static_cast<std::size_t>(-1);

    ReadResult read(const std::string& name) override;
    // The check judges the bytes as given; a refusal leaves the object as it was.
    WriteResult write(const std::string& name, const Bytes& bytes, const Check& check = {}) override;
    WriteResult remove(const std::string& name) override;
    // Kept under the name followed by "_unreadable" (and a number when that is taken).
    WriteResult moveAside(const std::string& name) override;
    void openSettingsPanel() override { ++settingsPanelOpened; }

    // What is really held, whatever the faults make reads look like.
    std::map<std::string, Bytes> objects;
    int writes = 0;
    int settingsPanelOpened = 0;
    int movedAside = 0;

  private:
    WriteResult refusal() const;
    static void damage(Bytes& bytes, Corruption how);
};

}  // namespace platform::storage
