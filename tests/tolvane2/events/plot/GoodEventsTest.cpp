// The daily events: the level-ten milestones and their bonus, the choice of the day's random event,
// and the good events with their conditions, texts and effects.
#include <gtest/gtest.h>

#include "PlotFixture.h"
#include "platform/services/Trace.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/TextManager.h"

namespace {

using namespace plot_testing;
using platform::services::TraceCapture;
using tolvane2::events::Result;
using tolvane2::fort::EquipType;
using tolvane2::game::DifficultyManager;

// Fixture for the level-ten milestones and the good events. The tests mostly call a single event
// directly and use `doRandomEvents` or `doPlot` where the day's draw, the gap or the record
// matters. What an earlier loop case left behind is cleared by the tests themselves, since one
// fort serves all the cases of a test.
class GoodEventsTest : public PlotFixture {
  protected:
    // One more fortified square of the type, on a free field of the city.
    SquarePtr fortify(int x, int y, const MapSquareType* type) {
        // The square already exists on the map and is changed in place, so calling this again for
        // the same field gives it a new type instead of adding a second square. The returned
        // pointer lets a test watch what an event does to it.
        auto square = map().getMapsquare(x, y);
        square->setType(type);
        square->setFortified(true);
        return square;
    }
    // Lodgers in every free bed (they are not among `people`).
    void fillTheHouses() {
        while (roster().pellinSlotsAvail() > 0) survivor({}, "", "Lodger Hale");
    }
};

// ---- Milestones ----

TEST_F(GoodEventsTest, TheFirstSurvivorAtLevelTenInANewSkillIsCelebratedOnce) {
    // `skills[i]` goes to `people[i]`, and people beyond the list stay at zero. `held` names the
    // milestones already celebrated before the call.
    struct Case {
        std::vector<Skills> skills;  // of the first survivors
        std::vector<std::string> held;
        bool binoculars;  // the first survivor holds binoculars
        int who;          // -1: no milestone
        std::string title;
        std::string key;
    };
    // The cases run along the edge of level ten. A plain 90 brings nothing, while 90 in scavenging
    // with binoculars in hand does. Of two leaders at 100 the first in `people` is named. With the
    // soldier's milestone already held, the soldier at index 0 is passed over and the scientist at
    // index 1 is celebrated.
    const std::vector<Case> cases{
        {{{{Pellin::SKILL_SOLDIERING, 90}}}, {}, false, -1, "", ""},
        {{{{Pellin::SKILL_SOLDIERING, 100}}}, {}, false, 0, "十级 Soldier", PlotOther::LEVEL_TEN_SOLDIER},
        {{{{Pellin::SKILL_LEADING, 100}}, {{Pellin::SKILL_LEADING, 100}}},
         {},
         false,
         0,
         "十级 Leader",
         PlotOther::LEVEL_TEN_LEADER},
        {{{{Pellin::SKILL_SOLDIERING, 100}}, {{Pellin::SKILL_SCIENCE, 100}}},
         {PlotOther::LEVEL_TEN_SOLDIER},
         false,
         1,
         "十级 Scientist",
         PlotOther::LEVEL_TEN_SCIENTIST},
        {{{{Pellin::SKILL_BUILDING, 100}}}, {PlotOther::LEVEL_TEN_BUILDER}, false, -1, "", ""},
        {{{{Pellin::SKILL_SCAVENGING, 90}}}, {}, true, 0, "十级 Scavenger", PlotOther::LEVEL_TEN_SCAVENGER},
        // A stored value above 100 still reads 100.
        {{{{Pellin::SKILL_BUILDING, 130}}}, {}, false, 0, "十级 Builder", PlotOther::LEVEL_TEN_BUILDER},
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(testing::Message() << "case " << n);
        // The recorded keys are what makes a milestone happen once, so a key left from the case
        // before would silence this one. Binoculars left in a hand would lift a skill in the same
        // way.
        fort().plotEventDays.clear();
        fort().equipment.clear();
        for (const auto& p : people) {
            // Taking off the raw value brings the skill to zero, including the five points an
            // earlier milestone handed out. The value as read would not do: of a stored 130 it
            // would take off 100 and leave 30.
            for (const auto& skill : Pellin::SKILLS) p->adjustSkill(skill, -p->getSkillRaw(skill));
        }
        for (std::size_t i = 0; i < c.skills.size(); ++i) {
            for (const auto& [skill, value] : c.skills[i]) people[i]->adjustSkill(skill, value);
        }
        if (c.binoculars) give(people[0], EquipType::BINOCULARS);
        // Recorded only after the skills are set, but before the call, so the event sees these
        // milestones as already celebrated.
        for (const auto& key : c.held) fort().addPlot(key);

        auto page = events.levelTen();
        if (c.who < 0) {
            EXPECT_EQ(page, nullptr);
            continue;
        }
        // A failed ASSERT leaves the whole test, so the lines below can use the page without
        // another null check.
        ASSERT_TRUE(page);
        EXPECT_EQ(page->type, Result::TYPE_TECH);
        EXPECT_EQ(page->title(), c.title);
        EXPECT_EQ(page->mentionedPellin(), people[static_cast<std::size_t>(c.who)]);
        EXPECT_EQ(page->pellinsClone(), PellinList{people[static_cast<std::size_t>(c.who)]});
        EXPECT_EQ(count(page), 1);
        EXPECT_EQ(fort().plotEventDays[c.key], fort().day);
        // One entry more than was held: a call celebrates one milestone and writes no second key
        // beside it.
        EXPECT_EQ(fort().plotEventDays.size(), c.held.size() + 1);
    }
}

TEST_F(GoodEventsTest, AMilestoneGivesEverySurvivorFivePointsInItsSkill) {
    // One survivor at 100 sets off the milestone, and the two others show the bonus: 40 + 5 = 45,
    // while 98 + 5 = 103 reads as 100.
    people[0]->adjustSkill(Pellin::SKILL_SCIENCE, 100);
    people[1]->adjustSkill(Pellin::SKILL_SCIENCE, 40);
    people[2]->adjustSkill(Pellin::SKILL_SCIENCE, 98);
    ASSERT_TRUE(events.levelTen());
    EXPECT_EQ(people[1]->getSkillValue(Pellin::SKILL_SCIENCE), 45);
    EXPECT_EQ(people[2]->getSkillValue(Pellin::SKILL_SCIENCE), 100) << "still held to 100";
    EXPECT_EQ(people[1]->getSkillValue(Pellin::SKILL_LEADING), 0);
    // The bonus itself lifted `people[2]` to level ten. That must not set off another celebration,
    // because the science key is already recorded, so the second call finds nothing.
    EXPECT_EQ(events.levelTen(), nullptr) << "people[2] now at level ten has nothing new to teach";

    // The bonus follows the recorded milestones. Science was celebrated above and gives 5, leading
    // was not and gives 0. A name that is no skill also gives 0, but leaves an error in the trace.
    const std::vector<std::pair<std::string, int>> bonuses{
        {Pellin::SKILL_SCIENCE, 5}, {Pellin::SKILL_LEADING, 0}, {Pellin::SKILL_NONE, 0}, {"Juggling", 0}};
    // Has to exist before the loop runs, or the message about the unknown skill would be written
    // without being captured.
    TraceCapture trace;
    for (const auto& [skill, bonus] : bonuses) EXPECT_EQ(PlotOther::getSkillBonus(skill), bonus) << skill;
    EXPECT_TRUE(trace.contains("ERROR - Unknown skill")) << trace.text();
}

TEST_F(GoodEventsTest, AMilestoneComesEvenInsideTheGapAndStartsNone) {
    // A bad event yesterday keeps the random events shut for the day, so a page from `doPlot` can
    // only be the milestone.
    recordedAgo(PlotOther::RANDOM_EVENT_BAD, 1);
    people[3]->adjustSkill(Pellin::SKILL_LEADING, 100);
    ScriptedRandom script({0.0});
    auto page = events.doPlot();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "十级 Leader");
    EXPECT_FALSE(fort().hasPlot(PlotOther::RANDOM_EVENT_GOOD));
    EXPECT_EQ(fort().plotEventDays[PlotOther::RANDOM_EVENT_BAD], fort().day - 1);
    // No draw at all shows that the milestone is decided without chance and that the random events
    // were not even tried after it.
    EXPECT_EQ(script.draws(), 0);
}

