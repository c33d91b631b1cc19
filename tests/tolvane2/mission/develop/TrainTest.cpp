// Training at a school: the five kinds, the crew limit, the two days, the gain and the report.
#include <gtest/gtest.h>

#include "DevelopFixture.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/mission/MissionRegistry.h"
#include "tolvane2/mission/MissionTrain.h"

namespace {

using namespace develop_testing;
using namespace tolvane2::mission;
using testing_support::ScriptedRandom;

class TrainTest : public DevelopFixture {
  protected:
    // The map is finished here, once for the whole fixture, so every test starts with a school
    // that can already be offered.
    void SetUp() override {
        DevelopFixture::SetUp();
        school = fortified(1, 1, MapSquareType::school);
        fortified(2, 1, MapSquareType::apartment);
        finishMap();
    }
    SquarePtr school;
};

// Kinds are compared by index with the school's own list, so moving an entry in that list breaks
// the test even if the same five remain. Each class is built by name through the registry, and the
// cast yields null if the registry returns something else, which stops the test before the mission
// is used.
TEST_F(TrainTest, TheSchoolOffersTheFiveKindsInOrder) {
    struct Case {
        std::string kind, skill, title, tooltip;
        std::size_t texts;
    };
    const Case cases[] = {
        {"MissionTrainLeader", Pellin::SKILL_LEADING, "Leader培训", "提升幸存者的leading技能.", 2},
        {"MissionTrainBuilder", Pellin::SKILL_BUILDING, "Builder培训", "提升幸存者的building技能.", 4},
        {"MissionTrainSoldier", Pellin::SKILL_SOLDIERING, "Soldier培训", "提升幸存者的soldiering技能.", 4},
        {"MissionTrainScientist", Pellin::SKILL_SCIENCE, "Scientist培训", "提升幸存者的science技能.", 3},
        {"MissionTrainScavenger", Pellin::SKILL_SCAVENGING, "Scavenger培训", "提升幸存者的scavenging技能.",
         2},
    };
    const auto offered = MapSquareType::school->getMissionClasses();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(offered[i], c.kind);
        auto m = std::dynamic_pointer_cast<MissionTrain>(MissionRegistry::createByClassName(c.kind, school));
        ASSERT_TRUE(m) << c.kind;
        EXPECT_EQ(m->skill, c.skill);
        EXPECT_EQ(m->buttonTitle, c.title);
        EXPECT_EQ(m->actionText, c.title);
        EXPECT_EQ(m->buttonTooltip, c.tooltip);
        EXPECT_EQ(m->missionResultTitle, "培训完成");
        EXPECT_EQ(m->maxPellins, 3);
        EXPECT_EQ(m->icon, "recruit");
        EXPECT_EQ(m->bestPellinSkills, std::vector<std::string>{Pellin::SKILL_NONE});
        EXPECT_TRUE(m->canShow());

        // The texts of the skill, the same number under either language option.
        for (bool harsh : {false, true}) {
            Player::harshLanguage(harsh);
            // Without this the page of the first language round would still be listed in the
            // second, and the size check below would find two pages.
            tolvane2::events::DayReport::clearResults();
            m = std::dynamic_pointer_cast<MissionTrain>(MissionRegistry::createByClassName(c.kind, school));
            m->replacePellins(survivors(2));
            // The class is known here only by its name, so the templated started<> helper can't be
            // used. Listing the mission in the fort, crewing and starting it are done by hand.
            fort().missions.push_back(m);
            m->start();
            nights(2);
            ASSERT_TRUE(m->finished);
            ASSERT_EQ(pages().size(), 1u);
            EXPECT_EQ(pages()[0]->possibleText.size(), c.texts) << c.kind;
        }
    }
}

