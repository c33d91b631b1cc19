#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/mission/MissionAwayClear.h"
#include "tolvane2/mission/MissionAwayFortify.h"

namespace {

using namespace mission_testing;
using namespace tolvane2::mission;
using testing_support::ScriptedRandom;
using tolvane2::events::ResultWithOptions;
using tolvane2::events::plot::PlotAirport;
using tolvane2::events::plot::PlotConstitution;

// The fort holds the whole first row; the squares to reclaim lie along the second.
class FortifyTest : public MissionFixture {
  protected:
    void SetUp() override {
        MissionFixture::SetUp();
        fort().difficulty = "很有挑战性";
        police = fortified(1, 1, MapSquareType::police);
        for (int x = 2; x <= 8; ++x)
            fortified(x, 1, x <= 3 ? MapSquareType::apartment : MapSquareType::field);
        station = put(1, 2, MapSquareType::subway);
        pad = put(2, 2, MapSquareType::airport);
        hall = put(3, 2, MapSquareType::cityHall);
        church = put(5, 2, MapSquareType::church);
        bar = put(6, 2, MapSquareType::bar);
        bigFarm = put(7, 2, MapSquareType::farmTall);
        target = put(8, 2, MapSquareType::warehouse);
        farAway = put(4, 4, MapSquareType::warehouse);
        otherStation = put(8, 8, MapSquareType::subway);
        finishMap();
        for (const auto& s : map().allSquares) {
            if (!s->isFortified() && s->type() != MapSquareType::outside) s->setScouted(true);
        }
    }
    std::shared_ptr<MissionAwayFortify> runDays(const SquarePtr& square, const PellinList& crew,
                                                std::vector<double> draws = {0.9}) {
        auto m = started<MissionAwayFortify>(square, crew);
        ScriptedRandom scripted(std::move(draws));
        while (!m->finished) {
            ++fort().day;
            m->advance();
        }
        return m;
    }
    SquarePtr station, pad, hall, church, bar, bigFarm, target, farAway, otherStation;
};

TEST_F(FortifyTest, Settings) {
    MissionAwayFortify m(target);
    EXPECT_EQ(m.buttonTitle, "收复区域");
    EXPECT_EQ(m.missionResultTitle, "仓库已收复");
    EXPECT_EQ(m.actionText, "回收仓库");
    EXPECT_EQ(m.buttonTooltip, "在这个地方筑起围墙和工事使它成为我们要塞的一部分.");
    EXPECT_EQ(m.icon, "build");
    EXPECT_EQ(m.maxDaysRequired, 5);
    EXPECT_FALSE(m.isDangerous());
}

TEST_F(FortifyTest, Refusals) {
    survivors(1);
    struct Case {
        std::string what;
        SquarePtr square;
        int zombies;
        bool scouted;
        std::string reason;
    };
    const Case cases[] = {
        {"zombies, even unscouted", target, 2, false, "有太多的僵尸在这里,我们必须先消灭它们."},
        {"two steps out", farAway, 0, true, "这个仓库离要塞太远了."},
        {"not scouted", target, 0, false, "我们需要先侦查仓库才行."},
    };
    for (const auto& c : cases) {
        c.square->setNumZombies(c.zombies);
        c.square->setScouted(c.scouted);
        MissionAwayFortify m(c.square);
        EXPECT_FALSE(m.canExecute()) << c.what;
        EXPECT_EQ(m.executeDeniedReason, c.reason) << c.what;
    }
    target->setNumZombies(0);
    target->setScouted(true);
    EXPECT_TRUE(MissionAwayFortify(target).canExecute());
}

TEST_F(FortifyTest, BuildersShortenTheJob) {
    const std::pair<std::vector<int>, int> cases[] = {{{}, -1},      {{0}, 5},      {{9}, 5},
                                                      {{10}, 4},     {{29}, 4},     {{30}, 3},
                                                      {{40, 30}, 2}, {{60, 50}, 1}, {{100, 100}, 1}};
    for (const auto& [building, days] : cases) {
        MissionAwayFortify m(target);
        for (int value : building) m.addPellin(survivor({{Pellin::SKILL_BUILDING, value}}));
        EXPECT_EQ(m.daysRequiredCalculated(), days) << building.size();
    }
}

TEST_F(FortifyTest, ReclaimingTakesHalfTheFoodAndTheSurvivorsFlee) {
    target->numFood = 7;
    target->numPellins = 5;
    // The neighbours: the fort above, a full house to the left, open room below and in the forest.
    auto left = map().getMapsquare(7, 2);
    auto below = map().getMapsquare(8, 3);
    auto forest = map().getMapsquare(9, 2);
    ASSERT_EQ(left, bigFarm);
    bigFarm->numPellins = 2;
    below->numPellins = 1;
    auto crew = survivors(1);
    auto m = runDays(target, crew);
    EXPECT_TRUE(target->isFortified());
    EXPECT_EQ(fort().numFood(), 4);
    EXPECT_EQ(m->result->getStat(Result::STAT_FOOD), 4);
    EXPECT_EQ(target->numFood, 0);
    EXPECT_EQ(target->numPellins, 0);
    EXPECT_EQ(bigFarm->numPellins, 2);
    EXPECT_EQ(below->numPellins, 2);
    EXPECT_EQ(forest->numPellins, 2);
    EXPECT_EQ(m->result->getStat(Result::STAT_SQUARES), 1);
    EXPECT_EQ(m->result->getStat(Result::STAT_HOUSES), 0);
    EXPECT_EQ(crew[0]->getSkillRaw(Pellin::SKILL_BUILDING), 5);
    EXPECT_EQ(m->daysElapsed, 5);
    EXPECT_TRUE(m->result->injuredPellins.empty());
    EXPECT_EQ(m->result->title(), "仓库已收复");
}

TEST_F(FortifyTest, ChurchAndBarLiftMorale) {
    fort().morale(30);
    runDays(church, survivors(1));
    EXPECT_EQ(fort().morale(), 35);
    EXPECT_EQ(fort().moraleBuildingBonus(), 5);
    runDays(bar, survivors(1));
    EXPECT_EQ(fort().morale(), 40);
    EXPECT_EQ(fort().moraleBuildingBonus(), 10);
}

TEST_F(FortifyTest, ATwoCellBuildingCountsTwice) {
    auto m = runDays(bigFarm, survivors(1));
    EXPECT_EQ(m->result->getStat(Result::STAT_SQUARES), 2);
}

TEST_F(FortifyTest, OwnTextsAndTheGeneralOnes) {
    struct Case {
        SquarePtr square;
        double draw;
        std::size_t texts;
    };
    // Draws: after the loss roll, the one-in-two for the general texts, then the text's own pick.
    const Case cases[] = {{target, 0.9, 1}, {church, 0.4, 8}};
    for (const auto& c : cases) {
        auto m = runDays(c.square, survivors(1), {0.9, c.draw});
        EXPECT_EQ(m->result->possibleText.size(), c.texts) << c.square->squareName();
    }
}

TEST_F(FortifyTest, TheSubwayOffersTheOtherStation) {
    struct Case {
        int answer;
        bool fortified;
        int squares;
    };
    for (const Case c : {Case{1, true, 1}, Case{2, false, 0}}) {
        if (station->isFortified()) station->setFortified(false);
        if (otherStation->isFortified()) otherStation->setFortified(false);
        tolvane2::events::DayReport::clearResults();
        auto m = runDays(station, survivors(2));
        auto question = std::dynamic_pointer_cast<ResultWithOptions>(m->result);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->title(), "地铁已收复");
        EXPECT_EQ(question->square(), otherStation);
        EXPECT_EQ(question->option1Title, "是");
        EXPECT_EQ(question->option2Title, "否");
        ASSERT_EQ(pages().size(), 1u);
        EXPECT_EQ(pages()[0], question);
        auto outcome = question->optionChosen(c.answer);
        ASSERT_NE(outcome, nullptr);
        EXPECT_EQ(outcome->title(), "地铁已收复");
        EXPECT_EQ(outcome->type, Result::TYPE_OPTIONS_OUTCOME);
        EXPECT_EQ(otherStation->isFortified(), c.fortified);
        EXPECT_EQ(outcome->getStat(Result::STAT_SQUARES), c.squares);
    }
}