// ---- The day's random event ----

TEST_F(GoodEventsTest, AfterARandomEventTheNextWaitsFourDays) {
    // The two ages are days since the last good and the last bad event. `draws` tells whether the
    // day gets as far as drawing an entry.
    struct Case {
        int goodAgo;  // -1: never
        int badAgo;
        bool switchedOff;
        bool draws;
    };
    // Three days after an event the day is still shut and on the fourth it is open, for good and
    // bad events alike. In the last case the good event is ten days old, but the bad one of two
    // days ago still holds the day back. The switch stops the draw even with nothing recorded.
    const std::vector<Case> cases{
        {-1, -1, false, true}, {-1, -1, true, false}, {1, -1, false, false}, {3, -1, false, false},
        {4, -1, false, true},  {-1, 3, false, false}, {-1, 4, false, true},  {10, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "good " << c.goodAgo << " bad " << c.badAgo);
        fort().plotEventDays.clear();
        if (c.goodAgo >= 0) recordedAgo(PlotOther::RANDOM_EVENT_GOOD, c.goodAgo);
        if (c.badAgo >= 0) recordedAgo(PlotOther::RANDOM_EVENT_BAD, c.badAgo);
        // The switch is global and not part of the fort, so each case sets it and the one case
        // that turns events off does not reach into the next.
        Config::DISABLE_DAILY_EVENTS = c.switchedOff;
        // 0.99 draws the last entry, which is empty on every difficulty: no event, nothing recorded.
        ScriptedRandom script({0.99});
        EXPECT_EQ(events.doRandomEvents(), nullptr);
        // The page is null in all the cases, so only the number of draws tells a day held back (0)
        // from a day that drew the empty entry (1).
        EXPECT_EQ(script.draws(), c.draws ? 1 : 0);
        // Each comparison counts as 0 or 1, so the sum is the number of events the case itself
        // recorded. An empty day must add nothing to it.
        EXPECT_EQ(fort().plotEventDays.size(), static_cast<std::size_t>((c.goodAgo >= 0) + (c.badAgo >= 0)));
    }
}

