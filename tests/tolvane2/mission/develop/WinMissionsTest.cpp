// The story win missions: the war on the gang, the helicopter repair and the constitution.
#include <gtest/gtest.h>

#include "DevelopFixture.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/events/plot/PlotGangs.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/mission/MissionPlotWinAirport.h"
#include "tolvane2/mission/MissionPlotWinConstitution.h"
#include "tolvane2/mission/MissionPlotWinGangs.h"
#include "tolvane2/mission/MissionTech.h"

namespace {

using namespace develop_testing;
using tolvane2::events::plot::PlotAirport;
using tolvane2::events::plot::PlotGangs;
using namespace tolvane2::mission;
using tolvane2::events::plot::PlotConstitution;
using tolvane2::game::DifficultyManager;

// The squares are laid out here, but finishMap is left to the tests, so that one of them can still
// change the map first, as the drafting test does with the city hall. Squares made with put are
// not held by the fort: outsidePolice and cityHall serve as the cases outside the walls.
class WinMissionsTest : public DevelopFixture {
  protected:
    void SetUp() override {
        DevelopFixture::SetUp();
        police = fortified(1, 1, MapSquareType::police);
        // Beds for the wounded.
        for (int x = 2; x <= 8; ++x) fortified(x, 1, MapSquareType::apartment);
        subway = fortified(1, 2, MapSquareType::subway);
        outsidePolice = put(6, 6, MapSquareType::police);
        helipad = fortified(3, 3, MapSquareType::airportBroken);
        cityHall = put(5, 3, MapSquareType::cityHall);
    }
    // Callers pass 0 for a crew that adds no soldiering to its defence and 100 for one that brings
    // the war's danger down to nothing.
    PellinList soldiers(int n, int value = 30) { return survivors(n, {{Pellin::SKILL_SOLDIERING, value}}); }
    SquarePtr police, subway, outsidePolice, helipad, cityHall;
};

// ---- The war on the gang ----

TEST_F(WinMissionsTest, TheWarIsOfferedOnAFortifiedSquareWhileTheStoryAllowsItAndNoOtherWarRuns) {
    finishMap();
    EXPECT_FALSE(MissionPlotWinGangs(police).canShow());
    key(PlotGangs::WAR_AVAILABLE);
    EXPECT_TRUE(MissionPlotWinGangs(police).canShow());
    EXPECT_TRUE(MissionPlotWinGangs(subway).canShow());
    EXPECT_FALSE(MissionPlotWinGangs(outsidePolice).canShow());

    // A running war blocks the offer on other squares but must not count itself, or it would
    // vanish from its own square. Cancelling it frees the offer again, and the win key closes it
    // for good even though WAR_AVAILABLE is still set.
    auto war = started<MissionPlotWinGangs>(police, soldiers(5));
    EXPECT_TRUE(war->canShow()) << "the running war does not hide itself";
    EXPECT_FALSE(MissionPlotWinGangs(subway).canShow()) << "only one war at a time";
    war->cancel();
    EXPECT_TRUE(MissionPlotWinGangs(subway).canShow());
    key(PlotGangs::WIN_DEFEATED_GANG);
    EXPECT_FALSE(MissionPlotWinGangs(subway).canShow());
}

TEST_F(WinMissionsTest, TheWarsStartTest) {
    finishMap();
    key(PlotGangs::WAR_AVAILABLE);
    struct Case {
        int morale;
        int soldiers;
        int others;
        std::string refusal;
    };
    // The rows fix the order of the tests. Four soldiers and two others pass the headcount of five
    // and fail on soldiers. Three and one fail on both counts, and the headcount's text is the one
    // given. The last row sits exactly on both limits, 50 and 5, and is let through.
    const Case cases[] = {
        {49, 6, 0, "我们需要至少50%的幸福度和5位战士来开始这个任务."},
        {60, 4, 2, "我们需要是至少5名士兵来开始这个任务."},
        {60, 3, 1, "我们至少需要5个闲置的人来开始这个任务."},
        {50, 5, 0, ""},
    };
    for (const auto& c : cases) {
        // Each row needs an empty roster. Otherwise the survivors of earlier rows would still be
        // idle and the headcount refusal in the third row could not happen.
        Context::pellinManager = std::make_shared<PellinManager>();
        fort().morale(c.morale);
        soldiers(c.soldiers, 10);
        survivors(c.others);
        MissionPlotWinGangs war(police);
        EXPECT_EQ(war.canExecute(), c.refusal.empty()) << c.refusal;
        EXPECT_EQ(war.executeDeniedReason, c.refusal);
    }
}

// Worked through for the five: on day 12 without soldiering, 50 + 12 - 5 × 5 = 37; on day 40, 90 -
// 25 = 65. Soldiering 30 takes 75 off in all, 15 for each survivor, which leaves 15. The last two
// rows reach the ends of the range: a crew at 100 would push the figure below 0, and day 90 gives
// 140 - 25 = 115, cut to 100.
TEST_F(WinMissionsTest, TheWarsDangerIsFiftyPlusTheDayLessTheCrewsDefence) {
    struct Case {
        int day;
        int soldiering;
        int danger;
    };
    // Five survivors: each defends with 5 plus two thirds of his soldiering's power.
    const Case cases[] = {{12, 0, 37}, {40, 0, 65}, {40, 30, 15}, {12, 100, 0}, {90, 0, 100}};
    for (const auto& c : cases) {
        fort().day = c.day;
        MissionPlotWinGangs war(police);
        war.replacePellins(soldiers(5, c.soldiering));
        EXPECT_TRUE(war.isDangerous());
        EXPECT_EQ(war.danger(), c.danger) << "day " << c.day << ", soldiering " << c.soldiering;
    }
}

TEST_F(WinMissionsTest, AWarWithoutDangerLosesNobodyReportsOnTheFourthAndSeventhDayAndWinsOnTheTenth) {
    finishMap();
    key(PlotGangs::WAR_AVAILABLE);
    auto crew = soldiers(5, 100);
    auto war = started<MissionPlotWinGangs>(police, crew);
    // The nights below rely on this: with a saved danger of 0 no fight can cost a life, so the
    // days of the reports and the final count don't depend on chance.
    ASSERT_EQ(war->dangerSaved, 0);
    EXPECT_EQ(war->daysRequired(), 10);
    std::vector<int> reportDays;
    for (int day = 1; day <= 9; ++day) {
        // Cleared each day, so that a page is credited to the night that made it and not counted
        // again on the days after.
        tolvane2::events::DayReport::clearResults();
        night();
        if (!pagesTitled("与末日审判会的战争").empty()) reportDays.push_back(day);
    }
    EXPECT_EQ(reportDays, (std::vector<int>{4, 7}));
    EXPECT_FALSE(war->finished);
    // Counted just before the last night. Finding exactly five more afterwards shows both that the
    // rescued women joined the roster and that none of the crew was lost in the victory.
    const int living = roster().numLivingPellins();
    tolvane2::events::DayReport::clearResults();
    night();
    ASSERT_TRUE(war->finished);
    for (const auto& p : crew) EXPECT_FALSE(p->dead);
    auto won = pagesTitled("击败末日审判");
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0]->type, Result::TYPE_WIN);
    ASSERT_EQ(won[0]->foundPellins.size(), 5u);
    for (const auto& p : won[0]->foundPellins) EXPECT_FALSE(p->isMale);
    EXPECT_EQ(roster().numLivingPellins(), living + 5);
    EXPECT_TRUE(pagesTitled("与末日审判会的战争").empty()) << "no fighting on the day of victory";
    EXPECT_TRUE(fort().hasPlot(PlotGangs::GANGS_END));
    EXPECT_TRUE(fort().hasPlot(PlotGangs::WIN_DEFEATED_GANG));
    EXPECT_EQ(testing_support::screens().endingsPlayed, std::vector<std::string>{"gangs"});
}

