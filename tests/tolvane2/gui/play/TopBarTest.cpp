// The bar over the map: the colony's figures, the end-day button and its danger warning, and the
// buttons into the other screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "tolvane2/events/DayReport.h"
#include "tolvane2/fort/FortUtils.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/sound/MusicPlayer.h"
#include "tolvane2/gui/ConfigMenu.h"
#include "tolvane2/gui/ResultsMenu.h"
#include "tolvane2/gui/StatsMenu.h"
#include "tolvane2/gui/main/StartMenu.h"
#include "tolvane2/gui/play/PlayFixture.h"
#include "tolvane2/mission/MissionAwayClear.h"

namespace {

using namespace play_testing;

// Adds nothing to the common fixture. It gives these tests their suite name and serves as the base
// of DebugText.
class TopBar : public PlayFixture {};

TEST(TopBarText, FoodShowsItsDailyChangeWithItsSign) {
    struct Case {
        int food, change;
        const char* shown;
    };
    // The sign is written for zero as well, so no change reads "+0". The stock and the change are
    // shown side by side without being added up: 0 food with a change of -12 stays "0(-12)".
    for (const Case& c :
         {Case{50, 2, "50(+2)"}, Case{50, 0, "50(+0)"}, Case{50, -3, "50(-3)"}, Case{0, -12, "0(-12)"}}) {
        EXPECT_EQ(TopControls::foodText(c.food, c.change), c.shown);
    }
}

TEST(TopBarText, DangerRoundsHalvesUp) {
    struct Case {
        double danger;
        const char* shown;
    };
    // 49.5 has an exact binary form, so the half really is a half here and must go up to 50, while
    // 49.4 goes down to 49.
    for (const Case& c :
         {Case{49.6, "50%"}, Case{49.5, "50%"}, Case{49.4, "49%"}, Case{0, "0%"}, Case{90, "90%"}}) {
        EXPECT_EQ(TopControls::dangerText(c.danger), c.shown) << c.danger;
    }
}

TEST_F(TopBar, ShowsTheColonyAndTheDayOnceTheMapHasLoaded) {
    // Before the map has loaded there is nothing to show.
    survivors(3);
    // An update may come before there is a map. It has to leave the labels alone, which the drawn
    // text on the day button shows.
    Context::ui().updateTopBar();
    EXPECT_EQ(label(*bar().nextDayButton), "结束当天1") << "the drawn label stays";

    city();
    fort().numFood(50);
    fort().day = 12;
    Context::ui().updateTopBar();
    EXPECT_EQ(label(*bar().buttonPellins), "3/" + std::to_string(fort().numHouses()));
    EXPECT_EQ(label(*bar().buttonFood), "50(-3)") << "three mouths and no farm";
    EXPECT_EQ(label(*bar().nextDayButton), "结束当天12");
    EXPECT_EQ(label(*bar().buttonMorale), std::to_string(fort().morale()) + "%");
    EXPECT_EQ(label(*bar().buttonDanger), "0%");
    EXPECT_EQ(label(*bar().buttonSquares),
              std::to_string(fort().numSquareChunks()) + "/" +
                  std::to_string(tolvane2::game::DifficultyManager::neededSquares()));
}

TEST_F(TopBar, EarlyFiguresWaitForTheirTips) {
    city();
    survivors(2);
    Context::ui().updateTopBar();
    EXPECT_FALSE(bar().buttonMorale->visible());
    EXPECT_FALSE(bar().buttonDanger->visible());
    EXPECT_FALSE(bar().buttonSquares->visible());

    // Without the tutorial every tip counts as seen, and every figure shows.
    Player::tutorial(false);
    Context::ui().updateTopBar();
    EXPECT_TRUE(bar().buttonMorale->visible());
    EXPECT_TRUE(bar().buttonDanger->visible());
    EXPECT_TRUE(bar().buttonSquares->visible());
}

TEST_F(TopBar, FiguresFollowAMissionStartedOnTheScreens) {
    auto farm = fortified(5, 5, MapSquareType::farm);
    city();
    survivors(3);
    fort().numFood(50);
    Context::ui().updateTopBar();
    const std::string before = label(*bar().buttonFood);
    openOffer(farm, "MissionPostFarm");
    // The mission is started through the screen's own button, and the test does not update the bar
    // afterwards. The new food figure must therefore come from the start itself.
    clickButton(*missionScreen().startButton());
    ASSERT_FALSE(missionScreen().showing());
    EXPECT_NE(label(*bar().buttonFood), before) << "a farmer's food counts at once";
    // The check above only proves that the label changed. This one compares it with the colony's
    // present daily change.
    EXPECT_EQ(label(*bar().buttonFood), TopControls::foodText(50, fort().foodChangePerTurn()));
}

TEST_F(TopBar, TheOpenPanelFollowsTheColonyToo) {
    auto office = put(3, 4, MapSquareType::office, 4);
    city();
    auto crew = survivors(2, {{Pellin::SKILL_SOLDIERING, 30}});
    openPanel(office);
    ASSERT_FALSE(panel().buttons().empty());
    // A mission started by the rules shows in the panel as soon as the bar hears of it.
    started<tolvane2::mission::MissionAwayClear>(office, crew);
    EXPECT_TRUE(panel().parts().clip("missionDetails")->parent());
    EXPECT_FALSE(panel().parts().clip("buttonsContainer")->parent());
}

TEST_F(TopBar, EndDayButtonEndsTheDay) {
    city();
    survivors(2);
    Context::ui().updateTopBar();
    clickButton(*bar().nextDayButton);
    EXPECT_EQ(fort().day, 2);
    EXPECT_EQ(label(*bar().nextDayButton), "结束当天2");
    EXPECT_TRUE(tipRaised(tolvane2::game::TutorialMessage::TUTORIAL_IDLE));
    EXPECT_TRUE(Tutorial::hasSeenMessage(tolvane2::game::TutorialMessage::TUTORIAL_ENDTURN)) << "marked seen";
    EXPECT_FALSE(tipRaised(tolvane2::game::TutorialMessage::TUTORIAL_ENDTURN)) << "but never shown";
}

TEST_F(TopBar, EndDayButtonWaitsWhileTheDayReportOrTheNewGameScreenIsOpen) {
    city();
    survivors(2);
    // The casts bring two different screen types to their common base, since the elements of a
    // braced list in a loop must share one type.
    for (tolvane2::gui::Menu* screen : {static_cast<tolvane2::gui::Menu*>(gui().resultsMenu.get()),
                                        static_cast<tolvane2::gui::Menu*>(gui().startMenu.get())}) {
        screen->show();
        // Calls the handler directly, so the refusal has to come from the handler and not from an
        // open screen covering the button.
        bar().nextDayClicked();
        EXPECT_EQ(fort().day, 1) << screen->name();
        screen->hide();
    }
    // The same call with both screens closed ends the day, which shows that the open screens were
    // what held it back.
    bar().nextDayClicked();
    EXPECT_EQ(fort().day, 2);
}

TEST_F(TopBar, HighDangerWarnsOnceBeforeTheDayEnds) {
    struct Case {
        const char* what;
        int zombies;
        bool tutorial;
        bool seenBefore;
        bool firstClickStops;
    };
    const Case cases[] = {
        {"high danger, warning unseen", 80, true, false, true},
        {"danger below the warning", 50, true, false, false},
        {"tutorial off", 80, false, false, false},
        {"the danger tip seen before", 80, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a new colony, because the day count and the tips already seen would
        // otherwise carry over from the row before.
        newColony(20240521, tolvane2::map::Map::MAPSIZE_8x8);
        testing_support::buildInterface();
        // The root still holds the previous row's interface. It is cleared before the new one is
        // added, so that clicks reach the new bar.
        root_->removeChildren();
        root_->addChild(Context::gui);
        Player::tutorial(c.tutorial);
        put(3, 4, MapSquareType::office, c.zombies);
        city();
        // The tip marked here is TUTORIAL_DANGER, not the TUTORIAL_DANGER_HIGH warning that is
        // queued further down. Having seen it is enough for the first click to end the day.
        if (c.seenBefore)
            fort().seenTutorialMessages.push_back(tolvane2::game::TutorialMessage::TUTORIAL_DANGER.title);
        const double danger = tolvane2::fort::FortUtils::attackDanger();
        // Guards the table: 80 zombies must reach the warning level and 50 must stay below it.
        // Otherwise the rows would not test the cases they name.
        ASSERT_EQ(danger >= TopControls::DANGER_WARNING, c.zombies == 80) << danger;

        clickButton(*bar().nextDayButton);
        EXPECT_EQ(fort().day, c.firstClickStops ? 1 : 2);
        if (c.firstClickStops) {
            using tolvane2::game::TutorialMessage;
            auto& box = *gui().tutorialMenu;
            // The idle tip came first; the warning waits behind it, not yet seen.
            ASSERT_EQ(box.currentMessage(), &TutorialMessage::TUTORIAL_IDLE);
            ASSERT_FALSE(box.messageQueue().empty());
            EXPECT_EQ(box.messageQueue().front(), &TutorialMessage::TUTORIAL_DANGER_HIGH);
            // Being queued does not count as being seen. The second click is still stopped,
            // closing the idle tip brings the warning forward, and only the third click moves the
            // day from 1 to 2.
            clickButton(*bar().nextDayButton);
            EXPECT_EQ(fort().day, 1) << "the warning has not been on the screen yet";
            clickButton(*box.closeButton);
            ASSERT_EQ(box.currentMessage(), &TutorialMessage::TUTORIAL_DANGER_HIGH);
            clickButton(*bar().nextDayButton);
            EXPECT_EQ(fort().day, 2) << "the warning has been seen";
        }
    }
}

TEST_F(TopBar, StatisticsButtonsOpenSwitchAndClose) {
    city();
    survivors(1);
    auto& stats = *gui().statsMenu;
    bar().toggleStatsPanel(TopControls::PANEL_FOOD);
    // The same call opens, switches or closes, depending on which panel is open. The order of the
    // calls matters: food, food again, food, morale, morale gives open, closed, open, switched,
    // closed.
    EXPECT_TRUE(stats.showing());
    bar().toggleStatsPanel(TopControls::PANEL_FOOD);
    EXPECT_FALSE(stats.showing()) << "the same panel twice closes it";
    bar().toggleStatsPanel(TopControls::PANEL_FOOD);
    bar().toggleStatsPanel(TopControls::PANEL_MORALE);
    EXPECT_TRUE(stats.showing()) << "another panel switches the open screen";
    bar().toggleStatsPanel(TopControls::PANEL_MORALE);
    EXPECT_FALSE(stats.showing());
}

TEST_F(TopBar, RosterAndOverlayButtons) {
    auto office = put(3, 4, MapSquareType::office, 20);
    city();
    survivors(2);
    Context::ui().updateTopBar();
    clickButton(*bar().buttonPellins);
    EXPECT_TRUE(gui().pellinsMenu->showing());
    clickButton(*bar().buttonPellins);
    EXPECT_FALSE(gui().pellinsMenu->showing());

    // Makes sure that the square has no tint beforehand, so the tint seen after the click comes
    // from the overlay button.
    ASSERT_FALSE(office->gfx()->showingOverlayColor());
    clickButton(*bar().buttonOverlay);
    EXPECT_TRUE(Context::ui().showingOverlay());
    EXPECT_TRUE(bar().buttonOverlay->selected());
    EXPECT_TRUE(office->gfx()->showingOverlayColor()) << "the map redraws its tints";
    clickButton(*bar().buttonOverlay);
    EXPECT_FALSE(Context::ui().showingOverlay());
    EXPECT_FALSE(office->gfx()->showingOverlayColor());
}

// Opens the settings window at its debug panel before each test, so the tests can flip the
// switches as a user would.
class DebugText : public TopBar {
  protected:
    void SetUp() override {
        TopBar::SetUp();
        // The settings window offers its debug panel in a debug build only.
        Config::DEBUG_MODE = true;
        // The interface is built again after the flag is set, because the one made earlier was
        // built without the debug button. The new one then takes its place on the root.
        testing_support::buildInterface();
        root_->removeChildren();
        root_->addChild(Context::gui);
        city();
        auto& config = *gui().configMenu;
        config.show();
        clickButton(*config.debugButton);
        // A fatal failure in SetUp keeps the test body from running, so the switches are not
        // looked for in a panel that did not open.
        ASSERT_TRUE(config.debugMenuShowing());
    }
    void TearDown() override {
        // These settings are static and outlive the test. They are put back here so that later
        // tests in the same process start without debug texts, and the shared text field is let go
        // before the interface is torn down.
        Config::SHOW_FRAMERATE = false;
        Config::SHOW_LOG = false;
        Config::DEBUG_MODE = false;
        Config::debugTextField.reset();
        TopBar::TearDown();
    }
    OstrelButton& debugSwitch(const char* label) {
        // Entries may be null, hence the check before the text is read. As the function returns a
        // reference it cannot use ASSERT, so a missing label is reported with ADD_FAILURE.
        for (auto& b : gui().configMenu->debugButtons) {
            if (b && b->text() == label) return *b;
        }
        ADD_FAILURE() << "no debug switch " << label;
        return *gui().configMenu->debugButtons[0];
    }
    // Being on the stage is not enough: the text must hang directly on the root, beside the
    // interface and not inside it.
    bool onTop(const DisplayObject& field) { return field.parent() == root_.get() && field.onStage(); }
};

TEST_F(DebugText, TheFramerateAndLogSwitchesShowAndTakeAwayTheirTextAtOnce) {
    clickButton(debugSwitch("Show Framerate"));
    ASSERT_TRUE(Config::SHOW_FRAMERATE);
    EXPECT_TRUE(onTop(*bar().debugTextFramerate)) << "without waiting for a new game";
    clickButton(debugSwitch("Show Log"));
    ASSERT_TRUE(Config::SHOW_LOG);
    EXPECT_TRUE(onTop(*bar().debugTextLog));
    ASSERT_TRUE(Config::debugTextField);
    // The log has to reach the text on the screen while its switch is on. Switching it off below
    // must also clear the shared field.
    tolvane2::Utils::log("a line for the screen");
    EXPECT_NE(bar().debugTextLog->text().find("a line for the screen"), std::string::npos);

    clickButton(debugSwitch("Show Framerate"));
    EXPECT_FALSE(bar().debugTextFramerate->parent());
    clickButton(debugSwitch("Show Log"));
    EXPECT_FALSE(bar().debugTextLog->parent());
    EXPECT_FALSE(Config::debugTextField) << "the log no longer writes to the screen";
}

TEST_F(DebugText, TheFramerateLineNamesTheTrackThatPlays) {
    using tolvane2::game::sound::MusicPlayer;
    clickButton(debugSwitch("Show Framerate"));
    // The load is marked as finished by hand, for the game and for the music, before any track is
    // asked for.
    Player::loadComplete();
    MusicPlayer::musicDoneLoading = true;
    for (const bool music : {false, true}) {
        SCOPED_TRACE(music);
        MusicPlayer::stopMusic();
        Player::music(music);
        if (music) MusicPlayer::startMusic();
        const std::string song = MusicPlayer::currentSong();
        // Guards the setup: a track must be named exactly when music was switched on, or the
        // checks on the line below would mean nothing.
        ASSERT_EQ(song != "none", music);
        // The line is written as frames go by, so some have to run before it is read.
        stage_.pumpFrames(20);
        const std::string line = bar().debugTextFramerate->text();
        ASSERT_NE(line.find(" fps: "), std::string::npos) << line;
        EXPECT_EQ(line.find("music:") != std::string::npos, music) << line;
        if (music) {
            EXPECT_TRUE(line.ends_with("music: " + song)) << line;
        }
    }
}

// The colour is packed as alpha, red, green and blue from the top byte down. For 0xFFF0C040 the
// red is 240, the green 192 and the blue 64.
int red(std::uint32_t argb) {
    return static_cast<int>((argb >> 16) & 0xFF);
}
int green(std::uint32_t argb) {
    return static_cast<int>((argb >> 8) & 0xFF);
}
int blue(std::uint32_t argb) {
    return static_cast<int>(argb & 0xFF);
}
// Runs from 0 for black to 765 for white and leaves alpha out. The example above gives 240 + 192 +
// 64 = 496.
int lightness(std::uint32_t argb) {
    return red(argb) + green(argb) + blue(argb);
}

// The tutorial calls the happiness figure the smiling face at the top of the screen: the bar draws a
// round face with two eyes and a smile beside the percentage (not a heart, which has a notch where the
// face's forehead is).
TEST_F(TopBar, HappinessShowsASmilingFace) {
    city();
    // With the tutorial on, this figure is hidden at first, and there would be no face to look at.
    Player::tutorial(false);
    Context::ui().updateTopBar();
    ASSERT_TRUE(bar().buttonMorale->visible());
    // The face's centre, on the stage.
    const auto centre = bar().buttonMorale->localToGlobal({18, 17});
    // Offsets are in stage pixels from the face's centre, with y growing downwards: -7 is the
    // forehead and 5.8 the smile.
    auto at = [&](double dx, double dy) { return stage_.pixel(centre.x + dx, centre.y + dy); };
    // The darkest pixel within a pixel of the point: eyes and smile are thin strokes.
    auto darkest = [&](double dx, double dy) {
        // Starts at the greatest possible lightness, so the first of the nine pixels read can
        // replace it.
        int least = 3 * 255;
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j) least = std::min(least, lightness(at(dx + i, dy + j)));
        return least;
    };
    auto skin = [&](double dx, double dy) {
        const auto p = at(dx, dy);
        // Accepts a strong yellow: much red and green, little blue. White fails on its blue and a
        // red heart on its green.
        return red(p) > 200 && green(p) > 150 && blue(p) < 120;
    };
    for (auto [dx, dy] : {std::pair{0.0, -7.0}, {0.0, -3.0}, {-6.5, 0.0}, {6.5, 0.0}, {0.0, 1.0}}) {
        EXPECT_TRUE(skin(dx, dy)) << "face at " << dx << "," << dy;
    }
    // The limit of 200 keeps strokes apart from skin. A pixel that passes as skin has at least 201
    // red and 151 green, 352 together, so plain face colour cannot be taken for an eye or the
    // smile.
    EXPECT_LT(darkest(-3.8, -3), 200) << "left eye";
    EXPECT_LT(darkest(3.8, -3), 200) << "right eye";
    EXPECT_LT(darkest(0, 5.8), 200) << "the smile's middle";
    EXPECT_LT(darkest(-5, 3.6), 200) << "the smile's left end";
    EXPECT_LT(darkest(5, 3.6), 200) << "the smile's right end";
}

}  // namespace
