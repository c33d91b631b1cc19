// The scroll bar: the wheel, the track and the slider against one table of lists, windows and
// tracks, bars too short to travel and lists that fit; every bar on the stage hears the wheel, and
// a bar built again keeps one live controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/services/Trace.h"
#include "platform/symbols/SymbolLibrary.h"
#include "support/HeadlessStage.h"
#include "tolvane2/Config.h"
#include "tolvane2/gui/Scrollbar.h"

namespace {

using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::Shape;
using tolvane2::Config;
using tolvane2::gui::Scrollbar;

constexpr double kGutter = Scrollbar::GUTTER_TOP;

struct Case {
    double list;    // height of the list's content
    double window;  // height of its masked window
    double track;   // height of the drawn track
};

// Every case of the scroll rule: travel with a list longer than its window, lists that fit, and
// tracks too short for their gutters.
const Case kCases[] = {
    {400, 100, 200},   // travel 130, ticks of 13
    {1000, 250, 335},  // ticks of 26.5: halves of a pixel
    {101, 100, 71},    // one pixel of travel, one pixel hidden
    {100, 100, 200},   // the list just fits
    {40, 100, 200},    // shorter than its window
    {0, 100, 200},     // empty
    {400, 100, 70},    // the gutters take the whole track
    {400, 100, 50},    // the track is shorter than its gutters
};

bool scrolls(const Case& c) {
    return c.track - 2 * kGutter > 0 && c.list > c.window;
}

std::string barSvg(double track) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\"><g id=\"track\"><rect width=\"20\" height=\"" +
           std::to_string(track) +
           "\" fill=\"#444444\"/></g><g id=\"slider\"><rect width=\"20\" height=\"20\" "
           "fill=\"#dddddd\"/></g></svg>";
}

std::shared_ptr<Shape> rect(double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

// A list in its masked window, and the bar beside it.
struct Scene {
    std::shared_ptr<MovieClip> bar;
    std::shared_ptr<DisplayObjectContainer> window;
    std::shared_ptr<DisplayObjectContainer> content;
};

class ScrollbarTest : public testing::Test {
  protected:
    static constexpr double kBarX = 500, kBarY = 40;

    void SetUp() override {
        root = std::make_shared<MovieClip>();
        stage().addChild(root);
        Config::tolvaneBase = root;
        // The interface covers the window but its right edge: a release there is outside it.
        gui = std::make_shared<MovieClip>();
        gui->graphics().beginFill(0x101010);
        gui->graphics().drawRect(0, 0, 600, 600);
        gui->graphics().endFill();
        root->addChild(gui);
        Config::guiBase = gui;
    }
    void TearDown() override {
        Config::tolvaneBase = nullptr;
        Config::guiBase = nullptr;
    }
    platform::stage::Stage& stage() { return window.stage(); }

    Scene scene(const Case& c, double x = kBarX, double listX = 100) {
        Scene s;
        const std::string name = "GfxTestBar" + std::to_string(static_cast<int>(c.track));
        if (!art.has(name)) {
            EXPECT_TRUE(art.loadSvg(name, barSvg(c.track)));
        }
        s.bar = art.createAs<MovieClip>(name);
        s.bar->setPosition(x, kBarY);
        gui->addChild(s.bar);
        s.window = std::make_shared<DisplayObjectContainer>();
        s.window->setPosition(listX, kBarY);
        s.content = std::make_shared<DisplayObjectContainer>();
        if (c.list > 0) s.content->addChild(rect(200, c.list));
        s.window->addChild(s.content);
        auto mask = rect(200, c.window);
        mask->setPosition(listX, kBarY);
        gui->addChild(s.window);
        gui->addChild(mask);
        s.window->setMask(mask);
        return s;
    }

    // The slider stays within the track: filling it when nothing scrolls, else at `position`.
    void expectAt(const Scrollbar& bar, const Scene& s, const Case& c, double position) {
        auto slider = bar.slider()->getBounds(s.bar.get());
        EXPECT_GE(slider.y, -1e-9);
        EXPECT_LE(slider.bottom(), c.track + 1e-9);
        if (!scrolls(c)) {
            EXPECT_EQ(s.content->y(), 0);
            const double travel = c.track - 2 * kGutter;
            EXPECT_NEAR(slider.y, travel > 0 ? kGutter : 0, 1e-9);
            EXPECT_NEAR(slider.height, travel > 0 ? travel : c.track, 1e-9);
            return;
        }
        const double travel = c.track - 2 * kGutter;
        EXPECT_NEAR(bar.slider()->y(), position, 1e-9);
        EXPECT_NEAR(s.content->y(), -(c.list - c.window) * (position - kGutter) / travel, 1e-9);
    }

    platform::services::TraceCapture trace;
    testing_support::HeadlessStage window;
    platform::symbols::SymbolLibrary art;
    std::shared_ptr<MovieClip> root;
    std::shared_ptr<MovieClip> gui;
};

TEST_F(ScrollbarTest, TheWheelMovesOneTickPerNotchAndStopsAtTheEnds) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.list << " in " << c.window << " on a track of " << c.track);
        Scene s = scene(c);
        Scrollbar bar(s.bar, s.content);
        const double tick = bar.tick();
        expectAt(bar, s, c, kGutter);
        // The pointer's place does not matter, only that it is over the window.
        window.mouseMove(50, 500);
        window.wheel(-1);  // toward the player: further down the list
        expectAt(bar, s, c, kGutter + tick);
        window.wheel(-2);
        expectAt(bar, s, c, kGutter + 3 * tick);
        window.wheel(20);
        expectAt(bar, s, c, kGutter);
        window.wheel(-30);
        expectAt(bar, s, c, kGutter + bar.boundsHeight());
        gui->removeChildren();
    }
}