TEST_F(GoodEventsTest, TheDifficultyDecidesHowOftenGoodAndBadDaysCome) {
    // The entry drawn is the draw times seven, rounded down. A good day here can only bring a handout
    // (food is short); a bad day, with the list left in its order, brings the first illness tried.
    struct Case {
        std::string difficulty;
        double draw;
        std::string title;  // "-" for none
        std::string key;
    };
    // Worked through: 0.4 x 7 = 2.8 draws entry 2, which is good on easy and bad on hard. On
    // normal 0.5 gives entry 3, a bad one, and 0.6 gives entry 4, which is empty. On nightmare 0.1
    // gives entry 0, still good, while 0.2 gives entry 1 and is already bad.
    const std::vector<Case> cases{
        {DifficultyManager::MODE_EASY, 0.4, "救济", PlotOther::RANDOM_EVENT_GOOD},
        {DifficultyManager::MODE_NORMAL, 0.5, "疾病来袭", PlotOther::RANDOM_EVENT_BAD},
        {DifficultyManager::MODE_NORMAL, 0.6, "-", ""},
        {DifficultyManager::MODE_HARD, 0.4, "疾病来袭", PlotOther::RANDOM_EVENT_BAD},
        {DifficultyManager::MODE_NIGHTMARE, 0.2, "疾病来袭", PlotOther::RANDOM_EVENT_BAD},
        {DifficultyManager::MODE_NIGHTMARE, 0.1, "救济", PlotOther::RANDOM_EVENT_GOOD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.draw);
        fort().plotEventDays.clear();
        fort().difficulty = c.difficulty;
        // Five food is under the eight at which the handouts stop and far under the seventy a
        // party needs.
        fort().numFood(5);
        // Bad days may cost lives, so the dead are raised and the list of the living is restored.
        // Otherwise a later case would start with fewer people than the first.
        for (const auto& p : people) p->dead = false;
        roster().livingPellins = people;
        // The first value picks the day's entry. The last value of a script serves all further
        // draws, so 0.99 answers whatever the chosen event asks after that.
        ScriptedRandom script({c.draw, 0.99});
        auto page = events.doRandomEvents();
        // A null page reads as "-", which lets one comparison cover both the days with an event
        // and those without.
        EXPECT_EQ(page ? page->title() : "-", c.title);
        EXPECT_EQ(fort().plotEventDays.size(), c.key.empty() ? 0u : 1u);
        if (!c.key.empty()) {
            EXPECT_EQ(fort().plotEventDays[c.key], fort().day);
        }
    }
}

