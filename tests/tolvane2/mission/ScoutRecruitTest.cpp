/*
 * Checks what scouting and recruiting do to one map square, the fort's roster and the day's
 * report. Each test reshapes the square at (3, 2) or takes a fixed landmark, starts a mission
 * there, moves the day on and lets the mission advance under scripted random draws. Draws are
 * answered in order, so a number's place in the list decides which roll it feeds: a lone recruiter
 * meets the loss first and the recruiting second, while a pair first has a draw for who is at
 * risk. Beds and survivors last through a test, which makes the order of the setup steps matter.
 */
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "StorySpies.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/mission/MissionAwayRecruit.h"
#include "tolvane2/mission/MissionAwayScout.h"
#include "tolvane2/mission/MissionTech.h"

namespace {

using namespace mission_testing;
using namespace tolvane2::mission;
using testing_support::ScriptedRandom;

class ScoutRecruitTest : public MissionFixture {
  protected:
    void SetUp() override {
        MissionFixture::SetUp();
        // Recruiting chances depend on the difficulty: one recruiter with leading 30 has 55% here
        // but 63% on 有点麻烦, so it is pinned for all tests.
        fort().difficulty = "很有挑战性";
        buildFort();
        station = put(3, 1, MapSquareType::subway);
        otherStation = put(8, 8, MapSquareType::subway);
        hall = put(5, 5, MapSquareType::cityHall);
        // People and food that would earn an ordinary square a report, so the city hall test can
        // show that only the story is told.
        hall->numPellins = 3;
        hall->numFood = 50;
        finishMap();
        target = map().getMapsquare(3, 2);
    }
    // Turns the square at (3, 2) into the kind given, holding what is given, unscouted.
    SquarePtr make(const MapSquareType* type, int pellins, int food, int zombies = 0) {
        target->setType(type);
        target->numPellins = pellins;
        target->numFood = food;
        target->setNumZombies(zombies);
        target->setScouted(false);
        return target;
    }
    // Starts the mission before the script exists, so the listed draws answer only rolls made
    // while the mission advances. A draw made during construction or start, such as the one for
    // the tip, would otherwise shift every later number by one roll.
    template <class T>
    std::shared_ptr<T> runNight(const SquarePtr& square, const PellinList& crew,
                                std::vector<double> draws = {0.5}) {
        auto m = started<T>(square, crew);
        ++fort().day;
        ScriptedRandom scripted(thenVaried(std::move(draws)));
        m->advance();
        return m;
    }
    // Leaves this many free beds.
    void freeHousing(int beds) {
        while (roster().pellinSlotsAvail() > beds) survivor();
        // Beds can only be filled here, not added, so asking for more than are free fails this
        // check. A crew created afterwards takes further beds; create it first when the exact
        // number matters.
        ASSERT_EQ(roster().pellinSlotsAvail(), beds);
    }
    SquarePtr station, otherStation, target, hall;
};

TEST_F(ScoutRecruitTest, ScoutingSettings) {
    MissionAwayScout m(make(MapSquareType::warehouse, 0, 0));
    EXPECT_EQ(m.buttonTitle, "侦查未知区域");
    EXPECT_EQ(m.buttonTooltip, "侦查区域并报告那里的僵尸,食物,以及幸存者数量.");
    EXPECT_EQ(m.actionText, "scouting");
    EXPECT_EQ(m.icon, "scout");
    EXPECT_EQ(m.bestPellinSkills, std::vector<std::string>{"none"});
    struct Case {
        std::vector<double> draws;
        std::string tip;
    };
    const Case tips[] = {{{0.3}, "侦查能得到僵尸,食物和幸存者的数量."},
                         {{0.4, 0.4}, "侦查这里会使今后的任务更加安全."},
                         {{0.4, 0.6}, "侦查是100%安全的,不需要特殊的技能."}};
    // The tip is drawn in the constructor, so the script must be in place first. A draw of 0.3
    // settles on the first tip, while 0.4 passes on to a second draw, where 0.4 and 0.6 pick
    // different tips.
    for (const auto& c : tips) {
        ScriptedRandom draws(c.draws);
        EXPECT_EQ(MissionAwayScout(target).tipText, c.tip);
    }
}

TEST_F(ScoutRecruitTest, AScoutedSquareIsNotScoutedAgain) {
    survivors(1);
    auto square = make(MapSquareType::warehouse, 0, 0);
    MissionAwayScout unscouted(square);
    EXPECT_TRUE(unscouted.canExecute());
    square->setScouted(true);
    MissionAwayScout scouted(square);
    EXPECT_TRUE(scouted.canShow()) << "listed, greyed with its reason";
    EXPECT_FALSE(scouted.canExecute());
    EXPECT_EQ(scouted.executeDeniedReason, "这个仓库已经被侦查了.");
}

TEST_F(ScoutRecruitTest, ScoutingReportsByWhatTheSquareHolds) {
    struct Case {
        std::string what;
        const MapSquareType* type;
        int pellins;
        int food;
        std::string title;
        std::size_t texts;
    };
    // Survivors outrank food: the first row holds 40 food and is still titled for its people. Food
    // is reported from 15 upwards, so 14 gives no page, and the kind of square changes how many
    // texts there are, not the title.
    const Case cases[] = {
        {"several survivors", MapSquareType::warehouse, 3, 40, "发现幸存者", 8},
        {"one survivor", MapSquareType::warehouse, 1, 0, "发现幸存者", 4},
        {"food on a farm", MapSquareType::farm, 0, 15, "发现食物", 8},
        {"food in a convenience store", MapSquareType::convenience, 0, 20, "发现食物", 6},
        {"food in a department store", MapSquareType::allmart, 0, 20, "发现食物", 6},
        {"food elsewhere", MapSquareType::warehouse, 0, 15, "发现食物", 5},
        {"too little food", MapSquareType::warehouse, 0, 14, "", 0},
    };
    for (const auto& c : cases) {
        auto crew = survivors(1);
        auto m = runNight<MissionAwayScout>(make(c.type, c.pellins, c.food), crew);
        EXPECT_TRUE(target->isScouted()) << c.what;
        EXPECT_EQ(m->result->possibleText.size(), c.texts) << c.what;
        if (c.texts > 0) {
            EXPECT_EQ(m->result->title(), c.title) << c.what;
            ASSERT_EQ(pages().size(), 1u) << c.what;
        } else {
            EXPECT_TRUE(pages().empty()) << c.what;
        }
        EXPECT_EQ(crew[0]->totalSkill(), 0) << "scouting trains nobody";
        EXPECT_TRUE(crew[0]->isIdle());
        // The page count above is per row, so the pages must be emptied before the next one.
        tolvane2::events::DayReport::clearResults();
    }
}

TEST_F(ScoutRecruitTest, ThroughTheSubwayToTheOtherStation) {
    auto m = runNight<MissionAwayScout>(station, survivors(2));
    EXPECT_TRUE(station->isScouted());
    EXPECT_TRUE(otherStation->isScouted());
    EXPECT_EQ(m->result->title(), "地铁被发现");
    // The report points at the far station, where the crew came out, not at the square the mission
    // was sent to.
    EXPECT_EQ(m->result->square(), otherStation);
    ASSERT_EQ(m->result->possibleText.size(), 1u);
    EXPECT_EQ(m->result->possibleText[0].rfind("我们以近乎愚蠢的勇气", 0), 0u) << "two on the mission: we";
}

TEST_F(ScoutRecruitTest, TheCityHallTellsOnlyItsStory) {
    runNight<MissionAwayScout>(hall, survivors(1));
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0]->title(), "市政厅");
}

