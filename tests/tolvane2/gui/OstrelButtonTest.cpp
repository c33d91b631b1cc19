// The live button: its guarded click, its label in every look, the selected and hover looks, the
// grey of a disabled button, its place in the art, the click sound and the mobile snapshots.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "platform/services/Trace.h"
#include "platform/symbols/SymbolLibrary.h"
#include "support/HeadlessStage.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/sound/SoundPlayer.h"
#include "tolvane2/gui/OstrelButton.h"

namespace {

using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::SimpleButton;
using platform::display::TextField;
using tolvane2::Config;
using tolvane2::Utils;
using tolvane2::game::Player;
using tolvane2::game::sound::SoundPlayer;
using tolvane2::gui::OstrelButton;

// These must match the fills passed in button(), since the tests recognise a look by the colour of
// its plate.
constexpr std::uint32_t kUp = 0xC82878, kOver = 0x2878C8, kDown = 0x28C878;

// One look: a coloured plate, a label field and a count badge in its right corner.
std::string look(const char* id, const char* fill) {
    // The label begins at y 10 and the badge covers about 100 to 116 by 20 to 36, which leaves the
    // plate's upper left corner clear for sampling. The badge is a symbol of its own, so its field
    // can be told from the label by the class of the object around it.
    return std::string("<g id=\"") + id + "\"><rect width=\"120\" height=\"40\" fill=\"" + fill +
           "\"/><g id=\"label\" data-type=\"text\" data-size=\"16\"><rect x=\"0\" y=\"10\" width=\"90\" "
           "height=\"22\"/><text>按钮</text></g><g id=\"badge\" data-symbol=\"GfxTestBadge\" "
           "transform=\"translate(108,28)\"/></g>";
}

// Assembles a 120 by 40 button at x 100 and the given y, with three looks that differ only in
// plate colour. The hit group has the plate's size, so a click anywhere on the plate counts.
std::string button(const char* id, int y) {
    return std::string("<g id=\"") + id + "\" data-type=\"button\" transform=\"translate(100," +
           std::to_string(y) + ")\">" + look("up", "#c82878") + look("over", "#2878c8") +
           look("down", "#28c878") + "<g id=\"hit\"><rect width=\"120\" height=\"40\"/></g></g>";
}

// One library serves the tests of this file. It loads its symbols on the first call and returns
// the same object afterwards.
platform::symbols::SymbolLibrary& art() {
    static platform::symbols::SymbolLibrary lib;
    static const bool loaded = [] {
        EXPECT_TRUE(lib.loadSvg("GfxTestBadge", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
            <circle r="8" fill="#ffffff"/>
            <g id="count" data-type="text" data-size="10"><rect x="-8" y="-8" width="16" height="16"/><text>0</text></g>
          </svg>)svg"));
        // okayButton covers 100 to 220 by 50 to 90 and switchButton the same width by 150 to 190,
        // so clicks at (150,70) and (150,170) fall on one button each.
        EXPECT_TRUE(lib.loadSvg("GfxTestScreen", "<svg xmlns=\"http://www.w3.org/2000/svg\">" +
                                                     button("okayButton", 50) + button("switchButton", 150) +
                                                     "</svg>"));
        return true;
    }();
    (void)loaded;
    return lib;
}

// Collects the text fields below a look and keeps those with the given name. The filter is needed
// because a look holds two fields, label and the badge's count.
std::vector<std::shared_ptr<TextField>> fieldsNamed(const std::shared_ptr<DisplayObject>& look,
                                                    const std::string& name) {
    std::vector<std::shared_ptr<TextField>> out;
    for (const auto& field : Utils::findClasses<TextField>(look))
        if (field->name() == name) out.push_back(field);
    return out;
}

// Sets up a screen with two drawn buttons on a headless stage. Tests turn drawn, the first of
// them, into a live button themselves, so they can alter the art beforehand and choose the
// options.
class OstrelButtonTest : public testing::Test {
  protected:
    void SetUp() override {
        Player::reset();
        SoundPlayer::reset();
        gui = std::make_shared<MovieClip>();
        window.stage().addChild(gui);
        Config::tolvaneBase = gui;
        Config::guiBase = gui;
        screen = art().createAs<MovieClip>("GfxTestScreen");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use screen
        // and drawn without checking them again.
        ASSERT_TRUE(screen);
        gui->addChild(screen);
        drawn = screen->getChildAs<SimpleButton>("okayButton");
        ASSERT_TRUE(drawn);
    }
    void TearDown() override {
        // The failing click test leaves debug mode on after its last pass, so it is switched off
        // here for the tests that follow.
        Config::DEBUG_MODE = false;
        Config::tolvaneBase = nullptr;
        Config::guiBase = nullptr;
        Player::reset();
        SoundPlayer::reset();
    }

    // The button's look as drawn on the window, by the colour of its plate.
    std::uint32_t plate(double buttonY = 50) { return window.pixel(105, buttonY + 5) & 0xFFFFFF; }

    platform::services::TraceCapture trace;
    testing_support::HeadlessStage window;
    std::shared_ptr<MovieClip> gui;
    std::shared_ptr<MovieClip> screen;
    std::shared_ptr<SimpleButton> drawn;
};

TEST_F(OstrelButtonTest, AFailingClickIsLoggedAndTheButtonKeepsWorkingInEveryBuild) {
    int calls = 0;
    auto live = OstrelButton::replaceButton(drawn, [&calls] {
        ++calls;
        if (calls == 1) throw std::runtime_error("门卡住了");
        // An int does not derive from std::exception, so a handler for that class alone would let
        // it through. The button must still catch it and log it as an unknown error.
        if (calls == 2) throw 7;  // not even an exception class
    });
    ASSERT_TRUE(live);
    // The same live button goes through both passes, so the second pass also shows that the
    // failures of the first did no lasting harm.
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug build" : "normal build");
        Config::DEBUG_MODE = debug;
        // The action picks its failure by this count, so it restarts for each pass: the first
        // click throws an exception, the second an int, the third succeeds.
        calls = 0;
        // Without clearing, messages from the first pass would satisfy the checks of the second.
        trace.clear();
        window.click(150, 70);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(trace.contains("ERROR - OstrelButton click err")) << trace.text();
        EXPECT_TRUE(trace.contains("门卡住了")) << trace.text();
        window.click(150, 70);
        EXPECT_EQ(calls, 2);
        EXPECT_TRUE(trace.contains("unknown error")) << trace.text();
        window.click(150, 70);
        EXPECT_EQ(calls, 3);
        EXPECT_TRUE(live->enabled());
        EXPECT_EQ(screen->getChildByName("okayButton"), live);
    }
}

TEST_F(OstrelButtonTest, TakesTheDrawnButtonsPlaceNameAndTransform) {
    // Read before the replacement, because afterwards the drawn button has no parent to ask for
    // its index.
    const int index = screen->getChildIndex(drawn.get());
    // Scale and alpha are moved off their defaults so that a live button which failed to copy them
    // would show a difference.
    drawn->setScaleX(1.5);
    drawn->setAlpha(0.75);
    auto live = OstrelButton::replaceButton(drawn);
    ASSERT_TRUE(live);
    EXPECT_EQ(screen->getChildByName("okayButton"), live);
    EXPECT_EQ(screen->getChildIndex(live.get()), index);
    EXPECT_EQ(drawn->parent(), nullptr);
    EXPECT_EQ(live->matrix(), drawn->matrix());
    EXPECT_DOUBLE_EQ(live->alpha(), 0.75);
    // The drawn button leaves the screen but is kept by the live one, which also uses its hit area
    // as it is.
    EXPECT_EQ(live->originalButton, drawn);
    EXPECT_EQ(live->hitTestState(), drawn->hitTestState());
}

TEST_F(OstrelButtonTest, WithoutADrawnButtonThereIsNoneAndItIsLogged) {
    EXPECT_EQ(OstrelButton::replaceButton(nullptr, [] {}), nullptr);
    EXPECT_TRUE(trace.contains("ERROR - Could not create OstrelButton with null originalButton"))
        << trace.text();
}

TEST_F(OstrelButtonTest, ADrawnButtonWithoutAParentGivesAWorkingButton) {
    // A row made in code: its button stands in no art.
    auto other = art().createAs<MovieClip>("GfxTestScreen");
    auto loose = other->getChildAs<SimpleButton>("switchButton");
    ASSERT_TRUE(loose);
    // The local shared pointer keeps the button alive once its parent lets go of it.
    other->removeChild(loose.get());
    int calls = 0;
    auto live = OstrelButton::replaceButton(
        loose, [&calls] { ++calls; }, "行");
    ASSERT_TRUE(live);
    EXPECT_EQ(live->parent(), nullptr);
    EXPECT_EQ(live->name(), "switchButton");
    // Name and position come from the art even without a parent to be placed in: this button was
    // drawn at y 150.
    EXPECT_EQ(live->y(), 150);
    // No parent means no automatic placing, so the caller adds the live button itself before it
    // can be clicked.
    gui->addChild(live);
    window.click(150, 170);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SoundPlayer::played(SoundPlayer::SOUND_CLICK), 1);
    // The click left the pointer on the button; moving it away brings back the resting look that
    // the next check samples.
    window.mouseMove(700, 500);
    EXPECT_EQ(plate(150), kUp);
    EXPECT_EQ(fieldsNamed(loose->upState(), "label").at(0)->text(), "行");
}

