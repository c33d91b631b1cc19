// The interface root built from the drawn interface, as at start-up; and the heaviest screen opened:
// its show and the first frame drawn with it, both the first time (nothing of its art drawn yet)
// and when it opens again. The heaviest is the settings window: it has the most parts and text
// fields of all screens and is the slowest of them to draw, both times.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/display/Art.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/ObjectCache.h"
#include "platform/render/Renderer.h"
#include "platform/symbols/SymbolLibrary.h"
#include "support/Reset.h"
#include "support/Screens.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/ConfigMenu.h"
#include "tolvane2/gui/Gui.h"

using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using tolvane2::game::Context;
using tolvane2::gui::Gui;

namespace {

// Everything the renderer keeps of a subtree is dropped, shared art included, so the next frame
// draws it as if it had never been shown.
void forgetDrawing(const DisplayObject& object) {
    auto& cache = object.renderCache();
    cache.content.clear();
    cache.layer = {};
    cache.bounds = {};
    cache.tinted = {};
    if (const auto* art = object.sharedArt()) art->rasters().clear();
    for (std::size_t i = 0; i < object.numDisplayChildren(); ++i) forgetDrawing(*object.displayChildAt(i));
}

// The interface in a root drawn by the real renderer into a window-sized picture.
struct Window {
    std::shared_ptr<DisplayObjectContainer> root = std::make_shared<DisplayObjectContainer>();
    BitmapData target{800, 600, false, 0xFF000000};
    platform::render::Renderer renderer;

    Window() {
        testing_support::buildInterface();
        root->addChild(Context::gui);
        renderer.render(*root, target);
    }
    ~Window() {
        root->removeChildren();
        testing_support::resetGame();
    }
};

void BM_BuildInterface(benchmark::State& state) {
    // The drawn symbols are read from disk once, at start-up, before the root is built.
    (void)platform::symbols::SymbolLibrary::shared();
    for (auto _ : state) {
        auto gui = std::make_shared<Gui>();
        benchmark::DoNotOptimize(gui.get());
        state.PauseTiming();
        gui.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildInterface)->Unit(benchmark::kMillisecond);

// The first time: a root just built, whose text has never been laid out, and whose shared art has
// never been drawn.
void BM_ShowHeaviestScreenFirstTime(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        state.PauseTiming();
        window.root->removeChildren();
        testing_support::buildInterface();
        window.root->addChild(Context::gui);
        window.renderer.render(*window.root, window.target);
        auto& screen = *Context::gui->configMenu;
        forgetDrawing(screen);
        state.ResumeTiming();
        screen.show();
        benchmark::DoNotOptimize(window.renderer.render(*window.root, window.target));
    }
}
BENCHMARK(BM_ShowHeaviestScreenFirstTime)->Unit(benchmark::kMillisecond);

void BM_ShowHeaviestScreenAgain(benchmark::State& state) {
    Window window;
    auto& screen = *Context::gui->configMenu;
    for (auto _ : state) {
        state.PauseTiming();
        screen.hide();
        window.renderer.render(*window.root, window.target);
        state.ResumeTiming();
        screen.show();
        benchmark::DoNotOptimize(window.renderer.render(*window.root, window.target));
    }
}
BENCHMARK(BM_ShowHeaviestScreenAgain)->Unit(benchmark::kMillisecond);

}  // namespace