TEST_F(ScoutRecruitTest, RecruitingIsOfferedWhereSurvivorsAreKnownToHide) {
    struct Case {
        bool scouted;
        int pellins;
        bool shown;
    };
    for (const Case c : {Case{false, 3, false}, Case{true, 0, false}, Case{true, 1, true}}) {
        make(MapSquareType::warehouse, c.pellins, 0);
        target->setScouted(c.scouted);
        EXPECT_EQ(MissionAwayRecruit(target).canShow(), c.shown) << c.scouted << " " << c.pellins;
    }
    // The target still has the last row's state, scouted with one survivor, so the mission has
    // someone to recruit and the refusal comes from the beds.
    survivors(1);
    freeHousing(0);
    MissionAwayRecruit full(target);
    EXPECT_FALSE(full.canExecute());
    EXPECT_EQ(full.executeDeniedReason, "没房子给他们住了,我们要建造更多住宅.");
}

TEST_F(ScoutRecruitTest, RecruitChance) {
    struct Case {
        std::string difficulty;
        std::vector<int> leading;
        bool signals;
        int chance;
    };
    // The rows on the first difficulty fit 20, plus 5 for each recruiter, plus their summed
    // leading, plus 20 for signals, capped at 95. One recruiter with 30 gives 20 + 5 + 30 = 55, or
    // 75 with signals; two with 50 would reach 130 and stop at 95.
    const Case cases[] = {
        {"很有挑战性", {}, false, 20},
        {"很有挑战性", {30}, false, 55},
        {"很有挑战性", {30}, true, 75},
        {"很有挑战性", {50, 50}, false, 95},
        {"有点麻烦", {30}, false, 63},
        {"非常简单", {}, false, 26},
        {"很有挑战性", {100, 100, 100, 100}, true, 95},
    };
    make(MapSquareType::warehouse, 2, 0);
    for (const auto& c : cases) {
        fort().difficulty = c.difficulty;
        // Written in both cases because the fort is shared by the rows, and a finished technology
        // would carry over to the next.
        fort().techProgress[MissionTech::TECH_SIGNALS] = c.signals ? 100 : 0;
        MissionAwayRecruit m(target);
        for (int value : c.leading) m.addPellin(survivor({{Pellin::SKILL_LEADING, value}}));
        EXPECT_EQ(m.recruitChance(), c.chance) << c.difficulty << " " << c.leading.size();
    }
}