TEST_F(OstrelButtonTest, TheLabelIsWrittenIntoAllThreeLooks) {
    auto live = OstrelButton::replaceButton(drawn, nullptr, "好的");
    ASSERT_TRUE(live);
    EXPECT_EQ(live->text(), "好的");
    // Checks the label in the three drawn looks. The size assertion guards the index below it, and
    // as it stands in a lambda, a failure leaves the lambda and not the test.
    auto labelsRead = [&](const std::string& expected) {
        for (const auto& view : {drawn->upState(), drawn->overState(), drawn->downState()}) {
            auto labels = fieldsNamed(view, "label");
            ASSERT_EQ(labels.size(), 1u);
            EXPECT_EQ(labels[0]->text(), expected) << view->name();
        }
    };
    labelsRead("好的");
    live->text("取消任务");
    labelsRead("取消任务");
    // Pointed at and pressed, the button shows those same looks, so it still says the same.
    if (!Config::isMobileBuild()) {
        window.mouseMove(150, 70);
        // Compared by address: the live button shows the drawn button's own look object, not a
        // copy, which is why text written there is visible here. The mobile build is left out
        // because it shows no hover look.
        EXPECT_EQ(live->currentLook(), drawn->overState().get());
        window.mouseDown(150, 70);
        EXPECT_EQ(live->currentLook(), drawn->downState().get());
    }

    // With a kind, only the fields inside objects of that kind change: here the count badges.
    live->setTextInClass("3", [](const DisplayObject& o) { return o.symbolClass() == "GfxTestBadge"; });
    // text() now reports the last text written, although the labels still hold the older one. It
    // is not read back from the label fields.
    EXPECT_EQ(live->text(), "3");
    for (const auto& view : {drawn->upState(), drawn->overState(), drawn->downState()}) {
        EXPECT_EQ(fieldsNamed(view, "count").at(0)->text(), "3");
        EXPECT_EQ(fieldsNamed(view, "label").at(0)->text(), "取消任务");
    }
}

