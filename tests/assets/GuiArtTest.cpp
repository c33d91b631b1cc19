// The interface art: the root symbol places each front-end and framework screen, and every part the
// screens find by instance name is there with the kind the code turns it into. The in-game screens
// are drawn separately and checked with their own art.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "platform/symbols/SymbolLibrary.h"
#include "support/Art.h"

namespace {

using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::SimpleButton;
using platform::display::TextField;
using platform::symbols::SymbolLibrary;

// Forwards to the art library of the test support code, so gui() and the tests that create a
// symbol directly read their art from the same place.
const SymbolLibrary& library() {
    return testing_support::artLibrary();
}

// The root is created on the first call and the same object is handed back from then on, so tests
// share one tree. Read it without moving, hiding or playing anything, or the outcome of a later
// test would depend on the order they run in. A null root would be kept as well, which is why the
// tests that walk the tables assert on it first.
const std::shared_ptr<DisplayObject>& gui() {
    static const std::shared_ptr<DisplayObject> root = library().create("GfxGui");
    return root;
}

// Follows "a/b/c" down the instance names; a step into a button names one of its looks.
std::shared_ptr<DisplayObject> find(const std::shared_ptr<DisplayObject>& root, std::string_view path) {
    return testing_support::findPart(root, path);
}

// Searches depth first and stops at the first text field, however deeply it is nested. A null node
// fails both casts and gives false, so a look that was not found counts as one without a label.
bool holdsTextField(const std::shared_ptr<DisplayObject>& node) {
    if (std::dynamic_pointer_cast<TextField>(node)) return true;
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(node);
    if (!container) return false;
    for (const auto& child : container->children())
        if (holdsTextField(child)) return true;
    return false;
}

// One expected row: the instance name directly under the root, the class of the symbol placed
// there, and its position.
struct Placed {
    const char* child;
    const char* symbol;
    // Compared without a tolerance, so a screen placed even a fraction of a pixel off fails.
    double x, y;
};

// Full-size screens sit at the origin. The three boxes, noticeMenu, configMenu and tutorialMenu,
// carry an offset of their own, so moving one in the art means changing its row here.
const Placed kScreens[] = {
    {"splashMenu", "GfxScreenSplashMenu", 0, 0},
    {"mainMenu", "GfxScreenMainMenu", 0, 0},
    {"loadMenu", "GfxScreenLoadMenu", 0, 0},
    {"startMenu", "GfxScreenStartMenu", 0, 0},
    {"scoreMenu", "GfxScreenScoreMenu", 0, 0},
    {"fadeoutMenu", "GfxScreenFadeoutMenu", 0, 0},
    {"noticeMenu", "GfxScreenNoticeMenu", 200, 190},
    {"configMenu", "GfxScreenConfigMenu", 180, 50},
    {"creditsMenu", "GfxScreenCreditsMenu", 0, 0},
    {"tutorialMenu", "GfxScreenTutorialMenu", 140, 150},
    {"cityBg", "GfxScreenCityBg", 0, 0},
};

TEST(GuiSymbol, EachScreenIsItsOwnSymbolAtItsPlace) {
    ASSERT_TRUE(gui());
    for (const auto& s : kScreens) {
        auto child = find(gui(), s.child);
        // Has to be an assertion because the next lines dereference child. It leaves the test at
        // the first missing screen, while a wrong symbol or position is recorded and the loop goes
        // on.
        ASSERT_TRUE(child) << s.child;
        EXPECT_EQ(child->symbolClass(), s.symbol) << s.child;
        EXPECT_EQ(child->x(), s.x) << s.child;
        EXPECT_EQ(child->y(), s.y) << s.child;
    }
}

// The kinds stand for SimpleButton, TextField and MovieClip; the switch in the test below does the
// mapping. A new kind needs its own case there, or its rows would be checked for presence alone.
enum class Kind { Button, Text, Clip };

// The path starts at the interface root, so its first step is a screen's instance name, and kind
// is the class the node found at the end must cast to.
struct Part {
    const char* path;
    Kind kind;
};

// Steps are instance names joined by slashes: startMenu/part1/gender/text goes from the root
// through three nested parts to a text field. Renaming any step in the art breaks the rows that
// pass through it.
const Part kParts[] = {
    // splash (the inert credit buttons are found when the screen is built, on frame 1)
    {"splashMenu/faldrisCredits", Kind::Clip},
    {"splashMenu/artButton", Kind::Button},
    {"splashMenu/soundCredits", Kind::Clip},
    {"splashMenu/soundCredits/albumButton", Kind::Button},
    // title
    {"mainMenu/version", Kind::Text},
    {"mainMenu/startButton", Kind::Button},
    {"mainMenu/configButton", Kind::Button},
    {"mainMenu/creditsButton", Kind::Button},
    {"mainMenu/highscoresButton", Kind::Button},
    {"mainMenu/sponsorButton", Kind::Button},
    {"mainMenu/moreGamesButton", Kind::Button},
    {"mainMenu/testText", Kind::Text},
    // load
    {"loadMenu/newGameButton", Kind::Button},
    {"loadMenu/cancelButton", Kind::Button},
    {"loadMenu/slot0/playButton", Kind::Button},
    {"loadMenu/slot1/playButton", Kind::Button},
    {"loadMenu/slot2/playButton", Kind::Button},
    {"loadMenu/slot3/playButton", Kind::Button},
    // new game
    {"startMenu/backButton", Kind::Button},
    {"startMenu/continueButton", Kind::Button},
    {"startMenu/part1/leaderName", Kind::Text},
    {"startMenu/part1/gender/text", Kind::Text},
    {"startMenu/part1/equipment/text", Kind::Text},
    {"startMenu/part1/date", Kind::Text},
    {"startMenu/part1/polaroid", Kind::Clip},
    {"startMenu/part2/cityName", Kind::Text},
    {"startMenu/part2/mapsize/text", Kind::Text},
    {"startMenu/part2/difficulty/text", Kind::Text},
    {"startMenu/part2/date", Kind::Text},
    {"startMenu/part3/cityName", Kind::Text},
    {"startMenu/part3/mapsize/text", Kind::Text},
    {"startMenu/part3/difficulty/text", Kind::Text},
    {"startMenu/part3/date", Kind::Text},
    // score
    {"scoreMenu/inner/sendScoreButton", Kind::Button},
    {"scoreMenu/inner/quitButton", Kind::Button},
    {"scoreMenu/inner/keepPlayingButton", Kind::Button},
    {"scoreMenu/inner/viewPellinsButton", Kind::Button},
    {"scoreMenu/inner/polaroid", Kind::Clip},
    {"scoreMenu/inner/title", Kind::Text},
    {"scoreMenu/inner/stats1", Kind::Text},
    {"scoreMenu/inner/scores1", Kind::Text},
    {"scoreMenu/inner/stats2", Kind::Text},
    {"scoreMenu/inner/scores2", Kind::Text},
    {"scoreMenu/sponsorAd/sponsorMovie", Kind::Clip},
    {"scoreMenu/sponsorAd/noButton", Kind::Button},
    // fade and message box
    {"noticeMenu/details", Kind::Text},
    {"noticeMenu/okayButton", Kind::Button},
    // settings
    {"configMenu/music", Kind::Button},
    {"configMenu/sound", Kind::Button},
    {"configMenu/harshLanguage", Kind::Button},
    {"configMenu/tutorial", Kind::Button},
    {"configMenu/fullscreen", Kind::Button},
    {"configMenu/fullscreenDisabled", Kind::Clip},
    {"configMenu/quitButton", Kind::Button},
    {"configMenu/saveButton", Kind::Button},
    {"configMenu/saveMenu/slot1", Kind::Button},
    {"configMenu/saveMenu/slot2", Kind::Button},
    {"configMenu/saveMenu/slot3", Kind::Button},
    {"configMenu/debugButton", Kind::Button},
    {"configMenu/cancelButton", Kind::Button},
    {"configMenu/debugMenu/button1", Kind::Button},
    {"configMenu/debugMenu/button2", Kind::Button},
    {"configMenu/debugMenu/button3", Kind::Button},
    {"configMenu/debugMenu/button4", Kind::Button},
    {"configMenu/debugMenu/button5", Kind::Button},
    {"configMenu/debugMenu/button6", Kind::Button},
    {"configMenu/debugMenu/button7", Kind::Button},
    {"configMenu/debugMenu/button8", Kind::Button},
    {"configMenu/debugMenu/button9", Kind::Button},
    {"configMenu/debugMenu/button10", Kind::Button},
    // credits
    {"creditsMenu/buttonOstrel", Kind::Button},
    {"creditsMenu/buttonVesk", Kind::Button},
    {"creditsMenu/buttonMusic", Kind::Button},
    {"creditsMenu/buttonPellin", Kind::Button},
    {"creditsMenu/quorlinButton", Kind::Button},
    {"creditsMenu/playtestersButton", Kind::Button},
    {"creditsMenu/playtestersSubmenu", Kind::Clip},
    {"creditsMenu/cancelButton", Kind::Button},
    // tutorial box
    {"tutorialMenu/closeButton", Kind::Button},
    {"tutorialMenu/disableTutorialButton", Kind::Button},
    {"tutorialMenu/backButton", Kind::Button},
    {"tutorialMenu/polaroid", Kind::Clip},
    {"tutorialMenu/tutorialTextWide", Kind::Text},
    {"tutorialMenu/tutorialTextNarrow", Kind::Text},
    {"tutorialMenu/pictures", Kind::Clip},
    {"tutorialMenu/panelWide", Kind::Clip},
    {"tutorialMenu/panelNarrow", Kind::Clip},
};

TEST(GuiSymbol, EveryNamedPartHasItsKind) {
    ASSERT_TRUE(gui());
    for (const auto& p : kParts) {
        auto node = find(gui(), p.path);
        // A missing part ends the whole test here, so rows after it are not looked at in that run.
        // A part of the wrong kind only records a failure, so several of those can show up
        // together.
        ASSERT_TRUE(node) << p.path;
        switch (p.kind) {
            case Kind::Button:
                EXPECT_TRUE(std::dynamic_pointer_cast<SimpleButton>(node)) << p.path;
                break;
            case Kind::Text:
                EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(node)) << p.path;
                break;
            // The cast also accepts a class derived from MovieClip, so this does not demand a
            // plain clip.
            case Kind::Clip:
                EXPECT_TRUE(std::dynamic_pointer_cast<MovieClip>(node)) << p.path;
                break;
        }
    }
}