TEST_F(GoodEventsTest, AGoodDayOnWhichNothingGoodCanHappenRecordsNothing) {
    // Without a free bed no newcomer can come, whatever the draws say.
    fillTheHouses();
    // Twenty is under the 25 a party needs and the 75 of the shooting contest, so the events that
    // live on good spirits are shut too.
    fort().morale(20);
    ScriptedRandom script({0.0, 0.99});
    EXPECT_EQ(events.doRandomEvents(), nullptr);
    // A day without an event must leave no key, or it would start the four-day wait for nothing.
    EXPECT_TRUE(fort().plotEventDays.empty());
}

TEST_F(GoodEventsTest, ANewcomerWhoTurnsAwayStillMakesAGoodDay) {
    // The good day (0), the list left in its order (twelve comparisons of eight events), so the
    // newcomer comes last of all; he is not put off (0.99) but the colony is gloomy (0).
    fort().numFood(60);
    // Thirty is under the 40 from which a newcomer no longer turns away. It would be enough for a
    // party, but 60 food is short of the 70 a party needs, and too much for a handout.
    fort().morale(30);
    // Fifteen draws in the order the game asks for them: one for the day, twelve for the shuffle,
    // two for the newcomer. A change in the number of events or in the shuffle moves the last two
    // values to the wrong question.
    std::vector<double> draws{0.0};
    draws.insert(draws.end(), 12, 0.99);
    draws.insert(draws.end(), {0.99, 0.0});
    ScriptedRandom script(draws);
    auto page = events.doRandomEvents();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "Survivor Rejects " + tolvane2::game::TextManager::escape(fort().cityName));
    // The refusal still returns a page, and the page is what makes the day count, so the gap
    // starts although nobody joined.
    EXPECT_EQ(fort().plotEventDays[PlotOther::RANDOM_EVENT_GOOD], fort().day);
}

// ---- Good events ----

TEST_F(GoodEventsTest, ANewcomerNeedsABedAndComesMoreOftenByRadio) {
    struct Case {
        bool housed;
        bool radio;
        int morale;
        std::vector<double> draws;
        std::string title;  // "-" for none
        int texts;
    };
    const std::string refused = "Survivor Rejects " + tolvane2::game::TextManager::escape(fort().cityName);
    // A first draw of 0.0 puts the newcomer off when there is no radio, but not when there is one.
    // The second draw asks whether he turns away: 0.0 does it at morale 39, and at 40 it no longer
    // matters. Without a bed neither radio nor good draws help.
    const std::vector<Case> cases{
        {false, true, 60, {0.99, 0.99}, "-", 0},        {true, false, 60, {0.0, 0.99}, "-", 0},
        {true, true, 60, {0.0, 0.99}, "幸存者抵达", 3}, {true, true, 39, {0.0, 0.0}, refused, 4},
        {true, false, 39, {0.99, 0.0}, refused, 4},     {true, true, 40, {0.0, 0.0}, "幸存者抵达", 3},
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(testing::Message() << "case " << n);
        fort().techProgress.clear();
        if (c.radio) research(MissionTech::TECH_RADIO);
        // Drops the newcomers and lodgers of the case before, which frees their beds again.
        roster().livingPellins = people;
        roster().allPellins = people;
        if (!c.housed) fillTheHouses();
        fort().morale(c.morale);
        const std::size_t before = roster().allPellins.size();
        // Only the first draws are scripted, up to the decision. The newcomer's own making takes a
        // number of draws the test does not want to depend on, so those come from the game.
        Utils::setRandomSource(std::make_shared<ScriptThenGame>(c.draws));
        auto page = events.survivorArrives();
        // Set back right after the call, before a `continue` or a failed ASSERT can leave with the
        // scripted source still in place.
        Utils::setRandomSource(nullptr);
        if (c.title == "-") {
            EXPECT_EQ(page, nullptr);
            EXPECT_EQ(roster().allPellins.size(), before);
            continue;
        }
        ASSERT_TRUE(page);
        EXPECT_EQ(page->type, Result::TYPE_EVENT);
        EXPECT_EQ(page->title(), c.title);
        EXPECT_EQ(count(page), c.texts);
        if (c.title == refused) {
            EXPECT_TRUE(page->pellinsClone().empty());
            EXPECT_EQ(roster().allPellins.size(), before);
            EXPECT_TRUE(page->statChanges.empty());
        } else {
            ASSERT_EQ(roster().allPellins.size(), before + 1);
            EXPECT_EQ(page->mentionedPellin(), roster().allPellins.back());
            EXPECT_EQ(page->foundPellins, PellinList{roster().allPellins.back()});
            EXPECT_EQ(page->getStat(Result::STAT_FOUND_PELLINS), 1);
            // The arrivals in this table come by radio and bring no food. Gifts of food belong to
            // the arrival without a radio, tested below.
            EXPECT_EQ(page->getStat(Result::STAT_FOOD), 0);
        }
    }
    // The refusal's first text is coarser under the harsh option; the count stays.
    tolvane2::game::Player::harshLanguage(true);
    fort().morale(10);
    // The last case above took in a newcomer, so the list is set back to leave a bed free.
    roster().livingPellins = people;
    ScriptedRandom script({0.99, 0.0});
    auto harsh = events.survivorArrives();
    ASSERT_TRUE(harsh);
    EXPECT_EQ(count(harsh), 4);
    EXPECT_TRUE(says(harsh, "他妈的"));
}

