// The scene-change fade and the message box of the interface root, on a headless stage: when the
// fade runs its change and ends, what lies under it, who gets its clicks; which message the box
// keeps and where its okay leads.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/services/Trace.h"
#include "platform/symbols/SymbolLibrary.h"
#include "support/HeadlessStage.h"
#include "support/Reset.h"
#include "support/Screens.h"
#include "tolvane2/Config.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/EndMenu.h"
#include "tolvane2/gui/FadeoutMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/NoticeMenu.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/SquareMenu.h"
#include "tolvane2/gui/StatsMenu.h"
#include "tolvane2/gui/ZombieAttackMenu.h"
#include "tolvane2/gui/main/MainMenu.h"
#include "tolvane2/map/Map.h"

namespace {

using platform::display::DisplayObjectContainer;
using platform::display::EventDispatcher;
using platform::display::MovieClip;
using tolvane2::Config;
using tolvane2::game::Context;
using tolvane2::gui::FadeoutMenu;
using tolvane2::gui::Gui;

// The fade's cover where it hides the screen completely.
constexpr std::uint32_t kCover = 0x0b0612;

// Holds the whole interface on a headless window, with the fade's clip and the two frame numbers
// the tests reckon with. Frames are broadcast one at a time, so a test knows which frame event it
// is in. The fade under test is the interface's own, shared by the rounds of a test, so each round
// has to let it finish.
class FadeAndNoticeTest : public testing::Test {
  protected:
    void SetUp() override {
        Config::tolvaneBase = root;
        window.stage().addChild(root);
        testing_support::buildInterface();
        gui = Context::gui;
        root->addChild(gui);
        fadeClip = std::dynamic_pointer_cast<MovieClip>(gui->fadeoutMenu->gfx());
        ASSERT_TRUE(fadeClip);
        // A clip without the label gives 0, which the check below refuses. A failed ASSERT here
        // skips the test body, but TearDown still runs.
        midpoint = fadeClip->frameOfLabel(FadeoutMenu::MIDPOINT_LABEL).value_or(0);
        last = fadeClip->totalFrames();
        ASSERT_GT(midpoint, 1);
        // One case hides the fade just before frame event midpoint + 2, which therefore has to be
        // a frame of the fade.
        ASSERT_GT(last, midpoint + 1);
    }
    void TearDown() override {
        // The logging test switches this on. Resetting it here covers a test that stops early on a
        // failed ASSERT.
        Config::DEBUG_MODE = false;
        root->removeChildren();
        window.stage().removeChild(root.get());
        // The fixture's own reference to the interface is let go before the game's shared state is
        // reset.
        gui.reset();
        testing_support::resetGame();
        Config::tolvaneBase.reset();
    }

    static void frames(int n) {
        // Sends the frame event straight to the listeners, without going through the window.
        for (int i = 0; i < n; ++i) EventDispatcher::broadcastEnterFrame();
    }
    // Drops the top byte of the pixel so that the rest compares with the 24-bit cover colour.
    std::uint32_t colourAt(double x, double y) { return window.pixel(x, y) & 0xFFFFFF; }

