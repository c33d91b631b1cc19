// From the first frame to the title screen: fitting the layout, the text loader, the loading
// screen's texts, adverts and play button, and the frames built one per frame event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartupFixture.h"
#include "platform/display/Event.h"
#include "platform/services/Links.h"
#include "platform/stage/Stage.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/PrePreloader.h"
#include "tolvane2/gui/EndMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/ZombieAttackMenu.h"
#include "tolvane2/gui/main/MainMenu.h"
#include "tolvane2/gui/main/SplashMenu.h"

namespace {

using platform::stage::Align;
using platform::stage::Rect;
using platform::stage::ScaleMode;
using tolvane2::Config;
using tolvane2::Preloader;
using tolvane2::PrePreloader;
using tolvane2::game::Context;

// Takes any type with x, y, width and height, since the rectangles compared come from different
// parts of the display code. The tolerance absorbs floating-point division, as in 1024 / (500 /
// 600) = 1228.8. EXPECT rather than ASSERT lets one failure report every side that is off.
template <class R>
void expectRect(const R& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-9) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-9) << what;
}

using Startup = testing_support::StartupTest;

// ---- Fitting the layout ----

struct FitCase {
    int width;
    int height;
    const char* scaleOverride;  // none: no page parameter
    ScaleMode mode;
    Align align;
    // In layout units, not window pixels. A negative x means the window shows a margin left of the
    // 800-wide layout: at 1000 pixels unscaled, (800 - 1000) / 2 = -100.
    Rect visible;
};

TEST_F(Startup, TheLayoutFitsStagesOfEverySizeAndTheScaleModeThePageAsksFor) {
    // The default rows follow one rule. A window of at least 800x600 stays unscaled and centred
    // across. A smaller one in either direction is scaled by the tighter ratio: 1024x500 gives
    // min(1.28, 0.833) = 0.833, so 1024 / 0.833 = 1228.8 units are visible across. 640x800 gives
    // min(0.8, 1.33) = 0.8, so 800 / 0.8 = 1000 units are visible down.
    const std::vector<FitCase> cases{
        {800, 600, nullptr, ScaleMode::NoScale, Align::Top, {0, 0, 800, 600}},
        {1000, 700, nullptr, ScaleMode::NoScale, Align::Top, {-100, 0, 1000, 700}},
        {1024, 500, nullptr, ScaleMode::ShowAll, Align::TopLeft, {0, 0, 1228.8, 600}},
        {640, 800, nullptr, ScaleMode::ShowAll, Align::TopLeft, {0, 0, 800, 1000}},
        {400, 300, nullptr, ScaleMode::ShowAll, Align::TopLeft, {0, 0, 800, 600}},
        // A mode from the page is used as it is, without centring, on a large stage.
        {1000, 700, "showAll", ScaleMode::ShowAll, Align::Top, {0, 0, 1000, 700}},
        {1000, 700, "noBorder", ScaleMode::NoBorder, Align::Top, {0, 0, 1000, 700}},
        {1000, 700, "NOSCALE", ScaleMode::NoScale, Align::Top, {-100, 0, 1000, 700}},
        // A stage too small for the layout shows all of it whatever the page asked for.
        {640, 480, "exactFit", ScaleMode::ShowAll, Align::TopLeft, {0, 0, 800, 600}},
        // An unknown mode is refused and the default fitting goes on.
        {1000, 700, "stretchy", ScaleMode::NoScale, Align::Top, {-100, 0, 1000, 700}},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " " +
                                 (c.scaleOverride ? c.scaleOverride : "(default)");
        // The fixture clears only around the whole test, so each row has to clear for itself
        // before it sets its page.
        clearStartup();
        // The trace checks at the end of the loop look for lines that must be absent too. Without
        // this, the "stretchy" row would still find the "Doing scaleOverride" left by the rows
        // before it.
        trace.clear();
        if (c.scaleOverride) {
            page({{"scaleOverride", c.scaleOverride}});
        } else {
            page();
        }
        // The page has to be set before this call: the fit is checked right after it, with no
        // frame event in between.
        start(c.width, c.height);
        auto& s = window->stage();
        ASSERT_EQ(s.stageWidth(), c.width) << what;
        EXPECT_EQ(s.scaleMode(), c.mode) << what;
        EXPECT_EQ(s.align(), c.align) << what;
        expectRect(Config::stageSize, c.visible, what);
        // The black backdrop lies beneath everything and covers exactly the visible area; the
        // mobile edition has none.
        if (Config::isMobileBuild()) {
            EXPECT_FALSE(root->backgroundSprite) << what;
        } else {
            ASSERT_TRUE(root->backgroundSprite) << what;
            EXPECT_EQ(root->getChildIndex(root->backgroundSprite.get()), 0) << what;
            expectRect(root->backgroundSprite->getBounds(root.get()), c.visible, what + " backdrop");
        }
        // Rows with a page mode are left out because their expected area need not match what the
        // scaling shows. For "showAll" at 1000x700 the row expects the plain window size, while
        // fitting 800x600 by 7/6 would show about 857x600 units.
        if (!c.scaleOverride) {
            // The stage's own mapping agrees on what it shows.
            expectRect(s.layout().visibleArea(), c.visible, what + " stage");
        }
        // The null test must come first, as building a std::string from a null pointer is
        // undefined.
        const bool unknown = c.scaleOverride && std::string(c.scaleOverride) == "stretchy";
        EXPECT_EQ(trace.contains("ERROR - Could not set scale"), unknown) << what;
        // Expected for "exactFit" at 640x480 as well: the page's mode is accepted and traced, and
        // the small stage still ends in ShowAll. "NOSCALE" shows that letter case does not matter.
        EXPECT_EQ(trace.contains("Doing scaleOverride"), c.scaleOverride && !unknown) << what;
    }
}