TEST_F(WinMissionsTest, TheFallenAreKilledAndNamedAndTheWarGoesOn) {
    finishMap();
    key(PlotGangs::WAR_AVAILABLE);
    fort().day = 45;
    auto crew = soldiers(5, 0);
    auto war = started<MissionPlotWinGangs>(police, crew);
    // From day 45 and this crew the danger would come to 50 + 45 - 25 = 70, which leaves the
    // outcome to chance. The fight uses the figure saved on the mission, so overwriting it after
    // the start makes the loss certain.
    war->dangerSaved = 100;
    const int morale = fort().morale();
    night();
    // A certain loss at the normal difficulty's multiplier: 3 of the 5.
    auto pagesOfWar = pagesTitled("与末日审判会的战争");
    ASSERT_EQ(pagesOfWar.size(), 1u);
    const auto& page = pagesOfWar[0];
    // The page appears after the very first night: a death is reported at once, whereas a war
    // without losses stays silent until the fourth day.
    ASSERT_EQ(page->killedPellins.size(), 3u);
    for (const auto& p : page->killedPellins) {
        EXPECT_TRUE(p->dead);
        EXPECT_EQ(p->howDied, "Killed during war with Last Judgement Gang");
        EXPECT_NE(page->text()->find(p->pellinName()), std::string::npos) << *page->text();
    }
    EXPECT_EQ(fort().morale(), morale - 15);
    EXPECT_FALSE(war->finished);
    // Two are left, fewer than the five needed to start a war. That minimum is a condition for
    // starting, not for going on.
    EXPECT_EQ(war->numPellins(), 2);
}