    platform::services::TraceCapture trace;
    testing_support::HeadlessStage window;
    std::shared_ptr<DisplayObjectContainer> root = std::make_shared<DisplayObjectContainer>();
    std::shared_ptr<Gui> gui;
    std::shared_ptr<MovieClip> fadeClip;
    int midpoint = 0;
    int last = 0;
};

TEST_F(FadeAndNoticeTest, TheChangeRunsOnceAtTheMidpointAndTheFadeHidesOnItsLastFrame) {
    // Frame events count from 1; a step runs just before the frame event of its number.
    struct Step {
        int beforeFrame;
        char scene;  // the scene to start, or 0 to hide the fade from outside
    };
    struct Range {
        int from, to;
    };
    // A fade begun before event n has its first frame in event n. With M = 10 and L = 20, a second
    // fade before event 4 starts the count afresh: its change runs at 13, it ends at 23, and the
    // first change never runs. Begun before event 13, after the first change ran at 10, it runs
    // its own at 22 and ends at 32.
    const int M = midpoint, L = last;
    // Hiding from outside does not stop the fade. Hidden before the midpoint, it still runs its
    // change there and shows again from that frame on; hidden after it, the fade stays out of
    // sight. In both cases it ends at L.
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::pair<char, int>> runs;  // scene change and the frame event it ran in
        std::vector<Range> shows;                // frame events after which the fade shows
        int endsAt;                              // the frame event that ends the fade
    } cases[] = {
        {"one fade", {{1, 'A'}}, {{'A', M}}, {{1, L - 1}}, L},
        {"a second fade before the midpoint", {{1, 'A'}, {4, 'B'}}, {{'B', 3 + M}}, {{1, 3 + L - 1}}, 3 + L},
        {"a second fade after the midpoint",
         {{1, 'A'}, {M + 3, 'B'}},
         {{'A', M}, {'B', M + 2 + M}},
         {{1, M + 2 + L - 1}},
         M + 2 + L},
        {"hidden before the midpoint", {{1, 'A'}, {4, 0}}, {{'A', M}}, {{1, 3}, {M, L - 1}}, L},
        {"hidden after the midpoint", {{1, 'A'}, {M + 2, 0}}, {{'A', M}}, {{1, M + 1}}, L},
    };
    auto& fade = *gui->fadeoutMenu;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(fade.running());
        std::vector<std::pair<char, int>> runs;
        std::vector<std::string> labelsAtRun;
        // Declared outside the loop because the change captures it by reference and records the
        // number of the event it runs in.
        int frame = 0;
        int endedAt = 0;
        // Five events beyond the expected end would reveal a change that runs again or a fade that
        // comes back.
        for (frame = 1; frame <= c.endsAt + 5; ++frame) {
            for (const auto& step : c.steps) {
                if (step.beforeFrame != frame) continue;
                if (step.scene == 0) {
                    fade.hide();
                } else {
                    // The scene letter is copied into the closure, as step is gone by the time the
                    // change runs. The rest is captured by reference, so the fade has to finish
                    // before this round's locals go.
                    fade.showScene([&, scene = step.scene] {
                        runs.emplace_back(scene, frame);
                        labelsAtRun.push_back(fadeClip->currentFrameLabel());
                    });
                }
            }
            // Taken after the steps, so that a fade started just now counts as running before its
            // first frame event.
            const bool wasRunning = fade.running();
            EventDispatcher::broadcastEnterFrame();
            if (wasRunning && !fade.running()) endedAt = frame;
            bool shouldShow = false;
            for (const auto& range : c.shows) shouldShow |= frame >= range.from && frame <= range.to;
            EXPECT_EQ(fade.showing(), shouldShow) << "after frame event " << frame;
            if (fade.showing()) {
                // The last child of the container is drawn on top, so the fade has to be last as
                // long as it shows.
                EXPECT_EQ(gui->menuContainer->children().back().get(), gui->fadeoutMenu.get());
            }
        }
        EXPECT_EQ(runs, c.runs);
        for (const auto& label : labelsAtRun) EXPECT_EQ(label, FadeoutMenu::MIDPOINT_LABEL);
        EXPECT_EQ(endedAt, c.endsAt);
    }
}