// Buttons whose label the code writes: a look without a text field would show no label.
const char* const kLabelledButtons[] = {
    "mainMenu/startButton",
    "mainMenu/configButton",
    "mainMenu/creditsButton",
    "mainMenu/highscoresButton",
    "mainMenu/moreGamesButton",
    "loadMenu/newGameButton",
    "startMenu/backButton",
    "startMenu/continueButton",
    "scoreMenu/inner/sendScoreButton",
    "scoreMenu/inner/quitButton",
    "scoreMenu/inner/keepPlayingButton",
    "scoreMenu/inner/viewPellinsButton",
    "configMenu/music",
    "configMenu/sound",
    "configMenu/harshLanguage",
    "configMenu/tutorial",
    "configMenu/fullscreen",
    "configMenu/quitButton",
    "configMenu/saveButton",
    "configMenu/debugButton",
    "configMenu/debugMenu/button1",
    "configMenu/debugMenu/button7",
    "creditsMenu/playtestersButton",
    "tutorialMenu/closeButton",
};

// Looks are checked one by one because each has its own content: a label present in up but absent
// from over would vanish under the pointer. The 24 listed buttons give 72 lookups, such as
// mainMenu/startButton/up. The hit look is not among them.
TEST(GuiSymbol, LabelledButtonsHaveATextFieldInEveryLook) {
    for (const char* path : kLabelledButtons) {
        for (const char* look : {"up", "over", "down"}) {
            const std::string lookPath = std::string(path) + "/" + look;
            // An expectation rather than an assertion, since holdsTextField copes with null; one
            // run therefore names all the looks that lack a label.
            EXPECT_TRUE(holdsTextField(find(gui(), lookPath))) << lookPath;
        }
    }
}

