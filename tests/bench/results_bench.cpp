// The day report: opening a report of 30 pages and drawing its first page, and turning a page and
// drawing it. Each page has its text, stat icons and two photo cards, as a busy night brings.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/render/Renderer.h"
#include "support/Reset.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/ResultsMenu.h"

namespace {

using tolvane2::events::DayReport;
using tolvane2::events::Result;
using tolvane2::game::Context;

// Indexed by `i % 6` below, so over 30 pages each kind comes up five times: "win" on pages 1, 7,
// 13, 19 and 25.
const char* const kKinds[] = {"win", "attack", "starvation", "tech", "event", "mission"};

// The constructor fills the global Context, and `gui` holds the same interface that Context points
// to. Both benchmarks work on this one state, so each has to leave the report closed for the
// other.
struct Night {
    std::shared_ptr<tolvane2::gui::Gui> gui;
    platform::display::BitmapData target{800, 600, false, 0xFF000000};
    platform::render::Renderer renderer;

    Night() {
        testing_support::resetGame();
        // A fixed seed makes the random draws repeat, so separate runs measure the same pages.
        tolvane2::Utils::randomSeed(3);
        Context::fort = std::make_shared<tolvane2::fort::Fort>();
        Context::fort->day = 12;
        gui = std::make_shared<tolvane2::gui::Gui>();
        Context::gui = gui;
        Context::screens = gui;
        for (int i = 0; i < 30; ++i) {
            auto crew = tolvane2::fort::PellinList{tolvane2::fort::PellinManager::createAndAddPellin(
                                                       std::nullopt, -1, std::nullopt, std::nullopt),
                                                   tolvane2::fort::PellinManager::createAndAddPellin(
                                                       std::nullopt, -1, std::nullopt, std::nullopt)};
            auto page = std::make_shared<Result>(kKinds[i % 6], "第" + std::to_string(i + 1) + "页", nullptr,
                                                 std::nullopt, nullptr, crew);
            page->addText(
                "[Name]带着队伍回到了要塞, 一路上躲开了好几群僵尸. 大家都累坏了, 但[他]说明天还要再去一次, "
                "因为那里还有不少罐头和药品.");
            page->addFoundPellin(crew[0]);
            // Odd `i` only, so 15 pages carry an item. The index wraps at 26: `i` = 27 takes
            // TYPES[1].
            if (i % 2)
                page->addEquipment(std::make_shared<tolvane2::fort::Equipment>(
                    tolvane2::fort::EquipType::TYPES[static_cast<std::size_t>(i) % 26], false));
            // Cycles through -1, 0 and 1, so losses, zero changes and gains all occur.
            page->addStatChange(Result::STAT_FOOD, i % 3 - 1);
            page->addStatChange(Result::STAT_KILLED_ZOMBIES, i);
            DayReport::addResult(page);
        }
        // One draw before any timing keeps first-draw costs out of the measured loops.
        draw();
    }
    ~Night() { testing_support::resetGame(); }

    tolvane2::gui::ResultsMenu& report() { return *gui->resultsMenu; }
    void draw() { renderer.render(*gui, target); }
};

// Built on the first call, outside the timed loops, and kept until exit, so repeated calls of a
// benchmark reuse the same 30 pages.
Night& night() {
    static Night n;
    return n;
}

void BM_OpenReportOf30PagesAndDrawIt(benchmark::State& state) {
    Night& n = night();
    for (auto _ : state) {
        n.report().show();
        n.draw();
        state.PauseTiming();
        // Closing and redrawing go untimed, so each iteration starts from a screen already drawn
        // without the report.
        n.gui->closeResults();
        n.draw();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenReportOf30PagesAndDrawIt)->Unit(benchmark::kMillisecond);

void BM_TurnAPageAndDrawIt(benchmark::State& state) {
    Night& n = night();
    n.report().show();
    n.draw();
    for (auto _ : state) {
        // Turns forward while the next button shows, otherwise one page back, so the loop can run
        // for more iterations than there are pages.
        if (n.report().nextPage->visible()) {
            n.report().nextPageClicked();
        } else {
            n.report().prevPageClicked();
        }
        n.draw();
    }
    n.gui->closeResults();
}
BENCHMARK(BM_TurnAPageAndDrawIt)->Unit(benchmark::kMillisecond);

}  // namespace