TEST_F(Startup, ResizingFitsAgainBeforeAnyOtherResizeHandlerReadsTheVisibleArea) {
    start(800, 600);
    std::vector<Rect> seen;
    // Added after start(), and it copies the area at the moment it is called. A fit that ran later
    // in the same resize would leave the old 800x600 in the copy.
    window->stage().addEventListener(platform::display::Event::RESIZE, [&seen](platform::display::Event&) {
        seen.push_back(Config::stageSize);
    });
    window->host().resizeWindow(1024, 500);
    window->pumpFrames(1);
    // ASSERT, because seen[0] is read next. The count also shows that one window change gives one
    // resize event.
    ASSERT_EQ(seen.size(), 1u);
    expectRect(seen[0], {0, 0, 1228.8, 600}, "seen by a later listener");
    EXPECT_EQ(window->stage().scaleMode(), ScaleMode::ShowAll);

    window->host().resizeWindow(1000, 700);
    window->pumpFrames(1);
    ASSERT_EQ(seen.size(), 2u);
    expectRect(seen[1], {-100, 0, 1000, 700}, "after growing again");
    // ShowAll and TopLeft from the small window must not stick: growing again has to restore both
    // the mode and the alignment.
    EXPECT_EQ(window->stage().scaleMode(), ScaleMode::NoScale);
    EXPECT_EQ(window->stage().align(), Align::Top);
}

TEST_F(Startup, TheRootRunsAtThirtyFramesAndTracesItsStart) {
    start();
    // No frame event has been pumped, so these values must be in place as soon as the root stands
    // on the stage.
    EXPECT_EQ(window->stage().frameRate(), 30);
    EXPECT_EQ(window->stage().color(), 0x000000u);
    EXPECT_EQ(Config::tolvaneBase, root);
    // The fixture's default page reports kGameBytes as loaded, which appears here as 3750kb. The
    // match is on part of the trace, so whatever follows the dash is left unchecked.
    EXPECT_TRUE(trace.contains("\nSTARTING TOLVANE 2 [" + Config::BUILD + "] v1.03 (3750kb loaded) - "));
}