TEST(GuiSymbol, EverySaveSlotShowsACitySummaryInEachLook) {
    // The two menus differ in shape and numbering. The load menu has slots 0 to 3, each with a
    // playButton inside, while the save menu starts at slot1 and its slots are themselves the
    // buttons.
    const char* const slots[] = {"loadMenu/slot0/playButton", "loadMenu/slot1/playButton",
                                 "loadMenu/slot2/playButton", "loadMenu/slot3/playButton",
                                 "configMenu/saveMenu/slot1", "configMenu/saveMenu/slot2",
                                 "configMenu/saveMenu/slot3"};
    for (const char* slot : slots) {
        for (const char* look : {"up", "over", "down"}) {
            // Builds for example loadMenu/slot0/playButton/up/details, the summary as it is drawn
            // inside one look of one button.
            const std::string details = std::string(slot) + "/" + look + "/details";
            auto node = find(gui(), details);
            ASSERT_TRUE(node) << details;
            EXPECT_EQ(node->symbolClass(), "FortButtonDetails") << details;
            // These names are looked up from the details node, not from the root. Seven slots with
            // three looks and six fields make 126 text fields in all.
            for (const char* f : {"cityName", "date", "day", "food", "pellins", "squares"})
                EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(find(node, f))) << details << "/" << f;
        }
    }
}