// The gain is added to the raw skill once, at the end of the second night: 20 + 15 = 35. The check
// after the first night catches a mission that ends a day early.
TEST_F(TrainTest, ALoneTraineeGainsFifteenInTwoDaysAndIsToldInTheSingular) {
    auto trainee = survivor({{Pellin::SKILL_SOLDIERING, 20}});
    auto m = started<MissionTrainSoldier>(school, {trainee});
    EXPECT_EQ(m->daysRequired(), 2);
    night();
    EXPECT_FALSE(m->finished);
    night();
    ASSERT_TRUE(m->finished);
    EXPECT_EQ(trainee->getSkillRaw(Pellin::SKILL_SOLDIERING), 35);
    EXPECT_TRUE(trainee->isIdle());
    EXPECT_EQ(trainee->numMissions, 1);
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0]->title(), "培训完成");
    // "我们" (we) must be missing from each candidate text, not just from one, so the result doesn't
    // depend on which text a page would show.
    for (const auto& text : pages()[0]->possibleText) EXPECT_EQ(text.find("我们"), std::string::npos) << text;
}

// The 15 points are not shared out among the crew: each of the three goes from 5 to 20. One text
// with the plural is enough, since others may be worded without a pronoun.
TEST_F(TrainTest, ThreeTraineesAllGainAndAreToldInThePlural) {
    auto crew = survivors(3, {{Pellin::SKILL_BUILDING, 5}});
    started<MissionTrainBuilder>(school, crew);
    nights(2);
    for (const auto& p : crew) EXPECT_EQ(p->getSkillRaw(Pellin::SKILL_BUILDING), 20);
    ASSERT_EQ(pages().size(), 1u);
    const auto& texts = pages()[0]->possibleText;
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("我们") != std::string::npos; }));
}

// An empty crew gives -1 for the days. Too large a crew still gets the normal two days, and the
// excess shows up separately as 4 - 3 = 1.
TEST_F(TrainTest, FourTraineesStillShowTwoDaysButAreOneTooMany) {
    MissionTrainLeader m(school);
    EXPECT_EQ(m.daysRequiredCalculated(), -1);
    m.replacePellins(survivors(4));
    EXPECT_EQ(m.daysRequiredCalculated(), 2);
    EXPECT_EQ(m.numPellinsOverUnder(), 1);
}

// The limit of 100 applies when the value is read, not when it is stored: 100 + 15 is kept as 115
// while getSkillValue still returns 100.
TEST_F(TrainTest, AMasterStillGainsRawPointsAndReadsOneHundred) {
    auto master = survivor({{Pellin::SKILL_SCIENCE, 100}});
    started<MissionTrainScientist>(school, {master});
    nights(2);
    EXPECT_EQ(master->getSkillRaw(Pellin::SKILL_SCIENCE), 115);
    EXPECT_EQ(master->getSkillValue(Pellin::SKILL_SCIENCE), 100);
}

TEST_F(TrainTest, NotOfferedOnAPermanentlySafeSchool) {
    school->setPermasafe(true);
    EXPECT_FALSE(MissionTrainScavenger(school).canShow());
}

// Killing the sole trainee ends the mission at once, without waiting for a night, and takes it off
// the fort's list. Nobody is left to report on, so no page is made.
TEST_F(TrainTest, ATrainingLeftByItsLastTraineeEndsWithoutAPage) {
    auto trainee = survivor();
    auto m = started<MissionTrainLeader>(school, {trainee});
    roster().killPellin(trainee, "Killed by a falling blackboard");
    EXPECT_TRUE(m->finished);
    EXPECT_FALSE(inFort(m));
    EXPECT_TRUE(pages().empty());
}

// The tips are tried one after the other, a draw for each. A low draw (0.1) takes the current tip,
// a high one (0.9) moves on, and the fourth is what remains after three high draws. The draw count
// is checked too, so any further use of chance in the constructor would show here.
TEST_F(TrainTest, TheTipIsDrawnAtConstruction) {
    struct Case {
        std::vector<double> draws;
        std::string tip;
    };
    const Case cases[] = {
        {{0.1}, "幸存者可以学多种技能,并且一旦习得就不会忘记."},
        {{0.9, 0.1}, "训练将增加 +15 所选技能的等级, 满级100点."},
        {{0.9, 0.9, 0.1}, "做任务也能升级技能, 不过在学校学得更快."},
        {{0.9, 0.9, 0.9}, "你一次最多训练三个人."},
    };
    for (const auto& c : cases) {
        ScriptedRandom random(c.draws);
        EXPECT_EQ(MissionTrainSoldier(school).tipText, c.tip);
        EXPECT_EQ(random.draws(), static_cast<int>(c.draws.size()));
    }
}

}  // namespace