TEST_F(ScrollbarTest, TrackClicksMoveOneTickTowardThePointerAndTenCoverTheTravel) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.list << " in " << c.window << " on a track of " << c.track);
        Scene s = scene(c);
        Scrollbar bar(s.bar, s.content);
        const double travel = bar.boundsHeight();
        for (int i = 1; i <= 10; ++i) {
            window.click(kBarX + 10, kBarY + c.track - 3);
            expectAt(bar, s, c, kGutter + i * bar.tick());
        }
        if (scrolls(c)) {
            EXPECT_NEAR(s.content->y(), -(c.list - c.window), 1e-9);
        }
        window.click(kBarX + 10, kBarY + c.track - 3);
        expectAt(bar, s, c, kGutter + travel);
        // Above the slider: one tick back up.
        window.click(kBarX + 10, kBarY + 3);
        expectAt(bar, s, c, kGutter + travel - bar.tick());
        gui->removeChildren();
    }
}

TEST_F(ScrollbarTest, TheSliderFollowsTheDragUntilAReleaseOverTheInterface) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.list << " in " << c.window << " on a track of " << c.track);
        Scene s = scene(c);
        Scrollbar bar(s.bar, s.content);
        const double bottom = kGutter + bar.boundsHeight();
        // Press the slider: it jumps under the pointer, then goes where the pointer goes.
        const double grip = std::min(kGutter + 5, c.track - 1);
        window.mouseDown(kBarX + 10, kBarY + grip);
        expectAt(bar, s, c, std::clamp(grip, kGutter, bottom));
        window.mouseMove(kBarX + 10, kBarY + c.track + 100);
        expectAt(bar, s, c, bottom);
        const double middle = std::floor(kGutter + bar.boundsHeight() / 2);
        window.mouseMove(kBarX + 10, kBarY + middle);
        expectAt(bar, s, c, std::clamp(middle, kGutter, bottom));
        // Let go beside the interface: the drag goes on.
        window.mouseUp(700, kBarY);
        window.mouseMove(700, kBarY);
        expectAt(bar, s, c, kGutter);
        // Let go over it: the drag ends there.
        window.mouseUp(300, kBarY + 40);
        const double last = std::clamp(40.0, kGutter, bottom);
        expectAt(bar, s, c, last);
        window.mouseMove(300, kBarY + 10);
        expectAt(bar, s, c, last);
        gui->removeChildren();
    }
}

TEST_F(ScrollbarTest, EveryBarOnTheStageAnswersOneTurnOfTheWheel) {
    const Case c{400, 100, 200};
    Scene roster = scene(c, 300, 20), equipment = scene(c, 560, 340);
    Scrollbar rosterBar(roster.bar, roster.content), equipmentBar(equipment.bar, equipment.content);
    // A third list whose bar is not shown stays where it is.
    Scene hidden = scene(c);
    Scrollbar hiddenBar(hidden.bar, hidden.content);
    gui->removeChild(hidden.bar.get());

    window.mouseMove(590, 10);
    window.wheel(-1);
    expectAt(rosterBar, roster, c, kGutter + rosterBar.tick());
    expectAt(equipmentBar, equipment, c, kGutter + equipmentBar.tick());
    expectAt(hiddenBar, hidden, c, kGutter);
}

TEST_F(ScrollbarTest, ABarBuiltAgainHasOneLiveControllerThatMovesOneTick) {
    const Case c{400, 100, 200};
    Scene s = scene(c);
    // Every return to the title screen builds the lists anew on the same art.
    std::vector<std::unique_ptr<Scrollbar>> built;
    for (int i = 0; i < 3; ++i) built.push_back(std::make_unique<Scrollbar>(s.bar, s.content));
    EXPECT_FALSE(built[0]->live());
    EXPECT_FALSE(built[1]->live());
    EXPECT_TRUE(built[2]->live());
    window.mouseMove(50, 500);
    window.wheel(-1);
    expectAt(*built[2], s, c, kGutter + built[2]->tick());
    window.click(kBarX + 10, kBarY + c.track - 3);
    expectAt(*built[2], s, c, kGutter + 2 * built[2]->tick());
    // Letting the old ones go leaves the live one untouched.
    built.erase(built.begin(), built.begin() + 2);
    window.wheel(-1);
    expectAt(*built[0], s, c, kGutter + 3 * built[0]->tick());
}

TEST_F(ScrollbarTest, AListWithoutAMaskIsLoggedAndAStageIsNeededForTheWheel) {
    const Case c{400, 100, 200};
    Scene s = scene(c);
    s.window->setMask(nullptr);
    Scrollbar bar(s.bar, s.content);
    EXPECT_TRUE(trace.contains("ERROR - no mask in Scrollbar, showing all")) << trace.text();
    // With no window, the whole list is what scrolls away.
    window.click(kBarX + 10, kBarY + c.track - 3);
    EXPECT_NEAR(s.content->y(), -c.list / 10, 1e-9);

    // Off the stage there is no wheel to listen to; the rest of the bar works.
    Config::tolvaneBase = nullptr;
    trace.clear();
    Scene offStage = scene(c);
    Scrollbar quiet(offStage.bar, offStage.content);
    EXPECT_TRUE(trace.contains("ERROR - Couldn't set stage event listener")) << trace.text();
    window.click(kBarX + 10, kBarY + c.track - 3);
    expectAt(quiet, offStage, c, kGutter + quiet.tick());
}

}  // namespace