// Day, crew and danger are the same as in the test before; the difficulty alone differs. When the
// losses would take the whole crew, nobody dies: all five go home injured and the mission is
// called off instead of being left without people.
TEST_F(WinMissionsTest, AWarThatWouldLoseEveryoneSendsThemHomeInjuredAndIsCalledOffOnce) {
    finishMap();
    key(PlotGangs::WAR_AVAILABLE);
    fort().difficulty = DifficultyManager::MODE_NIGHTMARE;
    fort().day = 45;
    auto crew = soldiers(5, 0);
    auto war = started<MissionPlotWinGangs>(police, crew);
    war->dangerSaved = 100;
    night();
    auto failed = pagesTitled("War Failed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0]->type, Result::TYPE_MISSION);
    EXPECT_EQ(failed[0]->injuredPellins.size(), 5u);
    EXPECT_EQ(failed[0]->possibleText.size(), 1u);
    EXPECT_EQ(failed[0]->mentionedPellin(), failed[0]->pellinsClone().front());
    for (const auto& p : crew) {
        EXPECT_FALSE(p->dead);
        EXPECT_TRUE(p->isInjured()) << p->pellinName();
    }
    EXPECT_TRUE(war->finished);
    EXPECT_FALSE(inFort(war));
    EXPECT_FALSE(fort().hasPlot(PlotGangs::GANGS_END));

    // Offered again, and a second call-off of the old war touches nothing.
    auto next = std::make_shared<MissionPlotWinGangs>(subway);
    EXPECT_TRUE(next->canShow());
    fort().missions.push_back(next);
    // This is a copy of the list, not a reference, so the comparison after the second cancel can
    // show a change. The old war has already left the list, and cancelling it again must not
    // remove the new one.
    const auto missions = fort().missions;
    war->cancel();
    EXPECT_EQ(fort().missions, missions);
    EXPECT_TRUE(war->finished);
    EXPECT_EQ(war->numPellins(), 0);
}

// ---- The helicopter ----

TEST_F(WinMissionsTest, TheRepairsDaysByItsBuilders) {
    // Each builder takes days off a base of 30 by his skill: one from 10, two from 30, three from
    // 60, four at 100. So 100 and 60 together give 30 - 4 - 3 = 23. Eight masters would give 30 -
    // 32, and the result is held at the minimum of 5. Without a crew the answer is -1.
    struct Case {
        std::vector<int> building;
        int days;
    };
    const Case cases[] = {
        {{}, -1},   {{0}, 30},  {{9}, 30},   {{10}, 29},      {{30}, 28},
        {{59}, 28}, {{60}, 27}, {{100}, 26}, {{100, 60}, 23}, {std::vector<int>(8, 100), 5},
    };
    for (const auto& c : cases) {
        MissionPlotWinAirport repair(helipad);
        PellinList crew;
        for (int value : c.building) crew.push_back(survivor({{Pellin::SKILL_BUILDING, value}}));
        repair.replacePellins(crew);
        EXPECT_EQ(repair.daysRequiredCalculated(), c.days) << crew.size() << " builders";
    }
}

TEST_F(WinMissionsTest, TheRepairIsOfferedWhileTheStoryHasItReady) {
    // One mission object is asked three times, which shows that canShow looks at the story keys on
    // each call and keeps nothing from its construction.
    MissionPlotWinAirport repair(helipad);
    EXPECT_FALSE(repair.canShow());
    key(PlotAirport::FIXING_READY);
    EXPECT_TRUE(repair.canShow());
    key(PlotAirport::WIN_FIXED_HELICOPTER);
    EXPECT_FALSE(repair.canShow());
}

TEST_F(WinMissionsTest, TheRepairedHelicopterScoutsTheCityAndWins) {
    finishMap();
    key(PlotAirport::FIXING_READY);
    // Eight builders at 100 bring the work down to its five-day minimum, so the test needs few
    // nights.
    auto repair = started<MissionPlotWinAirport>(helipad, survivors(8, {{Pellin::SKILL_BUILDING, 100}}));
    ASSERT_EQ(repair->daysRequired(), 5);
    nights(4);
    EXPECT_FALSE(repair->finished);
    night();
    ASSERT_TRUE(repair->finished);
    // The square itself changes type, from the broken airport to the working one, as part of the
    // win.
    EXPECT_EQ(helipad->type(), MapSquareType::airport);
    for (const auto& square : map().allSquares) {
        if (square->type() == MapSquareType::outside) {
            EXPECT_FALSE(square->isScouted()) << "the forest ring stays as it was";
        } else {
            EXPECT_TRUE(square->isScouted()) << square->toString();
        }
    }
    auto won = pagesTitled("直升机已修复");
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0]->type, Result::TYPE_WIN);
    EXPECT_EQ(won[0]->possibleText.size(), 1u);
    EXPECT_TRUE(fort().hasPlot(PlotAirport::AIRPORT_END));
    EXPECT_TRUE(fort().hasPlot(PlotAirport::WIN_FIXED_HELICOPTER));
    EXPECT_EQ(testing_support::screens().endingsPlayed, std::vector<std::string>{"airport"});
}

