/*
 * Covers the missions that stay inside the fort: guard, farm and leading posts, which run until
 * cancelled or left without a living crew, and recoveries, which end by themselves after a fixed
 * number of nights. Most tests start a mission on one of the fortified squares and call the
 * fixture's night(), which raises the day, drops finished missions and then advances the rest.
 * Tables of cases share one fort, so day, morale, research and occupied squares carry over from
 * row to row unless a row sets or cancels them.
 */
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/fort/FortUtils.h"
#include "tolvane2/mission/MissionPostFarm.h"
#include "tolvane2/mission/MissionPostGuard.h"
#include "tolvane2/mission/MissionPostLead.h"
#include "tolvane2/mission/MissionRecovery.h"
#include "tolvane2/mission/MissionTech.h"

namespace {

using namespace mission_testing;
using namespace tolvane2::mission;
using testing_support::ScriptedRandom;

class PostRecoveryTest : public MissionFixture {
  protected:
    // Adds a square for each kind of post to the basic fort, plus a hospital as the faster place
    // to recover. finishMap() follows once all squares are laid.
    void SetUp() override {
        MissionFixture::SetUp();
        buildFort();
        farm = fortified(3, 1, MapSquareType::farm);
        church = fortified(4, 1, MapSquareType::church);
        bar = fortified(1, 3, MapSquareType::bar);
        hospital = fortified(2, 2, MapSquareType::hospital);
        finishMap();
        // Morale shows from day 10, so a leading post can be offered.
        fort().day = 12;
    }
    SquarePtr farm, church, bar, hospital;
};

TEST_F(PostRecoveryTest, PostSettingsByKindAndSquare) {
    // The farm tooltip quotes the food bonus, which is +2 with this research and +1 without. It is
    // set before the table below constructs its missions.
    Context::fort->techProgress[MissionTech::TECH_FOOD_PESTICIDES] = 100;
    struct Case {
        std::shared_ptr<Mission> m;
        std::string title, action, tooltip, icon;
        int maxPellins;
    };
    // The missions are only constructed, not started. The church and the bar share one mission
    // class, and the square type decides the title, action and tooltip. A maxPellins of 0 on the
    // guard post sets no limit: the next test puts two guards on one.
    const Case cases[] = {
        {std::make_shared<MissionPostGuard>(police), "警卫任务", "守卫要塞",
         "分配人员进行警戒以防止来自丧尸或其它生物对要塞的进攻.", "kill", 0},
        {std::make_shared<MissionPostFarm>(farm), "照料作物", "照料作物",
         "分配一个专职的农民增加食物产量 +2.", "scavenge", 1},
        {std::make_shared<MissionPostLead>(church), "演讲", "演讲", "指派某人在这儿工作,持续增加幸福指数.",
         "recruit", 1},
        {std::make_shared<MissionPostLead>(bar), "指派酒吧侍者", "bartending",
         "指派某人在这儿工作,持续增加幸福指数.", "recruit", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.m->buttonTitle, c.title);
        EXPECT_EQ(c.m->actionText, c.action);
        EXPECT_EQ(c.m->buttonTooltip, c.tooltip);
        EXPECT_EQ(c.m->icon, c.icon);
        EXPECT_EQ(c.m->maxPellins, c.maxPellins) << c.title;
        EXPECT_FALSE(c.m->isFinishable);
        EXPECT_EQ(c.m->maxDaysRequired, 99);
    }
    EXPECT_EQ(MissionPostGuard(police).tipText,
              "危险性评估并不包含闲置中的幸存者 而这些人也会有助于要塞的防守.");
}

TEST_F(PostRecoveryTest, APostNeverEndsAndStaysEditable) {
    auto guard = started<MissionPostGuard>(police, survivors(1));
    EXPECT_EQ(guard->daysRequiredSaved, -1) << "a post freezes nothing";
    EXPECT_EQ(guard->dangerSaved, -1);
    // 120 nights go well past the 99 of maxDaysRequired, so that number does not end a post.
    for (int i = 0; i < 120; ++i) night();
    EXPECT_FALSE(guard->finished);
    EXPECT_EQ(guard->daysElapsed, 0);
    EXPECT_TRUE(guard->isEditable());
    // A second guard can join at any time.
    auto second = survivor();
    // replacePellins() takes the complete crew, so the newcomer is added to a copy of the present
    // one; passing only the newcomer would take the first guard off duty.
    auto crew = guard->pellinsClone();
    crew.push_back(second);
    guard->replacePellins(crew);
    EXPECT_EQ(guard->numPellinsOverUnder(), 0);
    EXPECT_EQ(roster().activeGuardDutyPellins().size(), 2u);
}

TEST_F(PostRecoveryTest, FarmerFoodAndTraining) {
    struct Case {
        bool pesticides;
        bool startIt;
        int bonus;
        int scavengingAfterTwoNights;
    };
    // Research doubles the bonus from 1 to 2 but leaves training at one point a night. The last
    // row is never started: it still counts for food, yet its farmer learns nothing in two nights.
    const Case cases[] = {{false, true, 1, 2}, {true, true, 2, 2}, {false, false, 1, 0}};
    for (const auto& c : cases) {
        fort().techProgress[MissionTech::TECH_FOOD_PESTICIDES] = c.pesticides ? 100 : 0;
        auto farmer = survivor();
        auto post = std::make_shared<MissionPostFarm>(farm);
        post->replacePellins({farmer});
        // Registered in the mission screen: it counts before it starts.
        fort().missions.push_back(post);
        if (c.startIt) post->start();
        EXPECT_EQ(fort().numFarmersBonusFood(), c.bonus);
        night();
        night();
        EXPECT_EQ(farmer->getSkillRaw(Pellin::SKILL_SCAVENGING), c.scavengingAfterTwoNights);
        EXPECT_EQ(count(post), 1) << "a post is never dropped by the day";
        // All rows use the same farm, so the post is cancelled before the next one. The bonus must
        // fall back to 0, or it would add to the next row's.
        post->cancel();
        EXPECT_EQ(fort().numFarmersBonusFood(), 0);
    }
}

TEST_F(PostRecoveryTest, NoFarmBonusWithoutALivingFarmer) {
    auto farmer = survivor();
    auto post = started<MissionPostFarm>(farm, {farmer});
    EXPECT_EQ(fort().numFarmersBonusFood(), 1);
    // Only the flag is set, without going through killPellin(), so the post is not told of the
    // death. The bonus is gone at once because it looks at who is alive; the post itself finishes
    // at the next advance.
    farmer->dead = true;
    EXPECT_EQ(fort().numFarmersBonusFood(), 0);
    night();
    EXPECT_TRUE(post->finished) << "nobody alive works the farm";
}

TEST_F(PostRecoveryTest, PreachingRaisesMoraleByTheCrewsLeading) {
    struct Case {
        int leading;
        int daysPerMorale;
        double draw;
        int moraleGain;
    };
    // The chance of a morale point is 1 in daysPerMorale, and a draw below it succeeds. Leading 60
    // gives 1 day, 59 and 30 give 2, 25 and 10 give 3, and 9 and 5 give 4. The draws sit on either
    // side of each limit: with 3 days, 0.33 is below one third and gains a point, while 0.34 gains
    // none.
    const Case cases[] = {
        {60, 1, 0.99, 1}, {59, 2, 0.49, 1}, {30, 2, 0.51, 0}, {25, 3, 0.33, 1},
        {10, 3, 0.34, 0}, {9, 4, 0.24, 1},  {5, 4, 0.26, 0},
    };
    for (const auto& c : cases) {
        fort().morale(50);
        auto preacher = survivor({{Pellin::SKILL_LEADING, c.leading}});
        auto post = started<MissionPostLead>(church, {preacher});
        EXPECT_EQ(post->daysPerMorale(), c.daysPerMorale) << c.leading;
        // The day moves before the advance, as in night(), so the step does not fall on the day
        // the post started.
        ++fort().day;
        {
            // The block confines the scripted draws to the one advance; making the next row's
            // survivor draws random numbers as well.
            ScriptedRandom draws({c.draw});
            post->advance();
            EXPECT_EQ(draws.draws(), 1) << "one draw, even at a certain chance";
        }
        EXPECT_EQ(fort().morale(), 50 + c.moraleGain) << c.leading;
        // Training does not depend on the roll: leading rises by 1 in the rows without a morale
        // gain too.
        EXPECT_EQ(preacher->getSkillRaw(Pellin::SKILL_LEADING), c.leading + 1);
        post->cancel();
    }
}

TEST_F(PostRecoveryTest, LeadingPostsWaitUntilMoraleShows) {
    struct Case {
        int day;
        int morale;
        bool tipSeen;
        bool shown;
    };
    // With morale at 35 the post appears from day 5, with 50 only from day 10. A morale tip
    // already seen shows it at once, as on day 3.
    const Case cases[] = {
        {4, 35, false, false}, {5, 35, false, true}, {9, 50, false, false},
        {10, 50, false, true}, {3, 80, true, true},
    };
    for (const auto& c : cases) {
        fort().day = c.day;
        fort().morale(c.morale);
        fort().seenTutorialMessages.clear();
        if (c.tipSeen) fort().seenTutorialMessages.push_back("Morale");
        EXPECT_EQ(MissionPostLead(church).canShow(), c.shown) << c.day << " " << c.morale;
        EXPECT_EQ(MissionPostLead(bar).canShow(), c.shown) << c.day << " " << c.morale;
    }
    Player::tutorial(false);
    fort().day = 1;
    EXPECT_TRUE(MissionPostLead(church).canShow()) << "every tip counts as seen without the tutorial";
}

TEST_F(PostRecoveryTest, RecoveryTakesThreeDaysTwoInAHospital) {
    struct Case {
        SquarePtr bed;
        int days;
    };
    for (const Case& c : {Case{beds[0], 3}, Case{hospital, 2}}) {
        // The day is set back so that both rows start alike.
        fort().day = 7;
        auto p = survivor();
        auto recovery = started<MissionRecovery>(c.bed, {p});
        EXPECT_TRUE(p->isInjured());
        EXPECT_EQ(recovery->daysRequired(), c.days);
        EXPECT_FALSE(recovery->isEditable());
        EXPECT_FALSE(recovery->isCancellable);
        EXPECT_EQ(recovery->buttonTooltip, "Sam Reed需要休息一段时间来恢复伤势.");
        // One night fewer than required must leave the patient injured, and the next must heal
        // them: for 3 days, two nights and then the third.
        for (int i = 1; i < c.days; ++i) night();
        EXPECT_TRUE(p->isInjured());
        night();
        EXPECT_FALSE(p->isInjured()) << "recovered in advance " << c.days;
        EXPECT_TRUE(p->isIdle());
        EXPECT_EQ(p->numMissions, 1);
    }
    EXPECT_TRUE(pages().empty()) << "recovering makes no report";
    // Each of the two recoveries counts as a completed mission, even though neither makes a report
    // page.
    EXPECT_EQ(fort().getScore(Fort::SCORE_MISSIONS_COMPLETED), 2);
}

TEST_F(PostRecoveryTest, ARecoveryKeepsItsSquareSafeAndGivesItsOwnSafetyBack) {
    struct Case {
        int safeBefore;
        bool patientDies;
        int safeAfter;
    };
    // Day 7; the recovery starts, then one night passes or the patient dies at once.
    const Case cases[] = {
        {0, false, 8}, {999, false, 999}, {20, false, 20}, {999, true, 999}, {0, true, 7},
    };
    for (const auto& c : cases) {
        fort().day = 7;
        beds[0]->safeUntilDay = c.safeBefore;
        auto p = survivor();
        auto recovery = started<MissionRecovery>(beds[0], {p});
        EXPECT_TRUE(beds[0]->isPermasafe());
        if (c.patientDies) {
            // killPellin() ends the recovery immediately, without waiting for a night.
            roster().killPellin(p, "Killed by tests");
            EXPECT_TRUE(recovery->finished);
        } else {
            night();
        }
        EXPECT_EQ(beds[0]->safeUntilDay, c.safeAfter) << c.safeBefore << (c.patientDies ? " died" : "");
        recovery->cancel();
    }
}

TEST_F(PostRecoveryTest, ARecoveryStartedInTheNightWaitsForTheNextOne) {
    auto p = survivor();
    // Same order as in night(): the day has already moved on when the recovery starts, so the
    // advance that follows meets a mission begun today and does not count it.
    ++fort().day;
    auto recovery = started<MissionRecovery>(beds[0], {p});
    Mission::advanceMissions();
    EXPECT_EQ(recovery->daysElapsed, 0);
}

TEST_F(PostRecoveryTest, OnARiotDayPostsRestButRecoveryAndFarmFoodGoOn) {
    auto farmer = survivor();
    // At leading 60 a morale point is certain on a normal day, so an unchanged 50 below shows that
    // the post did no work rather than missed its roll.
    auto preacher = survivor({{Pellin::SKILL_LEADING, 60}});
    auto patient = survivor();
    started<MissionPostFarm>(farm, {farmer});
    started<MissionPostLead>(church, {preacher});
    auto recovery = started<MissionRecovery>(beds[0], {patient});
    fort().morale(50);
    fort().rioting = true;
    night();
    EXPECT_EQ(farmer->getSkillRaw(Pellin::SKILL_SCAVENGING), 0);
    EXPECT_EQ(preacher->getSkillRaw(Pellin::SKILL_LEADING), 60);
    EXPECT_EQ(fort().morale(), 50);
    EXPECT_EQ(recovery->daysElapsed, 1);
    EXPECT_EQ(fort().numFarmersBonusFood(), 1);
}

TEST_F(PostRecoveryTest, AGuardDefendsLikeAnIdleSurvivor) {
    auto guard = survivor({{Pellin::SKILL_SOLDIERING, 50}});
    // Measured while the survivor is still idle; taking up the post must leave the fort's total
    // exactly the same.
    const int idle = fort().defenseValue();
    started<MissionPostGuard>(police, {guard});
    EXPECT_EQ(fort().defenseValue(), idle);
    EXPECT_FALSE(guard->isIdle());
}

}  // namespace
