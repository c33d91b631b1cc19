// The survivor card opening on a survivor, his portrait drawn and snapshotted, as the roster and the
// mission screen open it on every row click; and the equipment list opening over it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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
#include "tolvane2/gui/pellins/EquipmentMenu.h"
#include "tolvane2/gui/pellins/PellinEditorMenu.h"
#include "tolvane2/map/Map.h"

namespace {

using tolvane2::Utils;
using tolvane2::fort::Equipment;
using tolvane2::fort::EquipType;
using tolvane2::fort::PellinManager;
using tolvane2::game::Context;

testing_support::HeadlessStage& window() {
    static testing_support::HeadlessStage stage;
    return stage;
}

// Survivors drawn as the game draws them (looks, outfits, both sexes), every other one holding an
// item of another kind, a store of free items, and the interface on the stage.
tolvane2::fort::PellinList colony(int survivors, int freeItems) {
    tolvane2::Config::stageSize = {0, 0, 800, 600};
    Utils::randomSeed(11);
    Context::fort = std::make_shared<tolvane2::fort::Fort>();
    Context::map = std::make_shared<tolvane2::map::Map>();
    testing_support::buildInterface();
    auto root = std::make_shared<platform::display::DisplayObjectContainer>();
    window().stage().addChild(root);
    tolvane2::Config::tolvaneBase = root;
    root->addChild(Context::gui);
    tolvane2::fort::PellinList out;
    const auto& kinds = EquipType::TYPES;
    for (int i = 0; i < survivors; ++i) {
        auto p = PellinManager::createAndAddPellin();
        if (i % 2 == 0) {
            Context::fort->equipment.push_back(
                std::make_shared<Equipment>(kinds[static_cast<std::size_t>(i) % kinds.size()], false, p));
        }
        out.push_back(p);
    }
    for (int i = 0; i < freeItems; ++i) {
        Context::fort->equipment.push_back(
            std::make_shared<Equipment>(kinds[static_cast<std::size_t>(i * 7) % kinds.size()], false));
    }
    window().pumpFrames(1);
    return out;
}

void dropColony() {
    window().stage().removeChildren();
    tolvane2::Config::tolvaneBase.reset();
    Context::clear();
}

// The card shown on the next survivor: name, values, status, portrait layers and the snapshot.
void BM_OpenSurvivorCard(benchmark::State& state) {
    const auto pellins = colony(12, 0);
    auto& card = *Context::gui->pellinEditorMenu;
    std::size_t next = 0;
    for (auto _ : state) {
        card.showPellin(pellins[next]);
        benchmark::DoNotOptimize(card.bodyContainer().get());
        next = (next + 1) % pellins.size();
        state.PauseTiming();
        card.hide();
        state.ResumeTiming();
    }
    dropColony();
}
BENCHMARK(BM_OpenSurvivorCard)->Unit(benchmark::kMillisecond);

// The same, with the frame that first shows the card drawn in the window.
void BM_OpenSurvivorCardAndDraw(benchmark::State& state) {
    const auto pellins = colony(12, 0);
    auto& card = *Context::gui->pellinEditorMenu;
    std::size_t next = 0;
    for (auto _ : state) {
        card.showPellin(pellins[next]);
        benchmark::DoNotOptimize(window().frame().width());
        next = (next + 1) % pellins.size();
        state.PauseTiming();
        card.hide();
        window().frame();
        state.ResumeTiming();
    }
    dropColony();
}
BENCHMARK(BM_OpenSurvivorCardAndDraw)->Unit(benchmark::kMillisecond);

// The equip button: the held item back in store and the list filled with the colony's items.
void BM_OpenEquipmentList(benchmark::State& state) {
    const auto pellins = colony(12, static_cast<int>(state.range(0)));
    auto& card = *Context::gui->pellinEditorMenu;
    auto& list = *Context::gui->equipmentMenu;
    card.showPellin(pellins.front());
    for (auto _ : state) {
        list.toggleEquipping(pellins.front());
        benchmark::DoNotOptimize(list.rows().size());
        state.PauseTiming();
        list.hide();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(Context::fort->equipment.size()) + " items");
    dropColony();
}
BENCHMARK(BM_OpenEquipmentList)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