TEST_F(GoodEventsTest, ANewcomerWithoutARadioIsASoldierOrBringsFood) {
    int soldiers = 0, others = 0;
    // Tries one start after another until both kinds of newcomer have been seen, sixty at most.
    // The draws are repeatable, so the loop stops at the same place on each run.
    for (std::uint32_t position = 0; position < 60 && (soldiers == 0 || others == 0); ++position) {
        roster().livingPellins = people;
        roster().allPellins = people;
        // Read again on each round, because a newcomer who brings food changes the store for the
        // rounds that follow.
        const int food = fort().numFood();
        // Moves the game's own random numbers to another place, so that each round draws a
        // different newcomer.
        Utils::randomPointer(position * 100);
        // Not put off, twice; then the newcomer as the game draws him.
        Utils::setRandomSource(std::make_shared<ScriptThenGame>(std::vector<double>{0.99, 0.99}));
        auto page = events.survivorArrives();
        Utils::setRandomSource(nullptr);
        ASSERT_TRUE(page);
        auto newcomer = page->mentionedPellin();
        ASSERT_TRUE(newcomer);
        EXPECT_EQ(count(page), 2);
        if (newcomer->highestSkill() == Pellin::SKILL_SOLDIERING) {
            ++soldiers;
            EXPECT_EQ(fort().numFood(), food);
        } else {
            ++others;
            const int gained = page->getStat(Result::STAT_FOOD);
            EXPECT_GE(gained, 5);
            EXPECT_LE(gained, 10);
            EXPECT_EQ(fort().numFood(), food + gained);
        }
    }
    // Without these two checks the loop could run out after seeing only one kind, and the other
    // branch would pass untested.
    EXPECT_GT(soldiers, 0);
    EXPECT_GT(others, 0);
}