TEST_F(ScoutRecruitTest, EarlyOnASmallColonyAlwaysWinsThemOver) {
    fort().day = 1;
    make(MapSquareType::warehouse, 2, 0);
    target->setScouted(true);
    // The recruiter made next takes one of the five, leaving four for the two who join.
    freeHousing(5);
    auto crew = survivors(1);
    // Danger is far below the loss draw; the recruiting draw is at the top, and still succeeds.
    auto m = runNight<MissionAwayRecruit>(target, crew, {0.999, 0.999});
    EXPECT_EQ(m->numPellinsFound, 2);
    EXPECT_EQ(target->numPellins, 0);
    EXPECT_EQ(m->result->title(), "招募成功");
    EXPECT_EQ(m->result->foundPellins.size(), 2u);
    EXPECT_EQ(m->result->possibleText.size(), 8u);
    EXPECT_EQ(crew[0]->getSkillRaw(Pellin::SKILL_LEADING), 5);
}

TEST_F(ScoutRecruitTest, FreeHousingLimitsWhoJoins) {
    make(MapSquareType::warehouse, 3, 0);
    target->setScouted(true);
    // The recruiter comes before the beds are counted, so exactly one is left when the mission
    // returns: of three survivors one joins and two stay on the square.
    auto crew = survivors(1, {{Pellin::SKILL_SOLDIERING, 100}});
    freeHousing(1);
    // The loss draw fails, the recruiting draw succeeds.
    auto m = runNight<MissionAwayRecruit>(target, crew, {0.9, 0.0, 0.5});
    EXPECT_EQ(m->numPellinsFound, 1);
    EXPECT_EQ(target->numPellins, 2);
    ASSERT_EQ(m->result->possibleText.size(), 4u) << "he came alone, his friends left behind";
    const auto newcomer = m->result->foundPellins.front();
    bool named = false;
    for (const auto& text : m->result->possibleText)
        named = named || text.find(newcomer->formalName()) != std::string::npos;
    EXPECT_TRUE(named) << "the texts are about the newcomer";
}

TEST_F(ScoutRecruitTest, HousingFilledBeforeTheEnd) {
    make(MapSquareType::warehouse, 3, 0);
    target->setScouted(true);
    auto crew = survivors(1, {{Pellin::SKILL_SOLDIERING, 100}});
    freeHousing(1);
    auto m = started<MissionAwayRecruit>(target, crew);
    // Takes the last bed while the recruiter is away. Beds are counted again when the mission
    // ends, so the winning draw of 0.0 still brings nobody and the report is a failure.
    survivor();
    ++fort().day;
    {
        ScriptedRandom draws({0.9, 0.0, 0.5});
        m->advance();
    }
    EXPECT_EQ(m->numPellinsFound, 0);
    EXPECT_EQ(m->result->title(), "招募失败");
    EXPECT_EQ(m->result->possibleText.size(), 5u) << "no room for the several who would come";
}

