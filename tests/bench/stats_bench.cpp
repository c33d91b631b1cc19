// The city statistics opened on a grown colony in a huge city: each panel's figures worked out from
// the colony and its text laid out, as a click on the top bar does it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "support/Founding.h"
#include "support/HeadlessStage.h"
#include "support/Screens.h"
#include "tolvane2/Config.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/StatsMenu.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/MissionPostGuard.h"

namespace {

using tolvane2::game::Context;
using tolvane2::gui::StatsMenu;

testing_support::HeadlessStage& window() {
    static testing_support::HeadlessStage stage;
    return stage;
}

// Sixty survivors in a 16 by 16 city, a guard on every fortified square but the first and the
// interface over it all.
void hugeColony() {
    tolvane2::Config::stageSize = {0, 0, 800, 600};
    testing_support::growHugeColony(11, false);
    auto living = Context::pellinManager->livingPellins;
    const auto& squares = Context::fort->fortifiedSquares;
    for (std::size_t i = 1; i < squares.size() && i < living.size(); ++i) {
        auto guard = std::make_shared<tolvane2::mission::MissionPostGuard>(squares[i]);
        guard->replacePellins({living[i]});
        Context::fort->missions.push_back(guard);
        guard->start();
    }
    testing_support::buildInterface();
    auto root = std::make_shared<platform::display::DisplayObjectContainer>();
    window().stage().addChild(root);
    tolvane2::Config::tolvaneBase = root;
    root->addChild(Context::gui);
}

void dropColony() {
    window().stage().removeChildren();
    tolvane2::Config::tolvaneBase.reset();
    testing_support::resetGame();
}

void BM_OpenStatsScreen(benchmark::State& state) {
    hugeColony();
    auto& screen = *Context::gui->statsMenu;
    const std::string panel = StatsMenu::panels()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        screen.showPanel(panel);
        benchmark::DoNotOptimize(screen.stats->textHeight());
        state.PauseTiming();
        screen.hide();
        state.ResumeTiming();
    }
    state.SetLabel(panel + ", " + std::to_string(Context::fort->missions.size()) + " missions, " +
                   std::to_string(Context::map->allSquares.size()) + " squares");
    dropColony();
}
BENCHMARK(BM_OpenStatsScreen)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The screen opened and drawn into the window once, as the player first sees it.
void BM_OpenAndDrawStatsScreen(benchmark::State& state) {
    hugeColony();
    auto& screen = *Context::gui->statsMenu;
    for (auto _ : state) {
        screen.showPanel(StatsMenu::PANEL_DANGER);
        benchmark::DoNotOptimize(window().frame());
        state.PauseTiming();
        screen.hide();
        window().frame();
        state.ResumeTiming();
    }
    dropColony();
}
BENCHMARK(BM_OpenAndDrawStatsScreen)->Unit(benchmark::kMillisecond);

}  // namespace
