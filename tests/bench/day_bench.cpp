// Advancing one day on a 16 by 16 city at day 100 with 60 survivors: the pause after the end-day click.
#include <benchmark/benchmark.h>

#include <memory>

#include "support/Founding.h"
#include "support/Reset.h"
#include "support/Screens.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Endings.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/FoodManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortCreator.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapCreator.h"
#include "tolvane2/mission/MissionRegistry.h"

namespace {

using tolvane2::Utils;
using tolvane2::game::Context;
namespace fort = tolvane2::fort;
namespace map = tolvane2::map;

void dropGame() {
    testing_support::resetGame();
}

// A grown colony: the city's middle fortified, 60 survivors, four crews out in the city (when
// asked for) and the night about to bring day 100.
void buildColony(std::uint32_t seed, bool crewsOut) {
    testing_support::growHugeColony(seed, false);
    auto& f = *Context::fort;
    auto& city = *Context::map;
    auto& roster = *Context::pellinManager;

    int crew = 0;
    for (const auto& square : city.allSquares) {
        if (!crewsOut || crew >= 4 || square->isFortified() ||
            square->type() == map::MapSquareType::outside || square->distanceFromFort() != 2) {
            continue;
        }
        auto mission = tolvane2::mission::MissionRegistry::createByClassName(
            crew % 2 ? "MissionAwayScavenge" : "MissionAwayScout", square);
        mission->addPellin(roster.livingPellins[static_cast<std::size_t>(2 * crew)]);
        mission->addPellin(roster.livingPellins[static_cast<std::size_t>(2 * crew + 1)]);
        f.missions.push_back(mission);
        mission->start();
        ++crew;
    }
    f.numFood(500);
    f.morale(70);
    f.day = 99;
    fort::FoodManager::numStarving() = 0;
}

// Argument 1: four crews scouting and scavenging come home that night; 0: everyone stays home.
void BM_AdvanceDay(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        buildColony(20240601, state.range(0) == 1);
        state.ResumeTiming();
        tolvane2::events::DayManager::advanceDay();
        benchmark::DoNotOptimize(Context::fort->day);
    }
    dropGame();
}

}  // namespace

BENCHMARK(BM_AdvanceDay)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(300);