TEST_F(ScoutRecruitTest, RefusedTextsGrowWhenTheChanceWasLow) {
    make(MapSquareType::warehouse, 1, 0);
    target->setScouted(true);
    freeHousing(3);
    // Unskilled and alone: 25%; the roll fails.
    auto weak =
        runNight<MissionAwayRecruit>(target, survivors(1, {{Pellin::SKILL_SOLDIERING, 100}}), {0.9, 0.9});
    EXPECT_EQ(weak->result->possibleText.size(), 11u);
    // Leading 40 lifts the chance to 20 + 5 + 40 = 65%, and 0.9 still fails. The refused survivor
    // stayed on the square, so the same target serves again; only the four extra texts for a poor
    // chance are gone.
    auto strong = runNight<MissionAwayRecruit>(
        target, survivors(1, {{Pellin::SKILL_SOLDIERING, 100}, {Pellin::SKILL_LEADING, 40}}), {0.9, 0.9});
    EXPECT_EQ(strong->result->possibleText.size(), 7u);
}

TEST_F(ScoutRecruitTest, ALoneRecruiterKilled) {
    make(MapSquareType::warehouse, 2, 0, 5);
    target->setScouted(true);
    freeHousing(3);
    // A hopeless crew: the loss strikes, the injury roll fails.
    fort().day = 30;
    auto p = survivor();
    auto m = started<MissionAwayRecruit>(target, {p});
    // Full danger makes even a draw of 0.999 count as a loss.
    m->dangerSaved = 100;
    ++fort().day;
    {
        ScriptedRandom draws({0.999});
        m->advance();
    }
    EXPECT_TRUE(p->dead);
    EXPECT_EQ(m->result->title(), "任务失败");
    EXPECT_EQ(m->result->possibleText.size(), 8u);
    EXPECT_EQ(p->getSkillRaw(Pellin::SKILL_LEADING), 0) << "nobody trains";
    EXPECT_EQ(target->numZombies(), 5);
    EXPECT_EQ(target->numPellins, 2);
}

TEST_F(ScoutRecruitTest, OneOfTwoKilledStillRecruitsAndTakesAZombieWithHim) {
    make(MapSquareType::farm, 1, 0, 4);
    target->setScouted(true);
    freeHousing(3);
    auto airport = std::make_shared<SpyAirport>();
    // A builder is wanted and the square is a farm, so the death in the crew is what keeps him
    // away.
    airport->wantsBuilder = true;
    PlotManager::plotAirport = airport;
    auto crew = survivors(2);
    auto m = started<MissionAwayRecruit>(target, crew);
    m->dangerSaved = 100;
    ++fort().day;
    {
        // Who is at risk, the loss, the failed injury roll, then the recruiting roll succeeds.
        ScriptedRandom draws(thenVaried({0.0, 0.0, 0.999, 0.0}));
        m->advance();
    }
    ASSERT_EQ(m->result->killedPellins.size(), 1u);
    EXPECT_EQ(m->numPellinsFound, 1);
    EXPECT_FALSE(m->foundNpcBuilder) << "not on a mission that lost someone";
    EXPECT_EQ(airport->builders, 0);
    EXPECT_EQ(target->numZombies(), 3);
    EXPECT_EQ(m->result->getStat(Result::STAT_KILLED_ZOMBIES), 1);
    EXPECT_EQ(m->result->possibleText.size(), 3u);
}

TEST_F(ScoutRecruitTest, TheHelicopterBuilderJoinsFirstOnAFarm) {
    auto airport = std::make_shared<SpyAirport>();
    airport->wantsBuilder = true;
    PlotManager::plotAirport = airport;
    // Enough for both runs: two recruiters and at most one newcomer from the warehouse use three
    // beds, leaving four for the three on the farm.
    freeHousing(7);
    make(MapSquareType::warehouse, 1, 0);
    target->setScouted(true);
    auto elsewhere =
        runNight<MissionAwayRecruit>(target, survivors(1, {{Pellin::SKILL_SOLDIERING, 100}}), {0.9, 0.0});
    EXPECT_FALSE(elsewhere->foundNpcBuilder);
    // The request is still open after the warehouse, so the same spy can answer on the farm.
    EXPECT_EQ(airport->builders, 0);

    make(MapSquareType::farm, 3, 0);
    target->setScouted(true);
    auto m =
        runNight<MissionAwayRecruit>(target, survivors(1, {{Pellin::SKILL_SOLDIERING, 100}}), {0.9, 0.0});
    EXPECT_TRUE(m->foundNpcBuilder);
    EXPECT_EQ(airport->builders, 1) << "one builder, the rest are ordinary";
    ASSERT_EQ(m->result->foundPellins.size(), 3u);
    EXPECT_EQ(m->result->foundPellins[0]->pellinName(), "Cal Dunmore");
    ASSERT_EQ(m->result->possibleText.size(), 1u);
    EXPECT_NE(m->result->possibleText[0].find("Cal Dunmore"), std::string::npos);
}

}  // namespace