// The change depends on the label and not on the length of the clip. Without a "midpoint" label it
// never runs, yet the fade must still end and hide; with the label on the last frame it runs
// before the fade is over.
TEST_F(FadeAndNoticeTest, AFadeRunsItsChangeOnlyOnAFrameLabelledMidpoint) {
    const struct {
        const char* name;
        const char* labels;  // the clip's frame labels, none when empty
        int runsAt;          // 0: the change never runs
    } cases[] = {
        {"no labels", "", 0},
        {"other labels", "start:1 dark:3 end:6", 0},
        {"midpoint on frame 3", "midpoint:3", 3},
        {"midpoint on the last frame", "midpoint:6", 6},
    };
    constexpr int kFrames = 6;
    // A library of its own keeps these made-up clips out of the shared one.
    platform::symbols::SymbolLibrary library;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string svg =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" data-frames=\"" + std::to_string(kFrames) + "\"";
        // Labels are written as name:frame pairs separated by spaces. The attribute is left out
        // altogether for the clip without labels.
        if (*c.labels) svg += std::string(" data-labels=\"") + c.labels + "\"";
        svg += "><g id=\"cover\"><rect width=\"800\" height=\"600\" fill=\"#000000\"/></g></svg>";
        const std::string name = std::string("GfxTestFade") + c.name;
        ASSERT_TRUE(library.loadSvg(name, svg));
        auto clip = library.createAs<MovieClip>(name);
        ASSERT_TRUE(clip);
        auto fade = std::make_shared<FadeoutMenu>(clip);
        // Not one of the root's screens, so it cannot show itself; standing in the screens' layer
        // lets its hiding be seen.
        gui->menuContainer->addChild(fade);
        int ranAt = 0;
        int frame = 0;
        fade->showScene([&] { ranAt = frame; });
        int endedAt = 0;
        for (frame = 1; frame <= kFrames + 3 && !endedAt; ++frame) {
            EventDispatcher::broadcastEnterFrame();
            if (!fade->running()) endedAt = frame;
        }
        EXPECT_EQ(ranAt, c.runsAt);
        EXPECT_LE(endedAt, kFrames + 1) << "the fade never ended";
        // endedAt stays 0 if the loop runs out with the fade still going, and this lower bound
        // refuses that too. The end may come on frame event 6 or 7.
        EXPECT_GE(endedAt, kFrames);
        EXPECT_EQ(fade->parent(), nullptr) << "the fade did not hide";
    }
}

TEST_F(FadeAndNoticeTest, AScreenTheChangeShowsLiesUnderTheFadeUntilItHides) {
    auto& fade = *gui->fadeoutMenu;
    auto& stats = *gui->statsMenu;
    fade.showScene([&stats] { stats.show(); });
    frames(midpoint);
    ASSERT_TRUE(stats.showing());
    for (int frame = midpoint; frame < last; ++frame) {
        SCOPED_TRACE(frame);
        // A lower index is drawn further back. The screen is added during the change, while the
        // fade already stands in the container, so it has to be put beneath the fade.
        EXPECT_LT(gui->menuContainer->getChildIndex(&stats), gui->menuContainer->getChildIndex(&fade));
        // The colour is compared at the midpoint alone, where the cover hides the screen; on the
        // frames after it just the order is checked.
        if (frame == midpoint) {
            EXPECT_EQ(colourAt(400, 200), kCover) << "the new screen shows through";
        }
        frames(1);
    }
    EXPECT_FALSE(fade.showing());
    EXPECT_EQ(gui->menuContainer->children().back().get(), gui->statsMenu.get());
    EXPECT_NE(colourAt(400, 200), kCover);
}

TEST_F(FadeAndNoticeTest, TheClickFunctionGetsTheClicksWhileTheFadeShows) {
    auto& fade = *gui->fadeoutMenu;
    int first = 0, second = 0;
    fade.showScene([] {}, [&first] { ++first; });
    frames(2);
    window.click(400, 200);
    // A second point far from the first shows that the fade takes clicks across the screen, not at
    // one spot.
    window.click(120, 500);
    EXPECT_EQ(first, 2);
    // Hidden early (a skipped animation): still running, but nothing to click on.
    fade.hide();
    window.click(400, 200);
    EXPECT_EQ(first, 2);
    // Twice the length is more than enough for the hidden fade to reach its end.
    frames(2 * last);
    ASSERT_FALSE(fade.running());
    window.click(400, 200);
    EXPECT_EQ(first, 2) << "a click after the fade ended";

    fade.showScene([] {}, [&second] { ++second; });
    // No frame has passed since showScene, so the fade must take clicks from the moment it starts.
    window.click(400, 200);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 2) << "the previous fade's click function";
    // Ends the fade before the counters its click function refers to go out of scope.
    frames(last);
}

