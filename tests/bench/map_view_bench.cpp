// The city on screen: one frame of dragging a huge (16 by 16) map under its fog, rebuilding the
// fog after one square is scouted, and the first frame at a new window scale (everything drawn
// afresh), with what the heap holds after many scales.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

#include "support/Founding.h"

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/ObjectCache.h"
#include "platform/render/Renderer.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortCreator.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapCreator.h"

namespace {

using tolvane2::Utils;
using tolvane2::game::Context;
using tolvane2::map::Map;

// A founded huge city on a root the size of the layout. With `scoutedRadius`, every city square
// within that many steps of the fort is scouted as well, so that much more of the city is drawn.
std::shared_ptr<platform::display::DisplayObjectContainer> foundHugeCity(int scoutedRadius) {
    tolvane2::Config::stageSize = {0, 0, 800, 600};
    testing_support::freshGame(11);
    testing_support::foundRandomColony(Map::MAPSIZE_16x16);
    Context::map->loadComplete();
    if (scoutedRadius > 0) {
        for (const auto& square : Context::map->allSquares) {
            if (square->type() != tolvane2::map::MapSquareType::outside &&
                square->distanceFromFort() <= scoutedRadius) {
                square->setScouted(true);
            }
        }
        Context::map->flushRedraws();
    }
    auto root = std::make_shared<platform::display::DisplayObjectContainer>();
    root->addChild(Context::map);
    return root;
}

void dropCity() {
    Context::map.reset();
    Context::fort.reset();
    Context::pellinManager.reset();
}

// One drag step and the frame drawn after it; the map goes back and forth across 200 pixels.
void BM_DragFrame(benchmark::State& state) {
    auto root = foundHugeCity(static_cast<int>(state.range(0)));
    platform::display::BitmapData frame(800, 600, false);
    platform::render::Renderer renderer;
    renderer.render(*root, frame);
    int step = 0;
    for (auto _ : state) {
        const double dx = (step++ / 50) % 2 == 0 ? 4 : -4;
        Context::map->moveView(dx, 3 * dx / 4);
        renderer.render(*root, frame);
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetLabel(state.range(0) == 0 ? "as founded" : "scouted around the fort");
    root->removeChildren();
    dropCity();
}

// Scouting one more square and rebuilding the fog, as the next frame does.
void BM_FogRebuild(benchmark::State& state) {
    auto root = foundHugeCity(0);
    tolvane2::map::SquareList squares;
    for (const auto& square : Context::map->allSquares) {
        if (square->type() != tolvane2::map::MapSquareType::outside) squares.push_back(square);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        squares[next]->setScouted(true);
        next = (next + 1) % squares.size();
        Context::map->flushRedraws();
        benchmark::DoNotOptimize(Context::map->fogOfWar().get());
    }
    root->removeChildren();
    dropCity();
}

// The window resized: the first frame at a scale not drawn before. The heap counter is what the
// process holds after all the scales beyond what it held after the first.
void BM_FrameAfterResize(benchmark::State& state) {
    auto root = foundHugeCity(4);
    platform::display::BitmapData frame(800, 600, false);
    platform::render::Renderer renderer;
    renderer.render(*root, frame, platform::display::Matrix::scaling(0.5, 0.5));
    const auto heapAtFirst = static_cast<double>(mallinfo2().uordblks);
    int step = 0;
    for (auto _ : state) {
        // 500 scales between 0.5 and 1, each new until they come round again.
        const double scale = 0.5 + 0.001 * (++step % 500);
        renderer.render(*root, frame, platform::display::Matrix::scaling(scale, scale));
        benchmark::DoNotOptimize(frame.data());
    }
    state.counters["heapGrowthMB"] = (static_cast<double>(mallinfo2().uordblks) - heapAtFirst) / (1 << 20);
    state.counters["rastersMB"] =
        static_cast<double>(platform::render::RasterCache::totalBytes()) / (1 << 20);
    root->removeChildren();
    dropCity();
}

}  // namespace

BENCHMARK(BM_FrameAfterResize)->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragFrame)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FogRebuild)->Unit(benchmark::kMillisecond);
