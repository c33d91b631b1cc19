// Research: the topic each family offers, the daily progress and the days to go, the completion and
// its effects, and the cure research that wins the game.
#include <gtest/gtest.h>

#include "DevelopFixture.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/mission/MissionPlotWinCure.h"
#include "tolvane2/mission/MissionTech.h"

namespace {

using namespace develop_testing;
using namespace tolvane2::mission;
using tolvane2::events::plot::PlotCure;

// Follows research from the offered topic to its completion. The fort's techProgress, keyed by
// topic, is the state that everything turns on: a mission picks its topic from it when built, each
// night adds the crew's progress to it, and 100 means complete. The tests therefore write progress
// first, then build or start the mission, then pass nights and read the day's pages. Two
// laboratories allow two researches side by side, and the cure adds story keys and an ending to
// the same course.
class ResearchTest : public DevelopFixture {
  protected:
    void SetUp() override {
        DevelopFixture::SetUp();
        lab = fortified(1, 1, MapSquareType::laboratory);
        lab2 = fortified(2, 1, MapSquareType::laboratory);
        fortified(1, 2, MapSquareType::apartment);
        finishMap();
    }
    // Sets the stored number alone: no mission finishes, so there is no page and none of the
    // topic's completion effects, such as new survivors or morale.
    void complete(const std::string& topic) { fort().techProgress[topic] = 100; }
    SquarePtr lab, lab2;
};

// A mission of the given tier, without the family choosing it.
class TierResearch : public MissionTech {
  public:
    // The tier is set by hand, which allows tier 5 without the cure's story. No progress is stored
    // under this topic, so the days to go count from zero.
    TierResearch(SquarePtr square, int tier) : MissionTech(std::move(square)) {
        techLevel = tier;
        techType = "test topic";
    }
};

TEST_F(ResearchTest, ProgressAndDaysToGoByCrewAndTier) {
    struct Case {
        int tier;
        int scientists;
        int science;
        int firstDay;
        int daysToGo;
    };
    // The days are not 100 divided by the first day's progress: one scientist on tier 3 makes 2 on
    // the first day, yet 40 days are expected and not 50. Tier 5 gives the same numbers as tier 3,
    // and a crew of none makes no progress and shows 99 days.
    const Case cases[] = {
        {1, 1, 30, 14, 7},   {2, 1, 30, 4, 22}, {3, 1, 30, 2, 40},  {1, 2, 30, 26, 4},
        {2, 2, 30, 7, 13},   {3, 2, 30, 3, 24}, {1, 6, 100, 73, 2}, {2, 6, 100, 21, 5},
        {3, 6, 100, 10, 10}, {5, 1, 30, 2, 40}, {1, 0, 30, 0, 99},
    };
    for (const auto& c : cases) {
        TierResearch m(lab, c.tier);
        m.replacePellins(survivors(c.scientists, {{Pellin::SKILL_SCIENCE, c.science}}));
        EXPECT_EQ(m.getProgressPerDay(), c.firstDay) << "tier " << c.tier << ", " << c.scientists;
        EXPECT_EQ(m.daysToGo(), c.daysToGo) << "tier " << c.tier << ", " << c.scientists;
    }
}

TEST_F(ResearchTest, EachFamilyOffersTheTierAfterItsHighestCompleteTopic) {
    struct Case {
        std::vector<std::string> done;
        std::string food, pellins, zombies;
        int foodTier;
    };
    // The highest complete topic decides, not the number of them. In the last row pesticides are
    // done without preservation, and the food family still moves on to fertilizer, tier 3, with 6
    // * 3 = 18 days at most. The second row does the same with radio and no signals.
    const Case cases[] = {
        {{},
         MissionTech::TECH_FOOD_PRESERVATION,
         MissionTech::TECH_SIGNALS,
         MissionTech::TECH_ZOMBIE_VITALS,
         1},
        {{MissionTech::TECH_FOOD_PRESERVATION, MissionTech::TECH_RADIO},
         MissionTech::TECH_FOOD_PESTICIDES,
         MissionTech::TECH_ELECTRICITY,
         MissionTech::TECH_ZOMBIE_VITALS,
         2},
        {{MissionTech::TECH_FOOD_PESTICIDES, MissionTech::TECH_ZOMBIE_STEALTH},
         MissionTech::TECH_FOOD_FERTILIZER,
         MissionTech::TECH_SIGNALS,
         MissionTech::TECH_ZOMBIE_ANTIVENOM,
         3},
    };
    for (const auto& c : cases) {
        fort().techProgress.clear();
        for (const auto& topic : c.done) complete(topic);
        MissionTechFood food(lab);
        EXPECT_EQ(food.techType, c.food);
        EXPECT_EQ(food.techLevel, c.foodTier);
        EXPECT_EQ(food.maxDaysRequired, 6 * c.foodTier);
        EXPECT_TRUE(food.canShow());
        EXPECT_EQ(MissionTechPellins(lab).techType, c.pellins);
        EXPECT_EQ(MissionTechZombies(lab).techType, c.zombies);
    }
    // The loop ends with pesticides complete, so this closes the food family's last tier. The
    // mission can still be built, but has no topic and hides itself; the other families are not
    // affected.
    complete(MissionTech::TECH_FOOD_FERTILIZER);
    MissionTechFood done(lab);
    EXPECT_FALSE(done.canShow()) << "the family is complete";
    EXPECT_EQ(done.techType, MissionTech::TECH_NONE);
    EXPECT_TRUE(MissionTechPellins(lab).canShow());
}

TEST_F(ResearchTest, TopicTitlesTooltipsAndActions) {
    struct Case {
        std::vector<std::string> done;
        // A maker and not a finished mission, because the topic and its texts are settled at
        // construction, and that must wait until the row's progress has been written.
        std::function<MissionPtr()> make;
        std::string title, tooltip, action;
    };
    auto food = [this] { return std::make_shared<MissionTechFood>(lab); };
    auto people = [this] { return std::make_shared<MissionTechPellins>(lab); };
    auto zombies = [this] { return std::make_shared<MissionTechZombies>(lab); };
    const Case cases[] = {
        {{}, food, "贮藏技术研究", "从拾荒任务中获取更多食物并且防止他们过期.", "研究食物存储"},
        {{MissionTech::TECH_FOOD_PRESERVATION},
         food,
         "农药研究",
         "当有农民工作时,将生产更多食物,并防止作物减产.",
         "研究农药"},
        {{MissionTech::TECH_FOOD_PESTICIDES}, food, "化肥研究", "将让农场获得1额外食物产量.", "研究肥料"},
        {{}, people, "发信方式研究", "提高招募幸存者的几率.", "研究信号"},
        {{MissionTech::TECH_SIGNALS},
         people,
         "无线电研究",
         "让怀有希望的人们听见我们的声音，加入我们.",
         "研究无线电"},
        {{MissionTech::TECH_RADIO}, people, "电力研究", "发电技术让要塞民众更快乐.", "研究电力"},
        {{}, zombies, "研究僵尸要害", "明白怎样更轻松地干掉僵尸.", "研究僵尸要害"},
        {{MissionTech::TECH_ZOMBIE_VITALS},
         zombies,
         "研究潜行",
         "使得清理和杀死僵尸的任务更加安全.",
         "研究潜行"},
        {{MissionTech::TECH_ZOMBIE_STEALTH},
         zombies,
         "研究抗毒血清",
         "对抗僵尸时的强力道具.",
         "研究抗毒血清"},
    };
    for (const auto& c : cases) {
        fort().techProgress.clear();
        for (const auto& topic : c.done) complete(topic);
        auto m = c.make();
        EXPECT_EQ(m->buttonTitle, c.title);
        EXPECT_EQ(m->buttonTooltip, c.tooltip);
        EXPECT_EQ(m->actionText, c.action);
        EXPECT_EQ(m->missionResultTitle, "研究完成");
        EXPECT_EQ(m->icon, "science");
        EXPECT_TRUE(m->isEditable());
    }
}

TEST_F(ResearchTest, TwoLaboratoriesCannotResearchOneTopicAtOnce) {
    started<MissionTechFood>(lab, survivors(1));
    // Idle people for the second laboratory, so that its refusal is about the topic and not about
    // a lack of crew.
    survivors(2);
    MissionTechFood sameTopic(lab2);
    EXPECT_FALSE(sameTopic.canExecute());
    EXPECT_EQ(sameTopic.executeDeniedReason, "已经研究过此科技.");
    MissionTechZombies otherFamily(lab2);
    EXPECT_TRUE(otherFamily.canExecute()) << otherFamily.executeDeniedReason;
}

// The first night makes 14, as in the table above, and the skill grows from 30 to 31. Seven nights
// at a flat 14 would stop at 98, so the later nights must bring a little more for the seventh to
// complete the topic; after six it is still open.
TEST_F(ResearchTest, OneScientistCompletesTheFirstTierOnTheSeventhAdvance) {
    auto scientist = survivor({{Pellin::SKILL_SCIENCE, 30}});
    auto m = started<MissionTechFood>(lab, {scientist});
    night();
    EXPECT_EQ(fort().techProgress[MissionTech::TECH_FOOD_PRESERVATION], 14);
    EXPECT_EQ(scientist->getSkillRaw(Pellin::SKILL_SCIENCE), 31);
    nights(5);
    EXPECT_FALSE(m->finished);
    EXPECT_TRUE(pages().empty());
    night();
    EXPECT_TRUE(m->finished);
    EXPECT_TRUE(fort().hasTech(MissionTech::TECH_FOOD_PRESERVATION));
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0]->type, Result::TYPE_TECH);
    EXPECT_EQ(pages()[0]->title(), "研究完成");
    EXPECT_EQ(pages()[0]->possibleText.size(), 1u);
    // A lone researcher tells it in the singular.
    EXPECT_EQ(pages()[0]->text()->find("我们"), std::string::npos) << *pages()[0]->text();
    EXPECT_TRUE(scientist->isIdle());
}