// The art's own hover look is kept here, so selection changes the resting look while the pointer
// still brings up the blue one.
TEST_F(OstrelButtonTest, ASelectedButtonRestsInThePressedLook) {
    auto live = OstrelButton::replaceButton(drawn);
    EXPECT_FALSE(live->selected());
    // toggle() returns the state it has just set, so the first call gives true and the second
    // false.
    EXPECT_TRUE(live->toggle());
    EXPECT_TRUE(live->selected());
    EXPECT_EQ(plate(), kDown);
    // The drawn hover look still answers the pointer (the mobile build has none).
    window.mouseMove(150, 70);
    EXPECT_EQ(plate(), Config::isMobileBuild() ? kDown : kOver);
    window.mouseMove(700, 500);
    EXPECT_EQ(plate(), kDown);
    EXPECT_FALSE(live->toggle());
    EXPECT_EQ(plate(), kUp);
}

TEST_F(OstrelButtonTest, WithoutAHoverLookOfItsOwnAToggleShowsItsStateUnderThePointer) {
    // With uniqueOverState false the hover look follows the selection: the up plate while
    // unselected, the down plate while selected. The blue hover art is then not shown.
    auto live = OstrelButton::replaceButton(drawn, nullptr, std::nullopt, /*uniqueOverState=*/false);
    window.mouseMove(150, 70);
    EXPECT_EQ(plate(), kUp);
    // The pointer is still on the button, so the change must appear at once, without waiting for a
    // mouse movement.
    live->selected(true);
    EXPECT_EQ(plate(), kDown);
    window.mouseMove(700, 500);
    EXPECT_EQ(plate(), kDown);
    live->selected(false);
    window.mouseMove(150, 70);
    EXPECT_EQ(plate(), kUp);
}

