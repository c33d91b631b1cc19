// Start-up to a title screen that answers a click: the program's first frame on a window of the
// dummy drivers, the text loader, the loading screen building frames 3 to 5 (the interface with all
// its screens, the profile, the storage self-test), the play button, the splash credits played out
// frame by frame, and the first frame on which the title screen stands ready. The window's clock is
// held still, so the splash costs what drawing its frames costs, not the seconds it lasts on screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/services/LoaderInfo.h"
#include "platform/services/Timers.h"
#include "platform/storage/LocalStorage.h"
#include "platform/storage/TestStore.h"
#include "support/HeadlessStage.h"
#include "support/Reset.h"
#include "tolvane2/Config.h"
#include "tolvane2/GameFrame1.h"
#include "tolvane2/Preloader.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/sound/MusicPlayer.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/main/MainMenu.h"

namespace {

using tolvane2::Config;
using tolvane2::game::Context;

// Everything the start-up fills, empty again, and a fresh profile store.
void beforeStartup() {
    testing_support::resetGame();
    Config::tolvaneBase.reset();
    Config::stageSize = {};
    platform::services::Timers::instance().clear();
    tolvane2::game::sound::MusicPlayer::musicDoneLoading = false;
    auto info = std::make_shared<platform::services::LoaderInfo>();
    info->url = platform::services::LoaderInfo::localFileUrl();
    info->bytesLoaded = platform::services::LoaderInfo::kGameBytes;
    platform::services::LoaderInfo::setCurrent(info);
    platform::storage::LocalStorage::setStore(std::make_shared<platform::storage::TestStore>());
}

bool titleReady() {
    auto gui = Context::gui;
    return gui && gui->mainMenu->showing();
}

void BM_StartupToTitle(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        beforeStartup();
        state.ResumeTiming();

        auto window = std::make_unique<testing_support::HeadlessStage>();
        auto root = std::make_shared<tolvane2::GameFrame1>();
        window->stage().addChild(root);
        frames = 0;
        std::shared_ptr<tolvane2::Preloader> loading;
        while (!(loading = root->getChildAs<tolvane2::Preloader>("preloader")) || !loading->ready()) {
            window->pumpFrames(1);
            ++frames;
        }
        const auto play = loading->playButton->getBounds(nullptr);
        window->click(play.x + play.width / 2, play.y + play.height / 2);
        while (!titleReady()) {
            window->pumpFrames(1);
            ++frames;
        }
        // The frame the player sees the title on.
        benchmark::DoNotOptimize(window->frame().width());

        // Let go of the game while its window still stands.
        state.PauseTiming();
        root.reset();
        testing_support::resetGame();
        Config::tolvaneBase.reset();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    platform::storage::LocalStorage::setStore(nullptr);
}

BENCHMARK(BM_StartupToTitle)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
