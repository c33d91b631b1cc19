// The front end between the loading screen and a game: the splash credits, the title screen with
// its editions' controls, the credits screen and the order in which the screens follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <pugixml.hpp>
#include "FrontEndFixture.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/services/Links.h"
#include "tolvane2/game/sound/MusicPlayer.h"
#include "tolvane2/gui/ConfigMenu.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/Parts.h"
#include "tolvane2/sponsors/SponsorManager.h"

namespace {

using namespace frontend_testing;
using platform::display::MovieClip;
using platform::display::SimpleButton;
using tolvane2::gui::Parts;
using tolvane2::gui::main::SplashMenu;

// Plays the front end through a headless window and checks which screen shows after clicks and
// runs of frames. Some tests come in through the loading screen and the splash, while others build
// the context directly and open a screen with show(), which is quicker. A page address has to be
// set before the context is built, because the edition follows from it, and a loop that changes
// the address clears the start-up first and fetches the screens again through gui(). Config,
// ConfigMenu and Player hold static switches, so a value that a test changes outlives the screens
// it was changed for. The licence test needs no window and reads the asset folder.
bool backdropShows() {
    // Judged by the parent alone: a backdrop hidden behind another screen still counts as showing,
    // and only taking it out of its container makes this false.
    return Context::gui->cityBg->parent() == Context::gui->cityBgContainer.get();
}

TEST_F(FrontEnd, TheScreensFollowFromTheSplashThroughTheTitleAndTheNewGameScreenToTheCity) {
    // The steps of toTitle spelled out, since that helper runs on through the splash and would
    // leave no moment to look at the title and the backdrop in between.
    start();
    pumpToLoadingScreen();
    window->pumpFrames(1);
    clickOn(*preloader()->playButton);
    EXPECT_TRUE(gui().splashMenu->showing());
    EXPECT_FALSE(gui().mainMenu->showing());
    EXPECT_TRUE(backdropShows());

    pumpThroughSplash();
    EXPECT_FALSE(gui().splashMenu->showing());
    EXPECT_TRUE(backdropShows());

    clickOn(*gui().mainMenu->startButton);
    EXPECT_FALSE(gui().mainMenu->showing());
    EXPECT_EQ(gui().startMenu->pageShown(), 1);
    clickOn(*gui().startMenu->continueButton);
    EXPECT_EQ(gui().startMenu->pageShown(), 2);
    // The second continue only starts the fade. The fort does not exist until the fade's midpoint,
    // which is why Context::fort is still null three checks further down.
    clickOn(*gui().startMenu->continueButton);
    EXPECT_TRUE(gui().fadeoutMenu->showing());
    EXPECT_TRUE(gui().startMenu->showing()) << "the screen waits for the fade to cover it";
    EXPECT_FALSE(Context::fort);

    // At the midpoint the fade covers the window, and the swap happens there in one go: the fort
    // is made, the start screen goes, and the map takes the backdrop's place. The assertion on the
    // fort comes first because the checks after it mean nothing without a game.
    window->pumpFrames(FadeoutMenu::MIDPOINT_FRAME);
    ASSERT_TRUE(Context::fort);
    EXPECT_FALSE(gui().startMenu->showing());
    EXPECT_FALSE(gui().mainMenu->showing());
    EXPECT_FALSE(backdropShows());
    EXPECT_EQ(Context::map->parent(), gui().mapContainer.get());
    EXPECT_TRUE(gui().tutorialMenu->showing());
    ASSERT_TRUE(gui().tutorialMenu->currentMessage());
    EXPECT_EQ(gui().tutorialMenu->currentMessage()->title, "Welcome");
    // The helper pumps at most TOTAL_FRAMES + 1 frames, so a fade that never ends fails the next
    // check instead of hanging the test.
    finishFade();
    EXPECT_FALSE(gui().fadeoutMenu->showing());
    EXPECT_TRUE(gui().tutorialMenu->showing());
    EXPECT_FALSE(trace.contains("ERROR")) << trace.text();
}

TEST_F(FrontEnd, TheSplashStartsAtTheArtCreditsOutsideThePortalAndAtThePortalsCreditOnIt) {
    struct Case {
        const char* url;
        // The frame the timeline stands on straight after show(), before a frame is pumped: 110
        // passes over the portal's credit, 2 plays it.
        int firstFrame;
        bool portalCreditShows;
    };
    const Case cases[] = {
        {"file:///opt/tolvane2/game", 110, false},
        {"https://www.faldris.example/games/tolvane2", 2, true},
    };
    for (const auto& c : cases) {
        // Each round builds its own context. The address must be in place before buildContext, and
        // the splash and its timeline are fetched after it so that they belong to this round.
        clearStartup();
        page({}, platform::services::LoaderInfo::kGameBytes, c.url);
        buildContext();
        auto splash = gui().splashMenu;
        auto timeline = splash->timeline();
        auto portalCredit =
            std::dynamic_pointer_cast<MovieClip>(Parts::find(splash->gfx(), "faldrisCredits"));
        // The credit clip is part of the art in both editions, so finding it proves nothing about
        // the edition; the loop below has to ask whether it ever reaches the stage.
        ASSERT_TRUE(portalCredit);
        splash->show();
        EXPECT_TRUE(splash->showing()) << c.url;
        EXPECT_EQ(timeline->currentFrame(), c.firstFrame) << c.url;
        bool portalShown = false;
        // One frame per round, and LAST_FRAME rounds are enough from either starting frame. The
        // bound keeps a splash that never closes from looping for ever; the check that it no
        // longer shows then fails.
        for (int i = 0; i < SplashMenu::LAST_FRAME && splash->showing(); ++i) {
            // Sampled before the frame is pumped, so the very first frame counts too, and kept
            // once true, because the credit may have left the stage again by the end.
            portalShown = portalShown || portalCredit->onStage();
            window->pumpFrames(1);
        }
        EXPECT_EQ(portalShown, c.portalCreditShows) << c.url;
        EXPECT_FALSE(splash->showing()) << c.url;
        EXPECT_TRUE(gui().mainMenu->showing()) << c.url;
        EXPECT_EQ(timeline->currentFrame(), SplashMenu::LAST_FRAME) << c.url;
    }
}

TEST_F(FrontEnd, TheSplashCannotBeSkippedAndItsCreditsAreNoLinks) {
    buildContext();
    auto splash = gui().splashMenu;
    // Both are buttons drawn in the art. They must stay disabled, without a hand cursor, and must
    // not have been turned into the game's own button class.
    for (const char* path : {"artButton", "soundCredits/albumButton"}) {
        auto drawn = std::dynamic_pointer_cast<SimpleButton>(Parts::find(splash->gfx(), path));
        ASSERT_TRUE(drawn) << path;
        EXPECT_FALSE(drawn->enabled()) << path;
        EXPECT_FALSE(drawn->showsHandCursor()) << path;
        EXPECT_FALSE(std::dynamic_pointer_cast<tolvane2::gui::OstrelButton>(drawn)) << path;
    }
    // Records the links opened from here on, so it has to exist before the first click.
    platform::services::LinkCapture links;
    splash->show();
    // The player clicks and presses keys over the credits all along: they play on.
    for (int i = 0; i < 15; ++i) {
        // 15 rounds of 10 frames make 150 frames, fewer than the credits last from their start.
        // The splash must therefore still show afterwards, and if it does not, a click or a key
        // has cut it short.
        window->pumpFrames(10);
        window->click(400, 285);
        window->key(platform::display::Keyboard::SPACE, 32);
        window->key(platform::display::Keyboard::ESCAPE, 27);
    }
    EXPECT_TRUE(splash->showing());
    EXPECT_FALSE(gui().mainMenu->showing());
    EXPECT_TRUE(links.opened().empty());
}

TEST_F(FrontEnd, TheTitleScreenShowsTheControlsOfItsEdition) {
    struct Case {
        const char* url;
        bool debug;
        std::string version;
        std::vector<std::string> present;
        // Parts that must not be in the title's art at all; a part that is merely hidden would
        // still be found and fail the check.
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases{
        {"file:///opt/tolvane2/game",
         false,
         "1.03",
         {"startButton", "configButton", "creditsButton", "sponsorButton", "version"},
         {"highscoresButton", "moreGamesButton", "testText"}},
        {"https://www.faldris.example/games/tolvane2",
         false,
         "1.03",
         {"startButton", "configButton", "creditsButton", "sponsorButton", "moreGamesButton",
          "highscoresButton"},
         {"testText"}},
        // The portals with score boards offer them; only Faldris links to more games.
        {"https://www.morvent.example/games/tolvane2",
         false,
         "1.03",
         {"startButton", "highscoresButton"},
         {"moreGamesButton", "testText"}},
        {"file:///opt/tolvane2/game",
         true,
         "1.03 (DEBUG: " + Config::BUILD + ")",
         {"startButton", "testText"},
         {"highscoresButton", "moreGamesButton"}},
    };
    // Taken by copy, because the badge may have to move from one list to the other while the table
    // itself is const.
    for (Case c : cases) {
        // The cross-promotion badge stays out of the editions that show no such advert.
        auto badge = std::find(c.present.begin(), c.present.end(), "sponsorButton");
        if (badge != c.present.end() && !Config::showHarnvell()) {
            // Without the advert the first case goes from five present parts and three absent ones
            // to four and four, so the badge is checked in either kind of build.
            c.present.erase(badge);
            c.absent.push_back("sponsorButton");
        }
        clearStartup();
        page({}, platform::services::LoaderInfo::kGameBytes, c.url);
        // The title is read right after buildContext, without a show(), so the debug switch and
        // the address both have to be set before it: the version line and the set of buttons are
        // settled by then.
        Config::DEBUG_MODE = c.debug;
        buildContext();
        auto title = gui().mainMenu;
        EXPECT_EQ(title->version->text(), c.version) << c.url;
        for (const auto& part : c.present)
            EXPECT_TRUE(Parts::find(title->gfx(), part)) << c.url << " " << part;
        for (const auto& part : c.absent)
            EXPECT_FALSE(Parts::find(title->gfx(), part)) << c.url << " " << part;
        EXPECT_EQ(title->startButton->text(), "开始游戏");
    }

    // The score-board button asks the portal router for the boards.
    clearStartup();
    page({}, platform::services::LoaderInfo::kGameBytes, "https://www.morvent.example/games/tolvane2");
    buildContext();
    // The click goes through the window at the button's place, so the title has to be showing
    // first.
    gui().mainMenu->show();
    // Drops the calls made while the context was built and the title shown, leaving those that
    // follow the click.
    tolvane2::sponsors::SponsorManager::clearCalls();
    ASSERT_TRUE(gui().mainMenu->highscoresButton);
    clickOn(*gui().mainMenu->highscoresButton);
    const auto& calls = tolvane2::sponsors::SponsorManager::calls();
    // Other calls may stand beside it; one of this kind is enough.
    EXPECT_TRUE(
        std::any_of(calls.begin(), calls.end(), [](const auto& c) { return c.kind == "showHighscores"; }));
}

TEST_F(FrontEnd, StartOpensTheNewGameScreenOnlyWhileNoGameIsSaved) {
    buildContext();
    gui().mainMenu->show();
    clickOn(*gui().mainMenu->startButton);
    EXPECT_EQ(gui().startMenu->pageShown(), 1);
    EXPECT_FALSE(gui().mainMenu->showing());
    EXPECT_FALSE(gui().loadMenu->showing());

    // The autosave as the one saved game.
    gui().startMenu->hide();
    auto autosave = std::make_shared<pugi::xml_document>();
    autosave->append_child("fort").append_attribute("slot") = 0;
    // The four entries are the save slots in order, with the autosave first and null for an empty
    // slot. One filled slot is enough to send the same start button to the load screen.
    gui().loadMenu->setForts({autosave, nullptr, nullptr, nullptr});
    gui().mainMenu->show();
    clickOn(*gui().mainMenu->startButton);
    EXPECT_TRUE(gui().loadMenu->showing());
    EXPECT_FALSE(gui().startMenu->showing());
    EXPECT_FALSE(gui().mainMenu->showing());
}

TEST_F(FrontEnd, StartIsGreyWhileTheStartGameSwitchIsOn) {
    buildContext();
    // Set before show(), which is where the test expects the button to take up the switch; the
    // same goes for switching it back below.
    Config::DISABLE_START_GAME = true;
    gui().mainMenu->show();
    EXPECT_FALSE(gui().mainMenu->startButton->enabled());
    // A click on the grey button must leave the title as it is.
    clickOn(*gui().mainMenu->startButton);
    EXPECT_TRUE(gui().mainMenu->showing());
    EXPECT_FALSE(gui().startMenu->showing());

    Config::DISABLE_START_GAME = false;
    gui().mainMenu->show();
    EXPECT_TRUE(gui().mainMenu->startButton->enabled());
}

TEST_F(FrontEnd, SettingsAndCreditsOpenAboveTheTitleAndTheCreditsOpenWithoutTheirSubPanel) {
    toTitle();
    clickOn(*gui().mainMenu->configButton);
    EXPECT_TRUE(gui().configMenu->showing());
    EXPECT_TRUE(gui().mainMenu->showing());
    // Closed first, so that the click on the credits button reaches the title and not the settings
    // above it.
    gui().configMenu->hide();

    auto credits = gui().creditsMenu;
    clickOn(*gui().mainMenu->creditsButton);
    EXPECT_TRUE(credits->showing());
    EXPECT_TRUE(gui().mainMenu->showing());
    EXPECT_FALSE(credits->subPanelShowing());
    clickOn(*Parts::find(credits->gfx(), "playtestersButton"));
    EXPECT_TRUE(credits->subPanelShowing());
    // The panel closes with a click on it, and the credits with their drawn cancel button.
    clickOn(*credits->playtestersSubmenu);
    EXPECT_FALSE(credits->subPanelShowing());
    // Opened once more just before the cancel button, so the credits close with the panel open.
    // Opening them again below then shows that the panel is not carried over.
    clickOn(*Parts::find(credits->gfx(), "playtestersButton"));
    clickOn(*Parts::find(credits->gfx(), "cancelButton"));
    EXPECT_FALSE(credits->showing());
    EXPECT_TRUE(gui().mainMenu->showing());

    clickOn(*gui().mainMenu->creditsButton);
    EXPECT_TRUE(credits->showing());
    EXPECT_FALSE(credits->subPanelShowing());
}

// Over the title the settings window covers the title's settings button, with or without the
// full-screen switch on its place: its own close button closes it, so the player is never shut in the
// settings there; a click on one of its switches only switches, and one on its face does nothing.
TEST_F(FrontEnd, TheSettingsOverTheTitleCloseWithTheirOwnCloseButton) {
    using tolvane2::gui::ConfigMenu;
    for (const bool fullScreen : {false, true}) {
        SCOPED_TRACE(fullScreen ? "with the full-screen switch" : "without the full-screen switch");
        // The hook is static and outlives this round, so the lambda holds its own copy of the
        // flag. It is set, and the initialized mark cleared, before toTitle brings up the settings
        // window.
        ConfigMenu::fullScreenPossible = [fullScreen] { return fullScreen; };
        ConfigMenu::initialized = false;
        toTitle();
        auto& settings = *gui().configMenu;
        clickOn(*gui().mainMenu->configButton);
        ASSERT_TRUE(settings.showing());
        EXPECT_EQ(settings.fullscreenToggle->parent() != nullptr, fullScreen);
        const bool tutorial = Player::tutorial();
        clickOn(*settings.tutorial);
        EXPECT_TRUE(settings.showing()) << "a switch of the window";
        EXPECT_NE(Player::tutorial(), tutorial);
        // The second click puts the tutorial setting back to what it was before the round.
        clickOn(*settings.tutorial);
        const auto face = settings.getBounds(nullptr);
        // Halfway across and 40 above the lower edge of the window.
        window->click(face.x + face.width / 2, face.y + face.height - 40);
        EXPECT_TRUE(settings.showing()) << "the window's face";
        ASSERT_TRUE(settings.cancelButton());
        ASSERT_TRUE(window->pressButton(*settings.cancelButton()));
        EXPECT_FALSE(settings.showing());
        EXPECT_TRUE(gui().mainMenu->showing());
        clickOn(*gui().mainMenu->configButton);
        EXPECT_TRUE(settings.showing()) << "and it opens again";
    }
    // Without this the last round's lambda would stay in place for the tests that follow.
    ConfigMenu::fullScreenPossible = nullptr;
}

TEST_F(FrontEnd, TheMusicStartsWithItsFrameAndTheSettingsSwitchItOffAndOn) {
    using tolvane2::game::sound::MusicPlayer;
    toTitle();
    EXPECT_EQ(MusicPlayer::currentSong(), "SndSundown1") << "a first play begins with the first track";
    clickOn(*gui().mainMenu->configButton);
    // Off and on again goes from SndSundown1 through "none" to SndSundown2, so switching the music
    // on does not resume the stopped track.
    clickOn(*gui().configMenu->music);
    EXPECT_FALSE(Player::music());
    EXPECT_EQ(MusicPlayer::currentSong(), "none");
    clickOn(*gui().configMenu->music);
    EXPECT_TRUE(Player::music());
    EXPECT_EQ(MusicPlayer::currentSong(), "SndSundown2") << "the waiting track, not the stopped one";
}

TEST_F(FrontEnd, EveryLinkOfTheTitleAndTheCreditsOpensItsAddress) {
    toTitle();
    platform::services::LinkCapture links;
    // The cross-promotion badge is there only in the editions that show the advert.
    ASSERT_EQ(gui().mainMenu->sponsorButton != nullptr, Config::showHarnvell());
    if (Config::showHarnvell()) clickOn(*gui().mainMenu->sponsorButton);
    clickOn(*gui().mainMenu->creditsButton);
    auto credits = gui().creditsMenu;
    for (const char* row : {"buttonOstrel", "buttonVesk", "buttonMusic", "buttonPellin", "quorlinButton"}) {
        clickOn(*Parts::find(credits->gfx(), row));
    }
    // In the order of the clicks, since the vectors are compared entry by entry: five links, or
    // six with the badge's in front because it is clicked before the credits open.
    std::vector<std::string> expected{Config::CREDITS_LINK_DESIGN, Config::CREDITS_LINK_ART,
                                      Config::CREDITS_LINK_MUSIC, Config::CREDITS_LINK_LICENSES,
                                      Config::QUORLIN_LINK_REVIEW};
    if (Config::showHarnvell()) expected.insert(expected.begin(), Config::HARNVELL_LINK_MAINMENU);
    EXPECT_EQ(links.opened(), expected);
    EXPECT_FALSE(trace.contains("ERROR")) << trace.text();
}

// The licences open from the game's own files: a page that names every library the game links and
// the font it draws with, each with its licence text beside it.
TEST(Licences, TheCreditsOpenTheTextsTheGameCarries) {
    const std::string folder = std::string(TOLVANE2_ASSET_DIR) + "/licenses/";
    ASSERT_EQ(Config::CREDITS_LINK_LICENSES, platform::services::Links::fileUrl(folder + "index.html"));
    ASSERT_TRUE(platform::services::Links::isOpenable(Config::CREDITS_LINK_LICENSES));
    std::ifstream in(folder + "index.html");
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* name : {"zlib", "pugixml", "SDL2", "SDL2_mixer", "Cairo", "Pango", "librsvg", "GLib",
                             "HarfBuzz", "FreeType", "Noto Sans CJK SC"}) {
        EXPECT_NE(page.find(name), std::string::npos) << name;
    }
    // Counted so that a page without links cannot pass by never entering the loop.
    std::size_t linked = 0;
    for (std::size_t at = page.find("href=\""); at != std::string::npos; at = page.find("href=\"", at)) {
        // Steps over the six characters of href=" to the start of the file name, which runs up to
        // the next quote. For href="a.txt" the substring is five long. It also moves the next
        // search past this link.
        at += 6;
        const std::string file = page.substr(at, page.find('"', at) - at);
        std::ifstream text(folder + file, std::ios::ate);
        // Opened at its end, the stream's position is the file's size. A file that cannot be
        // opened gives -1, so a dead link fails here as well as a text that is too short.
        EXPECT_GT(static_cast<long long>(text.tellg()), 500) << file;
        ++linked;
    }
    EXPECT_GE(linked, 20u);
}

}  // namespace