TEST_F(ResearchTest, ChangingTheCrewChangesTheNextDaysProgressAndKeepsWhatWasMade) {
    auto m = started<MissionTechFood>(lab, survivors(1, {{Pellin::SKILL_SCIENCE, 30}}));
    night();
    ASSERT_EQ(m->progress(), 14);
    EXPECT_TRUE(m->isEditable()) << "research may be re-crewed on any day";
    // Six scientists at 100 make 73 on a first-tier day. The 14 already made belong to the topic
    // and not to the crew, so the total is 87.
    m->replacePellins(survivors(6, {{Pellin::SKILL_SCIENCE, 100}}));
    night();
    EXPECT_EQ(m->progress(), 14 + 73);
}

TEST_F(ResearchTest, CompletionEffects) {
    // Radio: two scientists join though no house is free.
    complete(MissionTech::TECH_SIGNALS);
    auto scientist = survivor({{Pellin::SKILL_SCIENCE, 50}});
    while (roster().pellinSlotsAvail() > 0) survivor();
    const int before = roster().numLivingPellins();
    // One point short, so a single night completes it. Signals were completed above, which makes
    // radio the topic that the mission picks.
    fort().techProgress[MissionTech::TECH_RADIO] = 99;
    auto radio = started<MissionTechPellins>(lab, {scientist});
    night();
    ASSERT_TRUE(radio->finished);
    EXPECT_EQ(roster().numLivingPellins(), before + 2);
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0]->foundPellins.size(), 2u);
    for (const auto& p : pages()[0]->foundPellins) EXPECT_GE(p->getSkillValue(Pellin::SKILL_SCIENCE), 10);

    // Electricity: 25 morale, held to 100.
    tolvane2::events::DayReport::clearResults();
    // Only 10 of the 25 fit under the limit, and the page has to report those 10, the change that
    // really took place. Radio is complete by now, so the same family moves on to electricity.
    fort().morale(90);
    fort().techProgress[MissionTech::TECH_ELECTRICITY] = 99;
    auto power = started<MissionTechPellins>(lab2, {scientist});
    night();
    ASSERT_TRUE(power->finished);
    EXPECT_EQ(fort().morale(), 100);
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0]->getStat(Result::STAT_MORALE), 10);
}