// ---- The text loader ----

TEST_F(Startup, TheTextLoaderCyclesItsDotsEveryTenFramesUntilTheSecondFrame) {
    // A stopped root stays on frame 1. A playing one would move on to the loading screen before
    // the dots had gone round.
    start(800, 600, /*playing=*/false);
    auto loader = root->getChildAs<PrePreloader>("prePreloader");
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->textfield->text(), "Loading Tolvane 2");
    EXPECT_EQ(loader->textfield->x(), 50);
    EXPECT_EQ(loader->textfield->y(), 50);
    EXPECT_EQ(loader->textfield->boxWidth(), 300);
    EXPECT_EQ(loader->textfield->boxHeight(), 100);
    EXPECT_EQ(loader->textfield->defaultTextFormat().color, 0xFFFFFFu);
    EXPECT_EQ(loader->textfield->defaultTextFormat().size, 18);
    EXPECT_FALSE(loader->textfield->mouseEnabled());

    // Each number is a total of frame events since the start, not a step. The text changes on the
    // tenth event of each ten, going from two dots to three, then one, then two again; the bare
    // title appears only before the first change.
    const std::vector<std::pair<int, std::string>> cycle{
        {9, "Loading Tolvane 2"},        {10, "Loading Tolvane 2 . ."}, {19, "Loading Tolvane 2 . ."},
        {20, "Loading Tolvane 2 . . ."}, {30, "Loading Tolvane 2 ."},   {40, "Loading Tolvane 2 . ."}};
    int pumped = 0;
    for (const auto& [events, text] : cycle) {
        // Pumps just the difference to the next total: 9, 1, 9, 1, 10 and 10 events.
        window->pumpFrames(events - pumped);
        pumped = events;
        EXPECT_EQ(loader->textfield->text(), text) << "after " << events << " frame events";
    }
    // Forty frame events with the playhead held on frame 1 must not bring the loading screen.
    EXPECT_FALSE(preloader());

    // The playhead reaches the loading screen's frame: the text loader goes and the screen comes.
    root->gotoAndStop(2);
    window->pumpFrames(1);
    EXPECT_FALSE(root->getChildByName("prePreloader"));
    ASSERT_TRUE(preloader());
    // The highest child index is drawn on top, so the loading screen must cover whatever else the
    // root holds.
    EXPECT_EQ(root->getChildIndex(preloader().get()), static_cast<int>(root->numChildren()) - 1);
    EXPECT_TRUE(trace.contains("loaded preloader (frame 2)"));
}

// ---- The loading screen ----

TEST_F(Startup, TheLoadingScreenShowsTheVersionAndTheCrossPromotionAdvertWithoutItsPlayButton) {
    // A partly loaded game keeps the later frames from being built, so the screen can be examined
    // in its waiting state.
    page({}, 1'000'000);
    start(800, 600, /*playing=*/false);
    root->gotoAndStop(2);
    pumpToLoadingScreen();
    auto screen = preloader();
    EXPECT_EQ(screen->version->text(), "V 1.03");
    // This is the text the screen starts with. 1,000,000 bytes would be 26%, but the percentage is
    // first written on a later frame event.
    EXPECT_EQ(loadingText(), "LOADED 0% of TOLVANE 2");
    // Names the frame still being waited for, not the last one built.
    EXPECT_EQ(Preloader::loadingFrame, 3);
    // The button object exists from the start; being ready means it is added to gfx, so membership
    // is what the tests check.
    EXPECT_FALSE(screen->gfx->contains(screen->playButton.get()));

    auto ads = screen->gfx->getChildAs<platform::display::DisplayObjectContainer>("ads");
    // Must exist before the click so that the opened address is recorded here.
    platform::services::LinkCapture links;
    if (Config::isMobileBuild()) {
        // No advert area at all, and nothing to open where the advert would be.
        EXPECT_FALSE(ads);
        window->click(400, 275);
        EXPECT_TRUE(links.opened().empty());
        return;
    }
    // The three adverts are all children of this container whatever the page; which one shows is a
    // matter of visibility.
    ASSERT_TRUE(ads);
    EXPECT_TRUE(ads->getChildByName("harnvellAd")->visible());
    EXPECT_FALSE(ads->getChildByName("faldrisAd")->visible());
    EXPECT_FALSE(ads->getChildByName("morventAd")->visible());

    // The advert opens the cross-promoted game's page, tagged as opened from the loading screen.
    window->click(400, 275);
    EXPECT_EQ(links.opened(), std::vector<std::string>{Config::HARNVELL_LINK_PRELOAD});
}

