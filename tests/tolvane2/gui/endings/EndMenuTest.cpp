// The ending scenes: each of the seven endings reaches the score screen with its id and is
// recorded once; the lose ending growls; a click skips to the closing text; the clip's signal moves
// the screen on; the closing text names the day and the living; and without art the score comes
// at once.
#include <algorithm>

#include "EndingsFixture.h"
#include "platform/display/MovieClip.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/Endings.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/events/plot/PlotEmbrace.h"
#include "tolvane2/events/plot/PlotGangs.h"
#include "tolvane2/fort/PellinManager.h"

namespace endings_testing {
namespace {

using platform::display::MovieClip;
namespace plot = tolvane2::events::plot;
namespace endings = tolvane2::events::endings;

// Starts endings through winGame() and loseGame(), or straight through showEnd(), and follows them
// over the end screen to the score screen. Two clips work together on the way: the end screen
// waits on its frame 1 while the ending's own clip plays, until a signal from that clip or a click
// moves it on to the closing text and the done button. reachEndScreen() must come before leadOn(),
// because the fade has to clear before the button can be clicked. Tests that show several endings
// hide the score screen before starting the next.
class EndMenuTest : public EndingsFixture {
  protected:
    // Plays the ending until its screen stands on the stage.
    void reachEndScreen() {
        ASSERT_TRUE(framesUntil([this] { return ending().showing(); }, 40));
        // The fade clears off the screen before the player can click on it.
        ASSERT_TRUE(framesUntil([this] { return !gui().sceneRunning(); }, 40));
    }
    // Skips to the closing text and leads on to the score screen.
    void leadOn() {
        // Calls the handler directly instead of clicking the stage, and then runs one frame before
        // looking for the done button. At the closing text the call changes nothing, so leadOn()
        // also works after the clip has got there by itself.
        ending().menuClicked();
        frames(1);
        ASSERT_TRUE(onScreen(ending().doneButton));
        ASSERT_TRUE(click(ending().doneButton));
    }
};

// The win key, the clip and the recorded id are held apart because they need not match one to one:
// the key for every square fortified leads to the constitution clip and is recorded under that id.
struct EndingCase {
    const char* name;
    std::string winKey;  // empty: the colony falls
    std::string clip;
    std::string recorded;
    bool keepPlaying;
};

TEST_F(EndMenuTest, EveryEndingReachesTheScoreScreenWithItsIdAndIsRecordedOnce) {
    const EndingCase cases[] = {
        {"lose", "", "lose", "lose", false},
        {"constitution", plot::PlotConstitution::WIN_CONSTITUTION, "constitution", "constitution", true},
        {"cure", plot::PlotCure::WIN_CURE_RESEARCHED, "cure", "cure", true},
        {"gangs", plot::PlotGangs::WIN_DEFEATED_GANG, "gangs", "gangs", true},
        {"embrace", plot::PlotEmbrace::WIN_EMBRACE, "embrace", "embrace", false},
        {"airport", plot::PlotAirport::WIN_FIXED_HELICOPTER, "airport", "airport", true},
        {"every square fortified", plot::PlotConstitution::WIN_ALLSQUARES, "constitution", "constitution",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the record for each case, so the comparison below sees this ending's id alone and
        // not those of earlier cases.
        Player::setStat(Player::STAT_ENDINGS_FOUND, "");
        // The second pass reaches the same ending again. The record must still read "cure", for
        // example, and not hold the id twice.
        for (int time = 0; time < 2; ++time) {
            if (c.winKey.empty()) {
                endings::loseGame();
            } else {
                endings::winGame(c.winKey);
                EXPECT_TRUE(fort().hasPlot(c.winKey));
            }
            // Already true before a frame has run, while the end screen itself is still behind the
            // fade.
            EXPECT_TRUE(gui().showingEnd());
            reachEndScreen();
            ASSERT_TRUE(ending().endingClip(c.clip));
            EXPECT_EQ(ending().currentEnd, c.clip);
            EXPECT_FALSE(ending().closingText().empty());
            leadOn();
            EXPECT_FALSE(gui().showingEnd());
            EXPECT_FALSE(ending().showing());
            ASSERT_TRUE(score().showing());
            EXPECT_EQ(score().keepPlayingButton->enabled(), c.keepPlaying);
            // Recorded once however often it is reached.
            EXPECT_EQ(Player::getStat(Player::STAT_ENDINGS_FOUND), c.recorded);
            score().hide();
        }
    }
}

TEST_F(EndMenuTest, TheShownClipIsTheEndingsAloneAndPlays) {
    endings::winGame(plot::PlotCure::WIN_CURE_RESEARCHED);
    reachEndScreen();
    auto clip = ending().endingClip("cure");
    ASSERT_TRUE(clip->parent());
    // The holder contains one clip, so no other ending is drawn along with the one shown.
    EXPECT_EQ(clip->parent()->numChildren(), 1u);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(ending().animation()->currentFrame(), 1);
    EXPECT_FALSE(ending().animation()->isPlaying()) << "the screen waits on its frame 1 for the clip";
    EXPECT_EQ(gui().topControls->parent(), nullptr);
}

TEST_F(EndMenuTest, TheLoseEndingGrowlsAndOffersNoKeepPlaying) {
    endings::loseGame();
    reachEndScreen();
    EXPECT_EQ(tolvane2::game::sound::SoundPlayer::played(tolvane2::game::sound::SoundPlayer::SOUND_GROWL), 1);
    EXPECT_NE(ending().closingText().find("祝你下次好运"), std::string::npos);
    leadOn();
    ASSERT_TRUE(click(score().noButton) || !Config::showHarnvell());
    EXPECT_FALSE(score().keepPlayingButton->enabled());
    // The click still lands on the disabled button and reports success. What must be missing is
    // its effect, so the score screen stays up.
    ASSERT_TRUE(click(score().keepPlayingButton));
    EXPECT_TRUE(score().showing()) << "grey and without effect";
}

TEST_F(EndMenuTest, AClickDuringTheClipJumpsToDoneAndAClickAtDoneChangesNothing) {
    endings::winGame(plot::PlotGangs::WIN_DEFEATED_GANG);
    reachEndScreen();
    EXPECT_FALSE(onScreen(ending().doneButton));
    stage_.click(400, 200);
    EXPECT_EQ(ending().animation()->currentFrameLabel(), EndMenu::DONE_LABEL);
    EXPECT_FALSE(ending().animation()->isPlaying());
    // The frame number is kept as well as the label, since a second click could move the clip
    // within the stretch that carries the same label.
    const int frame = ending().animation()->currentFrame();
    stage_.click(400, 200);
    EXPECT_EQ(ending().animation()->currentFrame(), frame);
    EXPECT_TRUE(ending().showing());
}

TEST_F(EndMenuTest, TheClipsSignalMovesTheScreenOnToItsClosingText) {
    struct Signal {
        const char* clip;
        std::string winKey;
        int frame;
    };
    // The number is the frame of the ending's clip at which it signals. It differs from clip to
    // clip, so a change to the art that shifts the signal has to be matched here.
    const Signal signals[] = {{"constitution", plot::PlotConstitution::WIN_CONSTITUTION, 310},
                              {"cure", plot::PlotCure::WIN_CURE_RESEARCHED, 275},
                              {"gangs", plot::PlotGangs::WIN_DEFEATED_GANG, 314},
                              {"airport", plot::PlotAirport::WIN_FIXED_HELICOPTER, 288}};
    for (const auto& s : signals) {
        SCOPED_TRACE(s.clip);
        endings::winGame(s.winKey);
        reachEndScreen();
        // Jumping to the frame saves playing hundreds of them. No frame runs before the next
        // check, so the signal must move the end screen from frame 1 to 2 during the jump itself.
        ending().endingClip(s.clip)->gotoAndPlay(s.frame);
        EXPECT_EQ(ending().animation()->currentFrame(), 2);
        EXPECT_TRUE(ending().animation()->isPlaying());
        ASSERT_TRUE(framesUntil([this] { return onScreen(ending().doneButton); }, 60));
        EXPECT_EQ(ending().animation()->currentFrameLabel(), EndMenu::DONE_LABEL);
        leadOn();
        score().hide();
    }
    // The embrace clip stops early; the dance inside it signals three levels up.
    endings::winGame(plot::PlotEmbrace::WIN_EMBRACE);
    reachEndScreen();
    // In this ending the signal comes from a child clip named dance, so that child is sent to the
    // frame and not the ending's clip.
    auto dance = ending().endingClip("embrace")->getChildAs<MovieClip>("dance");
    ASSERT_TRUE(dance);
    EXPECT_TRUE(dance->isPlaying());
    dance->gotoAndPlay(298);
    EXPECT_EQ(ending().animation()->currentFrame(), 2);
}

TEST_F(EndMenuTest, TheClosingTextNamesTheDayAndTheLivingOfThatMoment) {
    // Day 40 from a start at 0 must read as 2 March 2014. Counting back over the 28 days of
    // February puts day 0 on 21 January.
    fort().day = 40;
    fort().startDay = 0;
    fort().cityName = "灰烬城";
    survivors(5);
    // Asks the manager for the number instead of assuming 5, and does so before the ending starts,
    // as the text speaks of that moment.
    const int living = Context::pellinManager->numLivingPellins();
    endings::winGame(plot::PlotAirport::WIN_FIXED_HELICOPTER);
    reachEndScreen();
    const std::string text = ending().closingText();
    EXPECT_NE(text.find("三月 2日 2014"), std::string::npos) << text;
    // The number is searched for together with the counter word after it, so the same digits or
    // words elsewhere in the text do not satisfy the check.
    EXPECT_NE(text.find(tolvane2::Utils::getNumberText(living) + "名"), std::string::npos) << text;
    EXPECT_NE(text.find("灰烬城"), std::string::npos);
    EXPECT_NE(text.find("直升机"), std::string::npos);
    EXPECT_NE(text.find("\n\n"), std::string::npos) << "a blank line before the closing line";
}

TEST_F(EndMenuTest, WithoutArtTheScoreScreenComesAtOnceWithTheIdAsGiven) {
    ending().gfxClass.reset();
    // No frame is run: the score must be up when showEnd() returns. The id is recorded just as
    // passed in, whereas the win by every square above, played with its art, is recorded as
    // constitution.
    ending().showEnd("allsquares");
    EXPECT_FALSE(gui().showingEnd());
    EXPECT_TRUE(score().showing());
    EXPECT_EQ(Player::getStat(Player::STAT_ENDINGS_FOUND), "allsquares");
}

TEST_F(EndMenuTest, TheEndScreenHoldsEveryEndingClip) {
    endings::loseGame();
    reachEndScreen();
    for (const auto& id : EndMenu::ENDINGS) {
        // This id has no clip of its own on the screen.
        if (id != "allsquares") {
            EXPECT_TRUE(ending().endingClip(id)) << id;
        }
    }
    // Once built, the screen is not built again.
    leadOn();
    endings::winGame(plot::PlotCure::WIN_CURE_RESEARCHED);
    reachEndScreen();
    // The clip can still be looked up after another ending has replaced it. It has lost its
    // parent, which means it was taken out of the scene but kept for later.
    EXPECT_EQ(ending().endingClip("lose")->parent(), nullptr) << "only the ending shown stands in the scene";
}

}  // namespace
}  // namespace endings_testing
