#pragma once
// A game with a fault-injecting store in place of the player's folder, a fresh profile, no
// storage errors yet, and notices recorded instead of shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/services/Trace.h"
#include "platform/storage/LocalStorage.h"
#include "platform/storage/TestStore.h"
#include "support/Reset.h"
#include "tolvane2/Config.h"
#include "tolvane2/game/Notice.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/SaveManagerCookies.h"

namespace testing_support {

class StorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        debugWas = tolvane2::Config::DEBUG_MODE;
        tolvane2::Config::DEBUG_MODE = true;  // plain log lines reach the trace too
        fresh();
    }
    // A new empty store and a fresh run, as at start-up.
    void fresh() {
        trace.clear();
        store = std::make_shared<platform::storage::TestStore>();
        platform::storage::LocalStorage::setStore(store);
        tolvane2::game::SaveManagerCookies::resetSaveErrors();
        testing_support::resetGame();
        tolvane2::game::Player::musicSwitched = nullptr;
    }
    // Every fault off, the stored objects kept.
    void heal() {
        auto healed = std::make_shared<platform::storage::TestStore>();
        healed->objects = store->objects;
        store = healed;
        platform::storage::LocalStorage::setStore(store);
    }
    void TearDown() override {
        tolvane2::Config::DEBUG_MODE = debugWas;
        tolvane2::Config::DISABLE_TUTORIAL = false;
        tolvane2::Config::DISABLE_SAVING = false;
        testing_support::resetGame();
        tolvane2::game::Player::musicSwitched = nullptr;
        platform::storage::LocalStorage::setStore(nullptr);
    }

    int storageNotices() const {
        int n = 0;
        for (const auto& shown : tolvane2::game::Notice::recorded) {
            if (shown.text == tolvane2::game::SaveManagerCookies::STORAGE_NOTICE && !shown.fatal) ++n;
        }
        return n;
    }

    std::shared_ptr<platform::storage::TestStore> store;
    platform::services::TraceCapture trace;
    bool debugWas = false;
};

}  // namespace testing_support
