// The attack scene: the panel the night's losses choose, the defenders in their slots, the texts in
// the singular and the plural, the slide-in, the first click swallowed, skipping, the key that
// closes it, the report after it, and the scene waiting through an ending.
#include <algorithm>
#include <set>

#include "EndingsFixture.h"
#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/game/GameState.h"
#include "tolvane2/game/TutorialMessage.h"
#include "tolvane2/game/Ui.h"
#include "tolvane2/gui/ZombieAttackVignette.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquareType.h"

namespace endings_testing {
namespace {

using platform::display::MovieClip;
using tolvane2::fort::PellinList;
using tolvane2::game::AttackScene;
using tolvane2::gui::ZombieAttackVignette;
using tolvane2::map::MapSquareType;
using tolvane2::map::SquareList;

namespace Keyboard = platform::display::Keyboard;

// Builds nights by hand, gives them to the interface and runs frames on a headless stage until the
// attack scene shows, then reads the scene's panel, avatars, texts and buttons. A night takes a
// fixed route: night() fills an AttackScene, play() hands it over and waits through the fade, and
// the test then clicks, presses keys or calls hide(). Tests that play several nights in a row hide
// the scene in between, because play() waits on showing(), which a scene left up would satisfy at
// once. The last test gets its attack from advanceDay() instead.
class AttackSceneTest : public EndingsFixture {
  protected:
    // The killed and lost lists are filled separately from the defenders, so a test can combine
    // counts freely, such as squares lost with nobody defending. The dead are named by index:
    // three killed are "Kim Dale0" to "Kim Dale2".
    AttackScene night(int defenders, int killed, int squares) {
        AttackScene scene;
        scene.attackStrength = 30;
        scene.defense = 12;
        scene.defenders = survivors(defenders);
        for (int i = 0; i < killed; ++i) scene.killed.push_back(survivor({}, "Kim Dale" + std::to_string(i)));
        for (int i = 0; i < squares; ++i) {
            // The running counter fills rows of eight, starting at column 1 and row 1. Counter 0
            // gives (1, 1), 7 gives (8, 1) and 9 gives (2, 2).
            scene.lostSquares.push_back(
                put(1 + nextSquare_ % 8, 1 + nextSquare_ / 8, MapSquareType::apartment));
            ++nextSquare_;
        }
        return scene;
    }
    // Hands the night over and plays it until the scene stands on the screen.
    void play(AttackScene scene) {
        // The night must be handed over before the scene is asked for. The scene is not up when
        // showAttackScene() returns, since it comes in behind a fade, hence the wait of up to 40
        // frames.
        gui().setZombieAttack(std::move(scene));
        gui().showAttackScene();
        ASSERT_TRUE(framesUntil([this] { return attack().showing(); }, 40));
    }
    // Avatars are numbered from 1, so the loop runs up to and including NUM_AVATARS.
    int visibleAvatars() {
        int n = 0;
        for (int i = 1; i <= ZombieAttackMenu::NUM_AVATARS; ++i) n += attack().avatar(i)->visible() ? 1 : 0;
        return n;
    }
    // Compares each child's x with the home x stored under the same index, exactly and without a
    // tolerance, so a picture must land on its stored place. A panel with no children counts as
    // home.
    bool allHome(const ZombieAttackVignette& panel) {
        for (std::size_t i = 0; i < panel.numChildren(); ++i) {
            if (panel.getChildAt(i)->x() != panel.originalChildXs()[i]) return false;
        }
        return true;
    }
    void clickScene() { stage_.click(400, 100); }
    // The report follows the scene once the fade has cleared.
    bool reportOpens() {
        // The wait spans a complete fade plus two frames, so it holds even when the fade has only
        // just begun.
        return framesUntil([this] { return gui().resultsShowing(); },
                           tolvane2::gui::FadeoutMenu::TOTAL_FRAMES + 2);
    }
    // Carries on across the nights of one test, so a later night takes fresh squares instead of
    // placing over earlier ones. GoogleTest builds a new fixture for each test, which starts it at
    // 0 again.
    int nextSquare_ = 0;
};

// The panels field points at the list the chosen panel must come from. The check is for
// membership, because several panels can suit the same losses.
struct NightCase {
    const char* name;
    int defenders, killed, squares;
    const std::vector<std::string>* panels;
};

TEST_F(AttackSceneTest, TheNightsLossesChooseThePanelAndTheDefendersFillTheirSlots) {
    // A single death may draw from the panels for one death or from those for several, so the two
    // lists are joined here. Two deaths are held to the second list alone.
    static const std::vector<std::string> oneDeath = [] {
        auto all = ZombieAttackVignette::VIGNETTES_DEATH;
        all.insert(all.end(), ZombieAttackVignette::VIGNETTES_DEATHS.begin(),
                   ZombieAttackVignette::VIGNETTES_DEATHS.end());
        return all;
    }();
    // The defender counts run from none to twelve, and the expected number of avatars is capped at
    // NUM_AVATARS, so surplus defenders go without a picture.
    const NightCase cases[] = {
        {"nothing lost, three defenders", 3, 0, 0, &ZombieAttackVignette::VIGNETTES_WON},
        {"one killed, one defender", 1, 1, 0, &oneDeath},
        {"two killed, twelve defenders", 12, 2, 0, &ZombieAttackVignette::VIGNETTES_DEATHS},
        {"a square lost, nobody killed, no defender", 0, 0, 1, &ZombieAttackVignette::VIGNETTES_SQUARES},
        {"the horde: killed and squares lost", 10, 3, 2, &ZombieAttackVignette::VIGNETTES_BOTH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Four nights per case give the choice of panel more than one chance to land outside the
        // permitted list.
        for (int round = 0; round < 4; ++round) {
            // The night stays const, so play() receives a copy and scene.defenders can still be
            // compared with what is shown.
            const auto scene = night(c.defenders, c.killed, c.squares);
            play(scene);
            ASSERT_TRUE(attack().vignette);
            const std::string id = attack().vignette->vignetteName();
            EXPECT_NE(std::find(c.panels->begin(), c.panels->end(), id), c.panels->end()) << id;
            EXPECT_EQ(visibleAvatars(), std::min(c.defenders, ZombieAttackMenu::NUM_AVATARS));
            // Each shown avatar wears the look of one of the night's defenders.
            std::set<std::string> looks;
            for (const auto& p : scene.defenders) {
                // An avatar's frame label is the lower-cased job name of the highest skill
                // followed by Male or Female. Defenders with the same job and sex fold into one
                // entry of the set, so this checks the look and not how often it appears.
                looks.insert(tolvane2::lowerCase(tolvane2::fort::Pellin::getJobName(p->highestSkill())) +
                             (p->isMale ? "Male" : "Female"));
            }
            for (int i = 1; i <= ZombieAttackMenu::NUM_AVATARS; ++i) {
                if (attack().avatar(i)->visible()) {
                    EXPECT_TRUE(looks.count(attack().avatar(i)->currentLabel()));
                }
            }
            // The scene keeps its own list: the avatars took nothing from it.
            EXPECT_EQ(attack().defendingPellins.size(), scene.defenders.size());
            // Tags in the panel texts are written in square brackets, such as [killedPellinNames].
            // A bracket still there means a tag was not replaced.
            for (const auto& text : attack().vignette->texts()) {
                EXPECT_EQ(text->text().find('['), std::string::npos) << text->text();
            }
            attack().hide();
        }
    }
}

TEST_F(AttackSceneTest, OneDefenderSpeaksInTheSingularTwoOrMoreInThePlural) {
    for (int defenders : {1, 2, 12}) {
        SCOPED_TRACE(defenders);
        // Every won panel, so each text with the tag is seen.
        for (int round = 0; round < 12; ++round) {
            play(night(defenders, 0, 0));
            const auto& panel = *attack().vignette;
            // texts() and originalChildTexts() share their indexes. The original still holds the
            // tag after the shown text has been filled in, which tells which texts to test.
            for (std::size_t i = 0; i < panel.texts().size(); ++i) {
                if (panel.originalChildTexts()[i].find("[我们]") == std::string::npos) continue;
                const std::string shown = panel.texts()[i]->text();
                // Compares two truth values, so it checks both directions: with 1 defender the
                // plural word must be missing, with 2 or 12 it must be there.
                EXPECT_EQ(shown.find("我们") != std::string::npos, defenders > 1) << shown;
            }
            attack().hide();
        }
    }
}

TEST_F(AttackSceneTest, TheSceneGrowlsPlaysToItsOutcomeAndTheDoneButtonOpensTheReport) {
    auto mapBefore = Context::map;
    play(night(4, 0, 0));
    EXPECT_EQ(tolvane2::game::sound::SoundPlayer::played(tolvane2::game::sound::SoundPlayer::SOUND_GROWL), 1);
    EXPECT_FALSE(gui().resultsShowing()) << "the report waits behind the scene";
    EXPECT_EQ(gui().topControls->parent(), nullptr) << "the scene draws over nothing else";
    ASSERT_FALSE(attack().outcomeShown());
    ASSERT_TRUE(framesUntil([this] { return attack().outcomeShown(); }));
    // The panel is looked for in its holder one frame after the outcome is reached.
    frames(1);
    auto panel = attack().vignette;
    ASSERT_TRUE(panel->parent()) << "the panel is put into its holder";
    EXPECT_TRUE(panel->sliding());
    // Two frames beyond SLIDE_FRAMES are allowed, so the slide has to end by itself without a
    // click to cut it short.
    ASSERT_TRUE(framesUntil([&] { return !panel->sliding(); }, ZombieAttackVignette::SLIDE_FRAMES + 2));
    EXPECT_TRUE(allHome(*panel));
    ASSERT_TRUE(framesUntil([this] { return onScreen(attack().doneButton); }));
    EXPECT_EQ(attack().doneButton->text(), "完成");
    ASSERT_TRUE(click(attack().doneButton));
    EXPECT_FALSE(attack().showing());
    EXPECT_FALSE(gui().attackPending());
    EXPECT_TRUE(gui().resultsShowing());
    // Closing the scene puts the top controls back into their container, the counterpart of the
    // null parent seen while it was playing.
    EXPECT_EQ(gui().topControls->parent(), gui().topControlsContainer.get());
    const auto& tips = gui().tipsShown;
    EXPECT_NE(std::find(tips.begin(), tips.end(), tolvane2::game::TutorialMessage::TUTORIAL_DANGER.title),
              tips.end());
}

TEST_F(AttackSceneTest, TheFirstClickIsSwallowedTheSecondSkipsAndAKeyAfterTheOutcomeCloses) {
    play(night(3, 1, 0));
    frames(2);
    clickScene();
    EXPECT_TRUE(attack().clickedOnce);
    EXPECT_FALSE(attack().outcomeShown()) << "the first click does nothing";
    // From the second click on, clickedOnce lets the skip through. The skip must stop the clip on
    // its end label and also finish the slide, or the pictures would stay part of the way in.
    clickScene();
    EXPECT_EQ(attack().animation()->currentFrameLabel(), ZombieAttackMenu::END_LABEL);
    EXPECT_FALSE(attack().animation()->isPlaying());
    EXPECT_FALSE(attack().vignette->sliding());
    EXPECT_TRUE(allHome(*attack().vignette)) << "every picture in place at once";
    EXPECT_FALSE(gui().fadeoutMenu->showing());
    clickScene();
    EXPECT_TRUE(attack().showing()) << "a click after the outcome changes nothing";
    stage_.key(Keyboard::SPACE, ' ');
    EXPECT_FALSE(attack().showing());
    EXPECT_TRUE(reportOpens());
}

TEST_F(AttackSceneTest, AKeyBeforeTheOutcomeSkipsToTheEnd) {
    play(night(2, 0, 0));
    // Keys are not subject to the swallowed first click: a single press on a fresh scene skips. It
    // does not close the scene, which takes another press after the outcome.
    stage_.key(Keyboard::SPACE, ' ');
    EXPECT_TRUE(attack().showing());
    EXPECT_TRUE(attack().outcomeShown());
    EXPECT_EQ(attack().animation()->currentFrameLabel(), ZombieAttackMenu::END_LABEL);
}

TEST_F(AttackSceneTest, ASceneSkippedBeforeTheFadesMidpointDoesNotReplayOverTheReport) {
    // An earlier night left the first click counted.
    play(night(2, 0, 0));
    clickScene();
    attack().hide();
    gui().closeResults();
    // hide() leaves clickedOnce set, and the rest of this test depends on that: the one
    // sceneClicked() call below must count as a second click.
    ASSERT_TRUE(attack().clickedOnce);

    gui().setZombieAttack(night(3, 0, 0));
    gui().showAttackScene();
    ASSERT_FALSE(attack().showing());
    // A click on the fade while it still darkens the screen skips at once ...
    attack().sceneClicked();
    ASSERT_TRUE(attack().showing());
    EXPECT_TRUE(attack().outcomeShown());
    // ... and the player closes the scene before the fade has reached its midpoint.
    ASSERT_TRUE(click(attack().doneButton));
    ASSERT_TRUE(reportOpens());
    // Counted after the scene has closed, so a replay started by the rest of the fade would show
    // up as one more growl.
    const int growls =
        tolvane2::game::sound::SoundPlayer::played(tolvane2::game::sound::SoundPlayer::SOUND_GROWL);
    frames(tolvane2::gui::FadeoutMenu::TOTAL_FRAMES + 4);
    EXPECT_FALSE(attack().showing()) << "the fade's change left over brings nothing back";
    EXPECT_TRUE(gui().resultsShowing());
    EXPECT_EQ(tolvane2::game::sound::SoundPlayer::played(tolvane2::game::sound::SoundPlayer::SOUND_GROWL),
              growls);
}

TEST_F(AttackSceneTest, ASecondNightWithAShorterTextLeavesNoTraceOfTheWiderBox) {
    play(night(3, 1, 0));
    auto panel = attack().vignette;
    attack().hide();
    // The same panel again, with a name much shorter than before.
    for (int round = 0; round < 30; ++round) {
        AttackScene scene = night(3, 0, 0);
        scene.killed = {survivor({}, std::string(40, 'W') + " Long")};
        play(scene);
        // Panels are kept and reused, so comparing pointers tells whether the same one came up
        // again. Breaking out before hide() leaves it on the screen with its texts filled in,
        // ready to be measured.
        if (attack().vignette == panel) break;
        attack().hide();
    }
    ASSERT_EQ(attack().vignette, panel);
    std::vector<double> wide;
    // Measures the text's parent, the box around it, in the panel's coordinates. The long name has
    // 45 characters against the 2 of "Al".
    for (const auto& text : panel->texts()) wide.push_back(text->parent()->getBounds(panel.get()).width);
    attack().hide();
    for (int round = 0; round < 30; ++round) {
        AttackScene scene = night(3, 0, 0);
        scene.killed = {survivor({}, "Al")};
        play(scene);
        if (attack().vignette == panel) break;
        attack().hide();
    }
    ASSERT_EQ(attack().vignette, panel);
    bool narrower = false;
    for (std::size_t i = 0; i < panel->texts().size(); ++i) {
        const auto& text = panel->texts()[i];
        const double box = text->parent()->getBounds(panel.get()).width;
        EXPECT_LE(box, wide[i]);
        // Only a text that carries the names of the dead has a reason to shrink. The others need
        // merely not grow, and one narrower box is enough.
        if (panel->originalChildTexts()[i].find("[killedPellinNames]") != std::string::npos)
            narrower = narrower || box < wide[i];
    }
    EXPECT_TRUE(narrower);
}

TEST_F(AttackSceneTest, TheSlideInHoldsWithMorePicturesThanFramesAndWithNone) {
    for (int pictures : {0, 1, 3, 60}) {
        SCOPED_TRACE(pictures);
        auto drawn = std::make_shared<MovieClip>();
        drawn->setName("batSmash");
        for (int i = 0; i < pictures; ++i) {
            auto picture = std::make_shared<MovieClip>();
            auto art = std::make_shared<platform::display::Shape>();
            art->graphics().beginFill(0xff0000);
            art->graphics().drawRect(0, 0, 20, 20);
            picture->addChild(art);
            // The pictures get different homes, 0, 5, 10 and so on up to 295 for sixty, so one
            // that lands on another's place is noticed.
            picture->setX(i * 5);
            drawn->addChild(picture);
        }
        auto panel = std::make_shared<ZombieAttackVignette>(drawn);
        ASSERT_EQ(panel->numChildren(), static_cast<std::size_t>(pictures));
        panel->start();
        if (pictures > 0) {
            EXPECT_FALSE(allHome(*panel));
        }
        // Runs SLIDE_FRAMES + 2 steps, as the loop counts from 0 through SLIDE_FRAMES + 1. Sixty
        // pictures must be home in the same number of steps as one.
        for (int i = 0; i <= ZombieAttackVignette::SLIDE_FRAMES + 1; ++i) panel->step();
        EXPECT_FALSE(panel->sliding());
        EXPECT_TRUE(allHome(*panel));
    }
}

TEST_F(AttackSceneTest, WithoutArtTheSceneClosesAtOnceAndTheReportFollows) {
    // The art is dropped before the night is handed over. No frames run afterwards, so the scene
    // has to give way to the report within the call itself.
    attack().gfxClass.reset();
    gui().setZombieAttack(night(2, 0, 0));
    gui().showAttackScene();
    EXPECT_FALSE(gui().attackPending());
    EXPECT_FALSE(attack().showing());
    EXPECT_TRUE(gui().resultsShowing());
}

TEST_F(AttackSceneTest, AnAttackOnTheNightOfAnEndingWaitsThroughItAndPlaysWhenThePlayerKeepsPlaying) {
    auto& state = Context::state();
    state.winMissions = fort().missions;
    state.winMissionsFort = Context::fort;
    gui().setZombieAttack(night(3, 0, 0));
    gui().showEnding("cure");
    // Both the scene and the report are asked for while the ending is under way. Neither may
    // appear, yet the attack must stay pending so that it can be played later.
    gui().showAttackScene();
    gui().showResults();
    ASSERT_TRUE(framesUntil([this] { return ending().showing(); }, 40));
    frames(30);
    EXPECT_FALSE(attack().showing());
    EXPECT_FALSE(gui().resultsShowing());
    EXPECT_TRUE(gui().attackPending());
    ending().menuClicked();
    ASSERT_TRUE(click(ending().doneButton));
    ASSERT_TRUE(score().showing());
    EXPECT_FALSE(attack().showing());
    // The click comes first, and a miss is accepted only when showHarnvell() is off.
    ASSERT_TRUE(click(score().noButton) || !Config::showHarnvell());
    ASSERT_TRUE(click(score().keepPlayingButton));
    EXPECT_FALSE(score().showing());
    ASSERT_TRUE(framesUntil([this] { return attack().showing(); }, 40));
    EXPECT_FALSE(gui().resultsShowing());
}

TEST_F(AttackSceneTest, InAPlayedNightTheAttackPlaysItsSceneBeforeTheReport) {
    // Two homes, so that the colony still stands after the night.
    fortified(5, 5, MapSquareType::apartment);
    fortified(5, 6, MapSquareType::burbs);
    survivors(8, {{tolvane2::fort::Pellin::SKILL_SOLDIERING, 60}});
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{4, 5}, {6, 5}, {5, 4}, {5, 7}})
        put(x, y, MapSquareType::field, 3);
    finishMap();
    // With the day at 20, a limit of 0 has already run out on every square.
    for (const auto& s : map().allSquares) s->safeUntilDay = 0;
    fort().day = 20;
    Config::CONSTANT_ATTACKS = true;
    tolvane2::events::DayManager::advanceDay();
    // The flag is global, so it is switched off right after the day advances and before the first
    // ASSERT, which could leave the test early and carry it into later ones.
    Config::CONSTANT_ATTACKS = false;
    ASSERT_TRUE(gui().attackPending());
    EXPECT_FALSE(gui().resultsShowing());
    ASSERT_TRUE(framesUntil([this] { return attack().showing(); }, 40))
        << "showing end " << gui().showingEnd() << " fade " << gui().sceneRunning() << " pending "
        << gui().attackPending() << " lost " << fort().lostTheGame();
    EXPECT_EQ(attack().defenseStrength, gui().lastAttackScene->defense);
    // The first press skips to the outcome and the second closes the scene.
    stage_.key(Keyboard::SPACE, ' ');
    stage_.key(Keyboard::SPACE, ' ');
    EXPECT_FALSE(attack().showing());
    EXPECT_TRUE(reportOpens());
}

}  // namespace
}  // namespace endings_testing
