// A random player let loose on every screen the player can reach, from the real start-up on: the
// loading screen, the splash, the title and what opens from it, a new game's city and each of its
// screens, the tutorial box, a notice, a day report with a question, the attack scene, an ending
// and the score screen. Each case reaches its screen, then plays a bounded number of frames of
// random input aimed mostly at that screen (it may wander off to others; it goes on wherever it is).
//
// After each step no error may be logged but those the game logs in ordinary play (the shared
// allow-list); every 25 steps and at the end the colony's invariants must hold; and under the
// address sanitizer the heap after more frames may not stand much above the heap after a warm-up
// (over the last stretch that reached no new screen and no new game).
//
//   TOLVANE2_MONKEY_FRAMES=n   frames per screen (default 240)
//   TOLVANE2_MONKEY_SEED=s     play that one seed on every screen, to replay a failure
//   TOLVANE2_MONKEY_RUNS=n     seeds per screen, one after the other (default 1)
//   TOLVANE2_MONKEY_VERBOSE=1  print every step's input, the screens showing and the heap
//
// A failure names the seed, the screen and the step, and the input of that step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../frontend/FrontEndFixture.h"
#include "Monkey.h"
#include "support/Env.h"
#include "support/Invariants.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/Ui.h"
#include "tolvane2/gui/ConfigMenu.h"
#include "tolvane2/gui/EndMenu.h"
#include "tolvane2/gui/MissionMenu.h"
#include "tolvane2/gui/NoticeMenu.h"
#include "tolvane2/gui/ResultsMenu.h"
#include "tolvane2/gui/ScoreMenu.h"
#include "tolvane2/gui/SquareMenu.h"
#include "tolvane2/gui/StatsMenu.h"
#include "tolvane2/gui/TopControls.h"
#include "tolvane2/gui/ZombieAttackMenu.h"
#include "tolvane2/gui/pellins/EquipmentMenu.h"
#include "tolvane2/gui/pellins/PellinEditorMenu.h"
#include "tolvane2/gui/pellins/PellinsList.h"
#include "tolvane2/gui/pellins/PellinsMenu.h"
#include "tolvane2/map/MapSquare.h"

#if defined(__SANITIZE_ADDRESS__)
#define TOLVANE2_MONKEY_HEAP 1
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// g++ 12 ships the sanitizer's library without its headers; the library exports this call.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#endif

namespace {

using namespace frontend_testing;
using platform::display::Rect;
using testing_support::envNumber;
using tolvane2::events::DayReport;
using tolvane2::events::Result;
using tolvane2::events::ResultWithOptions;

constexpr int DEFAULT_FRAMES = 240;

std::size_t heapBytes() {
#ifdef TOLVANE2_MONKEY_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    return 0;
#endif
}

class MonkeyTest : public FrontEnd {
  public:
    // ---- Reaching each screen ----
    void loading() {
        start();
        pumpToLoadingScreen();
        window->pumpFrames(1);
    }
    void splash() {
        loading();
        clickOn(*preloader()->playButton);
    }
    void title() { toTitle(); }
    void credits() {
        toTitle();
        clickOn(*gui().mainMenu->creditsButton);
    }
    void options() {
        toTitle();
        clickOn(*gui().mainMenu->configButton);
    }
    void newGameScreen() { toLeaderPage(); }
    // A game saved in slot 1, back to the title, and its start button: the saved games.
    void loadScreen() {
        city();
        ASSERT_TRUE(tolvane2::game::SaveManager::saveFort(1));
        Context::resetGame();
        for (int i = 0; i < 40 && !gui().mainMenu->showing(); ++i) window->pumpFrames(1);
        ASSERT_TRUE(gui().mainMenu->showing());
        clickOn(*gui().mainMenu->startButton);
    }
    // A new game with its tips still open.
    void tutorialBox() {
        toTitle();
        newGame();
        finishFade();
        window->pumpFrames(2);
    }
    // A new game with its tips read.
    void city() {
        tutorialBox();
        for (int i = 0; i < 10 && gui().tutorialMenu->showing(); ++i)
            clickOn(*gui().tutorialMenu->closeButton);
        window->pumpFrames(1);
    }
    tolvane2::map::SquarePtr squareNextToTheFort() {
        for (const auto& s : Context::map->allSquares) {
            if (!s->isFortified() && s->distanceFromFort() == 1) return s;
        }
        return Context::map->allSquares.front();
    }
    void squarePanel() {
        city();
        gui().showSquarePanel(squareNextToTheFort());
    }
    void missionScreen() {
        squarePanel();
        ASSERT_FALSE(gui().squareMenu->missions().empty());
        gui().openMission(gui().squareMenu->missions().front());
    }
    void roster() {
        city();
        clickOn(*gui().topControls->buttonPellins);
    }
    void survivorCard() {
        roster();
        tolvane2::gui::pellins::PellinsList::showPellin(Context::pellinManager->livingPellins.front());
    }
    // The survivor card's equip button: the list of the colony's things.
    void equipment() {
        survivorCard();
        clickOn(*gui().pellinEditorMenu->equipButton());
    }
    void statistics() {
        city();
        clickOn(*gui().topControls->buttonStats);
    }
    void notice() {
        city();
        Context::showNotice("仓库漏水了，三箱罐头泡了水。");
    }
    // A report of a plain page and a question whose answers each add a page.
    void report() {
        city();
        auto page = std::make_shared<Result>(Result::TYPE_OPTIONS_OUTCOME, "夜里的响动");
        page->addText("东墙外有东西在挠。");
        DayReport::addResult(page);
        auto answer = [](const std::string& title) {
            return [title]() -> std::shared_ptr<Result> {
                auto p = std::make_shared<Result>(Result::TYPE_OPTIONS_OUTCOME, title);
                p->addText(title + "。");
                return p;
            };
        };
        DayReport::addResult(std::make_shared<ResultWithOptions>(
            "陌生人", std::string("门口来了三个陌生人。"), nullptr, nullptr, "放他们进来",
            answer("他们进来了"), std::string("赶走"), answer("他们走了")));
        gui().showResults();
    }
    void attackScene() {
        city();
        tolvane2::game::AttackScene scene;
        scene.attackStrength = 30;
        scene.defense = 12;
        scene.defenders = Context::pellinManager->livingPellins;
        gui().setZombieAttack(std::move(scene));
        gui().showAttackScene();
        untilShowing(*gui().zombieAttackMenu);
    }
    void ending() {
        city();
        gui().showEnding("cure");
        untilShowing(*gui().endMenu);
    }
    void scoreScreen() {
        city();
        gui().scoreMenu->showScore(std::string("lose"));
    }