TEST_F(GoodEventsTest, APartyCostsASliceOfTheFoodAndLiftsSpiritsOnItsOwnPage) {
    // `cost` is the food the party eats: 31 of 100, and 21 of 70, because 21.7 loses its fraction.
    // The cases sit on both sides of the limits: morale from 25 to 94, and at least 70 food.
    struct Case {
        int morale;
        int food;
        bool party;
        int cost;
    };
    // The slice drawn is 0.31 of the store (0.2 + 0.55 x 0.2), its fraction dropped.
    const std::vector<Case> cases{{95, 100, false, 0}, {94, 100, true, 31}, {24, 100, false, 0},
                                  {25, 100, true, 31}, {60, 69, false, 0},  {60, 70, true, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "morale " << c.morale << " food " << c.food);
        fort().morale(c.morale);
        fort().numFood(c.food);
        // The counter runs on through the cases, so the check compares the difference and not the
        // total.
        const int gained = fort().getScore(Fort::SCORE_MORALE_GAINED);
        ScriptedRandom script({0.0, 0.55});
        auto page = events.party();
        if (!c.party) {
            EXPECT_EQ(page, nullptr);
            EXPECT_EQ(fort().numFood(), c.food);
            continue;
        }
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), "Party");
        EXPECT_EQ(count(page), 3);
        EXPECT_EQ(fort().numFood(), c.food - c.cost);
        // The upper limit leaves room for the whole gain: 94 + 5 = 99, so the five points are not
        // cut at 100.
        EXPECT_EQ(fort().morale(), c.morale + 5);
        // The page's icons and the score counter see what the party did.
        EXPECT_EQ(page->getStat(Result::STAT_FOOD), -c.cost);
        EXPECT_EQ(page->getStat(Result::STAT_MORALE), 5);
        EXPECT_EQ(fort().getScore(Fort::SCORE_MORALE_GAINED), gained + 5);
    }
}

TEST_F(GoodEventsTest, HighSpiritsOrResearchThinTheZombiesAroundTheFort) {
    struct Case {
        bool vitals;
        int morale;
        int zombies;
        std::string title;  // "-" for none
    };
    // The contest needs morale 75, while the research works even at 10 and has its own title. The
    // last case has no zombies at all and still gets its page, with a count of zero.
    const std::vector<Case> cases{
        {false, 74, 6, "-"},
        {false, 75, 6, "僵尸射击比赛"},
        {true, 10, 6, "反僵尸科学"},
        {false, 90, 0, "僵尸射击比赛"},
    };
    auto west = map().getMapsquare(3, 4);
    auto east = map().getMapsquare(6, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + " morale " + std::to_string(c.morale));
        fort().techProgress.clear();
        if (c.vitals) research(MissionTech::TECH_ZOMBIE_VITALS);
        fort().morale(c.morale);
        west->setNumZombies(c.zombies);
        // Half as many in the east gives the squares different numbers, 6 and 3, so the sum of 9
        // shows that both were counted.
        east->setNumZombies(c.zombies / 2);
        const int killedBefore = fort().getScore(Fort::SCORE_ZOMBIES_KILLED);
        // Every zombie's draw comes out under its chance of 10 in 100.
        ScriptedRandom script({0.0});
        auto page = events.killZombies();
        if (c.title == "-") {
            EXPECT_EQ(page, nullptr);
            EXPECT_EQ(west->numZombies(), c.zombies);
            continue;
        }
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), c.title);
        EXPECT_EQ(count(page), 2);
        const int all = c.zombies + c.zombies / 2;
        EXPECT_EQ(page->getStat(Result::STAT_KILLED_ZOMBIES), all);
        EXPECT_EQ(fort().getScore(Fort::SCORE_ZOMBIES_KILLED), killedBefore + all);
        EXPECT_EQ(west->numZombies() + east->numZombies(), 0);
        // A square is listed only when zombies died there, so the case without zombies lists none.
        EXPECT_EQ(page->squares.size(), c.zombies > 0 ? 2u : 0u);
    }
}