TEST_F(FortifyTest, ASecondYesChangesNothingMore) {
    auto m = runDays(station, survivors(1));
    auto question = std::dynamic_pointer_cast<ResultWithOptions>(m->result);
    ASSERT_NE(question, nullptr);
    otherStation->setFortified(true);
    auto outcome = question->optionChosen(1);
    EXPECT_EQ(outcome->getStat(Result::STAT_SQUARES), 0) << "the page shows what the answer did";
}

TEST_F(FortifyTest, AYesCallsHomeACrewStillOutOnTheOtherStation) {
    const auto away = survivors(2);
    auto clearing = started<MissionAwayClear>(otherStation, away);
    auto m = runDays(station, survivors(1));
    auto question = std::dynamic_pointer_cast<ResultWithOptions>(m->result);
    ASSERT_NE(question, nullptr);
    question->optionChosen(1);
    EXPECT_TRUE(otherStation->isFortified());
    EXPECT_TRUE(clearing->finished);
    EXPECT_EQ(count(clearing), 0) << "no longer in the fort's list";
    EXPECT_EQ(otherStation->mission(), nullptr);
    for (const auto& p : away) EXPECT_EQ(p->mission(), nullptr) << p->pellinName();
}

TEST_F(FortifyTest, NoQuestionWhenTheOtherStationIsHeldOrMissing) {
    otherStation->setFortified(true);
    auto held = runDays(station, survivors(1), {0.9});
    EXPECT_EQ(std::dynamic_pointer_cast<ResultWithOptions>(held->result), nullptr);
    EXPECT_EQ(held->result->possibleText.size(), 7u) << "the general texts";

    station->setFortified(false);
    otherStation->setType(MapSquareType::warehouse);
    otherStation->setFortified(false);
    auto alone = runDays(station, survivors(1), {0.9});
    EXPECT_EQ(std::dynamic_pointer_cast<ResultWithOptions>(alone->result), nullptr);
    EXPECT_EQ(alone->result->possibleText.size(), 7u);
}