    // The scenes come after the fade that leads into them.
    void untilShowing(const tolvane2::gui::Menu& menu) {
        for (int i = 0; i < 200 && !menu.showing(); ++i) window->pumpFrames(1);
    }

    // ---- The run ----
    struct Figures {
        int frames = 0, inputs = 0;
        long long heapAfterWarmUp = 0, heapAtEnd = 0;
        int comparedFrames = 0;  // frames between the two heaps; 0 when they were not compared
        std::vector<std::string> visited;
    };

    // Plays `frames` frames of the monkey on the screen now showing, aimed at `aim()`; every fault
    // fails the test, named by the seed, the screen and the step.
    Figures play(const std::string& screen, std::uint32_t seed, int frames,
                 const std::function<Rect()>& aim) {
        Figures out;
        const std::string where = "seed " + std::to_string(seed) + ", screen " + screen;
        monkey::Monkey player(*window, seed);
        testing_support::Memory memory;
        trace.clear();
        const std::uint64_t first = window->host().framesRun();
        // The heap is compared over the last stretch in which the game reached nothing new: a screen
        // shown for the first time or a new game rightly takes memory of its own. The first heap is
        // taken once a third of the frames have run and nothing new came for a while; whatever new
        // comes later takes it again. A stretch shorter than a quarter of the frames is not compared.
        const int warmUp = std::max(30, frames / 3);
        const int quiet = 50;
        int novelAt = 0, baseFrame = -1;
        const void* fortSeen = Context::fort.get();
        std::set<std::string> seen;
        int step = 0;
        std::string last;
        const bool verbose = envNumber("TOLVANE2_MONKEY_VERBOSE", 0) > 0;
        auto stop = [&](const std::string& what) {
            ADD_FAILURE() << where << ", step " << step << " (" << last << "): " << what;
        };
        auto frame = [&] { return static_cast<int>(window->host().framesRun() - first); };
        for (; frame() < frames; ++step) {
            last = player.step(aim());
            if (verbose) {
                std::cout << "step " << step << " frame " << frame() << " heap " << heapBytes() << ": "
                          << last << " |";
                for (const auto& name : showing()) std::cout << " [" << name << "]";
                std::cout << "\n";
            }
            for (const auto& message : testing_support::errorLines(trace.text())) {
                if (testing_support::allowedBy(message).empty()) stop("error logged: " + message);
            }
            trace.clear();
            if (step % 25 == 24) checkColony(memory, stop);
            if (::testing::Test::HasFailure()) break;
            bool novel = Context::fort.get() != fortSeen;
            fortSeen = Context::fort.get();
            for (const auto& name : showing()) novel = seen.insert(name).second || novel;
            if (novel) {
                novelAt = frame();
                baseFrame = -1;
            } else if (baseFrame < 0 && frame() >= warmUp && frame() - novelAt >= quiet &&
                       frames - frame() >= frames / 4) {
                baseFrame = frame();
                out.heapAfterWarmUp = settledHeap();
            }
        }
        out.frames = frame();
        out.inputs = player.inputCount();
        if (!::testing::Test::HasFailure()) {
            checkColony(memory, stop);
            if (baseFrame >= 0) {
                out.heapAtEnd = settledHeap();
                out.comparedFrames = out.frames - baseFrame;
            }
        }
        out.visited.assign(seen.begin(), seen.end());
        return out;
    }

