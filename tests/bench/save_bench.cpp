// Saved games on a 16 by 16 city with 60 survivors and 20 missions: saving a slot (compressing and
// storing on disk included), loading it back into a running game, and ending the day, whose autosave
// comes first, up to the report's first page (without and with a loaded profile). Then loading (or
// refusing) each of the worst hostile saves made from it, with the bytes the load logs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "fuzz/HostileSaves.h"
#include "platform/services/Trace.h"
#include "platform/storage/LocalStorage.h"
#include "support/Founding.h"
#include "support/Reset.h"
#include "support/Screens.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/FoodManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortCreator.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/LoadFort.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/SaveManagerCookies.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapCreator.h"
#include "tolvane2/mission/MissionRegistry.h"

namespace {

using tolvane2::Utils;
using tolvane2::game::Context;
using tolvane2::game::SaveManager;
namespace fort = tolvane2::fort;
namespace map = tolvane2::map;

// A folder of our own for the stored objects, removed at exit.
struct Folder {
    std::string path;
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvane2-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
        platform::storage::LocalStorage::setStore(std::make_shared<platform::storage::FileStore>(path));
    }
    ~Folder() {
        platform::storage::LocalStorage::setStore(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

Folder& folder() {
    static Folder f;
    return f;
}

void buildColony(std::uint32_t seed) {
    testing_support::growHugeColony(seed, true);
    auto& f = *Context::fort;
    auto& city = *Context::map;
    auto& roster = *Context::pellinManager;
    const char* kinds[] = {"MissionAwayScout", "MissionAwayScavenge", "MissionAwayClear"};
    int crew = 0;
    for (const auto& square : city.allSquares) {
        if (crew >= 20 || square->isFortified() || square->type() == map::MapSquareType::outside ||
            square->distanceFromFort() < 2 || square->distanceFromFort() > 4) {
            continue;
        }
        auto mission = tolvane2::mission::MissionRegistry::createByClassName(kinds[crew % 3], square);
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

void BM_SaveSlot(benchmark::State& state) {
    folder();
    buildColony(20240601);
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::saveFort(1));
    testing_support::resetGame();
}

void BM_LoadSlot(benchmark::State& state) {
    folder();
    buildColony(20240601);
    SaveManager::saveFort(1);
    for (auto _ : state) {
        state.PauseTiming();
        // As from the title screen: no fort, a fresh empty map.
        testing_support::resetGame();
        Context::map = std::make_shared<map::Map>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(SaveManager::loadFort(1));
    }
    testing_support::resetGame();
}

// The hostile save stored in slot 3, as a player's file would hold it.
void BM_LoadHostile(benchmark::State& state, const hostile::Save& save) {
    using tolvane2::game::SaveManagerCookies;
    folder();
    buildColony(20240601);
    SaveManager::saveFort(1);
    auto doc = SaveManagerCookies::loadFort(1, false);
    save.damage(doc->document_element());
    if (!SaveManagerCookies::saveFort(*doc, 3)) {
        state.SkipWithError("the hostile save could not be stored");
        return;
    }
    std::size_t logBytes = 0;
    bool loaded = false;
    for (auto _ : state) {
        state.PauseTiming();
        testing_support::resetGame();
        Context::map = std::make_shared<map::Map>();
        SaveManagerCookies::resetSaveErrors();
        platform::services::TraceCapture trace;
        state.ResumeTiming();
        loaded = SaveManager::loadFort(3);
        state.PauseTiming();
        logBytes = trace.text().size();
        state.ResumeTiming();
    }
    state.counters["log_bytes"] = static_cast<double>(logBytes);
    state.counters["loaded"] = loaded ? 1 : 0;
    testing_support::resetGame();
}

void BM_EndDayToFirstPage(benchmark::State& state) {
    folder();
    // With 1, as in the game: start-up has loaded the profile, and every autosave saves it too.
    const bool profile = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        buildColony(20240601);
        if (profile) SaveManager::loadPlayer();
        state.ResumeTiming();
        tolvane2::events::DayManager::advanceDay();
        const auto& pages = tolvane2::events::DayReport::results();
        if (!pages.empty()) benchmark::DoNotOptimize(pages.front()->text());
        Context::ui().showResults();
    }
    testing_support::resetGame();
}

}  // namespace

BENCHMARK(BM_SaveSlot)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_LoadSlot)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_EndDayToFirstPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(100);

namespace {
const bool hostileRegistered = [] {
    for (const auto& save : hostile::saves()) {
        benchmark::RegisterBenchmark((std::string("BM_LoadHostile/") + save.name).c_str(), BM_LoadHostile,
                                     save)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
    }
    return true;
}();
}  // namespace
