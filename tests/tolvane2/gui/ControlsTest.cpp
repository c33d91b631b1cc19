// The shared controls: a labelled button, a switch and a scrolling list of drawn rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/services/Trace.h"
#include "platform/symbols/SymbolLibrary.h"
#include "support/HeadlessStage.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/sound/SoundPlayer.h"
#include "tolvane2/gui/Controls.h"

namespace {

using platform::display::DisplayObject;
using platform::display::MovieClip;
using platform::display::SimpleButton;
using platform::display::TextField;
using tolvane2::Config;
using tolvane2::Utils;
using tolvane2::game::Player;
using tolvane2::game::sound::SoundPlayer;
using tolvane2::gui::Controls;
using tolvane2::gui::OstrelButton;
using tolvane2::gui::Scrollbar;
using tolvane2::gui::ScrollingList;

// Builds one button state as an SVG group: a 100 by 30 plate in the given colour with a text field
// named label over it. The field starts at y 6, so the top six rows of the plate stay free of text
// for pixel checks.
std::string look(const char* id, const char* fill) {
    return std::string("<g id=\"") + id + "\"><rect width=\"100\" height=\"30\" fill=\"" + fill +
           "\"/><g id=\"label\" data-type=\"text\" data-size=\"14\"><rect x=\"0\" y=\"6\" width=\"100\" "
           "height=\"20\"/><text>-</text></g></g>";
}

// Hands out one symbol library shared by the tests in this file. It is filled on the first call,
// and later calls return the same object, so tests must take new instances from it and not alter
// the library.
platform::symbols::SymbolLibrary& art() {
    static platform::symbols::SymbolLibrary lib;
    // The lambda runs once, as the initialiser of a static. A symbol that fails to load is
    // therefore reported in whichever test calls art() first.
    static const bool loaded = [] {
        const std::string buttonLooks =
            look("up", "#c82878") + look("over", "#2878c8") + look("down", "#28c878");
        // Both buttons are 100 by 30, at (50,50) and (50,150). The clicks at (100,65) and
        // (100,165) in the tests below land in their centres, so moving a button here means moving
        // those points too.
        EXPECT_TRUE(lib.loadSvg("GfxTestPanel",
                                "<svg xmlns=\"http://www.w3.org/2000/svg\">"
                                "<g id=\"startButton\" data-type=\"button\" transform=\"translate(50,50)\">" +
                                    buttonLooks +
                                    "</g><g id=\"soundSwitch\" data-type=\"button\" "
                                    "transform=\"translate(50,150)\">" +
                                    buttonLooks + "</g></svg>"));
        EXPECT_TRUE(lib.loadSvg("GfxTestListBar", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
            <g id="track"><rect width="20" height="200" fill="#444444"/></g>
            <g id="slider"><rect width="20" height="20" fill="#dddddd"/></g></svg>)svg"));
        // The window and its mask at one place; the bar beside them.
        EXPECT_TRUE(lib.loadSvg("GfxTestList", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
            <g id="scrollingBox" transform="translate(20,30)"><g id="content"/></g>
            <g id="mask" transform="translate(20,30)"><rect width="200" height="100" fill="#000000"/></g>
            <g id="scrollbar" data-symbol="GfxTestListBar" transform="translate(230,30)"/></svg>)svg"));
        // A row drawn a little below its own origin.
        EXPECT_TRUE(lib.loadSvg("GfxTestRow", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
            <rect y="4" width="200" height="30" fill="#557799"/></svg>)svg"));
        return true;
    }();
    (void)loaded;
    return lib;
}

// Puts a bare root clip on a headless stage and points the Config bases at it. Player, SoundPlayer
// and Config hold static state, so it is reset on both sides of a test to keep one test's sounds
// and options out of the next.
class ControlsTest : public testing::Test {
  protected:
    void SetUp() override {
        Player::reset();
        SoundPlayer::reset();
        gui = std::make_shared<MovieClip>();
        window.stage().addChild(gui);
        Config::tolvaneBase = gui;
        Config::guiBase = gui;
    }
    // The Config bases share ownership of the root clip; left set, they would keep it alive after
    // the fixture is gone.
    void TearDown() override {
        Config::tolvaneBase = nullptr;
        Config::guiBase = nullptr;
        Player::reset();
        SoundPlayer::reset();
    }
    std::shared_ptr<MovieClip> panel() {
        auto p = art().createAs<MovieClip>("GfxTestPanel");
        gui->addChild(p);
        return p;
    }
    // The switch's look by the colour of its plate: off is the drawn up look, on the pressed one.
    static constexpr std::uint32_t kOff = 0xC82878, kOn = 0x28C878;
    // Reads the point five pixels inside the switch at (50,150), just above its label, and masks
    // off the alpha so that the result compares with the plain RGB constants.
    std::uint32_t plate() { return window.pixel(55, 155) & 0xFFFFFF; }
    // Makes n separate row instances, none of them placed yet; the list under test has to position
    // them.
    std::vector<std::shared_ptr<DisplayObject>> rows(int n) {
        std::vector<std::shared_ptr<DisplayObject>> out;
        for (int i = 0; i < n; ++i) out.push_back(art().create("GfxTestRow"));
        return out;
    }

    // Declared first, so it is constructed before the stage and destroyed after it.
    platform::services::TraceCapture trace;
    testing_support::HeadlessStage window;
    std::shared_ptr<MovieClip> gui;
};

TEST_F(ControlsTest, ALabelledButtonShowsItsLabelAndRunsItsAction) {
    auto p = panel();
    auto drawn = p->getChildAs<SimpleButton>("startButton");
    int starts = 0;
    auto button = Controls::labelledButton(drawn, "开始游戏", [&starts] { ++starts; });
    ASSERT_TRUE(button);
    // The live button has taken the drawn one's place under the same name, so a lookup by name now
    // finds the live one.
    EXPECT_EQ(p->getChildByName("startButton"), button);
    // The label is read back from the drawn button's own looks, which still carry the text after
    // the replacement.
    for (const auto& field : Utils::buttonClasses<TextField>(drawn)) EXPECT_EQ(field->text(), "开始游戏");
    window.click(100, 65);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(SoundPlayer::played(SoundPlayer::SOUND_CLICK), 1);
}

TEST_F(ControlsTest, ASwitchFlipsOnEveryClickAndShowsItsStateUnderThePointer) {
    auto p = panel();
    auto drawn = p->getChildAs<SimpleButton>("soundSwitch");
    std::vector<bool> changes;
    auto on = Controls::toggle(
        drawn, true, [&changes](bool now) { changes.push_back(now); }, "音效");
    ASSERT_TRUE(on);
    EXPECT_TRUE(on->selected());
    EXPECT_EQ(on->text(), "音效");
    EXPECT_TRUE(changes.empty());  // the starting state is no change

    window.click(100, 165);
    // The callback gets the state after the flip: the switch began on, so the first click reports
    // false.
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_FALSE(on->selected());
    // The pointer still rests on the switch after the click. The drawn hover look is blue
    // (2878c8), so finding the up colour shows that the state wins over the hover art.
    EXPECT_EQ(plate(), kOff);  // pointed at, it looks off
    window.click(100, 165);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_EQ(plate(), kOn);
    window.mouseMove(700, 500);
    EXPECT_EQ(plate(), kOn);
}

TEST_F(ControlsTest, AScrollingListStacksItsRowsAndStartsAtTheTopAfterEveryRefill) {
    auto gfx = art().createAs<MovieClip>("GfxTestList");
    gui->addChild(gfx);
    ScrollingList list(gfx);
    ASSERT_TRUE(list.scrollbar());
    auto scrollingBox = gfx->getChildAs<MovieClip>("scrollingBox");
    EXPECT_EQ(scrollingBox->mask(), gfx->getChildByName("mask"));

    list.setRows(rows(10));
    ASSERT_EQ(list.numRows(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        // The row art starts 4 pixels below its origin, so the test measures drawn bounds and not
        // the row's y. Row 3 must have its visible top at 90, with no gap left by the offset.
        auto bounds = list.content()->getChildAt(i)->getBounds(list.content().get());
        EXPECT_DOUBLE_EQ(bounds.y, 30.0 * i) << i;
    }
    const Scrollbar& bar = *list.scrollbar();
    // This point lies outside the list window, which begins at (20,30), and the wheel must scroll
    // the list all the same.
    window.mouseMove(10, 10);
    window.wheel(-4);
    // Ten rows of 30 make 300, of which 200 is hidden by the window of 100. A notch moves a tenth
    // of the hidden part, so four notches give -80.
    EXPECT_NEAR(list.content()->y(), -(300 - 100) * 0.4, 1e-9);

    // A refill starts at the top, with the slider at its highest place.
    list.setRows(rows(6));
    EXPECT_EQ(list.numRows(), 6u);
    EXPECT_EQ(list.content()->y(), 0);
    EXPECT_EQ(bar.slider()->y(), Scrollbar::GUTTER_TOP);
    window.wheel(-1);
    // Six rows make 180 and hide 80, so one notch now moves 8 pixels: the step follows the new
    // content height.
    EXPECT_NEAR(list.content()->y(), -(180 - 100) * 0.1, 1e-9);
    // Adding a single row counts as a refill too: the seventh row goes at 6 * 30 = 180 and the
    // list, scrolled to -8 just before, returns to the top.
    list.addRow(art().create("GfxTestRow"));
    EXPECT_DOUBLE_EQ(list.content()->getChildAt(6)->getBounds(list.content().get()).y, 180);
    EXPECT_EQ(list.content()->y(), 0);

    // Rows that fit never move, and the slider fills the track between its gutters.
    list.setRows(rows(3));
    // Three rows make 90, less than the window's 100, so there is nothing hidden to scroll
    // through.
    window.wheel(-3);
    EXPECT_EQ(list.content()->y(), 0);
    EXPECT_NEAR(bar.slider()->height(), bar.boundsHeight(), 1e-9);
    list.clearRows();
    EXPECT_EQ(list.numRows(), 0u);
    EXPECT_EQ(list.content()->y(), 0);
}

TEST_F(ControlsTest, AListMissingItsPartsIsLoggedAndTakesNoRows) {
    // An empty clip has none of the named children. The constructor logs this and leaves the
    // scrollbar null, and setRows afterwards drops its rows without failing.
    ScrollingList list(std::make_shared<MovieClip>());
    EXPECT_TRUE(trace.contains("ERROR - ScrollingList needs scrollingBox.content and scrollbar"))
        << trace.text();
    EXPECT_EQ(list.scrollbar(), nullptr);
    list.setRows(rows(2));
    EXPECT_EQ(list.numRows(), 0u);
}

}  // namespace
