// The morale step: when warnings and crises come, and what each crisis does.
#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "platform/services/Trace.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/events/MoraleManager.h"
#include "tolvane2/game/DifficultyManager.h"

namespace {

using namespace events_testing;
using platform::services::TraceCapture;
using testing_support::ScriptedRandom;
using tolvane2::events::MoraleManager;
using tolvane2::game::DifficultyManager;

// The draw that makes getRandomInt(0, 14) give `crisis`.
double crisisDraw(int crisis) {
    // The half aims at the middle of the number's slot, away from its edges where rounding could
    // give a neighbour: crisis 2 becomes 2.5 / 15, about 0.167, and 0.167 x 15 is cut back to 2.
    return (crisis + 0.5) / 15;
}

// Runs the morale step on scripted draws, so that a test picks the crisis by number and also
// decides the rolls inside it. The values are used up in the order the step asks for them, so a
// draw added to or taken out of that step shifts the meaning of the ones that follow.
class MoraleTest : public EventsFixture {
  protected:
    // Four survivors and a fort of four homes; the first survivor is the one a first draw of 0 picks.
    void SetUp() override {
        EventsFixture::SetUp();
        fortified(4, 4, MapSquareType::apartment);
        fortified(5, 4, MapSquareType::apartment);
        fortified(4, 5, MapSquareType::burbs);
        fortified(5, 5, MapSquareType::burbs);
        finishMap();
        // Some tests call SetUp again by hand, and the survivors of the earlier fort must not stay
        // in the list.
        people.clear();
        // The names differ by their number, so finding one in a text tells which survivor is
        // meant.
        for (int i = 0; i < 4; ++i) people.push_back(survivor({}, "", "Bo" + std::to_string(i) + " Hart"));
        fort().difficulty = DifficultyManager::MODE_NIGHTMARE;
        fort().day = 110;
        fort().numFood(50);
    }
    // The hardest difficulty on day 110 has no bonus: the colony keeps calm with chance morale in 100.
    // Draws: the page's survivor, the warning roll (fails), the calm roll (fails), the crisis number,
    // then the crisis's own.
    ResultPtr crisis(int morale, int number, std::vector<double> own = {}) {
        fort().morale(morale);
        std::vector<double> draws{0.0, 0.99, 0.99, crisisDraw(number)};
        // The crisis's own draws follow directly on its number, as they are the next ones asked
        // for.
        draws.insert(draws.end(), own.begin(), own.end());
        draws.push_back(0.0);
        ScriptedRandom script(draws);
        MoraleManager::doMorale();
        auto pages = pagesOfType(Result::TYPE_EVENT);
        // Null means that no event page was made. The report is not cleared here, so a test that
        // calls this again after a page has to clear it first, or it gets the old page back.
        return pages.empty() ? nullptr : pages.front();
    }
    PellinList people;
};

TEST_F(MoraleTest, WarningsAndCrisesWaitForTheirDays) {
    struct Case {
        int day;
        int morale;
        std::string difficulty;
        double warningRoll;
        double calmRoll;
        bool report;
        int draws;
    };
    // Morale 41, or day 31, ends the step before its first draw, while 40 on day 32 lets it go on.
    // Two draws are the page's survivor and a failed warning roll; a third is the calm roll. In
    // the last row the calm chance is 10 in 100, so 0.05 keeps the peace.
    const std::vector<Case> cases{
        {80, 41, DifficultyManager::MODE_NORMAL, 0.0, 0.99, false, 0},
        {31, 40, DifficultyManager::MODE_NORMAL, 0.0, 0.99, false, 0},
        {32, 40, DifficultyManager::MODE_NORMAL, 0.0, 0.99, true, 3},    // warning, then its text
        {32, 40, DifficultyManager::MODE_NORMAL, 0.5, 0.0, false, 2},    // nothing else before day 50
        {50, 40, DifficultyManager::MODE_NORMAL, 0.5, 0.999, false, 3},  // 40 + 30 + 55 always passes
        {110, 10, DifficultyManager::MODE_NIGHTMARE, 0.5, 0.05, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " morale " << c.morale);
        tolvane2::events::DayReport::clearResults();
        fort().day = c.day;
        fort().morale(c.morale);
        fort().difficulty = c.difficulty;
        // When the warning comes, the third value is not a calm roll but the choice of the text.
        ScriptedRandom script({0.0, c.warningRoll, c.calmRoll, 0.99});
        MoraleManager::doMorale();
        EXPECT_EQ(!tolvane2::events::DayReport::results().empty(), c.report);
        EXPECT_EQ(script.draws(), c.draws);
        if (c.report) {
            EXPECT_EQ(tolvane2::events::DayReport::results().front()->title(), "不满的幸存者");
            EXPECT_EQ(tolvane2::events::DayReport::results().front()->possibleText.size(), 6u);
        }
    }
}

TEST_F(MoraleTest, NothingWhileSwitchedOffOrFallen) {
    fort().morale(5);
    Config::DISABLE_DAILY_EVENTS = true;
    // Both calls share this script: a count of 0 at the end shows that each returned before asking
    // for a draw.
    ScriptedRandom script({0.0});
    MoraleManager::doMorale();
    // Switched on again, so that the second call can be stopped only by the state of the colony.
    Config::DISABLE_DAILY_EVENTS = false;
    people[1]->dead = true;
    people[2]->dead = true;
    people[3]->dead = true;
    // The deaths are set by hand, so the list of the living has to be shortened by hand too. One
    // survivor is left.
    roster().livingPellins = {people[0]};
    MoraleManager::doMorale();
    EXPECT_EQ(script.draws(), 0);
}

TEST_F(MoraleTest, EachCrisisHasItsMoraleCondition) {
    struct Case {
        int number;
        int morale;
        bool happens;
    };
    // At morale 25 suicide, murder and riots need lower spirits; fights, desertion, strikes and theft do not.
    onMission({people[3]}, map().getMapsquare(1, 1));
    for (const Case c :
         {Case{0, 25, false}, Case{1, 25, false}, Case{8, 25, false}, Case{11, 25, false}, Case{2, 25, true},
          Case{3, 25, true}, Case{5, 25, true}, Case{12, 25, true}, Case{5, 40, false}, Case{12, 40, true}}) {
        SCOPED_TRACE(testing::Message() << "crisis " << c.number << " morale " << c.morale);
        tolvane2::events::DayReport::clearResults();
        // The case before may have killed somebody. The flag, the cause and the list of the living
        // go back together, since the crises pick from the living.
        for (const auto& p : people) {
            p->dead = false;
            p->howDied.clear();
        }
        roster().livingPellins = people;
        // The calm roll is morale in 100; 40 cannot fail it here, so those cases force it.
        fort().morale(c.morale);
        std::vector<double> draws{0.0, 0.99, 0.999, crisisDraw(c.number), 0.0, 0.0, 0.0};
        ScriptedRandom script(draws);
        MoraleManager::doMorale();
        EXPECT_EQ(!tolvane2::events::DayReport::results().empty(), c.happens);
        for (const auto& p : people) {
            // An injured survivor is held by a mission; cancelling it keeps the injury out of the
            // next case.
            if (p->isInjured()) p->mission()->cancel();
        }
    }
}

TEST_F(MoraleTest, SuicideAndMurderKillThePagesSurvivor) {
    struct Case {
        int number;
        std::string title;
        std::string cause;
    };
    for (const Case& c : {Case{0, "Suicide", "Killed [他自己]"}, Case{1, "Murder", "Murdered"}}) {
        SCOPED_TRACE(c.title);
        tolvane2::events::DayReport::clearResults();
        auto page = crisis(10, c.number);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), c.title);
        EXPECT_EQ(page->possibleText.size(), 2u);
        EXPECT_EQ(page->killedPellins, PellinList{people[0]});
        EXPECT_TRUE(people[0]->dead);
        EXPECT_EQ(people[0]->howDied, c.cause);
        // The page records the loss and the fort has it applied: 10 - 5 = 5.
        EXPECT_EQ(page->getStat(Result::STAT_MORALE), -5);
        EXPECT_EQ(fort().morale(), 5);
        // The second case needs the same survivor alive again, as its first draw picks him too.
        people[0]->dead = false;
        roster().livingPellins = people;
    }
}

