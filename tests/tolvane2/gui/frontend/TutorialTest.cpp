// The tutorial: the table of tips, their placeholders filled when they show, and the tutorial box
// with its queue, its back button, the tutorial switch and the keys that close a tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "FrontEndFixture.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/SaveManagerCookies.h"
#include "tolvane2/game/Tutorial.h"
#include "tolvane2/game/TutorialMessage.h"
#include "tolvane2/gui/Polaroid.h"
#include "tolvane2/gui/StatsMenu.h"
#include "tolvane2/gui/ZombieAttackMenu.h"
#include "tolvane2/gui/pellins/PellinsMenu.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareGraphics.h"

namespace {

using namespace frontend_testing;
using platform::display::DisplayObjectContainer;
using tolvane2::Utils;
using tolvane2::game::Tutorial;
using tolvane2::game::TutorialMessage;
using tolvane2::gui::Parts;
using tolvane2::gui::Polaroid;
using tolvane2::gui::TutorialMenu;

using Tips = std::vector<std::string>;

// Each test starts in a running game with the welcome tip open and the map tip waiting. Tips come
// in two ways: Tutorial::showMessage passes over those already seen, or all of them while the
// tutorial is off, whereas showOrQueueMessage hands a tip to the box directly. The box opens a tip
// when it is free and queues it otherwise, and an opened tip's title goes into the fort's seen
// list, which the back button and the save both depend on.
class TutorialBox : public FrontEnd {
  protected:
    // A new game with its welcome and map tips, under the interface built at start-up.
    void SetUp() override {
        // The order counts: the base set-up comes first, the interface must exist before newGame()
        // raises its tips, and the fade has to run out before the tests begin clicking.
        FrontEnd::SetUp();
        buildContext();
        newGame();
        finishFade();
    }
    TutorialMenu& box() { return *gui().tutorialMenu; }
    // A title is compared instead of a pointer so that a failure prints something readable. The
    // two danger tips share a title, so tests that must tell them apart use currentMessage()
    // itself.
    std::string open() { return box().currentMessage() ? box().currentMessage()->title : "(none)"; }
    // Titles in the order in which the tips will open, without the one now open.
    Tips queued() {
        Tips out;
        for (const auto* tip : box().messageQueue()) out.push_back(tip->title);
        return out;
    }
    std::string closeLabel() { return box().closeButton->text().value_or(""); }
    // Both are asked, because a button can be marked visible while it or its parent is off the
    // stage.
    bool backShows() { return box().backButton->visible() && box().backButton->onStage(); }
    // The text the box shows for the open tip.
    std::string shownText() {
        // A tip with a picture uses the narrow field beside the card, one without uses the wide
        // field. The hidden field is not read, since it may hold other text.
        return box().tutorialTextNarrow->visible() ? box().tutorialTextNarrow->text()
                                                   : box().tutorialTextWide->text();
    }
    void closeTip() { clickOn(*box().closeButton); }
    // Refers to the running fort's live list, so it can be called only while there is a fort.
    const Tips& seen() { return Context::fort->seenTutorialMessages; }
};

TEST(TutorialTips, TheTableHasTwentyThreeTipsWithTheirPicturesAndCaptions) {
    const auto& tips = TutorialMessage::TUTORIALS;
    ASSERT_EQ(tips.size(), 23u);
    EXPECT_EQ(tips.front(), &TutorialMessage::TUTORIAL_WELCOME);
    EXPECT_EQ(tips.back(), &TutorialMessage::TUTORIAL_HURT);
    std::set<std::string> textOnly;
    for (const auto* tip : tips) {
        // A picture and a caption come together or not at all; the card is filled with both at
        // once.
        EXPECT_EQ(tip->pictureId.has_value(), tip->caption.has_value()) << tip->title;
        if (!tip->pictureId) textOnly.insert(tip->title);
        // One to three sentences of Chinese.
        int sentences = 0;
        for (const std::string end : {"。", "！", "？"}) {
            // Counts each closing mark, so a text such as A。B！ gives 2. Searching on from one byte
            // further is enough although a mark takes three bytes: in UTF-8 a match cannot begin
            // in the middle of a character.
            for (auto at = tip->text.find(end); at != std::string::npos; at = tip->text.find(end, at + 1))
                ++sentences;
        }
        EXPECT_GE(sentences, 1) << tip->title;
        EXPECT_LE(sentences, 3) << tip->title;
        EXPECT_EQ(tip->text.find_first_of("<>&"), std::string::npos) << tip->title << ": markup in the text";
    }
    EXPECT_EQ(textOnly, (std::set<std::string>{"The Map", "Scouting", "Fortifying", "Defenses", "Research"}));
    // The two "Danger" tips share the title; looking it up always gives the general one.
    EXPECT_EQ(TutorialMessage::TUTORIAL_DANGER_HIGH.title, "Danger");
    EXPECT_EQ(TutorialMessage::getByTitle("Danger"), &TutorialMessage::TUTORIAL_DANGER);
    // This test runs without the fixture and its trace, so it captures the log itself.
    platform::services::TraceCapture trace;
    EXPECT_EQ(TutorialMessage::getByTitle("Zombie Cooking"), nullptr);
    EXPECT_TRUE(trace.contains("Couldn't find tut message by title:")) << trace.text();
    EXPECT_TRUE(trace.contains("Zombie Cooking")) << trace.text();
}

TEST_F(TutorialBox, EveryPictureOfTheArtServesATipAndShowsOnTheCardWithItsCaption) {
    // The trace still holds what was logged while the interface was built in the set-up, which is
    // when the menu matches the pictures of its art to the tips.
    EXPECT_FALSE(trace.contains("Couldn't find any tutorialMessage for picture")) << trace.text();
    for (const auto* tip : TutorialMessage::TUTORIALS) {
        // Empties the box, so the next tip opens at once instead of waiting behind the previous
        // one. Handing the tip to the box directly also shows the welcome, which the player has
        // already seen.
        box().reset();
        box().showOrQueueMessage(*tip, true);
        ASSERT_EQ(box().currentMessage(), tip);
        EXPECT_EQ(box().polaroid->visible(), tip->pictureId.has_value()) << tip->title;
        EXPECT_EQ(box().tutorialTextNarrow->visible(), tip->pictureId.has_value()) << tip->title;
        EXPECT_NE(box().tutorialTextWide->visible(), tip->pictureId.has_value()) << tip->title;
        // The tip does not own its picture. lock() gives null if it has none or if the picture is
        // gone, so the check below also proves that something else keeps it alive.
        const auto picture = tip->picture.lock();
        EXPECT_EQ(picture != nullptr, tip->pictureId.has_value()) << tip->title;
        if (!picture) continue;
        EXPECT_EQ(picture->name(), *tip->pictureId);
        // The shared photo card holds the picture and shows one snapshot of it with the caption.
        auto& card = *box().polaroid;
        EXPECT_EQ(card.mode(), Polaroid::MODE_PICTURE);
        EXPECT_EQ(picture->parent(), Parts::find(card.gfx(), "stuffContainer/bodyContainer").get())
            << tip->title;
        EXPECT_EQ(card.caption(), *tip->caption);
        EXPECT_TRUE(card.onStage());
        EXPECT_EQ(card.numChildren(), 1u) << "one snapshot, not the card's art";
    }
}

TEST_F(TutorialBox, APictureThatNoTipUsesIsLoggedAndKeptByNone) {
    // A separate copy of the art, so the added picture does not touch the box the interface uses.
    auto art =
        platform::symbols::SymbolLibrary::shared().createAs<DisplayObjectContainer>("GfxScreenTutorialMenu");
    ASSERT_TRUE(art);
    auto pictures = art->getChildAs<DisplayObjectContainer>("pictures");
    ASSERT_TRUE(pictures);
    auto stray = std::make_shared<DisplayObjectContainer>();
    stray->setName("zombiecat");
    pictures->addChild(stray);
    trace.clear();
    // Building the menu is what hands the pictures out to the tips. The trace is cleared just
    // before, so the line can only come from this.
    TutorialMenu other(art);
    EXPECT_TRUE(trace.contains("Couldn't find any tutorialMessage for picture")) << trace.text();
    EXPECT_TRUE(trace.contains("zombiecat")) << trace.text();
    for (const auto* tip : TutorialMessage::TUTORIALS) {
        const auto picture = tip->picture.lock();
        EXPECT_EQ(picture != nullptr, tip->pictureId.has_value()) << tip->title;
        if (picture) {
            EXPECT_EQ(picture->name(), *tip->pictureId);
        }
    }
    // The two tips of one picture share the drawn picture itself.
    EXPECT_EQ(TutorialMessage::TUTORIAL_FARM.picture.lock(),
              TutorialMessage::TUTORIAL_STARVATION.picture.lock());
    EXPECT_FALSE(art->getChildByName("pictures")) << "the pictures leave the art";
}

TEST_F(TutorialBox, EachTipShowsWithItsPlaceholdersFilledFromTheRunningGame) {
    auto fort = Context::fort;
    fort->difficulty = DifficultyManager::MODE_HARDER;
    // Figures chosen here so that they can be recognised in the text: 37 must turn up in the farm
    // tip and 64 in the morale tip.
    fort->numFood(37);
    fort->morale(64);
    const int living = Context::pellinManager->numLivingPellins();
    const std::vector<std::pair<const TutorialMessage*, Tips>> cases{
        {&TutorialMessage::TUTORIAL_WELCOME, {"维多利亚", Utils::getNumberText(living) + "个人"}},
        {&TutorialMessage::TUTORIAL_MAP, {std::to_string(DifficultyManager::neededSquares()) + "栋"}},
        {&TutorialMessage::TUTORIAL_WINNING, {std::to_string(DifficultyManager::neededSquares()) + "栋"}},
        {&TutorialMessage::TUTORIAL_MORALE, {"64%"}},
        // The yield of one farm at this difficulty, whatever the number of farms.
        {&TutorialMessage::TUTORIAL_FARM, {"产出2份", "储存着37份"}},
        {&TutorialMessage::TUTORIAL_HOUSES, {"能住2个人"}},
    };
    // The expected texts for farms and houses have the 2 written into them. If the game's figures
    // change, these lines fail first and show where the reason lies.
    ASSERT_EQ(DifficultyManager::foodPerFarm(), 2);
    ASSERT_EQ(DifficultyManager::housesPerSquare(), 2);
    for (const auto& [tip, parts] : cases) {
        box().reset();
        box().showOrQueueMessage(*tip, true);
        const std::string text = shownText();
        for (const auto& part : parts)
            EXPECT_NE(text.find(part), std::string::npos) << tip->title << ": " << text;
    }
    for (const auto* tip : TutorialMessage::TUTORIALS) {
        box().reset();
        box().showOrQueueMessage(*tip, true);
        // Placeholders are written in square brackets, so one left over would show as an opening
        // bracket. This covers the tips that have no row in the table above.
        EXPECT_EQ(shownText().find('['), std::string::npos) << tip->title << ": " << shownText();
        EXPECT_FALSE(shownText().empty()) << tip->title;
    }
}

TEST_F(TutorialBox, ANewGameOpensTheWelcomeAndQueuesTheMapAndTheCloseButtonSaysWhatComesNext) {
    EXPECT_TRUE(box().showing());
    EXPECT_EQ(open(), "Welcome");
    EXPECT_EQ(queued(), Tips{"The Map"});
    EXPECT_EQ(closeLabel(), "继续");
    EXPECT_FALSE(backShows());
    // A tip counts as seen once it is on the screen, not while it waits.
    EXPECT_EQ(seen(), Tips{"Welcome"});
    // The recorder lists the map tip too: it notes a tip when it is raised, whereas the seen list
    // waits until it opens.
    EXPECT_EQ(testing_support::screens().tipsShown, (Tips{"Welcome", "The Map"}));

    // A tip raised by the game meanwhile waits behind the others.
    Tutorial::showMessage(TutorialMessage::TUTORIAL_SCOUTING);
    EXPECT_EQ(queued(), (Tips{"The Map", "Scouting"}));
    // Asked for again while it waits unseen, it waits a second time and shows twice.
    Tutorial::showMessage(TutorialMessage::TUTORIAL_SCOUTING);
    EXPECT_EQ(queued(), (Tips{"The Map", "Scouting", "Scouting"}));

    closeTip();
    EXPECT_EQ(open(), "The Map");
    EXPECT_EQ(seen(), (Tips{"Welcome", "The Map"}));
    EXPECT_EQ(closeLabel(), "继续");
    closeTip();
    EXPECT_EQ(open(), "Scouting");
    // The second Scouting is still waiting, so the button offers to go on. With the queue empty it
    // changes to 好的 for the same tip.
    EXPECT_EQ(closeLabel(), "继续");
    closeTip();
    EXPECT_EQ(open(), "Scouting");
    EXPECT_EQ(closeLabel(), "好的");
    closeTip();
    EXPECT_FALSE(box().showing());
    // Shown twice, but listed once.
    EXPECT_EQ(seen(), (Tips{"Welcome", "The Map", "Scouting"}));
    EXPECT_EQ(open(), "(none)");
    // Seen once, a tip does not come back.
    Tutorial::showMessage(TutorialMessage::TUTORIAL_WELCOME);
    EXPECT_FALSE(box().showing());
}

TEST_F(TutorialBox, TheAutosaveHoldsOnlyTheTipsThePlayerHasSeen) {
    ASSERT_EQ(queued(), Tips{"The Map"});
    // The day ends while the map tip still waits behind the welcome.
    tolvane2::events::DayManager::advanceDay();
    // Read back from the save instead of from the fort, so the check covers what was really stored
    // when the day ended.
    auto saved = tolvane2::game::SaveManagerCookies::loadFort(0, false);
    ASSERT_TRUE(saved);
    const auto list = saved->select_node("//tutorialList").node();
    ASSERT_TRUE(list);
    EXPECT_EQ(std::string(list.text().as_string()), "Welcome");
}

TEST_F(TutorialBox, BackReturnsToTheTipSeenBeforeAndTheTipsComeAgainInOrder) {
    closeTip();
    closeTip();
    Tutorial::showMessage(TutorialMessage::TUTORIAL_SCOUTING);
    ASSERT_EQ(open(), "Scouting");
    EXPECT_TRUE(backShows());

    // Going back puts the open tip at the front of the queue. From Scouting the queue becomes
    // Scouting, then The Map and Scouting, so closing tips afterwards replays them in their first
    // order.
    clickOn(*box().backButton);
    EXPECT_EQ(open(), "The Map");
    EXPECT_TRUE(backShows());
    EXPECT_EQ(queued(), Tips{"Scouting"});
    EXPECT_EQ(closeLabel(), "继续");
    clickOn(*box().backButton);
    EXPECT_EQ(open(), "Welcome");
    // The welcome is the first tip seen, so there is nothing left to go back to.
    EXPECT_FALSE(backShows());
    EXPECT_EQ(queued(), (Tips{"The Map", "Scouting"}));

    closeTip();
    EXPECT_EQ(open(), "The Map");
    closeTip();
    EXPECT_EQ(open(), "Scouting");
    closeTip();
    EXPECT_FALSE(box().showing());
    EXPECT_EQ(seen(), (Tips{"Welcome", "The Map", "Scouting"})) << "going back adds nothing";
}

TEST_F(TutorialBox, TheTwoDangerTipsCountAsOneAndBackBringsTheGeneralOne) {
    closeTip();
    closeTip();
    Tutorial::showMessage(TutorialMessage::TUTORIAL_DANGER_HIGH);
    ASSERT_EQ(box().currentMessage(), &TutorialMessage::TUTORIAL_DANGER_HIGH);
    // Seen tips are kept by title. The urgent tip has entered "Danger", which answers for the
    // general one too.
    EXPECT_TRUE(Tutorial::hasSeenMessage(TutorialMessage::TUTORIAL_DANGER));
    closeTip();
    Tutorial::showMessage(TutorialMessage::TUTORIAL_DANGER);
    EXPECT_FALSE(box().showing()) << "seen as the other danger tip";

    Tutorial::showMessage(TutorialMessage::TUTORIAL_RECRUIT);
    clickOn(*box().backButton);
    // Going back starts from the title in the seen list, and looking up "Danger" gives the general
    // tip, although the urgent one was shown.
    EXPECT_EQ(box().currentMessage(), &TutorialMessage::TUTORIAL_DANGER);
    EXPECT_EQ(std::count(seen().begin(), seen().end(), "Danger"), 1);
}

TEST_F(TutorialBox, SwitchingTheTutorialOffDropsEveryTipAndOnAgainShowsTheNextUnseenOneAtOnce) {
    Tutorial::showMessage(TutorialMessage::TUTORIAL_SCOUTING);
    const int updates = testing_support::screens().topBarUpdates;
    clickOn(*box().disableTutorialButton);
    EXPECT_FALSE(Player::tutorial());
    EXPECT_FALSE(box().showing());
    EXPECT_TRUE(box().messageQueue().empty());
    EXPECT_GT(testing_support::screens().topBarUpdates, updates) << "the top bar's waiting figures show";
    // While the tutorial is off each tip answers as seen, even one that was never open. That
    // answer is not written to the list, or the map tip could not come back further down.
    for (const auto* tip : TutorialMessage::TUTORIALS)
        EXPECT_TRUE(Tutorial::hasSeenMessage(*tip)) << tip->title;
    Tutorial::showMessage(TutorialMessage::TUTORIAL_RECRUIT);
    // A few frames pass so that a tip opening late would be noticed as well.
    window->pumpFrames(2);
    EXPECT_FALSE(box().showing());

    // On again, as the settings window does: the welcome was seen; the map tip was dropped while it
    // waited, never seen, and shows now.
    Player::tutorial(true);
    Tutorial::showMessage(TutorialMessage::TUTORIAL_WELCOME);
    Tutorial::showMessage(TutorialMessage::TUTORIAL_MAP);
    EXPECT_EQ(open(), "The Map");
    EXPECT_TRUE(box().messageQueue().empty());
    closeTip();
    EXPECT_FALSE(box().showing());
    Tutorial::showMessage(TutorialMessage::TUTORIAL_RECRUIT);
    EXPECT_TRUE(box().showing());
    EXPECT_EQ(open(), "Recruiting");
    EXPECT_TRUE(box().messageQueue().empty());
}

TEST_F(TutorialBox, TheTutorialSwitchedOffElsewhereClosesTheOpenTipAndItsQueue) {
    ASSERT_TRUE(box().showing());
    ASSERT_FALSE(box().messageQueue().empty());
    // The settings window switches it off while a tip is open.
    Player::tutorial(false);
    // The switch does not reach the box by itself; the box notices it when the next frame runs, so
    // without this frame the tip would still be open.
    window->pumpFrames(1);
    EXPECT_FALSE(box().showing());
    EXPECT_TRUE(box().messageQueue().empty());
    EXPECT_EQ(open(), "(none)");
    Player::tutorial(true);
    Tutorial::showMessage(TutorialMessage::TUTORIAL_TECH);
    EXPECT_EQ(open(), "Research");
    EXPECT_TRUE(box().messageQueue().empty()) << "nothing of before came back";
}

TEST_F(TutorialBox, SpaceAndEnterCloseATipUnlessTheAttackStatisticsOrRosterScreenShows) {
    window->key(platform::display::Keyboard::SPACE, 32);
    EXPECT_EQ(open(), "The Map");
    window->key(platform::display::Keyboard::ENTER, 13);
    EXPECT_FALSE(box().showing());

    const std::vector<std::shared_ptr<tolvane2::gui::Menu>> covering{gui().zombieAttackMenu, gui().statsMenu,
                                                                     gui().pellinsMenu};
    Tutorial::showMessage(TutorialMessage::TUTORIAL_SCOUTING);
    for (const auto& screen : covering) {
        // The attack scene comes on behind its own fade and leads on to the report when it closes;
        // here it only has to stand on the screen, as it does while it plays.
        const bool scene = screen == gui().zombieAttackMenu;
        if (scene) {
            gui().addMenu(*screen);
        } else {
            screen->show();
        }
        // Both keys are tried under each screen, and the tip has to stay open through all of them.
        window->key(platform::display::Keyboard::SPACE, 32);
        window->key(platform::display::Keyboard::ENTER, 13);
        EXPECT_EQ(open(), "Scouting") << screen->name();
        if (scene) {
            gui().removeMenu(*screen);
        } else {
            screen->hide();
        }
    }
    window->key('A', 'a');
    EXPECT_EQ(open(), "Scouting");
    // With the screens gone the same key works again, which shows that it was they that held it
    // back and not a box gone deaf.
    window->key(platform::display::Keyboard::SPACE, 32);
    EXPECT_FALSE(box().showing());
}

TEST_F(TutorialBox, QuittingWithATipOpenLeavesNothingForTheNextGameWhoseWelcomeShowsAtOnce) {
    ASSERT_TRUE(box().showing());
    // No frame is pumped afterwards: the box has to be empty as soon as the reset returns.
    Context::resetGame();
    EXPECT_FALSE(box().showing());
    EXPECT_EQ(open(), "(none)");
    EXPECT_TRUE(box().messageQueue().empty());
    newGame();
    // The new fort has a seen list of its own, so the welcome counts as unseen again, and no tip
    // left from the old game stands before it.
    EXPECT_EQ(open(), "Welcome");
    EXPECT_EQ(queued(), Tips{"The Map"});
}

TEST_F(TutorialBox, AClickOnAnUnscoutedSquareOpensTheScoutingTip) {
    closeTip();
    closeTip();
    std::shared_ptr<tolvane2::map::MapSquare> square;
    for (const auto& s : Context::map->allSquares) {
        // Entries of the list may be null, so that is tested first. The search asks for a scouted
        // square that is not fortified and has graphics to click; the last match is taken, and any
        // would do.
        if (s && s->gfx() && !s->isFortified() && s->isScouted()) square = s;
    }
    ASSERT_TRUE(square);
    // The square is made unscouted here, so the test does not depend on the new map having such a
    // square in reach.
    square->setScouted(false);
    square->gfx()->clicked();
    EXPECT_TRUE(box().showing());
    EXPECT_EQ(open(), "Scouting");
    // Scouting is one of the tips without a picture, so its text belongs in the wide field.
    EXPECT_TRUE(box().tutorialTextWide->visible());
}

}  // namespace