TEST(GuiSymbol, PhotoCardsHoldTheirParts) {
    for (const char* card :
         {"startMenu/part1/polaroid", "scoreMenu/inner/polaroid", "tutorialMenu/polaroid"}) {
        // The two nested paths matter as much as the names: the body and equipment containers must
        // be inside stuffContainer, not beside it on the card.
        for (const char* part : {"front", "stuffContainer", "stuffContainer/bodyContainer",
                                 "stuffContainer/equipmentContainer", "blood1", "blood2"}) {
            EXPECT_TRUE(std::dynamic_pointer_cast<MovieClip>(find(gui(), std::string(card) + "/" + part)))
                << card << "/" << part;
        }
        EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(find(gui(), std::string(card) + "/pellinName")))
            << card;
        // the overlays are put back on top when needed, so they must not be hidden in the art
        EXPECT_TRUE(find(gui(), std::string(card) + "/blood1")->visible()) << card;
        EXPECT_TRUE(find(gui(), std::string(card) + "/blood2")->visible()) << card;
    }
}

TEST(GuiSymbol, TheTutorialBoxHasAPictureForEveryTipThatShowsOne) {
    auto pictures = std::dynamic_pointer_cast<DisplayObjectContainer>(find(gui(), "tutorialMenu/pictures"));
    ASSERT_TRUE(pictures);
    const char* const ids[] = {
        "welcome",       "endday",  "idle",       "danger",      "winning", "morale", "skills", "equipment",
        "missiondanger", "recruit", "scavenging", "killzombies", "useless", "food",   "houses", "hurt"};
    for (const char* id : ids) {
        // Looks the name up on the pictures clip itself, so each id must be the instance name of a
        // picture there.
        auto picture = pictures->getChildByName(id);
        ASSERT_TRUE(picture) << id;
        // each picture is moved to the card's photo corner: it is drawn from its own top left
        EXPECT_TRUE(picture->visible()) << id;
        // Measured in the picture's own coordinates, so where it is placed inside the pictures
        // clip has no effect. The check below lets the drawing start up to one pixel away from its
        // origin.
        auto box = picture->getBounds(picture.get());
        EXPECT_NEAR(box.x, 0, 1) << id;
        EXPECT_NEAR(box.y, 0, 1) << id;
    }
    // The loop has already found all 16 distinct ids, so an equal count means there is nothing
    // else in the clip. A new picture without an id in the list, or a second copy of one, makes
    // the count 17 and fails.
    EXPECT_EQ(pictures->numChildren(), std::size(ids));
}

TEST(GuiSymbol, InputFieldsTakeTypingUpToTheirLimit) {
    // The limits belong to the fields in the art, and cityName appears in both part2 and part3, so
    // a change to its limit has to be made in both places.
    const struct {
        const char* path;
        int maxChars;
    } inputs[] = {{"startMenu/part1/leaderName", 25},
                  {"startMenu/part2/cityName", 15},
                  {"startMenu/part3/cityName", 15}};
    for (const auto& in : inputs) {
        auto field = std::dynamic_pointer_cast<TextField>(find(gui(), in.path));
        ASSERT_TRUE(field) << in.path;
        // A field drawn as plain dynamic text could still be found and filled by code, but the
        // player could not type into it, so the type is checked apart from the limit.
        EXPECT_EQ(field->type(), TextField::Type::Input) << in.path;
        EXPECT_EQ(field->maxChars(), in.maxChars) << in.path;
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(find(gui(), "noticeMenu/details"))->multiline());
}

TEST(GuiSymbol, TimelinesCarryTheirLabels) {
    const struct {
        const char* symbol;
        int frames;
        const char* label;
        // Frames count from 1, not 0: the label end on frame 355 of a 355-frame clip is the last
        // frame.
        int frame;
    } rows[] = {{"GfxScreenFadeoutMenu", 16, "midpoint", 8},
                {"GfxScreenSplashMenu", 355, "faldrisCredits", 2},
                {"GfxScreenSplashMenu", 355, "artCredits", 110},
                {"GfxScreenSplashMenu", 355, "end", 355}};
    for (const auto& r : rows) {
        // A fresh clip is made for each row, so the three splash rows repeat the length check and
        // differ only in their label.
        auto clip = library().createAs<MovieClip>(r.symbol);
        ASSERT_TRUE(clip) << r.symbol;
        EXPECT_EQ(clip->totalFrames(), r.frames) << r.symbol;
        EXPECT_EQ(clip->frameOfLabel(r.label), r.frame) << r.symbol << " " << r.label;
    }
}