TEST_F(FortifyTest, TheHelipadBlowsUpTheFirstTime) {
    auto m = runDays(pad, survivors(1));
    EXPECT_TRUE(fort().hasPlot(PlotAirport::FORTIFIED_AIRPORT));
    EXPECT_EQ(pad->type(), MapSquareType::airportBroken);
    EXPECT_EQ(m->result->title(), "直升机坪爆炸");
    EXPECT_EQ(m->result->type, Result::TYPE_EVENT);
    EXPECT_EQ(m->result->possibleText.size(), 1u);

    pad->setFortified(false);
    pad->setType(MapSquareType::airport);
    auto again = runDays(pad, survivors(1), {0.9});
    EXPECT_EQ(pad->type(), MapSquareType::airport);
    EXPECT_EQ(again->result->title(), "直升机坪已收复");
    EXPECT_EQ(again->result->possibleText.size(), 7u);
}

TEST_F(FortifyTest, TheCityHallCountsTheBlocksStillNeeded) {
    auto m = runDays(hall, survivors(1));
    ASSERT_EQ(m->result->possibleText.size(), 1u);
    const int toGo = tolvane2::game::DifficultyManager::neededSquares() - fort().numSquareChunks();
    EXPECT_EQ(PlotConstitution::squaresToGo(), toGo);
    EXPECT_NE(m->result->possibleText[0].find("继续收复" + Utils::getNumberText(toGo) + "街区."),
              std::string::npos);

    hall->setFortified(false);
    fort().addPlot(PlotConstitution::WIN_CONSTITUTION);
    auto after = runDays(hall, survivors(1), {0.9});
    EXPECT_EQ(after->result->possibleText.size(), 7u) << "after the constitution the general texts only";
}

}  // namespace