  protected:
    void TearDown() override {
        tolvane2::Utils::setRandomSource(nullptr);
        FrontEnd::TearDown();
    }

    // The colony, when a game runs and is not being founded, keeps its invariants.
    template <class Stop>
    void checkColony(testing_support::Memory& memory, Stop& stop) {
        if (!Context::fort || !Context::map || !Context::pellinManager) return;
        if (gui().fadeoutMenu->showing()) return;
        for (const auto& text : testing_support::checkInvariants(memory, false))
            stop("invariant broken: " + text);
    }

    // The heap with what the window size decides made alike each time: the renderer keeps each
    // object's pictures at its last four scales, so four sizes of four scales drawn in turn (the
    // first size last) replace whatever scales the monkey left behind, and the large window's own
    // picture goes. They are all below 800 by 600 (a larger window shows the layout unscaled) and
    // of its shape, so that the same part of the city shows at each.
    long long settledHeap() {
        static const int sizes[][2] = {{720, 540}, {640, 480}, {560, 420}, {800, 600}};
        for (const auto& size : sizes) {
            window->resize(size[0], size[1]);
            window->pumpFrames(2);
        }
        return static_cast<long long>(heapBytes());
    }

    // The names of the screens showing now.
    std::vector<std::string> showing() {
        std::vector<std::string> out;
        if (!Context::gui) {
            if (preloader()) out.push_back("loading");
            return out;
        }
        const std::pair<const char*, std::shared_ptr<tolvane2::gui::Menu>> menus[] = {
            {"splash", gui().splashMenu},
            {"title", gui().mainMenu},
            {"load", gui().loadMenu},
            {"new game", gui().startMenu},
            {"score", gui().scoreMenu},
            {"notice", gui().noticeMenu},
            {"options", gui().configMenu},
            {"square panel", gui().squareMenu},
            {"mission", gui().missionMenu},
            {"roster", gui().pellinsMenu},
            {"report", gui().resultsMenu},
            {"statistics", gui().statsMenu},
            {"credits", gui().creditsMenu},
            {"equipment", gui().equipmentMenu},
            {"survivor card", gui().pellinEditorMenu},
            {"tutorial", gui().tutorialMenu},
            {"attack scene", gui().zombieAttackMenu},
            {"ending", gui().endMenu},
        };
        for (const auto& [name, menu] : menus) {
            if (menu && menu->showing()) out.push_back(name);
        }
        if (Context::map && Context::map->onStage()) out.push_back("city");
        return out;
    }
};

// One screen: how to reach it, what shows it, and what the monkey aims at there.
struct Screen {
    const char* name;
    void (MonkeyTest::*reach)();
    // The display object of the screen, whose bounds are the aim; none aims at the whole window.
    std::function<std::shared_ptr<platform::display::DisplayObject>()> shown;
};

std::shared_ptr<platform::display::DisplayObject> showingOrNull(
    const std::shared_ptr<tolvane2::gui::Menu>& m) {
    return m && m->showing() ? m : nullptr;
}
#define MENU(field) [] { return showingOrNull(Context::gui ? Context::gui->field : nullptr); }

const Screen SCREENS[] = {
    {"Loading", &MonkeyTest::loading, nullptr},
    {"Splash", &MonkeyTest::splash, MENU(splashMenu)},
    {"Title", &MonkeyTest::title, MENU(mainMenu)},
    {"Credits", &MonkeyTest::credits, MENU(creditsMenu)},
    {"Options", &MonkeyTest::options, MENU(configMenu)},
    {"NewGame", &MonkeyTest::newGameScreen, MENU(startMenu)},
    {"LoadGame", &MonkeyTest::loadScreen, MENU(loadMenu)},
    {"TutorialBox", &MonkeyTest::tutorialBox, MENU(tutorialMenu)},
    {"City", &MonkeyTest::city, nullptr},
    {"SquarePanel", &MonkeyTest::squarePanel, MENU(squareMenu)},
    {"MissionScreen", &MonkeyTest::missionScreen, MENU(missionMenu)},
    {"Roster", &MonkeyTest::roster, MENU(pellinsMenu)},
    {"SurvivorCard", &MonkeyTest::survivorCard, MENU(pellinEditorMenu)},
    {"Equipment", &MonkeyTest::equipment, MENU(equipmentMenu)},
    {"Statistics", &MonkeyTest::statistics, MENU(statsMenu)},
    {"Notice", &MonkeyTest::notice, MENU(noticeMenu)},
    {"DayReport", &MonkeyTest::report, MENU(resultsMenu)},
    {"AttackScene", &MonkeyTest::attackScene, MENU(zombieAttackMenu)},
    {"Ending", &MonkeyTest::ending, MENU(endMenu)},
    {"Score", &MonkeyTest::scoreScreen, MENU(scoreMenu)},
};
#undef MENU

class OnEveryScreen : public MonkeyTest, public ::testing::WithParamInterface<int> {};

// The heap may stand this much higher at the end than at the start of the compared stretch without
// a leak: the renderer keeps each object's pictures at up to four scales (a screen hidden since keeps
// those of window sizes the settling does not draw), the text and glyph caches go on filling with new
// characters, and a day played on keeps its report. Short runs grew by up to 22 MB so, runs of 3000
// frames by up to 15 MB. A leak in every frame or every input outgrows it once the frames are many.
constexpr long long HEAP_SLACK = 32ll << 20;

TEST_P(OnEveryScreen, RandomInputBreaksNothing) {
    const Screen& screen = SCREENS[GetParam()];
    const int frames = envNumber("TOLVANE2_MONKEY_FRAMES", DEFAULT_FRAMES);
    const int runs = std::max(1, envNumber("TOLVANE2_MONKEY_RUNS", 1));
    const int fixedSeed = envNumber("TOLVANE2_MONKEY_SEED", -1);
    for (int run = 0; run < runs && !HasFailure(); ++run) {
        const std::uint32_t seed = fixedSeed >= 0
                                       ? static_cast<std::uint32_t>(fixedSeed)
                                       : static_cast<std::uint32_t>(2600000 + GetParam() * 1000 + run);
        if (run > 0) {
            // A fresh start for the next seed, as for a new test.
            TearDown();
            SetUp();
        }
        tolvane2::Utils::setRandomSource(std::make_shared<testing_support::SeededSource>(seed));
        (this->*screen.reach)();
        ASSERT_FALSE(HasFailure()) << "seed " << seed << ": the screen " << screen.name << " was not reached";
        if (screen.shown) {
            ASSERT_TRUE(screen.shown()) << "seed " << seed << ": " << screen.name << " does not show";
        }
        auto aim = [&]() -> Rect {
            auto shown = screen.shown ? screen.shown() : nullptr;
            Rect box = shown ? shown->getBounds(nullptr) : Rect{0, 0, 800, 600};
            // Only what lies on the stage can be aimed at.
            const double x0 = std::clamp(box.x, 0.0, 800.0), y0 = std::clamp(box.y, 0.0, 600.0);
            const double x1 = std::clamp(box.x + box.width, 0.0, 800.0);
            const double y1 = std::clamp(box.y + box.height, 0.0, 600.0);
            if (x1 - x0 < 4 || y1 - y0 < 4) return {0, 0, 800, 600};
            return {x0, y0, x1 - x0, y1 - y0};
        };
        const Figures f = play(screen.name, seed, frames, aim);
        std::ostringstream line;
        line << "monkey " << screen.name << " seed " << seed << ": " << f.frames << " frames, " << f.inputs
             << " inputs, heap " << f.heapAfterWarmUp << " -> " << f.heapAtEnd << " over the last "
             << f.comparedFrames << " frames, visited";
        for (const auto& v : f.visited) line << " [" << v << "]";
        std::cout << line.str() << std::endl;
#ifdef TOLVANE2_MONKEY_HEAP
        if (!HasFailure() && f.comparedFrames > 0) {
            EXPECT_LT(f.heapAtEnd - f.heapAfterWarmUp, HEAP_SLACK)
                << "seed " << seed << ", screen " << screen.name << ": the heap grew from "
                << f.heapAfterWarmUp << " to " << f.heapAtEnd << " bytes over the last " << f.comparedFrames
                << " frames";
        }
#endif
    }
}

INSTANTIATE_TEST_SUITE_P(Monkey, OnEveryScreen, ::testing::Range(0, static_cast<int>(std::size(SCREENS))),
                         [](const ::testing::TestParamInfo<int>& info) { return SCREENS[info.param].name; });

}  // namespace