TEST_F(MoraleTest, AFightInjuresOrKillsByTheMorale) {
    struct Case {
        // The draw is compared with the injury chance. At morale 0 that is 15 in 100, so 0.14
        // injures and 0.2 kills; at morale 29 it is about 47 in 100, so 0.4 injures.
        int morale;
        double injuryDraw;
        bool injured;
    };
    // The hardest difficulty's injury base is 15; untrained survivors add nothing. At morale 0 the
    // chance of death is 100, so the injury chance is 15; at morale 29 it is 15 + 96.7 / 3.
    for (const Case c : {Case{0, 0.14, true}, Case{0, 0.2, false}, Case{29, 0.4, true}}) {
        SCOPED_TRACE(testing::Message() << "morale " << c.morale << " draw " << c.injuryDraw);
        // The case before left its survivor injured or dead, so the colony is built anew.
        TearDown();
        SetUp();
        // The other party: the first of the survivors who are neither the page's nor its signer.
        auto page = crisis(c.morale, 2, {0.0, c.injuryDraw});
        ASSERT_TRUE(page);
        EXPECT_EQ(page->possibleText.size(), 4u);
        const auto signer = page->reportingPellin();
        PellinList others;
        for (const auto& p : people) {
            // Works out the expected opponent the way the crisis does: with its first own draw at
            // 0, the first one left in the list is taken.
            if (p != people[0] && p != signer) others.push_back(p);
        }
        ASSERT_FALSE(others.empty());
        for (const auto& text : page->possibleText) {
            EXPECT_NE(text.find(others.front()->pellinName()), std::string::npos) << text;
        }
        if (c.injured) {
            EXPECT_EQ(page->title(), "Injury from a Fight");
            EXPECT_TRUE(people[0]->isInjured());
            EXPECT_EQ(page->injuredPellins, PellinList{people[0]});
        } else {
            EXPECT_EQ(page->title(), "Death from a Fight");
            EXPECT_EQ(people[0]->howDied, "Accidentally killed in an argument");
        }
    }
}

