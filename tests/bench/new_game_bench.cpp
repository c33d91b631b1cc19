// Founding a new game: the random city and the new colony, on each map size.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/symbols/SymbolLibrary.h"
#include "support/Founding.h"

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

void foundGame(int sizeIndex, std::uint32_t seed, bool finishMap) {
    testing_support::freshGame(seed);
    testing_support::foundRandomColony(tolvane2::map::Map::MAPSIZES[static_cast<std::size_t>(sizeIndex)]);
    if (finishMap) Context::map->loadComplete();
}

// The art loads once per run, at start-up; a city's founding is measured without it.
void loadArt() {
    platform::symbols::SymbolLibrary::shared();
}

void BM_NewGame(benchmark::State& state) {
    loadArt();
    const int sizeIndex = static_cast<int>(state.range(0));
    std::uint32_t seed = 1;
    for (auto _ : state) {
        foundGame(sizeIndex, seed++, false);
        benchmark::DoNotOptimize(Context::map->allSquares.data());
    }
    state.SetLabel(tolvane2::map::Map::MAPSIZES[static_cast<std::size_t>(sizeIndex)]);
    Context::map.reset();
    Context::fort.reset();
}

// The same with the map finished as a new game does next (forest ring, neighbour lists, fog).
void BM_NewGameFinished(benchmark::State& state) {
    loadArt();
    const int sizeIndex = static_cast<int>(state.range(0));
    std::uint32_t seed = 1;
    for (auto _ : state) {
        foundGame(sizeIndex, seed++, true);
        benchmark::DoNotOptimize(Context::map->allSquares.data());
    }
    state.SetLabel(tolvane2::map::Map::MAPSIZES[static_cast<std::size_t>(sizeIndex)]);
    Context::map.reset();
    Context::fort.reset();
}

}  // namespace

BENCHMARK(BM_NewGame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewGameFinished)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