// The topic is checked again on each advance, not just at the start. Unlike a completed research,
// a cancelled one is off the fort's list at once.
TEST_F(ResearchTest, ATopicCompletedElsewhereCancelsTheMissionOnItsNextDay) {
    auto m = started<MissionTechZombies>(lab, survivors(1));
    complete(MissionTech::TECH_ZOMBIE_VITALS);
    night();
    EXPECT_TRUE(m->finished);
    EXPECT_FALSE(inFort(m));
    EXPECT_TRUE(pages().empty()) << "cancelled without a report";
}

TEST_F(ResearchTest, AResearchNeverStartedIsDroppedByTheDay) {
    auto m = std::make_shared<MissionTechFood>(lab);
    m->replacePellins(survivors(1));
    // Put on the list without start(), which leaves the mission crewed but not running. The night
    // has to remove it before it can add any progress.
    fort().missions.push_back(m);
    night();
    EXPECT_FALSE(inFort(m));
    EXPECT_EQ(fort().techProgress[MissionTech::TECH_FOOD_PRESERVATION], 0);
}

// ---- The cure ----

TEST_F(ResearchTest, TheCureIsOfferedWhileTheStoryAllowsIt) {
    // One object is asked throughout, so canShow() must read the story keys at the time of the
    // call and may not keep an answer from construction.
    MissionPlotWinCure cure(lab);
    EXPECT_FALSE(cure.canShow());
    key(PlotCure::CURE_AVAILABLE);
    EXPECT_TRUE(cure.canShow());
    lab->setPermasafe(true);
    EXPECT_TRUE(cure.canShow()) << "the cure is offered in the scientist's own laboratory too";
    key(PlotCure::WIN_CURE_RESEARCHED);
    EXPECT_FALSE(cure.canShow());
}

