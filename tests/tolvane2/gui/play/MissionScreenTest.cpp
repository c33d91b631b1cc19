// The mission screen: the crew picked for a new mission, the figures that follow it, and starting,
// changing and cancelling missions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/gui/play/PlayFixture.h"
#include "tolvane2/mission/MissionAwayClear.h"
#include "tolvane2/mission/MissionAwayFortify.h"
#include "tolvane2/mission/MissionAwayRecruit.h"
#include "tolvane2/mission/MissionAwayScavenge.h"
#include "tolvane2/mission/MissionPlotWinAirport.h"
#include "tolvane2/mission/MissionPostGuard.h"

namespace {

using namespace play_testing;
using tolvane2::mission::MissionAwayClear;
using tolvane2::mission::MissionAwayFortify;

// Plays the mission screen through clicks and compares its info buttons, start button and crew
// list with the mission's own values. A test places its squares, calls city(), adds survivors, and
// then opens a new mission with openOffer or reopens a started one from the square's panel.
// Survivors have to exist before the offer, because the crew is picked as it opens. A new mission
// is in the fort's list before it is started, so cancelling has to take it out again. For a
// started mission, crew changes reach it at once and last only when the start button confirms
// them.
class MissionScreen : public PlayFixture {
  protected:
    // The icon that info button shows, or "" while the button is hidden.
    std::string infoSymbol(int number) {
        auto info = missionScreen().infoButton(number);
        if (!info->visible()) return "";
        auto symbols = inLooks(*info, MissionMenu::SYMBOLS_CLASS);
        // A missing symbol part gives a text no expected icon equals, so it shows up as a mismatch
        // and front() is not called on an empty list.
        if (symbols.empty()) return "(no symbols)";
        // Names of visible pictures are joined, so a clock left showing under the danger sign
        // reads "clockdanger" and fails the comparison.
        std::string shown;
        for (const auto& child :
             std::dynamic_pointer_cast<DisplayObjectContainer>(symbols.front())->children()) {
            if (child->visible()) shown += child->name();
        }
        return shown;
    }
    std::string infoText(int number) {
        return label(*missionScreen().infoButton(number), MissionMenu::TOOLTIP_CLASS);
    }
    // The two bracketed texts tell a missing tooltip from a tooltip without a text field when a
    // comparison fails.
    std::string infoTooltip(int number) {
        auto notes = inLooks(*missionScreen().infoButton(number), MissionMenu::TOOLTIP_CLASS);
        if (notes.empty()) return "(no tooltip)";
        auto text = tolvane2::Utils::findClass<TextField>(notes.front());
        return text ? text->text() : "(no field)";
    }
    bool inFort(const MissionPtr& m) {
        return std::find(fort().missions.begin(), fort().missions.end(), m) != fort().missions.end();
    }
    // The button is taken off the display when it is not offered, so its parent is what tells, not
    // a visible or enabled flag.
    bool cancelMissionOffered() { return missionScreen().cancelMissionButton()->parent() != nullptr; }
    // Goes through a click, so a disabled start button really does nothing, as in play.
    void start() { clickButton(*missionScreen().startButton()); }
};

// A plain TEST without the fixture: the drawing comes from the symbol library alone and needs no
// colony.
TEST(MissionScreenArt, EveryPartIsDrawn) {
    auto art =
        platform::symbols::SymbolLibrary::shared().createAs<DisplayObjectContainer>("GfxScreenMissionMenu");
    ASSERT_TRUE(art);
    tolvane2::gui::Parts parts(art, MissionMenu::PARTS, "missionMenu");
    // The streamed part runs only when the check fails, so front() is not reached while the list
    // is empty.
    EXPECT_TRUE(parts.missing().empty()) << parts.missing().front();
}

TEST_F(MissionScreen, ANewMissionComesWithItsCrewAndCountsAtOnce) {
    auto office = put(3, 4, MapSquareType::office);
    city();
    auto people = survivors(3);
    auto fortify = openOffer(office, "MissionAwayFortify");
    ASSERT_TRUE(fortify);
    EXPECT_TRUE(inFort(fortify)) << "registered while it is being set up";
    // The crew is filled to the minimum and no further, which leaves two of the three survivors at
    // home.
    EXPECT_EQ(fortify->numPellins(), fortify->minPellinsRequired);
    EXPECT_EQ(office->mission(), fortify);
    EXPECT_EQ(missionScreen().missionTitle()->text(), fortify->buttonTitle);
    EXPECT_EQ(label(*missionScreen().startButton()), "开始");
    EXPECT_TRUE(missionScreen().startButton()->enabled());
    EXPECT_FALSE(cancelMissionOffered());
    EXPECT_EQ(infoSymbol(1), MissionMenu::SYMBOL_CLOCK);
    EXPECT_EQ(infoText(1), fortify->daysToGoDisplay());
    EXPECT_EQ(infoTooltip(1), "完成天数");
    // Fortifying has no figure but its time, so the other three info buttons stay hidden.
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(infoSymbol(i), "") << i;
    EXPECT_TRUE(tipRaised(tolvane2::game::TutorialMessage::TUTORIAL_MISSION));

    // Taking the one picked off leaves the crew short.
    clickButton(row(fortify->pellinsClone().front()));
    EXPECT_EQ(fortify->numPellins(), 0);
    // While the crew is the wrong size, the first info button gives up the clock for a note on the
    // crew, here asking for 1 or more.
    EXPECT_EQ(infoSymbol(1), MissionMenu::SYMBOL_PELLIN);
    EXPECT_EQ(infoText(1), "选定1或更多");
    EXPECT_EQ(infoTooltip(1), "Survivors");
    EXPECT_FALSE(missionScreen().startButton()->enabled());
    start();
    EXPECT_FALSE(fortify->started()) << "a grey start does nothing";
}

TEST_F(MissionScreen, ACrewAboveTheMostAllowedCannotStart) {
    auto farm = fortified(5, 5, MapSquareType::farm);
    city();
    auto people = survivors(3);
    auto post = openOffer(farm, "MissionPostFarm");
    ASSERT_EQ(post->numPellins(), 1);
    // Clicks one survivor who is not yet picked and stops, which makes the crew two where the post
    // takes one.
    for (const auto& p : people) {
        if (!crewList().isSelected(p.get())) {
            clickButton(row(p));
            break;
        }
    }
    EXPECT_EQ(infoSymbol(1), MissionMenu::SYMBOL_PELLIN);
    // The note gives the surplus, not the size of the crew: 2 picked less 1 allowed is 1 too many.
    EXPECT_EQ(infoText(1), "1人多出");
    EXPECT_FALSE(missionScreen().startButton()->enabled());
}

TEST_F(MissionScreen, EachKindShowsItsFigures) {
    // Both groceries are made with the same contents, so a "?" on one and a number on the other
    // comes from scouting alone.
    auto scouted = put(3, 4, MapSquareType::grocery, 4, 12, 2);
    auto unscouted = put(2, 4, MapSquareType::grocery, 4, 12, 2);
    city();
    survivors(3, {{Pellin::SKILL_SOLDIERING, 20}});
    struct Case {
        const char* what;
        SquarePtr square;
        std::string kind;
        std::vector<std::string> icons;  // symbols of info 1 to 4, "" for hidden
        // A function and not a fixed list, because danger, kill power and chances depend on the
        // crew, which exists only once the offer is open.
        std::function<std::vector<std::string>(Mission&)> texts;
    };
    // The empty texts only fill the places of hidden buttons; the loop below does not compare
    // them.
    auto noTexts = [](Mission& m) { return std::vector<std::string>{m.daysToGoDisplay(), "", "", ""}; };
    const Case cases[] = {
        {"scouting", unscouted, "MissionAwayScout", {"clock", "", "", ""}, noTexts},
        {"fortifying", map().getMapsquare(4, 3), "MissionAwayFortify", {"clock", "", "", ""}, noTexts},
        {"clearing",
         scouted,
         "MissionAwayClear",
         {"clock", "danger", "zombie", "bullseye"},
         [](Mission& m) {
             return std::vector<std::string>{m.daysToGoDisplay(), std::to_string(m.danger()) + "%", "4",
                                             std::to_string(dynamic_cast<MissionAwayClear&>(m).killPower())};
         }},
        {"clearing blind",
         unscouted,
         "MissionAwayClear",
         {"clock", "danger", "zombie", "bullseye"},
         [](Mission& m) {
             // Only the zombie count is withheld on an unscouted square. Danger and kill power
             // still show as numbers.
             return std::vector<std::string>{m.daysToGoDisplay(), std::to_string(m.danger()) + "%", "?",
                                             std::to_string(dynamic_cast<MissionAwayClear&>(m).killPower())};
         }},
        {"scavenging",
         scouted,
         "MissionAwayScavenge",
         {"clock", "danger", "food", "equipment"},
         [](Mission& m) {
             auto& s = dynamic_cast<tolvane2::mission::MissionAwayScavenge&>(m);
             return std::vector<std::string>{m.daysToGoDisplay(), std::to_string(m.danger()) + "%",
                                             std::to_string(s.numFoodToFind()),
                                             std::to_string(s.chanceOfEquipment()) + "%"};
         }},
        {"scavenging blind",
         unscouted,
         "MissionAwayScavenge",
         {"clock", "danger", "food", "equipment"},
         [](Mission& m) {
             auto& s = dynamic_cast<tolvane2::mission::MissionAwayScavenge&>(m);
             // Here the food is what stays unknown, while the chance of equipment is shown as it
             // is for a scouted square.
             return std::vector<std::string>{m.daysToGoDisplay(), std::to_string(m.danger()) + "%", "?",
                                             std::to_string(s.chanceOfEquipment()) + "%"};
         }},
        {"recruiting",
         scouted,
         "MissionAwayRecruit",
         {"clock", "danger", "flag", ""},
         [](Mission& m) {
             auto& r = dynamic_cast<tolvane2::mission::MissionAwayRecruit&>(m);
             return std::vector<std::string>{m.daysToGoDisplay(), std::to_string(m.danger()) + "%",
                                             std::to_string(r.recruitChance()) + "%", ""};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts with the panel closed, so that nothing left from the round before is
        // in the way of the next offer.
        panel().hide();
        auto m = openOffer(c.square, c.kind);
        ASSERT_TRUE(m);
        const auto texts = c.texts(*m);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(infoSymbol(i), c.icons[i - 1]) << "info" << i;
            // A hidden button is done once its icon has compared as "". Text and tooltip matter
            // only where an icon shows. Buttons count from 1 and the vectors from 0, hence i - 1.
            if (!c.icons[i - 1].empty()) {
                EXPECT_EQ(infoText(i), texts[i - 1]) << "info" << i;
                EXPECT_EQ(infoTooltip(i), MissionMenu::getTooltipForSymbol(c.icons[i - 1])) << "info" << i;
            }
        }
        // Cancelling withdraws the mission and frees its crew and square, which later cases use
        // again. The ASSERT ends the test if the screen stays open, as the next cases would then
        // mean nothing.
        clickButton(*missionScreen().cancelButton());
        ASSERT_FALSE(missionScreen().showing());
    }
}

TEST_F(MissionScreen, GuardDangerFallsWithEveryGuardAndLeavesTheIdleOut) {
    put(3, 4, MapSquareType::office, 60);
    city();
    auto soldiers = survivors(3, {{Pellin::SKILL_SOLDIERING, 40}});
    auto guard = openOffer(police, "MissionPostGuard");
    ASSERT_EQ(guard->numPellins(), 1);
    EXPECT_EQ(infoSymbol(2), MissionMenu::SYMBOL_ZOMBIE);
    // The 60 zombies were put on the office, yet they show on the screen for the police square: a
    // guard post counts what stands outside it.
    EXPECT_EQ(infoText(2), "60");
    EXPECT_EQ(infoSymbol(3), MissionMenu::SYMBOL_DANGER);
    // std::stoi stops at the first character that is not a digit, so a percent sign after the
    // figure does no harm.
    const int oneGuard = std::stoi(infoText(3));

    // More idle people at home change nothing in the figure.
    survivors(4, {{Pellin::SKILL_SOLDIERING, 40}});
    // Asks for a redraw, so that an equal figure is one worked out with the newcomers at home and
    // not the old text left standing.
    missionScreen().updateMission();
    EXPECT_EQ(std::stoi(infoText(3)), oneGuard);

    // Adds the two soldiers who were not picked, 1 + 2 = 3. The four later survivors are not
    // clicked and stay idle.
    for (const auto& p : soldiers) {
        if (!crewList().isSelected(p.get())) clickButton(row(p));
    }
    ASSERT_EQ(guard->numPellins(), 3);
    EXPECT_LT(std::stoi(infoText(3)), oneGuard);
}

TEST_F(MissionScreen, ADangerousFirstStartOnlyWarns) {
    struct Case {
        const char* what;
        bool tutorial;
        bool firstPressStarts;
    };
    for (const Case& c : {Case{"tutorial on", true, false}, Case{"tutorial off", false, true}}) {
        SCOPED_TRACE(c.what);
        // The loop needs a fresh colony and interface for each case, as the first round leaves a
        // started mission and used tips behind. The old interface is taken off the root before the
        // new one goes on.
        newColony(20240521, tolvane2::map::Map::MAPSIZE_8x8);
        testing_support::buildInterface();
        root_->removeChildren();
        root_->addChild(Context::gui);
        Player::tutorial(c.tutorial);
        auto office = put(3, 4, MapSquareType::office, 20);
        city();
        survivors(2);
        auto clear = openOffer(office, "MissionAwayClear");
        // A precondition: below this danger the first press would start the mission with the
        // tutorial on as well, and the case would test nothing.
        ASSERT_GE(clear->danger(), MissionMenu::DANGER_WARNING);
        start();
        EXPECT_EQ(clear->started(), c.firstPressStarts);
        EXPECT_EQ(missionScreen().showing(), !c.firstPressStarts);
        if (!c.firstPressStarts) {
            using tolvane2::game::TutorialMessage;
            EXPECT_TRUE(tipRaised(TutorialMessage::TUTORIAL_MISSION_DANGER));
            // The warning waits behind the missions tip that the screen raised: until it has been
            // on the screen, a press only warns again.
            auto& box = *gui().tutorialMenu;
            // Checked for null first, then for being some other tip, which proves that the warning
            // is still waiting its turn.
            ASSERT_TRUE(box.currentMessage());
            ASSERT_NE(box.currentMessage(), &TutorialMessage::TUTORIAL_MISSION_DANGER);
            start();
            EXPECT_FALSE(clear->started());
            // Closes one waiting tip after another until the warning is on show. The limit of five
            // keeps the loop from running on if the warning never comes; the ASSERT after it then
            // fails.
            for (int i = 0; i < 5 && box.currentMessage() != &TutorialMessage::TUTORIAL_MISSION_DANGER; ++i)
                clickButton(*box.closeButton);
            ASSERT_EQ(box.currentMessage(), &TutorialMessage::TUTORIAL_MISSION_DANGER);
            start();
            EXPECT_TRUE(clear->started());
            EXPECT_FALSE(missionScreen().showing());
        }
        // By now the mission has started in both cases, at the first press or at the third, so one
        // check serves for both.
        EXPECT_TRUE(inFort(clear));
        EXPECT_GT(clear->missionId, 0);
    }
}

TEST_F(MissionScreen, AStartRaisesTheIdleTipAndFromTheThirdMissionTheEndDayTip) {
    auto a = put(3, 4, MapSquareType::office);
    auto b = put(4, 3, MapSquareType::office);
    auto c = put(6, 4, MapSquareType::office);
    city();
    // Each fortify mission takes one survivor, so three are just enough for the three starts.
    survivors(3);
    openOffer(a, "MissionAwayFortify");
    start();
    EXPECT_TRUE(tipRaised(tolvane2::game::TutorialMessage::TUTORIAL_IDLE));
    openOffer(b, "MissionAwayFortify");
    start();
    // Checked after the second start, so that the tip found at the end can only come from the
    // third.
    EXPECT_FALSE(tipRaised(tolvane2::game::TutorialMessage::TUTORIAL_ENDTURN));
    openOffer(c, "MissionAwayFortify");
    start();
    EXPECT_EQ(fort().missions.size(), 3u);
    EXPECT_TRUE(tipRaised(tolvane2::game::TutorialMessage::TUTORIAL_ENDTURN));
}

TEST_F(MissionScreen, CancellingANewMissionLeavesTheFortAsItWasAndForGood) {
    auto office = put(3, 4, MapSquareType::office);
    city();
    auto people = survivors(2);
    // A copy of the list, so it keeps the state from before the offer while the fort's own list
    // changes.
    const auto before = fort().missions;
    auto fortify = openOffer(office, "MissionAwayFortify");
    clickButton(*missionScreen().cancelButton());
    EXPECT_FALSE(missionScreen().showing());
    EXPECT_EQ(fort().missions, before);
    // The square holds its own link to the mission, so taking the mission off the fort's list is
    // not enough.
    EXPECT_FALSE(office->mission());
    for (const auto& p : people) EXPECT_TRUE(p->isIdle());
    // A later redraw of the screen (the equipment list asks for one) does not bring it back.
    missionScreen().updateMission();
    EXPECT_EQ(fort().missions, before);
    openPanel(office);
    EXPECT_FALSE(panel().buttons().empty()) << "the square offers its missions again";
}

TEST_F(MissionScreen, AStoryAnswerOpensTheScreenOnItsMissionInPlaceOfThePanel) {
    auto helipad = put(7, 2, MapSquareType::airportBroken);
    city();
    helipad->setFortified(true);
    survivors(2);
    // The panel is opened first, on another square, so that finding it closed below shows that the
    // mission screen took its place.
    openPanel(police);
    auto repair = std::make_shared<tolvane2::mission::MissionPlotWinAirport>(helipad);
    // Built directly, not through the panel, so it is openMission that has to put it in the fort's
    // list.
    Context::ui().openMission(repair);
    EXPECT_TRUE(missionScreen().showing());
    EXPECT_EQ(missionScreen().mission, repair);
    EXPECT_FALSE(panel().showing());
    EXPECT_TRUE(inFort(repair)) << "set up, as the panel sets up a mission";
    EXPECT_FALSE(repair->started());
    // Closed without a start, it leaves the fort as it was.
    clickButton(*missionScreen().cancelButton());
    EXPECT_FALSE(inFort(repair));
}

TEST_F(MissionScreen, UnconfirmedCrewChangesToAStartedMissionNeverStick) {
    auto office = put(3, 4, MapSquareType::office, 4);
    city();
    auto people = survivors(3, {{Pellin::SKILL_SOLDIERING, 30}});
    auto clear = started<MissionAwayClear>(office, {people[0]});
    struct Case {
        const char* what;
        std::function<void()> close;
        bool kept;
    };
    // The cases run in this order on one mission. The first two must leave the crew at one, and
    // only the last makes it two.
    const Case cases[] = {
        {"the cancel button", [&] { clickButton(*missionScreen().cancelButton()); }, false},
        {"the screen hidden (as the day report does)", [&] { missionScreen().hide(); }, false},
        {"confirmed", [&] { start(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openPanel(office);
        clickButton(*panel().detailsButton());
        ASSERT_TRUE(missionScreen().showing());
        EXPECT_EQ(label(*missionScreen().startButton()), "完成");
        EXPECT_TRUE(cancelMissionOffered());
        // Taken anew in each round, since the crew a close has to go back to is the one the screen
        // was opened with.
        const auto before = clear->pellinsClone();
        // Takes someone outside the crew, because clicking a member's row would remove him instead
        // of adding one.
        const auto newcomer = crewList().isSelected(people[1].get()) ? people[2] : people[1];
        clickButton(row(newcomer));
        // The click changes the mission itself at once. Closing without a confirm therefore has to
        // undo it: from 1 to 2 and back to 1.
        ASSERT_EQ(clear->numPellins(), static_cast<int>(before.size()) + 1);
        c.close();
        EXPECT_FALSE(missionScreen().showing());
        EXPECT_EQ(clear->numPellins(), static_cast<int>(before.size()) + (c.kept ? 1 : 0));
        // Checks the survivor's end of the link too; a dropped newcomer must not go on pointing at
        // the mission.
        EXPECT_EQ(newcomer->mission() == clear, c.kept);
        EXPECT_TRUE(inFort(clear));
    }
    // A started mission keeps a saved number of days, so after the confirmed change the saved
    // value must match a calculation for two people.
    EXPECT_EQ(clear->daysRequiredSaved, clear->daysRequiredCalculated()) << "frozen again for the new crew";
}

TEST_F(MissionScreen, AMissionPastItsFirstDayOnlyShows) {
    auto office = put(3, 4, MapSquareType::office, 4);
    city();
    auto people = survivors(3, {{Pellin::SKILL_SOLDIERING, 30}});
    auto clear = started<MissionAwayClear>(office, {people[0]});
    // Only the day counter moves. No day is played out, so the mission's age is the one thing that
    // differs from a mission just started.
    fort().day += 1;
    openPanel(office);
    clickButton(*panel().detailsButton());
    EXPECT_EQ(label(*missionScreen().startButton()), "完成");
    // The button stays enabled because here it only closes the screen; the crew and the start day
    // checked below do not change.
    EXPECT_TRUE(missionScreen().startButton()->enabled());
    // All rows are locked, the crew's own member included, so nobody can be added or taken off.
    for (const auto& p : people) EXPECT_FALSE(row(p).enabled()) << p->pellinName();
    EXPECT_EQ(crewList().firstPellin(), people[0]) << "the crew stays at the top";

    SoundPlayer::reset();
    clickButton(row(people[1]));
    EXPECT_EQ(SoundPlayer::played(SoundPlayer::SOUND_CLICK), 0) << "a disabled row is silent";
    EXPECT_EQ(clear->pellinsClone(), PellinList{people[0]});
    start();
    EXPECT_FALSE(missionScreen().showing());
    EXPECT_EQ(clear->pellinsClone(), PellinList{people[0]});
    // Pressing the button must not count as a new start, which would move the start day to today.
    EXPECT_EQ(clear->startDay, fort().day - 1);
}

TEST_F(MissionScreen, TheCancelMissionButtonEndsAStartedMission) {
    auto office = put(3, 4, MapSquareType::office, 4);
    city();
    auto people = survivors(2, {{Pellin::SKILL_SOLDIERING, 30}});
    auto clear = started<MissionAwayClear>(office, {people[0]});
    openPanel(office);
    clickButton(*panel().detailsButton());
    ASSERT_TRUE(cancelMissionOffered());
    EXPECT_EQ(label(*missionScreen().cancelMissionButton()), "取消任务");
    clickButton(*missionScreen().cancelMissionButton());
    EXPECT_FALSE(missionScreen().showing());
    EXPECT_TRUE(clear->finished);
    EXPECT_FALSE(inFort(clear));
    EXPECT_TRUE(people[0]->isIdle());
    // A redraw after the cancel must not register the mission again or give it back its crew.
    missionScreen().updateMission();
    EXPECT_FALSE(inFort(clear)) << "a cancelled mission stays out of the fort's list";
    EXPECT_EQ(clear->numPellins(), 0);

    // A mission that may not be cancelled offers no such button.
    auto other = started<MissionAwayClear>(office, {people[1]});
    // Set before the mission is handed to the screen, so the screen settles its buttons with the
    // flag already false.
    other->isCancellable = false;
    missionScreen().setMission(other);
    missionScreen().show();
    EXPECT_FALSE(cancelMissionOffered());
}

}  // namespace