TEST_F(GoodEventsTest, TwoFarmsMayBringABonusHarvest) {
    struct Case {
        std::vector<const MapSquareType*> farms;
        bool fertilizer;
        int morale;
        std::vector<double> draws;  // the page's survivor is drawn last
        std::string title;          // "-" for none
        int texts;
    };
    const auto* farm = MapSquareType::farm;
    const auto* tall = MapSquareType::farmTall;
    // A single farm is too little even with fertilizer and high spirits. Two farms with fertilizer
    // bring the harvest at morale 10, where without it a first draw of 0.0 brings nothing even at
    // 90. Past that draw, a second of 0.0 asks for morale 70 (69 fails), and 0.9 brings the plain
    // bonus at 40.
    const std::vector<Case> cases{
        {{farm}, true, 90, {0.0, 0.0}, "-", 0},
        {{farm, farm}, false, 90, {0.0, 0.0}, "-", 0},
        {{farm, farm}, true, 10, {0.0, 0.0}, "化肥增产", 1},
        {{farm, farm}, false, 69, {0.5, 0.0}, "-", 0},
        {{farm, farm}, false, 70, {0.5, 0.0, 0.0}, "额外食物", 3},
        {{farm, farm}, false, 40, {0.5, 0.9, 0.0}, "Farm Bonus", 4},
        {{tall}, false, 40, {0.5, 0.9, 0.0}, "Farm Bonus", 4},  // a large farm counts two
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(testing::Message() << "case " << n << " " << c.title);
        // All home squares become apartments first, so that a farm from an earlier case is not
        // counted with those of this one.
        for (const auto& square : home) square->setType(MapSquareType::apartment);
        for (std::size_t i = 0; i < c.farms.size(); ++i) home[i]->setType(c.farms[i]);
        fort().techProgress.clear();
        if (c.fertilizer) research(MissionTech::TECH_FOOD_FERTILIZER);
        fort().morale(c.morale);
        fort().numFood(100);
        ScriptedRandom script(c.draws);
        auto page = events.bonusFood();
        if (c.title == "-") {
            EXPECT_EQ(page, nullptr);
            EXPECT_EQ(fort().numFood(), 100);
            continue;
        }
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), c.title);
        EXPECT_EQ(count(page), c.texts);
        // The harvest is worked out from the game's own figures, so the test holds when the yield
        // per farm changes. The check for two farms below keeps the factor itself from drifting
        // along unnoticed.
        const int harvest = fort().numFarms() * DifficultyManager::foodPerFarm();
        EXPECT_EQ(fort().numFarms(), 2);
        EXPECT_EQ(page->getStat(Result::STAT_FOOD), harvest);
        EXPECT_EQ(fort().numFood(), 100 + harvest);
        // The page lists squares and not farms: the tall farm counts as two in the harvest but
        // appears as one square.
        EXPECT_EQ(page->squares, SquareList(home.begin(), home.begin() + static_cast<long>(c.farms.size())));
    }
}

TEST_F(GoodEventsTest, SpareBuildingsAreListedByTypeThreeAtMost) {
    const auto& gas = MapSquareType::gas->typeName;
    const auto& office = MapSquareType::office->typeName;
    const auto& park = MapSquareType::park->typeName;
    struct Case {
        std::vector<const MapSquareType*> spare;
        std::string list;  // "-" for no page
    };
    // One spare building is not worth a page, two or more are. Types appear in the order they are
    // first met, so gas, office, gas reads as two of gas and then one office.
    const std::vector<Case> cases{
        {{MapSquareType::gas}, "-"},
        {{MapSquareType::gas, MapSquareType::gas, MapSquareType::gas}, "三 " + gas + "s"},
        {{MapSquareType::gas, MapSquareType::office, MapSquareType::gas}, "二 " + gas + "s, 一 " + office},
        // The fourth type is left out.
        {{MapSquareType::gas, MapSquareType::office, MapSquareType::park, MapSquareType::rubble},
         "一 " + gas + ", 一 " + office + ", 一 " + park + "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Gives up the whole row that the cases build on. Buildings left from a longer case would
        // otherwise be counted again in a shorter one.
        for (int x = 1; x <= 8; ++x) {
            auto square = map().getMapsquare(x, 1);
            if (square->isFortified()) square->setFortified(false);
        }
        for (std::size_t i = 0; i < c.spare.size(); ++i) fortify(static_cast<int>(i) + 1, 1, c.spare[i]);
        auto page = events.warnUnusedSquares();
        if (c.list == "-") {
            EXPECT_EQ(page, nullptr);
            continue;
        }
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), "空置建筑");
        EXPECT_EQ(count(page), 1);
        // The list of squares is complete even where the text is not: with four types the text
        // names three, but all four squares are on the page.
        EXPECT_EQ(page->squares.size(), c.spare.size());
        // The colon ties the match to the start of the list. The full stop in the last case ties
        // it to the end and shows that nothing follows the third type.
        EXPECT_TRUE(says(page, ": " + c.list)) << page->possibleText.front();
    }
}