TEST_F(OstrelButtonTest, ADisabledButtonIsGreySilentAndRunsNothing) {
    // A tint from the art is replaced by the grey, and gone again once enabled.
    drawn->setColorTransform(platform::display::ColorTransform::brightness(0.8));
    int calls = 0;
    auto live = OstrelButton::replaceButton(drawn, [&calls] { ++calls; });
    live->enabled(false);
    EXPECT_FALSE(live->enabled());
    EXPECT_EQ(live->colorTransform(), OstrelButton::DISABLED_COLOR);
    window.click(150, 70);
    EXPECT_EQ(calls, 0);
    // The press makes no sound either, so disabling has to stop the mouse press as well as the
    // click action.
    EXPECT_EQ(SoundPlayer::played(SoundPlayer::SOUND_CLICK), 0);

    live->enabled(true);
    EXPECT_TRUE(live->colorTransform().isIdentity());
    window.click(150, 70);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SoundPlayer::played(SoundPlayer::SOUND_CLICK), 1);

    // The platform's own switch leads to the same grey.
    live->setEnabled(false);
    EXPECT_EQ(live->colorTransform(), OstrelButton::DISABLED_COLOR);
}

TEST_F(OstrelButtonTest, TheGreyLookDrawsTheDocumentedColours) {
    auto live = OstrelButton::replaceButton(drawn);
    live->enabled(false);
    // Renders the screen straight into a bitmap, apart from the window. The screen sits at the
    // origin, so (105,55) is the same plate point that plate() samples.
    BitmapData target(800, 600);
    platform::render::Renderer renderer;
    renderer.render(*screen, target);
    // Red 200, green 40, blue 120 become 200, 120 and 160: half of each, plus 100.
    EXPECT_EQ(target.getPixel32(105, 55), 0xFFC878A0u);
    // Enabling must bring back the drawn colour exactly, with full alpha.
    live->enabled(true);
    renderer.render(*screen, target);
    EXPECT_EQ(target.getPixel32(105, 55), 0xFF000000u | kUp);
}

