#pragma once
// What every harness shares: the game's storage in memory instead of the player's folder, the
// trace kept off the terminal, and one reset between inputs so that no input leaks into the next.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/services/Trace.h"
#include "platform/storage/LocalStorage.h"
#include "platform/storage/TestStore.h"
#include "support/Reset.h"
#include "tolvane2/game/SaveManagerCookies.h"

namespace fuzzing {

// The store every harness reads from; emptied for each input.
inline std::shared_ptr<platform::storage::TestStore>& store() {
    static std::shared_ptr<platform::storage::TestStore> memory = [] {
        auto s = std::make_shared<platform::storage::TestStore>();
        platform::storage::LocalStorage::setStore(s);
        return s;
    }();
    return memory;
}

// One input's run: a fresh store and game before, the trace swallowed throughout.
class Run {
  public:
    Run() {
        auto fresh = std::make_shared<platform::storage::TestStore>();
        store() = fresh;
        platform::storage::LocalStorage::setStore(fresh);
        tolvane2::game::SaveManagerCookies::resetSaveErrors();
        testing_support::resetGame();
    }
    // The input's stored objects go too: whatever one input allocates is freed before the next, so
    // libFuzzer's malloc and free counts only differ when memory really leaks, and it runs an
    // input a second time (for the leak check) only then.
    ~Run() {
        testing_support::resetGame();
        store()->objects.clear();
    }

  private:
    platform::services::TraceCapture quiet_{platform::services::TraceCapture::Stacks::Left};
};

// The stored form of an XML text under the game's "xml" property, as the game stores it.
inline platform::storage::Bytes storedXml(const std::string& xmlText) {
    std::string error;
    auto packed = tolvane2::game::SaveManagerCookies::compress(xmlText, error);
    if (!packed) return {};
    return platform::storage::SharedObject::encode({{"xml", std::string(packed->begin(), packed->end())}});
}

// Stops a run the moment a check the game promises fails, so libFuzzer records the input.
[[noreturn]] inline void broken(const char* what) {
    // Straight to the terminal: the run's trace is being swallowed.
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    __builtin_trap();
}

}  // namespace fuzzing