TEST_F(GoodEventsTest, ItemsInStoreAreNamedWhenTwoOfThemAndTwoEmptyHandsWait) {
    struct Case {
        int inStore;
        int held;
        bool page;
    };
    // Both limits are touched: one item in store is too few, and three pistols leave fewer than
    // two empty hands. With two pistols handed out enough hands are still free.
    const std::vector<Case> cases{{1, 0, false}, {2, 3, false}, {2, 2, true}, {3, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inStore << " in store, " << c.held << " held");
        fort().equipment.clear();
        for (int i = 0; i < c.held; ++i) give(people[static_cast<std::size_t>(i)], EquipType::PISTOL);
        // The named dog is part of the store's count, which is why the loop for the wrenches
        // starts at 1: three in store means the dog and two wrenches. The brackets in the name
        // show up unescaped if the page forgets to escape it.
        give(nullptr, EquipType::DOG_SMALL, "<Rex>");
        for (int i = 1; i < c.inStore; ++i) give(nullptr, EquipType::WRENCH);
        auto page = events.warnUnusedEquipment();
        if (!c.page) {
            EXPECT_EQ(page, nullptr);
            continue;
        }
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), "闲置装备");
        EXPECT_EQ(count(page), 1);
        EXPECT_TRUE(says(page, std::to_string(c.inStore))) << page->possibleText.front();
        EXPECT_TRUE(says(page, "&lt;Rex&gt;")) << page->possibleText.front();
    }
}

TEST_F(GoodEventsTest, PassingTradersFeedAHungryColony) {
    struct Case {
        int food;
        double draw;
        int gift;  // 0: no handout
    };
    // Eight food is no longer hungry, seven is. The draws 0.0 and 0.99 reach both ends of the
    // gift, five and ten.
    const std::vector<Case> cases{{8, 0.0, 0}, {7, 0.0, 5}, {0, 0.99, 10}};
    for (const Case& c : cases) {
        fort().numFood(c.food);
        ScriptedRandom script({0.0, c.draw});
        auto page = events.handouts();
        if (c.gift == 0) {
            EXPECT_EQ(page, nullptr) << c.food;
            continue;
        }
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), "救济");
        EXPECT_EQ(count(page), 1);
        EXPECT_EQ(page->getStat(Result::STAT_FOOD), c.gift);
        EXPECT_EQ(fort().numFood(), c.food + c.gift);
    }
}

TEST_F(GoodEventsTest, LateInTheGameASpareBuildingBecomesABarOrAChurch) {
    struct Case {
        int day;
        const MapSquareType* type;
        bool busy;
        std::string title;  // "-" for none
        const MapSquareType* becomes;
    };
    // Day 65 is the first on which it can happen. The type decides the outcome: gas becomes a bar,
    // an office a church, and rubble stays what it is. A building that is the target of a mission
    // is left alone.
    const std::vector<Case> cases{
        {64, MapSquareType::gas, false, "-", nullptr},
        {65, MapSquareType::gas, false, "免费酒吧", MapSquareType::bar},
        {65, MapSquareType::office, false, "免费教堂", MapSquareType::church},
        {65, MapSquareType::gas, true, "-", nullptr},
        {65, MapSquareType::rubble, false, "-", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type->typeName + " on day " + std::to_string(c.day));
        fort().missions.clear();
        // The cases share one square, and an earlier one may have turned it into a bar or church,
        // so its type is set again here.
        auto spare = fortify(2, 2, c.type);
        if (c.busy) onMission({people[0]}, spare);
        fort().day = c.day;
        fort().morale(50);
        ScriptedRandom script({0.3});
        auto page = events.freeBuilding();
        if (c.title == "-") {
            EXPECT_EQ(page, nullptr);
            EXPECT_EQ(spare->type(), c.type);
            continue;
        }
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), c.title);
        EXPECT_EQ(page->squares, SquareList{spare});
        EXPECT_EQ(count(page), 1);
        // By now the square already has its new type, so the old name can only be in the text if
        // the event took it before the change.
        EXPECT_TRUE(says(page, c.type->typeName)) << "names the building as it was";
        EXPECT_EQ(spare->type(), c.becomes);
        EXPECT_EQ(page->getStat(Result::STAT_MORALE), 5);
        EXPECT_EQ(fort().morale(), 55);
        // Exactly five, so the bar or church of an earlier case has left no bonus behind when its
        // square got another type.
        EXPECT_EQ(fort().moraleBuildingBonus(), 5);
    }
}

}  // namespace