TEST_F(MoraleTest, AFightNeedsAnotherParty) {
    people[2]->dead = true;
    people[3]->dead = true;
    // With two living, one is the page's survivor and the other its signer, which leaves nobody to
    // fight. The crisis then logs an error, makes no page and hurts no one.
    roster().livingPellins = {people[0], people[1]};
    TraceCapture trace;
    EXPECT_EQ(crisis(10, 2), nullptr);
    EXPECT_TRUE(trace.contains("ERROR - Could not find a killer pellin from ")) << trace.text();
    EXPECT_FALSE(people[0]->dead || people[0]->isInjured());
}

// Joins the gang's story in its middle phase.
class GangUnderWay : public plot::PlotGangs {
  public:
    // Reports the middle phase without the story having been played up to it.
    bool pointsInProgress() const override { return true; }
};

TEST_F(MoraleTest, ADeserterMayGoToTheGang) {
    // Numbers 3 and 4 both mean desertion, and this test uses one of each.
    auto page = crisis(25, 4);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "Deserter");
    EXPECT_EQ(page->possibleText.size(), 4u);
    EXPECT_EQ(people[0]->howDied, "Deserted due to unhappiness");

    people[0]->dead = false;
    roster().livingPellins = people;
    tolvane2::events::DayReport::clearResults();
    plot::PlotManager::plotGangs = std::make_shared<GangUnderWay>();
    page = crisis(25, 3);
    ASSERT_TRUE(page);
    // The gang adds two texts to the four that a deserter has without it.
    EXPECT_EQ(page->possibleText.size(), 6u);
}

TEST_F(MoraleTest, AStrikeCostsAMissionADay) {
    // Nobody is out on a mission yet, so there is nothing to strike. No page is made, and the call
    // below needs no clearing.
    EXPECT_EQ(crisis(35, 6), nullptr);
    auto mission = onMission({people[2], people[3]}, map().getMapsquare(1, 1));
    mission->actionText = "scavenging";
    auto page = crisis(35, 6);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "On Strike");
    EXPECT_EQ(page->square(), mission->square);
    EXPECT_EQ(page->pellinsClone(), (PellinList{people[2], people[3]}));
    // A count below zero puts the end of the mission a day further off.
    EXPECT_EQ(mission->daysElapsed, -1);
    EXPECT_EQ(page->possibleText.size(), 4u);
    for (const auto& text : page->possibleText) EXPECT_NE(text.find("scavenging"), std::string::npos) << text;
}

TEST_F(MoraleTest, ARiotStopsTheColony) {
    auto page = crisis(15, 9);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "Riots!");
    EXPECT_EQ(page->possibleText.size(), 4u);
    EXPECT_TRUE(fort().rioting);
}

TEST_F(MoraleTest, FoodTheftTakesAShareAndAtLeastTwo) {
    struct Case {
        int food;
        double share;
        int stolen;
    };
    // The draw sets a share from a tenth up to just under a quarter: of 100 food, 0.0 takes 10 and
    // 0.999 takes 24. A tenth of 10 would be 1, which is raised to 2. With 2 in store, the theft
    // empties it.
    for (const Case c : {Case{10, 0.0, 2}, Case{100, 0.0, 10}, Case{100, 0.999, 24}, Case{2, 0.5, 2}}) {
        SCOPED_TRACE(c.food);
        tolvane2::events::DayReport::clearResults();
        fort().numFood(c.food);
        auto page = crisis(35, 13, {c.share});
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), "Food Theft");
        EXPECT_EQ(page->possibleText.size(), 3u);
        EXPECT_EQ(page->getStat(Result::STAT_FOOD), -c.stolen);
        EXPECT_EQ(fort().numFood(), c.food - c.stolen);
    }
    tolvane2::events::DayReport::clearResults();
    // One food is less than the smallest theft, so no page is made. Number 14 is theft as well,
    // like 13.
    fort().numFood(1);
    EXPECT_EQ(crisis(35, 14), nullptr);
}

}  // namespace