// The fade at a given frame over a white layout: the colour of a few points across it.
std::vector<std::uint32_t> fadeSamples(int frame) {
    // Uses a new clip for each call because the next line moves its playhead; doing that to the
    // fade inside gui() would change the shared tree.
    auto fade = library().createAs<MovieClip>("GfxScreenFadeoutMenu");
    fade->gotoAndStop(frame);
    // The bitmap is 800 by 600, so the last valid pixel is 799, 599, which is the bottom right
    // corner sampled below.
    BitmapData bitmap(800, 600, true, 0);
    platform::render::Renderer().render(*fade, bitmap, {}, 0xFFFFFFFF);
    // Holds six colours as 0xRRGGBB with the alpha masked off: the four corners, then two points
    // on the vertical centre line at a quarter and three quarters of the height. The corners catch
    // a fade that is too small or is shifted.
    std::vector<std::uint32_t> out;
    for (auto [x, y] : {std::pair{0, 0}, {799, 0}, {0, 599}, {799, 599}, {400, 150}, {400, 450}})
        out.push_back(bitmap.getPixel32(x, y) & 0xFFFFFF);
    return out;
}

TEST(GuiSymbol, TheFadeCoversTheWholeLayoutAtItsMidpointAndIsClearAtBothEnds) {
    // Frame 8 is the one labelled midpoint in the timeline test above; if the label moves, this
    // number has to follow.
    for (std::uint32_t rgb : fadeSamples(8)) {
        // The shift binds tighter than the mask, so this takes the red byte alone. Near black is
        // enough: 0x1F1F1F passes, while 0x200000 fails on red.
        EXPECT_LT(rgb >> 16 & 0xFF, 0x20u) << std::hex << rgb;
        EXPECT_LT(rgb >> 8 & 0xFF, 0x20u) << std::hex << rgb;
        EXPECT_LT(rgb & 0xFF, 0x20u) << std::hex << rgb;
    }
    // The ends must leave the white untouched, with no tolerance: a faint leftover tint such as
    // 0xFEFEFE fails.
    for (int frame : {1, 16})
        for (std::uint32_t rgb : fadeSamples(frame)) EXPECT_EQ(rgb, 0xFFFFFFu) << "frame " << frame;
}

TEST(GuiSymbol, TheScrollBarHasATrackOfGuttersAndTravelAndACentredSlider) {
    auto bar = library().create("GfxScrollbar");
    auto track = find(bar, "track");
    auto slider = find(bar, "slider");
    ASSERT_TRUE(track && slider);
    // Measured in the bar's coordinates, so any scaling applied to the track where it is placed is
    // included in the 300.
    EXPECT_NEAR(track->getBounds(bar.get()).height, 300, 0.5);
    EXPECT_EQ(slider->x(), 0);
    // Taken in the slider's own coordinates, which makes the centre relative to its origin. A grip
    // 40 high has to start at about -20, since -20 + 40 / 2 = 0.
    auto grip = slider->getBounds(slider.get());
    EXPECT_NEAR(grip.y + grip.height / 2, 0, 0.5);  // the grip sits under the pointer that drags it
    EXPECT_LT(grip.height, 70);                     // and fits within the two gutters
}

TEST(GuiSymbol, TheMissionButtonHoldsTitleStrikeAndTooltipInItsLooks) {
    auto button = library().create("GfxMenuButton");
    ASSERT_TRUE(std::dynamic_pointer_cast<SimpleButton>(button));
    // The hit look is checked for presence alone; the title and strike are required in the three
    // visible looks.
    EXPECT_TRUE(find(button, "hit"));
    for (const char* look : {"up", "over", "down"}) {
        const std::string l = look;
        EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(find(button, l + "/title"))) << look;
        auto strike = find(button, l + "/strike");
        ASSERT_TRUE(strike) << look;
        EXPECT_EQ(strike->symbolClass(), "GfxMenuButtonStrikethrough");
        // the code stretches it to the title's width from its left end
        auto line = strike->getBounds(strike.get());
        EXPECT_NEAR(line.x, 0, 0.5);
        EXPECT_NEAR(line.width, 100, 0.5);
    }
    // The tooltip is required where the pointer is on the button, so up is left out and nothing is
    // asserted about a tip there.
    for (const char* look : {"over", "down"}) {
        auto tip = find(button, std::string(look) + "/tip");
        ASSERT_TRUE(tip) << look;
        EXPECT_EQ(tip->symbolClass(), "GfxMenuButtonTooltip");
        EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(find(tip, "tooltip"))) << look;
    }
    // This separate tooltip symbol must keep its text under the same instance name, tooltip, as
    // the one inside the button.
    EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(find(library().create("GfxTooltipLeft"), "tooltip")));
}

}  // namespace