// Keeps the two halves of a click apart: the sound belongs to the press, the action to the
// release.
TEST_F(OstrelButtonTest, ThePressClicksOnlyWhileTheSoundOptionIsOn) {
    int calls = 0;
    OstrelButton::replaceButton(drawn, [&calls] { ++calls; });
    window.mouseDown(150, 70);
    // The sound comes with the press, before the click.
    EXPECT_EQ(SoundPlayer::played(SoundPlayer::SOUND_CLICK), 1);
    EXPECT_EQ(calls, 0);
    window.mouseUp(150, 70);
    EXPECT_EQ(calls, 1);

    Player::sound(false);
    window.click(150, 70);
    SoundPlayer::playGrowl();
    // Muting leaves the action alone: the second click still runs it, while the sound count stays
    // at 1.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(SoundPlayer::played(SoundPlayer::SOUND_CLICK), 1);
    // played() does not count a sound asked for while the option is off, so the growl stays at 0
    // until it is requested again with sound on.
    EXPECT_EQ(SoundPlayer::played(SoundPlayer::SOUND_GROWL), 0);
    Player::sound(true);
    SoundPlayer::playGrowl();
    EXPECT_EQ(SoundPlayer::played(SoundPlayer::SOUND_GROWL), 1);
}

TEST_F(OstrelButtonTest, AButtonComingOnStageTakesNoFocusWithIt) {
    auto field = std::make_shared<TextField>();
    field->setType(TextField::Type::Input);
    field->setSize(100, 20);
    gui->addChild(field);
    window.stage().setFocus(field.get());
    // Confirms that the field really holds the focus, since the null checks below would otherwise
    // prove nothing.
    ASSERT_EQ(window.stage().focus(), field.get());
    auto live = OstrelButton::replaceButton(drawn);
    // Replacing the drawn button puts the live one on stage, and that arrival alone clears the
    // focus.
    EXPECT_EQ(window.stage().focus(), nullptr);
    // Taking the screen off removes the button with it; the fixture's pointer keeps the screen
    // alive until it is added back.
    gui->removeChild(screen.get());
    window.stage().setFocus(field.get());
    gui->addChild(screen);  // the button comes back with its screen
    EXPECT_EQ(window.stage().focus(), nullptr);
}

TEST_F(OstrelButtonTest, MobileButtonsShowNoHoverAndDrawFromSnapshots) {
    if (!Config::isMobileBuild()) GTEST_SKIP() << "only the mobile build snapshots its buttons";
    // A snapshot is a container whose single child is a Bitmap. The count is tested before
    // getChildAt(0), so a look with no children gives false and is not indexed.
    auto isSnapshot = [](DisplayObject* view) {
        auto* holder = dynamic_cast<DisplayObjectContainer*>(view);
        return holder && holder->numChildren() == 1 &&
               std::dynamic_pointer_cast<platform::display::Bitmap>(holder->getChildAt(0));
    };
    auto live = OstrelButton::replaceButton(drawn, nullptr, "好的");
    EXPECT_TRUE(isSnapshot(live->upState().get()));
    EXPECT_TRUE(isSnapshot(live->downState().get()));
    window.mouseMove(150, 70);
    EXPECT_EQ(plate(), kUp);
    live->text("不要");
    // New text must reach the picture, so the look shown after a text change has to be a snapshot
    // again and not the bare drawn look.
    EXPECT_TRUE(isSnapshot(live->currentLook()));
    EXPECT_EQ(plate(), kUp);
    live->selected(true);
    EXPECT_TRUE(isSnapshot(live->currentLook()));
    EXPECT_EQ(plate(), kDown);
    // Without the option the drawn looks serve as they are.
    auto plain = OstrelButton::replaceButton(screen->getChildAs<SimpleButton>("switchButton"), nullptr,
                                             std::nullopt, true, nullptr, /*makeBitmap=*/false);
    // With makeBitmap false the up look stays the drawn group, which has more than one child and
    // so fails the snapshot test.
    EXPECT_FALSE(isSnapshot(plain->upState().get()));
}

}  // namespace
