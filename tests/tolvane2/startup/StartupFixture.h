#pragma once
// The game started as the program starts it: its first frame put on a headless stage, with a
// fault-injecting store for the profile, a clean set of switches and every start-up holder empty
// again after each test.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/services/LoaderInfo.h"
#include "platform/services/Timers.h"
#include "support/HeadlessStage.h"
#include "support/Screens.h"
#include "tolvane2/Config.h"
#include "tolvane2/GameFrame1.h"
#include "tolvane2/Preloader.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/StorageFixture.h"
#include "tolvane2/game/Tutorial.h"
#include "tolvane2/game/sound/MusicPlayer.h"
#include "tolvane2/gui/EndMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/ZombieAttackMenu.h"
#include "tolvane2/gui/main/MainMenu.h"
#include "tolvane2/sponsors/FaldrisApi.h"
#include "tolvane2/sponsors/MorventApi.h"
#include "tolvane2/sponsors/SponsorManager.h"

namespace testing_support {

class StartupTest : public StorageTest {
  protected:
    void SetUp() override {
        StorageTest::SetUp();
        clearStartup();
    }
    void TearDown() override {
        clearStartup();
        root.reset();
        StorageTest::TearDown();
    }

    // Every holder of the start-up back to its state before the program ran.
    static void clearStartup() {
        tolvane2::Preloader::reset();
        tolvane2::game::Context::clear();
        tolvane2::Config::tolvaneBase.reset();
        tolvane2::Config::stageSize = {};
        tolvane2::Config::DISABLE_LOADERS = false;
        tolvane2::Config::QUICK_START = false;
        tolvane2::Config::DISABLE_SAVING = false;
        page();
        platform::services::Timers::instance().clear();
        tolvane2::game::sound::MusicPlayer::musicDoneLoading = false;
        tolvane2::sponsors::SponsorManager::clearCalls();
        tolvane2::sponsors::FaldrisApi::clearCalls();
        tolvane2::sponsors::MorventApi::clearCalls();
    }

    // The page the game believes it was loaded from, with its parameters and loading progress.
    static void page(std::map<std::string, std::string> parameters = {},
                     std::uint64_t bytesLoaded = platform::services::LoaderInfo::kGameBytes,
                     const std::string& url = platform::services::LoaderInfo::localFileUrl()) {
        auto info = std::make_shared<platform::services::LoaderInfo>();
        info->url = url;
        info->parameters = std::move(parameters);
        info->bytesLoaded = bytesLoaded;
        platform::services::LoaderInfo::setCurrent(info);
    }

    // A window of that size, then the game's first frame on its stage. A root that does not play
    // keeps its playhead where the test puts it.
    void start(int width = 800, int height = 600, bool playing = true) {
        // One headless window at a time: its still clock belongs to it.
        root.reset();
        window.reset();
        window = std::make_unique<HeadlessStage>(width, height);
        root = std::make_shared<tolvane2::GameFrame1>();
        if (!playing) root->stop();
        window->stage().addChild(root);
    }

    std::shared_ptr<tolvane2::Preloader> preloader() const {
        return root ? root->getChildAs<tolvane2::Preloader>("preloader") : nullptr;
    }
    std::string loadingText() const {
        auto screen = preloader();
        return screen ? screen->loadingText->text() : "(no loading screen)";
    }
    // Frame events until the loading screen stands on the root (the text loader's hand-over).
    void pumpToLoadingScreen() {
        for (int i = 0; i < 10 && !preloader(); ++i) window->pumpFrames(1);
        ASSERT_TRUE(preloader()) << "the loading screen never came";
    }

    // Frame events until the splash credits have played out and the title screen shows.
    void pumpThroughSplash() {
        for (int i = 0; i < 400 && !titleShowing(); ++i) window->pumpFrames(1);
        ASSERT_TRUE(titleShowing()) << "the splash never led on to the title screen";
    }
    static bool titleShowing();

    std::unique_ptr<HeadlessStage> window;
    std::shared_ptr<tolvane2::GameFrame1> root;
};

inline bool StartupTest::titleShowing() {
    auto gui = tolvane2::game::Context::gui;
    return gui && gui->mainMenu->showing();
}

}  // namespace testing_support