TEST_F(ResearchTest, AnotherCureResearchBlocksTheStart) {
    key(PlotCure::CURE_AVAILABLE);
    started<MissionPlotWinCure>(lab, survivors(1));
    survivors(1);
    MissionPlotWinCure second(lab2);
    EXPECT_FALSE(second.canExecute());
    EXPECT_EQ(second.executeDeniedReason, "已经研究过此科技.");
}

TEST_F(ResearchTest, TheCureNeverShowsFewerThanFiveDaysInAll) {
    key(PlotCure::CURE_AVAILABLE);
    fort().techProgress[MissionTech::TECH_CURE] = 95;
    auto cure = started<MissionPlotWinCure>(lab, survivors(6, {{Pellin::SKILL_SCIENCE, 100}}));
    // Five points are left for six scientists at 100, but the display does not go below 5 days.
    EXPECT_EQ(cure->daysToGo(), 5);
    EXPECT_EQ(cure->techLevel, 5);
    EXPECT_EQ(cure->buttonTitle, "治愈僵尸症");
    EXPECT_EQ(cure->buttonTooltip, "通过治愈所有僵尸来取得胜利.");
    EXPECT_EQ(cure->actionText, "curing zombieism");
}

TEST_F(ResearchTest, FindingTheCureWinsWithAWinPage) {
    key(PlotCure::CURE_AVAILABLE);
    // Two points are left for two scientists, so one night finds the cure. Completion goes through
    // the ordinary research page, which must keep its win type, and also records both story keys
    // and plays the ending once. With two researchers the text speaks in the plural, where a lone
    // one uses the singular.
    fort().techProgress[MissionTech::TECH_CURE] = 98;
    auto cure = started<MissionPlotWinCure>(lab, survivors(2, {{Pellin::SKILL_SCIENCE, 50}}));
    night();
    ASSERT_TRUE(cure->finished);
    EXPECT_TRUE(fort().hasTech(MissionTech::TECH_CURE));
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0]->type, Result::TYPE_WIN) << "the research page must stay a win page";
    EXPECT_EQ(pages()[0]->title(), "治愈僵尸症");
    EXPECT_NE(pages()[0]->text()->find("我们"), std::string::npos);
    EXPECT_TRUE(fort().hasPlot(PlotCure::SCIENTIST_END));
    EXPECT_TRUE(fort().hasPlot(PlotCure::WIN_CURE_RESEARCHED));
    EXPECT_EQ(testing_support::screens().endingsPlayed, std::vector<std::string>{"cure"});
    EXPECT_FALSE(MissionPlotWinCure(lab).canShow());
}

}  // namespace