// ---- The constitution ----

TEST_F(WinMissionsTest, TheConstitutionIsOfferedOnceTheFortIsLargeEnough) {
    finishMap();
    MissionPlotWinConstitution constitution(cityHall);
    EXPECT_FALSE(constitution.canShow()) << PlotConstitution::squaresToGo() << " cells to go";
    for (const auto& square : map().allSquares) {
        // Fields are taken one by one until none is missing, so the offer is tested right at the
        // required size. The city hall is still outside the fort at this point: holding it is a
        // condition for starting, not for being offered.
        if (square->type() == MapSquareType::field && PlotConstitution::squaresToGo() > 0) {
            square->setFortified(true);
        }
    }
    EXPECT_TRUE(constitution.canShow());
    cityHall->setPermasafe(true);
    EXPECT_FALSE(constitution.canShow());
    // Lifted again so that the last check rests on the win key alone.
    cityHall->setPermasafe(false);
    key(PlotConstitution::WIN_CONSTITUTION);
    EXPECT_FALSE(constitution.canShow());
}

TEST_F(WinMissionsTest, TheConstitutionsStartTest) {
    finishMap();
    for (const auto& square : map().allSquares) {
        // All fields are taken, more than the offer needs, which rules out the size of the fort as
        // a reason for the refusals below. The city hall is refused first, then the morale, where
        // 49 fails and 50 passes.
        if (square->type() == MapSquareType::field) square->setFortified(true);
    }
    survivors(5);
    MissionPlotWinConstitution constitution(cityHall);
    EXPECT_FALSE(constitution.canExecute());
    EXPECT_EQ(constitution.executeDeniedReason, "我们需要首先将这个市政厅收复.");
    cityHall->setFortified(true);
    fort().morale(49);
    EXPECT_FALSE(constitution.canExecute());
    EXPECT_EQ(constitution.executeDeniedReason, "我们至少需要50%幸福度.");
    fort().morale(50);
    EXPECT_TRUE(constitution.canExecute()) << constitution.executeDeniedReason;
}

TEST_F(WinMissionsTest, TheDraftingIsToldOnTheFifthDayAndWinsOnTheTenth) {
    cityHall->setFortified(true);
    finishMap();
    auto crew = survivors(5, {{Pellin::SKILL_LEADING, 40}});
    auto constitution = started<MissionPlotWinConstitution>(cityHall, crew);
    EXPECT_EQ(constitution->buttonTitle, "起草宪法");
    EXPECT_EQ(constitution->actionText, "drafting a constitution");
    for (int day = 1; day <= 9; ++day) {
        tolvane2::events::DayReport::clearResults();
        night();
        // The title must be absent on the other eight days too, so a report that is repeated or
        // comes a day late fails with its day named.
        EXPECT_EQ(pagesTitled("宪法起草中").size(), day == 5 ? 1u : 0u) << "day " << day;
    }
    tolvane2::events::DayReport::clearResults();
    night();
    ASSERT_TRUE(constitution->finished);
    auto won = pagesTitled("起草宪法");
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0]->type, Result::TYPE_WIN);
    EXPECT_NE(won[0]->text()->find(std::to_string(roster().numLivingPellins())), std::string::npos);
    EXPECT_EQ(fort().morale(), 100);
    EXPECT_TRUE(fort().hasPlot(PlotConstitution::WIN_CONSTITUTION));
    EXPECT_EQ(testing_support::screens().endingsPlayed, std::vector<std::string>{"constitution"});
    // Setting a low morale after the win has no effect on what is read back. Code that lowers
    // morale later in such a game can't count on seeing its change.
    fort().morale(20);
    EXPECT_EQ(fort().morale(), 100) << "the united colony stays at full morale";
}

}  // namespace
