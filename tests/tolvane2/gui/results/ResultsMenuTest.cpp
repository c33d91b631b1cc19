// The day report screen over the rules' pages: their order, the date line, paging, answering a
// question in place and only once, the stat icons, long and unsafe texts, keys, and the report the
// night itself makes.
#include <algorithm>
#include <map>

#include "ReportFixture.h"
#include "platform/display/Event.h"
#include "platform/text/Html.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/fort/FortCreator.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/TutorialMessage.h"
#include "tolvane2/gui/TutorialMenu.h"
#include "tolvane2/map/MapCreator.h"
#include "tolvane2/mission/MissionAwayScout.h"

namespace report_testing {
namespace {

namespace Keyboard = platform::display::Keyboard;

// Drives the day report through its buttons and keys and checks both the page on screen and the
// list of results behind it. Most tests fill DayReport, call show() and then page on, answer or
// close; the last lets advanceDay() fill and open the report. The list, the tips already seen and
// the tip box outlive a single show(), so tests that loop over cases empty what they use before
// each one.
class ResultsMenuTest : public ReportFixture {};

struct OrderCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> added;  // kind, title, in arrival order
    std::vector<std::string> shown;
};

// Kinds are ranked win, attack, starvation, tech, options, event, mission, and pages of one kind
// must not swap. So e1, m1, e2, m2, e3 become e1, e2, e3, m1, m2.
TEST_F(ResultsMenuTest, PagesShowInTheOrderOfTheirKindsAndInArrivalOrderWithinOne) {
    const OrderCase cases[] = {
        {"the night's usual mix",
         {{"mission", "m1"}, {"event", "e1"}, {"attack", "a1"}, {"win", "w1"}},
         {"w1", "a1", "e1", "m1"}},
        {"every kind backwards",
         {{"mission", "m"},
          {"event", "e"},
          {"options", "o"},
          {"tech", "t"},
          {"starvation", "s"},
          {"attack", "a"},
          {"win", "w"}},
         {"w", "a", "s", "t", "o", "e", "m"}},
        {"one kind keeps its arrival order",
         {{"event", "e1"}, {"mission", "m1"}, {"event", "e2"}, {"mission", "m2"}, {"event", "e3"}},
         {"e1", "e2", "e3", "m1", "m2"}},
        {"an unknown kind goes first", {{"mission", "m"}, {"rumour", "r"}, {"attack", "a"}}, {"r", "a", "m"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DayReport::clearResults();
        for (const auto& [kind, title] : c.added) {
            // A question has to be a ResultWithOptions to carry an answer. The answer here returns
            // nothing and is not run, since the test clicks only the paging button.
            if (kind == "options") {
                DayReport::addResult(std::make_shared<ResultWithOptions>(
                    title, std::string("q"), nullptr, nullptr, "是", [] { return ResultPtr(); }));
            } else {
                page(kind, title);
            }
        }
        report().show();
        std::vector<std::string> seen{report().result()->title()};
        // Ends at the last page or at a question, which takes the next button away. With every
        // kind present, the loop sees w, a, s, t and o, and those five are compared with the first
        // five of the seven expected titles.
        while (onScreen(report().nextPage)) {
            ASSERT_TRUE(click(report().nextPage));
            seen.push_back(report().result()->title());
        }
        // A question holds the paging; the rest of the order is read from the pages themselves.
        EXPECT_EQ(titles(), c.shown);
        EXPECT_EQ(seen, std::vector<std::string>(c.shown.begin(), c.shown.begin() + seen.size()));
    }
}

TEST_F(ResultsMenuTest, TheDateLineIsTheCalendarDayOfThePageFromTheColonysStart) {
    struct DateCase {
        int day, startDay;
        std::string date;
    };
    // Day 1 with start 0 is 22 January 2014, and both numbers push the date on. Day 40 is 39 days
    // later: 22 + 39 = 61, less 31 for January and 28 for February, gives 2 March. Day 5 with
    // start 345 is 349 days later: 22 + 349 = 371, less 365, gives 6 January 2015.
    const DateCase cases[] = {
        {1, 0, "一月 22日 2014"},
        {11, 0, "二月 1日 2014"},
        {40, 0, "三月 2日 2014"},
        {5, 345, "一月 6日 2015"},
    };
    for (const auto& c : cases) {
        // Both numbers are set before the page is added and shown, so the page cannot pick up the
        // day of the case before.
        fort().day = c.day;
        fort().startDay = c.startDay;
        DayReport::clearResults();
        page("event", "e");
        report().show();
        EXPECT_EQ(report().date->text(), c.date) << c.day << " " << c.startDay;
    }
    // The empty page is dated today.
    DayReport::clearResults();
    fort().day = 1;
    fort().startDay = 0;
    report().show();
    // With no pages there is no current one, and the id is -1. The date still has to be set, and
    // it equals that of the first case because the day and start are the same.
    EXPECT_EQ(report().currentResultId(), -1);
    EXPECT_EQ(report().date->text(), "一月 22日 2014");
}

TEST_F(ResultsMenuTest, PagingGoesToBothEndsAndDoneClosesOnlyFromTheLastPage) {
    page("event", "one");
    page("event", "two");
    page("event", "three");
    report().show();
    ASSERT_TRUE(report().showing());
    EXPECT_FALSE(onScreen(report().prevPage));
    EXPECT_FALSE(onScreen(report().doneButton));
    // Called directly, because the button is off the screen here and click() would refuse it.
    report().prevPageClicked();  // past the first page: logged, nothing changes
    EXPECT_EQ(report().result()->title(), "one");

    ASSERT_TRUE(click(report().nextPage));
    EXPECT_EQ(report().result()->title(), "two");
    EXPECT_TRUE(onScreen(report().prevPage));
    ASSERT_TRUE(click(report().nextPage));
    EXPECT_EQ(report().result()->title(), "three");
    EXPECT_FALSE(onScreen(report().nextPage));
    EXPECT_TRUE(onScreen(report().doneButton));
    report().nextPageClicked();  // past the last page
    EXPECT_EQ(report().result()->title(), "three");

    ASSERT_TRUE(click(report().prevPage));
    ASSERT_TRUE(click(report().prevPage));
    EXPECT_EQ(report().result()->title(), "one");

    // The keys page on and close on the last page, as the buttons do.
    stage_.key(Keyboard::SPACE, 32);
    EXPECT_EQ(report().result()->title(), "two");
    // The first ENTER goes from "two" to "three"; the second finds the last page and closes the
    // report.
    stage_.key(Keyboard::ENTER, 13);
    stage_.key(Keyboard::ENTER, 13);
    EXPECT_FALSE(report().showing());
    // Closing has to clear the shown result and tell the screens too, not just hide the menu.
    EXPECT_EQ(Context::ui().shownResult(), nullptr);
    EXPECT_FALSE(testing_support::screens().resultsShowing());

    // Opened again, it starts at the first page.
    report().show();
    // Closing keeps the pages; only the place in the list starts over.
    EXPECT_EQ(report().result()->title(), "one");
}

TEST_F(ResultsMenuTest, AnAnswerRunsOnceAndItsOutcomeTakesTheQuestionsPlace) {
    page("attack", "attack");
    int runs = 0;
    auto q = question("question", runs);
    page("mission", "mission");
    report().show();
    // The order is attack, question, mission, so one step reaches the question at index 1.
    ASSERT_TRUE(click(report().nextPage));
    ASSERT_EQ(report().result(), q);
    // A question holds the report: no paging, no done, and the keys do nothing.
    EXPECT_FALSE(onScreen(report().prevPage));
    EXPECT_FALSE(onScreen(report().nextPage));
    EXPECT_FALSE(onScreen(report().doneButton));
    EXPECT_TRUE(onScreen(report().option1Button));
    EXPECT_TRUE(onScreen(report().option2Button));
    stage_.key(Keyboard::SPACE, 32);
    EXPECT_TRUE(report().showing());
    EXPECT_EQ(report().result(), q);

    // The second answer returns the outcome titled "no", which must stand at index 1 where the
    // question stood, leaving the number of pages at three.
    ASSERT_TRUE(click(report().option2Button));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(titles(), (std::vector<std::string>{"attack", "no", "mission"}));
    EXPECT_EQ(report().result()->title(), "no");
    EXPECT_EQ(report().currentResultId(), 1);
    EXPECT_FALSE(onScreen(report().option1Button));
    EXPECT_FALSE(onScreen(report().option2Button));
    EXPECT_TRUE(onScreen(report().nextPage));
    EXPECT_TRUE(onScreen(report().prevPage));

    // A second click on an answer, however it arrives, runs nothing.
    report().option1Button->clickFunction();
    report().option2Button->clickFunction();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(titles(), (std::vector<std::string>{"attack", "no", "mission"}));

    // A page that arrives later goes to its kind's place; the outcome keeps the question's.
    page("win", "win");
    page("event", "event");
    // The two late pages turn attack, no, mission into win, attack, no, event, mission, which
    // moves the outcome from index 1 to 2. Paging has to go on from the page itself: adding one to
    // the old index would give 2 and show the outcome again instead of the event.
    ASSERT_TRUE(click(report().nextPage));
    EXPECT_EQ(titles(), (std::vector<std::string>{"win", "attack", "no", "event", "mission"}));
    EXPECT_EQ(report().result()->title(), "event");
}

TEST_F(ResultsMenuTest, AnAnswerWithoutAnOutcomeLeavesTheQuestionAnsweredAndThePlayerFree) {
    int runs = 0;
    // With true, the answers still count their runs but return null.
    auto q = question("question", runs, true);
    page("event", "after");
    report().show();
    ASSERT_EQ(report().result(), q);
    ASSERT_TRUE(click(report().option1Button));
    EXPECT_EQ(runs, 1);
    // The question stays where it was, its answers gone, and paging comes back.
    EXPECT_EQ(DayReport::results().front(), q);
    EXPECT_EQ(report().result(), q);
    EXPECT_FALSE(onScreen(report().option1Button));
    EXPECT_FALSE(onScreen(report().option2Button));
    EXPECT_TRUE(onScreen(report().nextPage));
    report().option2Button->clickFunction();
    EXPECT_EQ(runs, 1);
    // Coming back to it shows no answers again.
    ASSERT_TRUE(click(report().nextPage));
    ASSERT_TRUE(click(report().prevPage));
    EXPECT_EQ(report().result(), q);
    EXPECT_FALSE(onScreen(report().option1Button));
    // The first SPACE pages on to "after" and the second closes the report, so a question already
    // answered no longer blocks the keys.
    stage_.key(Keyboard::SPACE, 32);
    stage_.key(Keyboard::SPACE, 32);
    EXPECT_FALSE(report().showing());
}

TEST_F(ResultsMenuTest, AnOutcomeReplacesTheQuestionItselfEvenWhenTheActionMovedIt) {
    page("event", "event");
    // The answer's own work reports on the spot: a page that sorts before the question, so the
    // question no longer stands where it stood when it was clicked.
    auto q =
        std::make_shared<ResultWithOptions>("question", std::string("q"), nullptr, nullptr, "是", [this] {
            // Adds a page while the answer is still running, which changes the list under the
            // menu.
            page("attack", "news");
            auto outcome = std::make_shared<Result>(Result::TYPE_OPTIONS_OUTCOME, "outcome");
            outcome->addText("done");
            return ResultPtr(outcome);
        });
    DayReport::addResult(q);
    report().show();
    ASSERT_EQ(report().result(), q);
    ASSERT_TRUE(click(report().option1Button));
    // The question stood at index 0 before the click and at 1 once "news" had come in front of it.
    // Writing the outcome to index 0 would overwrite "news" and leave the question in the list.
    EXPECT_EQ(titles(), (std::vector<std::string>{"news", "outcome", "event"}));
    EXPECT_EQ(report().result()->title(), "outcome");
    EXPECT_EQ(report().currentResultId(), 1);
    EXPECT_TRUE(onScreen(report().prevPage));
    EXPECT_TRUE(onScreen(report().nextPage));
}

TEST_F(ResultsMenuTest, StatIconsShowTheFirstThreeChangesWithTheirSigns) {
    struct IconCase {
        const char* name;
        // A map hands its keys over alphabetically, so it cannot be what sets the order on screen.
        // The last case holds food, injured, killedZombies, squares but shows injured, food,
        // squares, and killedZombies is dropped as the fourth.
        std::map<std::string, int> changes;
        std::vector<std::pair<std::string, std::string>> icons;  // stat, count, left to right
    };
    const IconCase cases[] = {
        {"gains take a plus sign",
         {{"food", 12}, {"foundPellins", 1}},
         {{"food", "+12"}, {"foundPellins", "+1"}}},
        {"losses keep their minus sign",
         {{"food", -3}, {"squares", -2}},
         {{"food", "-3"}, {"squares", "-2"}}},
        {"the dead and the killed zombies are bare counts",
         {{"killedPellins", 2}, {"killedZombies", 7}},
         {{"killedPellins", "2"}, {"killedZombies", "7"}}},
        {"a zero change shows nothing", {{"food", 0}, {"houses", 0}, {"defense", 4}}, {{"defense", "+4"}}},
        {"no more than three, in the list's order",
         {{"killedZombies", 3}, {"squares", 1}, {"food", 5}, {"injured", 1}},
         {{"injured", "+1"}, {"food", "+5"}, {"squares", "+1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DayReport::clearResults();
        auto p = page("mission", "m");
        for (const auto& [stat, change] : c.changes) p->statChanges[stat] = change;
        report().show();
        const auto& shown = report().statIcons->children();
        ASSERT_EQ(shown.size(), c.icons.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            auto icon = std::dynamic_pointer_cast<OstrelButton>(shown[i]);
            ASSERT_TRUE(icon);
            EXPECT_EQ(icon->name(), c.icons[i].first);
            // Icons stand 100 apart, starting at 0. A stat with no change leaves no gap: "defense"
            // is expected at 0 even though food and houses were given as zero.
            EXPECT_EQ(icon->x(), 100.0 * static_cast<double>(i));
            // The art may hold several text fields for one count, so each of them must carry the
            // text, and there must be at least one.
            auto counts = Utils::buttonClasses<platform::display::TextField>(icon->originalButton);
            ASSERT_FALSE(counts.empty());
            for (const auto& count : counts) EXPECT_EQ(count->text(), c.icons[i].second);
        }
    }
    // A question shows no icons whatever its changes.
    DayReport::clearResults();
    // The answers keep a reference to this counter, so it has to live as long as the question can
    // be answered.
    int runs = 0;
    question("q", runs)->statChanges["food"] = 3;
    report().show();
    EXPECT_EQ(report().statIcons->numChildren(), 0u);
}

TEST_F(ResultsMenuTest, ALongTextIsSetSmallerUntilItFitsAndNamesShowAsTyped) {
    // The name holds characters that mean something in markup. They must appear as typed, neither
    // read as a tag nor shown as escapes.
    auto reporter = survivor({{"Leading", 60}}, "Bo <b>& \"Co\"");
    std::string longText;
    for (int i = 0; i < 16; ++i) longText += "僵尸在夜里又来了一次, 我们守住了大门. ";
    auto p = std::make_shared<Result>(Result::TYPE_EVENT, "长报告", nullptr, longText);
    p->reportingPellin(reporter);
    DayReport::addResult(p);
    page("mission", "short", "短.");
    report().show();
    const auto& text = *report().resultDetails;
    EXPECT_LE(text.textHeight(), text.boxHeight());
    // 14 is the size the text field is drawn with, so a smaller one shows that the text was shrunk
    // to fit.
    EXPECT_LT(text.defaultTextFormat().size, 14);
    // All of it is there, and the signature is the name as he wrote it.
    const std::string shown = text.text();
    // The last two characters, a full stop and a space, are left out of the search, so trimming at
    // the end of the text does not matter. Both are single bytes, so the cut does not split a
    // Chinese character.
    EXPECT_NE(shown.find(longText.substr(0, longText.size() - 2)), std::string::npos);
    // The signature must be the very end of the text: as many bytes as the name has are taken from
    // the end and compared with it.
    EXPECT_EQ(shown.substr(shown.size() - reporter->pellinName().size()), reporter->pellinName());

    // A short page takes the drawn size again.
    ASSERT_TRUE(click(report().nextPage));
    // The text field is shared by the pages, so the smaller size must not carry over to the next
    // one.
    EXPECT_EQ(report().resultDetails->defaultTextFormat().size, 14);
}

TEST_F(ResultsMenuTest, APageRaisesTheTipsOfWhatItReports) {
    using tolvane2::game::TutorialMessage;
    const std::string starving = TutorialMessage::TUTORIAL_STARVATION.title;
    const std::string hurt = TutorialMessage::TUTORIAL_HURT.title;
    const std::string items = TutorialMessage::TUTORIAL_EQUIPMENT.title;
    struct TipCase {
        const char* name;
        std::string type;
        bool killed, injured, foundItem, foundSurvivor;
        // In the order they are raised. A death and an injury on one page raise the same tip once,
        // and a found survivor raises none.
        std::vector<std::string> tips;
    };
    const TipCase cases[] = {
        {"a hungry night", Result::TYPE_STARVATION, false, false, false, false, {starving}},
        {"a survivor hurt", Result::TYPE_MISSION, false, true, false, false, {hurt}},
        {"a survivor killed", Result::TYPE_EVENT, true, false, false, false, {hurt}},
        {"an item found", Result::TYPE_MISSION, false, false, true, false, {items}},
        {"a survivor found", Result::TYPE_MISSION, false, false, false, true, {}},
        {"all at once", Result::TYPE_STARVATION, true, true, true, false, {starving, hurt, items}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DayReport::clearResults();
        Context::gui->tutorialMenu->reset();
        // Several cases expect the same tip, so what was seen, the box and the recorded tips are
        // all emptied first; otherwise a later case would depend on the ones before it.
        fort().seenTutorialMessages.clear();
        testing_support::screens().tipsShown.clear();
        auto p = page(c.type, c.name);
        if (c.killed) p->killedPellins.push_back(survivor());
        if (c.injured) p->injuredPellins.push_back(survivor());
        if (c.foundItem)
            p->foundEquipment.push_back(
                std::make_shared<Equipment>(EquipType::TOOLBOX, false, nullptr, std::nullopt));
        if (c.foundSurvivor) p->foundPellins.push_back(survivor());
        report().show();
        ASSERT_EQ(report().result(), p);
        EXPECT_EQ(testing_support::screens().tipsShown, c.tips);
        // Closes the report so that the next case opens it afresh.
        report().hide();
    }
}

TEST_F(ResultsMenuTest, AKeyThatPagesOrClosesTheReportLeavesTheTipItRaisedOpen) {
    auto& box = *Context::gui->tutorialMenu;
    // Happiness still hidden: closing the report raises the winning tip alone.
    fort().morale(60);
    ASSERT_TRUE(tolvane2::events::DayManager::hideMorale());
    for (const unsigned key : {Keyboard::SPACE, Keyboard::ENTER}) {
        SCOPED_TRACE(key);
        DayReport::clearResults();
        box.reset();
        fort().seenTutorialMessages.clear();
        // An event ranks before a mission, so the report opens on the quiet page and the tip comes
        // only with the key press.
        page("event", "quiet");
        page("mission", "hurt")->injuredPellins.push_back(survivor());
        report().show();
        ASSERT_FALSE(box.showing());

        stage_.key(key, key);
        ASSERT_EQ(report().result()->title(), "hurt");
        ASSERT_TRUE(box.showing());
        EXPECT_EQ(box.currentMessage(), &tolvane2::game::TutorialMessage::TUTORIAL_HURT)
            << "the press that paged on must not close the tip the new page raised";
        // The next press is the tip's; the report stays.
        stage_.key(key, key);
        EXPECT_FALSE(box.showing());
        EXPECT_TRUE(report().showing());

        // Closing the report raises the winning tip, which stays to be read.
        stage_.key(key, key);
        EXPECT_FALSE(report().showing());
        EXPECT_TRUE(box.showing());
        EXPECT_EQ(box.currentMessage(), &tolvane2::game::TutorialMessage::TUTORIAL_WINNING);
        // The winning tip is still open here, and the next round begins by asserting that the box
        // is closed.
        box.reset();
        box.hide();
    }
}

TEST_F(ResultsMenuTest, TheReportWaitsForTheAttackSceneAndTheEnding) {
    page("attack", "a");
    // While a scene is pending, showResults() must not open the report, or it would appear before
    // the attack it tells of.
    Context::ui().setZombieAttack(tolvane2::game::AttackScene{5, 5, {}, {}, {}});
    Context::ui().showResults();
    EXPECT_FALSE(report().showing());
    // The scene closes and hands over to the report.
    Context::ui().showAttackScene();
    EXPECT_TRUE(report().showing());
    EXPECT_EQ(Context::ui().shownResult(), DayReport::results().front());
    EXPECT_TRUE(testing_support::screens().resultsShowing());
    // A new day empties and closes it.
    DayReport::clearResults();
    // Emptying the list is enough to close the report; nothing here calls hide().
    EXPECT_FALSE(report().showing());
    EXPECT_EQ(Context::ui().shownResult(), nullptr);
}

TEST_F(ResultsMenuTest, EndingADayShowsEveryPageTheNightMade) {
    // Seeded before the map and the colony are made, so each run starts from the same random
    // sequence.
    Utils::randomSeed(5);
    fort().mapsize = tolvane2::map::Map::MAPSIZE_10x10;
    fort().difficulty = tolvane2::game::DifficultyManager::MODE_NORMAL;
    tolvane2::map::MapCreator::createRandomMap();
    tolvane2::fort::FortCreator::createNew("温哥华", tolvane2::game::DifficultyManager::MODE_NORMAL, nullptr,
                                           EquipType::PISTOL);
    map().loadComplete();
    // Day and food are set after the colony is created and the map loaded, so setting those up
    // cannot overwrite them.
    fort().day = 40;
    // A hungry colony with a crew out scouting next door: the night brings more than one page.
    fort().numFood(0);
    survivors(12);
    for (const auto& square : map().allSquares) {
        // Takes the first square next to the fort that is neither fortified nor outside, and stops
        // there, so one crew is sent.
        if (!square->isFortified() && square->type() != tolvane2::map::MapSquareType::outside &&
            square->distanceFromFort() == 1) {
            started<tolvane2::mission::MissionAwayScout>(square, survivors(1));
            break;
        }
    }
    tolvane2::events::DayManager::advanceDay();

    // A copy taken before any question is answered. Its size is compared at the end, which shows
    // that an answer replaces its page and does not add one.
    const auto pages = DayReport::results();
    ASSERT_GE(pages.size(), 2u);
    ASSERT_TRUE(report().showing());
    std::vector<ResultPtr> seen{report().result()};
    for (;;) {
        // A story question holds the report until the player answers it; its outcome takes its place.
        if (onScreen(report().option1Button)) {
            ASSERT_TRUE(click(report().option1Button));
            // The last entry is overwritten, not added to, because the outcome stands where the
            // question stood. If an answer gives no outcome, the report still shows the question
            // and the entry stays as it was.
            seen.back() = report().result();
        }
        if (!onScreen(report().nextPage)) break;
        ASSERT_TRUE(click(report().nextPage));
        seen.push_back(report().result());
    }
    EXPECT_EQ(seen.size(), pages.size());
    // Compared with the list as it is now, outcomes included, whereas the copy above still holds
    // the questions themselves.
    EXPECT_EQ(seen, DayReport::results());
    EXPECT_TRUE(onScreen(report().doneButton));
}

}  // namespace
}  // namespace report_testing