TEST_F(Startup, OnTheMorventPortalOnlyThePortalsAdvertShows) {
    // The portal is recognised from the page's address, so the third argument is what selects this
    // case.
    page({}, 1'000'000, "https://games.morvent.example/tolvane2");
    start(800, 600, false);
    root->gotoAndStop(2);
    pumpToLoadingScreen();
    auto ads = preloader()->gfx->getChildAs<platform::display::DisplayObjectContainer>("ads");
    ASSERT_TRUE(ads);
    EXPECT_TRUE(ads->getChildByName("morventAd")->visible());
    EXPECT_FALSE(ads->getChildByName("harnvellAd")->visible());
    EXPECT_FALSE(ads->getChildByName("faldrisAd")->visible());
    // The portal is connected and asked for its advert; the other portal is left alone.
    EXPECT_EQ(tolvane2::sponsors::MorventApi::calls(), (std::vector<std::string>{"init", "showAd"}));
    EXPECT_TRUE(tolvane2::sponsors::FaldrisApi::calls().empty());
}

TEST_F(Startup, OnTheFaldrisPortalTheTwoAdvertsSwapOnceAfterTwentySeconds) {
    for (double draw : {0.1, 0.9}) {
        clearStartup();
        // Installed before start(), because the draw is taken while the loading screen is being
        // set up. Each pass gets its own generator.
        testing_support::ScriptedRandom random({draw});
        page({}, 1'000'000, "https://play.faldris.example/tolvane2");
        start(800, 600, false);
        root->gotoAndStop(2);
        pumpToLoadingScreen();
        auto ads = preloader()->gfx->getChildAs<platform::display::DisplayObjectContainer>("ads");
        ASSERT_TRUE(ads);
        auto faldris = ads->getChildByName("faldrisAd");
        auto harnvell = ads->getChildByName("harnvellAd");
        // One chance in two, drawn from the seeded generator.
        const bool faldrisFirst = draw < 0.5;
        EXPECT_EQ(faldris->visible(), faldrisFirst) << draw;
        EXPECT_EQ(harnvell->visible(), !faldrisFirst) << draw;
        // One millisecond short of twenty seconds nothing may have moved; the next single
        // millisecond completes the 20,000 and swaps both adverts together.
        window->advance(19'999);
        EXPECT_EQ(faldris->visible(), faldrisFirst) << draw;
        window->advance(1);
        EXPECT_EQ(faldris->visible(), !faldrisFirst) << draw;
        EXPECT_EQ(harnvell->visible(), faldrisFirst) << draw;
        window->advance(40'000);
        EXPECT_EQ(faldris->visible(), !faldrisFirst) << "swapped only once, " << draw;
        // The portal's advert is asked for once, into the Faldris holder, whichever advert came first.
        using tolvane2::sponsors::FaldrisApi;
        EXPECT_EQ(FaldrisApi::calls(), (std::vector<std::string>{"init", "showAd"})) << draw;
        // The lookup by name gives a plain display object, so it is cast to reach the child called
        // "container", which is the one handed to the portal.
        auto holder = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(faldris);
        ASSERT_TRUE(holder);
        EXPECT_EQ(FaldrisApi::waitingContainer(), holder->getChildByName("container")) << draw;
        EXPECT_TRUE(tolvane2::sponsors::MorventApi::calls().empty());

        // Leaving the loading screen hides the portal's advert, which stands on the root.
        Preloader::splashMenuShowFunction = [] {};
        // Closing needs a function that opens the next screen, or the loading screen stays up with
        // an error. With frame 3 not built here, the empty function stands in for it.
        preloader()->close();
        EXPECT_FALSE(preloader());
        EXPECT_EQ(FaldrisApi::calls().back(), "hideAdvertisement") << draw;
    }
}

TEST_F(Startup, ThePercentageIsOfTheExpectedSizeInWholeKilobytes) {
    // Bytes are cut to whole kilobytes of 1000 and measured against 3732. 999 bytes count as 0;
    // 1,875,000 gives 187,500 / 3732 = 50.2, so 50; 3,731,999 is cut to 3731 and gives 99.
    // Anything beyond the expected size is held at 100.
    const std::vector<std::pair<std::uint64_t, int>> cases{
        {0, 0}, {999, 0}, {1'875'000, 50}, {3'731'999, 99}, {3'732'000, 100}, {9'000'000, 100}};
    for (const auto& [bytes, percent] : cases) EXPECT_EQ(Preloader::percentLoaded(bytes), percent) << bytes;
}

TEST_F(Startup, WhileTheGameLoadsTheScreenShowsThePercentageAndWaitsForTheFrame) {
    page({}, 1'875'000);
    start(800, 600, false);
    root->gotoAndStop(2);
    pumpToLoadingScreen();
    window->pumpFrames(1);
    EXPECT_EQ(loadingText(), "已读取 50%  TOLVANE 2 请稍候");
    EXPECT_FALSE(Context::gui) << "frame 3 was built before it arrived";
    EXPECT_EQ(Preloader::loadingFrame, 3);

    // Replaces the page information while the game runs. The screen has to look up the current one
    // on each frame event, or the text would stay at 50%.
    page({}, 3'731'999);
    window->pumpFrames(1);
    EXPECT_EQ(loadingText(), "已读取 99%  TOLVANE 2 请稍候");
    // At 100 the text no longer changes.
    page({}, 3'732'000);
    window->pumpFrames(1);
    EXPECT_EQ(loadingText(), "已读取 99%  TOLVANE 2 请稍候");
    // Reaching 100 does not by itself build frame 3 on this event: the playhead is still on frame
    // 2. With the default page's kGameBytes, the next event does build it.
    EXPECT_FALSE(Context::gui);
}

TEST_F(Startup, OnceTheGameIsReadyThePercentageNoLongerOverwritesTheTaglineAndPlayButton) {
    // Fixes the tagline, so the whole ready text can be compared.
    testing_support::ScriptedRandom random({0.99});
    page({}, 1'875'000);
    start(800, 600, false);
    root->gotoAndStop(2);
    pumpToLoadingScreen();
    window->pumpFrames(1);
    EXPECT_EQ(loadingText(), "已读取 50%  TOLVANE 2 请稍候");

    // Only the playhead moves; the page still reports half the bytes. The arrival of the frame is
    // therefore enough to build the context, whatever the percentage says.
    root->gotoAndStop(3);
    window->pumpFrames(1);
    ASSERT_TRUE(Context::gui);
    const std::string ready = "Tolvane2已经准备好... 最好开始奔跑吧";
    EXPECT_EQ(loadingText(), ready);
    EXPECT_TRUE(preloader()->gfx->contains(preloader()->playButton.get()));

    // The percentage is still 50, below the point where its text stops changing, so a screen that
    // went on refreshing it would overwrite the tagline within these events.
    window->pumpFrames(3);
    EXPECT_EQ(loadingText(), ready);
    EXPECT_TRUE(preloader()->gfx->contains(preloader()->playButton.get()));
}

TEST_F(Startup, TheTaglineIsDrawnFromTheSeededGenerator) {
    for (const auto& [draw, tagline] :
         std::vector<std::pair<double, std::string>>{{0.0, "吃掉你的脑子"}, {0.5, "吞掉你的灵魂"}}) {
        clearStartup();
        testing_support::ScriptedRandom random({draw});
        start();
        pumpToLoadingScreen();
        // The loading screen has just appeared; one more frame event builds frame 3 and writes the
        // ready text.
        window->pumpFrames(1);
        EXPECT_EQ(loadingText(), Preloader::READY_TEXT + tagline) << draw;
    }
}

// ---- Frames 3, 4 and 5 ----

TEST_F(Startup, WithEverythingLoadedFramesThreeFourAndFiveComeOnThreeConsecutiveFrameEvents) {
    start(800, 600, false);
    root->gotoAndStop(2);  // the playhead lags; the whole game is there all the same
    pumpToLoadingScreen();
    ASSERT_FALSE(Context::gui);

    window->pumpFrames(1);
    EXPECT_TRUE(Context::gui) << "frame 3";
    EXPECT_TRUE(trace.contains("Haven't finished frame, but loaded everything so starting."));
    EXPECT_TRUE(trace.contains("loaded game context (frame 3)"));
    // The end menu already exists after frame 3, but its graphics class is filled in by frame 4.
    // An empty value here shows that the two frames did not run on one event.
    EXPECT_FALSE(tolvane2::game::Context::gui && tolvane2::game::Context::gui->endMenu->gfxClass);
    // Play is offered once frame 3 is built, without waiting for the animations or the music.
    EXPECT_TRUE(preloader()->ready());

    window->pumpFrames(1);
    ASSERT_TRUE(tolvane2::game::Context::gui);
    EXPECT_EQ(tolvane2::game::Context::gui->endMenu->gfxClass, "GfxEndMenu") << "frame 4";
    EXPECT_EQ(tolvane2::game::Context::gui->zombieAttackMenu->gfxClass, "GfxZombieAttackAnimation");
    EXPECT_FALSE(tolvane2::game::sound::MusicPlayer::musicDoneLoading);

    window->pumpFrames(1);
    EXPECT_TRUE(tolvane2::game::sound::MusicPlayer::musicDoneLoading) << "frame 5";
    EXPECT_TRUE(trace.contains("loaded music (frame 5)"));
    // With frame 5 built there is nothing left to wait for, and the screen drops its frame
    // handler.
    EXPECT_FALSE(preloader()->listening());
    EXPECT_EQ(Preloader::loadingFrame, 5);

    // Holding this pointer also keeps the object alive, so an interface built a second time could
    // not turn up at the same address and pass the comparison.
    auto gui = Context::gui;
    window->pumpFrames(3);
    EXPECT_EQ(Context::gui, gui) << "a frame was built again";
    EXPECT_EQ(Preloader::loadingFrame, 5);
}

TEST_F(Startup, InAPlayingRootEachFrameClassIsBuiltOnItsOwnFrameEvent) {
    start();
    std::vector<std::string> order;
    const std::vector<std::string> lines{"loaded preloader (frame 2)", "loaded game context (frame 3)",
                                         "loaded animation movies (frame 4)", "loaded music (frame 5)"};
    // Eight events leave room for the text loader's hand-over before the four frames.
    for (int event = 0; event < 8; ++event) {
        window->pumpFrames(1);
        int built = 0;
        for (const auto& line : lines) {
            // Counts a line on the first event after which the trace holds it; the search in order
            // keeps it from being counted again.
            if (trace.contains(line) && std::find(order.begin(), order.end(), line) == order.end()) {
                order.push_back(line);
                ++built;
            }
        }
        // Events that build nothing are allowed. Two lines on one event would be pushed in the
        // order of the list above, not as they happened, so this limit is what gives the final
        // order check its meaning.
        EXPECT_LE(built, 1) << "two frames on frame event " << event;
    }
    EXPECT_EQ(order, lines);
}

// ---- Leaving the loading screen ----

TEST_F(Startup, PlayLeavesTheLoadingScreenForTheTitleScreenAndTheLastFramesStillArrive) {
    start();
    pumpToLoadingScreen();
    window->pumpFrames(1);
    // Keeps the loading screen alive after it leaves the root, so that it can still be asked
    // whether it is listening.
    auto screen = preloader();
    ASSERT_TRUE(screen && screen->ready());
    auto gui = Context::gui;
    ASSERT_TRUE(gui);
    // The interface waits beneath the loading screen.
    EXPECT_EQ(root->getChildIndex(gui.get()), root->getChildIndex(screen.get()) - 1);

    // Clicked when just frame 3 has been built. Frames 4 and 5 are still to come, and the removed
    // screen has to go on handling frame events to build them.
    window->click(400, 488);
    EXPECT_FALSE(preloader()) << "the loading screen stayed";
    // The splash credits come first and lead on to the title screen.
    EXPECT_TRUE(gui->splashMenu->showing());
    EXPECT_FALSE(gui->mainMenu->showing());

    // One event each for frames 4 and 5.
    window->pumpFrames(2);
    EXPECT_TRUE(tolvane2::game::sound::MusicPlayer::musicDoneLoading);
    EXPECT_FALSE(screen->listening());

    pumpThroughSplash();
    EXPECT_FALSE(gui->splashMenu->showing());
    EXPECT_TRUE(gui->mainMenu->showing());
    // Covers the whole run from the start to the title screen; the full trace is printed if an
    // error line turns up.
    EXPECT_TRUE(trace.text().find("ERROR") == std::string::npos) << trace.text();
}

TEST_F(Startup, WithoutAFirstScreenToOpenTheLoadingScreenStaysWithAnError) {
    // Too little is loaded for frame 3, so nothing has supplied the function that opens the splash
    // screen. The test also depends on the clearing in SetUp, as that function is static and
    // another test sets it.
    page({}, 1'000'000);
    start(800, 600, false);
    root->gotoAndStop(2);
    pumpToLoadingScreen();
    preloader()->close();
    ASSERT_TRUE(preloader());
    EXPECT_EQ(loadingText(), "ERROR - Main menu not loaded");
    EXPECT_TRUE(trace.contains("ERROR - Splash menu function is null in preloader."));
}

TEST_F(Startup, WithTheLoadersSwitchedOffTheTitleScreenOpensAsSoonAsTheContextIsBuilt) {
    // Set after SetUp, which switches it off, and before the root exists. TearDown switches it off
    // again for the next test.
    Config::DISABLE_LOADERS = true;
    start();
    pumpToLoadingScreen();
    // This one event builds the context, removes the loading screen without a click and shows the
    // title screen, with no splash credits to pump through.
    window->pumpFrames(1);
    ASSERT_TRUE(Context::gui);
    EXPECT_FALSE(preloader());
    EXPECT_TRUE(Context::gui->mainMenu->showing());
}

TEST_F(Startup, TheTitleScreenCoversTheVisibleAreaAfterEveryResize) {
    start(1000, 700);
    pumpToLoadingScreen();
    window->pumpFrames(1);
    window->click(400, 488);
    pumpThroughSplash();
    auto title = Context::gui->mainMenu;
    ASSERT_TRUE(title->showing());
    // The lowest child, drawn beneath the rest of the title screen.
    auto background = title->getChildAt(0);
    expectRect(background->getBounds(title.get()), {-100, 0, 1000, 700}, "at start");

    window->host().resizeWindow(1200, 640);
    window->pumpFrames(1);
    // 1200x640 still holds the whole layout, so it stays unscaled and the left edge moves to (800
    // - 1200) / 2 = -200. A background sized once at the start would still begin at -100.
    expectRect(background->getBounds(title.get()), {-200, 0, 1200, 640}, "after the resize");
}

}  // namespace
