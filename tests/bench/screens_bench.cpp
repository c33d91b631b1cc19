// The screens of a day's play: the square panel opening on a click, the mission screen opening with
// its survivors listed, and the survivor list sorting itself again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "support/HeadlessStage.h"
#include "support/Screens.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/MissionMenu.h"
#include "tolvane2/gui/SquareMenu.h"
#include "tolvane2/gui/pellins/PellinsList.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareGraphics.h"
#include "tolvane2/mission/MissionAwayClear.h"
#include "tolvane2/mission/MissionAwayScavenge.h"

namespace {

using tolvane2::Utils;
using tolvane2::fort::Pellin;
using tolvane2::game::Context;
using tolvane2::map::Map;
using tolvane2::map::MapSquare;
using tolvane2::map::MapSquareType;

// The window the interface stands in, as in the game.
testing_support::HeadlessStage& window() {
    static testing_support::HeadlessStage stage;
    return stage;
}

// A 10 by 10 city of fields around a fortified police station, with a scouted grocery beside it
// (the panel offers it all five away missions), `survivors` colonists of mixed skills, some of them
// armed and some away on a mission, and the interface built over it.
std::shared_ptr<MapSquare> colony(int survivors) {
    tolvane2::Config::stageSize = {0, 0, 800, 600};
    Utils::randomSeed(5);
    Context::fort = std::make_shared<tolvane2::fort::Fort>();
    Context::map = std::make_shared<Map>();
    auto& map = *Context::map;
    auto police = MapSquare::create(5, 5, MapSquareType::police, true);
    map.addSquare(police);
    police->setFortified(true);
    auto grocery = MapSquare::create(4, 5, MapSquareType::grocery, true, 6, 12, 2, 1);
    map.addSquare(grocery);
    for (int y = 1; y <= Map::squaresWide(); ++y) {
        for (int x = 1; x <= Map::squaresWide(); ++x) {
            if (!map.getMapsquare(x, y)) map.addSquare(MapSquare::create(x, y, MapSquareType::field, true));
        }
    }
    grocery->setScouted(true);
    map.loadComplete();
    testing_support::buildInterface();
    auto root = std::make_shared<platform::display::DisplayObjectContainer>();
    window().stage().addChild(root);
    tolvane2::Config::tolvaneBase = root;
    root->addChild(Context::gui);

    auto& roster = *Context::pellinManager;
    const auto& skills = Pellin::SKILLS;
    tolvane2::fort::PellinList away;
    for (int i = 0; i < survivors; ++i) {
        // Looks from the game's own lists, as every survivor of a game has, without a draw.
        const bool male = i % 2 == 0;
        const auto& faces = male ? Pellin::FACES_MALE : Pellin::FACES_FEMALE;
        const auto& hairs = male ? Pellin::HAIR_MALE : Pellin::HAIR_FEMALE;
        const auto at = static_cast<std::size_t>(i);
        auto p = std::make_shared<Pellin>(
            "Survivor " + std::to_string(i) + (i % 7 == 0 ? " \"Ace\" Doe" : ""), male, 0, 0, "", false,
            faces[at % faces.size()], hairs[at % hairs.size()]);
        p->adjustSkill(skills[static_cast<std::size_t>(i) % skills.size()], 5 + (i * 37) % 80);
        p->adjustSkill(skills[static_cast<std::size_t>(i + 2) % skills.size()], (i * 13) % 40);
        roster.addPellin(p);
        if (i % 5 == 0) {
            Context::fort->equipment.push_back(
                std::make_shared<tolvane2::fort::Equipment>(tolvane2::fort::EquipType::PISTOL, false, p));
        }
        if (i % 9 == 4) away.push_back(p);
        if (i % 23 == 11) p->dead = true;
    }
    auto busy = std::make_shared<tolvane2::mission::MissionAwayScavenge>(map.getMapsquare(7, 7));
    busy->replacePellins(away);
    Context::fort->missions.push_back(busy);
    busy->start();
    return grocery;
}

void dropColony() {
    if (Context::map) {
        for (const auto& square : Context::map->allSquares) square->clearNeighbourLists();
    }
    if (Context::fort) Context::fort->missions.clear();
    window().stage().removeChildren();
    tolvane2::Config::tolvaneBase.reset();
    Context::clear();
}

// A click on a square outside the fort: the click, the panel filled with its five offers, shown.
void BM_OpenSquarePanel(benchmark::State& state) {
    auto grocery = colony(20);
    auto& panel = *Context::gui->squareMenu;
    for (auto _ : state) {
        grocery->gfx()->clicked();
        benchmark::DoNotOptimize(panel.buttons().data());
        state.PauseTiming();
        grocery->gfx()->clicked();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(panel.missions().size()) + " offers");
    dropColony();
}
BENCHMARK(BM_OpenSquarePanel)->Unit(benchmark::kMillisecond);

// The mission screen opened on a new mission with the survivors listed: the rows already made (0),
// as on every opening but the first, or made afresh (1), as on the first.
void BM_OpenMissionScreen(benchmark::State& state) {
    auto grocery = colony(static_cast<int>(state.range(0)));
    auto& screen = *Context::gui->missionMenu;
    const bool fresh = state.range(1) == 1;
    auto open = [&] {
        screen.setMission(std::make_shared<tolvane2::mission::MissionAwayClear>(grocery));
        screen.show();
    };
    open();
    screen.cancelClicked();
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            screen.reset();
            state.ResumeTiming();
        }
        open();
        benchmark::DoNotOptimize(screen.pellinsList->pellins().data());
        state.PauseTiming();
        screen.cancelClicked();
        state.ResumeTiming();
    }
    state.SetLabel(fresh ? "rows made afresh" : "rows kept");
    dropColony();
}
BENCHMARK(BM_OpenMissionScreen)->Args({60, 0})->Args({60, 1})->Unit(benchmark::kMillisecond);

// The sort alone, over a list already filled for a soldiering mission.
class SortingList : public tolvane2::gui::pellins::PellinsList {
  public:
    using PellinsList::PellinsList;
    void resort() {
        std::reverse(pellins_.begin(), pellins_.end());
        sortPellins();
    }
};

void BM_ResortSurvivorList(benchmark::State& state) {
    auto grocery = colony(static_cast<int>(state.range(0)));
    auto& screen = *Context::gui->missionMenu;
    SortingList list(screen.parts().clip("pellinsList"), true);
    list.update(std::make_shared<tolvane2::mission::MissionAwayClear>(grocery));
    for (auto _ : state) {
        list.resort();
        benchmark::DoNotOptimize(list.pellins().data());
    }
    state.SetLabel(std::to_string(list.pellins().size()) + " survivors");
    dropColony();
}
BENCHMARK(BM_ResortSurvivorList)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