TEST_F(FadeAndNoticeTest, ASecondFadeIsLoggedWithTheEndingAndAttackFlags) {
    Config::DEBUG_MODE = true;
    auto& fade = *gui->fadeoutMenu;
    struct Case {
        bool showingEnd, attacking;
        const char* flags;
    };
    // Each flag is set alone once, so that two flags printed in the wrong order would be noticed.
    for (const Case& c : {Case{false, false, "false,false"}, Case{true, false, "true,false"},
                          Case{false, true, "false,true"}}) {
        fade.showScene([] {});
        gui->endMenu->showingEnd = c.showingEnd;
        gui->zombieAttackMenu->attacking = c.attacking;
        // Cleared after the first fade starts, so that the text found below comes from the second
        // one.
        trace.clear();
        fade.showScene([] {});
        const auto at = trace.text().find("Already showing fadeout ");
        ASSERT_NE(at, std::string::npos) << trace.text();
        // When no newline follows, find returns npos and the length becomes huge, which substr
        // cuts at the end of the text.
        const std::string line = trace.text().substr(at, trace.text().find('\n', at) - at);
        EXPECT_TRUE(line.ends_with(c.flags)) << line;
        // Lets the fade finish; otherwise the next round's first fade would already be a second
        // one.
        frames(last);
    }
    gui->endMenu->showingEnd = false;
    gui->zombieAttackMenu->attacking = false;
}

TEST_F(FadeAndNoticeTest, TheBoxKeepsTheRightMessageAndItsOkayLeadsWhereTheMessageSays) {
    struct Notice {
        const char* text;
        bool fatal;
    };
    // The first message stays, with one exception: a fatal one replaces one that is not fatal. A
    // fatal message is replaced by nothing, not even by another fatal one. The okay button follows
    // the message kept, leading to the title after a fatal one and back to the game otherwise.
    const struct {
        Notice first;
        std::vector<Notice> later;
        const char* shown;
        bool toTitle;
    } cases[] = {
        {{"存档出错。", false}, {}, "存档出错。", false},
        {{"存档坏了。", true}, {}, "存档坏了。", true},
        {{"存档出错。", false}, {{"又出错了。", false}}, "存档出错。", false},
        {{"存档出错。", false}, {{"存档坏了。", true}}, "存档坏了。", true},
        {{"存档坏了。", true}, {{"存档出错。", false}}, "存档坏了。", true},
        {{"存档坏了。", true}, {{"又坏了。", true}}, "存档坏了。", true},
        {{"存档出错。", false}, {{"存档坏了。", true}, {"又出错了。", false}}, "存档坏了。", true},
    };
    auto& box = *gui->noticeMenu;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first.text) + (c.first.fatal ? " fatal" : "") + " then " +
                     std::to_string(c.later.size()) + " more");
        // A game running under the box.
        gui->reset();
        // Made anew each round, because a fatal message leaves no colony behind. The local map
        // also keeps the old map alive, so a fresh one cannot turn up at the same address and pass
        // for it below.
        Context::fort = std::make_shared<tolvane2::fort::Fort>();
        auto map = std::make_shared<tolvane2::map::Map>();
        Context::map = map;
        gui->setMap(map);
        gui->squareMenu->show();

        Context::showNotice(c.first.text, c.first.fatal);
        for (const auto& notice : c.later) Context::showNotice(notice.text, notice.fatal);
        ASSERT_TRUE(box.showing());
        EXPECT_EQ(box.details->text(), c.shown);
        EXPECT_EQ(box.isFatalError, c.toTitle);

        const auto okay = box.okayButton->getBounds(nullptr);
        window.click(okay.x + okay.width / 2, okay.y + okay.height / 2);
        EXPECT_FALSE(box.showing());
        EXPECT_EQ(gui->mainMenu->showing(), c.toTitle);
        EXPECT_EQ(gui->squareMenu->showing(), !c.toTitle);
        EXPECT_EQ(Context::fort == nullptr, c.toTitle);
        EXPECT_EQ(Context::map != map, c.toTitle) << "a fresh map for the title screen";
        EXPECT_EQ(map->parent() == gui->mapContainer.get(), !c.toTitle);

        // The box takes the next message.
        Context::showNotice("仓库满了。");
        EXPECT_TRUE(box.showing());
        EXPECT_EQ(box.details->text(), "仓库满了。");
        // After a fatal round the flag has to be down again, or the okay of this harmless message
        // would lead to the title.
        EXPECT_FALSE(box.isFatalError);
    }
}

}  // namespace
