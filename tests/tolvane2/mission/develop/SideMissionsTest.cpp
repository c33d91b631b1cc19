// The story side missions: the defector's rescue, the laboratory search and the two story posts.
#include <gtest/gtest.h>

#include "DevelopFixture.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/events/plot/PlotGangs.h"
#include "tolvane2/mission/MissionPlotCureInvestigate.h"
#include "tolvane2/mission/MissionPlotGangsRescue.h"
#include "tolvane2/mission/MissionPlotPosts.h"
#include "tolvane2/mission/MissionTech.h"

namespace {

using namespace develop_testing;
using tolvane2::events::plot::PlotGangs;
using namespace tolvane2::mission;
using testing_support::ScriptedRandom;
using tolvane2::events::plot::PlotCure;

// Draws that make the night's loss roll certain and the injury roll fail: the one at risk dies.
constexpr double DIES = 0.99;
// Draws that make every chance succeed: the one at risk is injured, given a bed.
constexpr double INJURED = 0.0;

// Plays the story's side missions with the outcome of the night fixed in advance. A test records
// the key that opens the mission, starts it with a chosen danger, passes the nights under scripted
// draws, and then compares the day's page with the story keys and the squares. The keys tie the
// steps together: they open an offer, and a key recorded at the end closes it, so a failed rescue,
// which records none, stays on offer. The posts are different, as they are never offered and never
// end.
class SideMissionsTest : public DevelopFixture {
  protected:
    void SetUp() override {
        DevelopFixture::SetUp();
        police = fortified(1, 1, MapSquareType::police);
        fortified(2, 1, MapSquareType::apartment);
        fortified(3, 1, MapSquareType::apartment);
        lab = fortified(1, 2, MapSquareType::laboratory);
        // This flag is what sets the scientist's laboratory apart from otherLab in these tests;
        // the search is offered on this one alone.
        lab->setPermasafe(true);
        otherLab = fortified(2, 2, MapSquareType::laboratory);
        mallDefenses = fortified(5, 5, MapSquareType::mallDefenses);
        church = fortified(4, 4, MapSquareType::church);
        finishMap();
    }
    // Starts the kind with the crew at the given danger, from the day after its start.
    template <class T>
    std::shared_ptr<T> startedAt(const SquarePtr& square, const PellinList& crew, double danger) {
        auto m = started<T>(square, crew);
        // Written after the start, so the nights roll against this value and not against the
        // danger worked out from crew and distance. With 0 nobody is hurt; with 100 the draws
        // decide between death and injury.
        m->dangerSaved = danger;
        return m;
    }
    // A page holds several possible texts, and one match is enough. When the answer is expected to
    // be false, none of them may contain the part.
    static bool hasText(const ResultPtr& page, const std::string& part) {
        return std::any_of(page->possibleText.begin(), page->possibleText.end(),
                           [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    SquarePtr police, lab, otherLab, mallDefenses, church;
};

// ---- The defector's rescue ----

TEST_F(SideMissionsTest, TheRescueIsOfferedWhileTheDefectorWaitsAndNoRescueIsUnderWay) {
    EXPECT_FALSE(MissionPlotGangsRescue(police).canShow());
    key(PlotGangs::RESCUE_AVAILABLE);
    EXPECT_TRUE(MissionPlotGangsRescue(police).canShow());
    auto rescue = started<MissionPlotGangsRescue>(police, survivors(1));
    EXPECT_TRUE(rescue->canShow()) << "the rescue under way does not hide itself";
    EXPECT_FALSE(MissionPlotGangsRescue(mallDefenses).canShow()) << "one rescue at a time";
    // Cancelling frees the offer for the other square without recording the story key, since the
    // defector is still waiting. Only the completed rescue closes it for good.
    rescue->cancel();
    EXPECT_TRUE(MissionPlotGangsRescue(mallDefenses).canShow());
    key(PlotGangs::RESCUE_COMPLETE);
    EXPECT_FALSE(MissionPlotGangsRescue(mallDefenses).canShow());
}

TEST_F(SideMissionsTest, BothAwayMissionsStartFromADangerOfSeventyFive) {
    auto one = survivors(1);
    struct Case {
        bool stealth;
        int danger;
    };
    // 75, one step less than the distance to the fort, less a plain survivor's defence of 5.
    for (const auto& c : {Case{false, 60}, Case{true, 68}}) {
        fort().techProgress[MissionTech::TECH_ZOMBIE_STEALTH] = c.stealth ? 100 : 0;
        MissionPlotGangsRescue rescue(police);
        rescue.replacePellins(one);
        EXPECT_EQ(rescue.danger(), c.danger);
        MissionPlotCureInvestigate search(lab);
        search.replacePellins(one);
        EXPECT_EQ(search.danger(), c.danger);
    }
    // With no crew the days come out as -1; the longest duration, 2 for the rescue and 1 for the
    // search, is known without one.
    EXPECT_EQ(MissionPlotGangsRescue(police).daysRequiredCalculated(), -1);
    EXPECT_EQ(MissionPlotGangsRescue(police).maxDaysRequired, 2);
    EXPECT_EQ(MissionPlotCureInvestigate(lab).maxDaysRequired, 1);
}

TEST_F(SideMissionsTest, ARescueWhoseOnlySurvivorDiesStaysOnOffer) {
    key(PlotGangs::RESCUE_AVAILABLE);
    auto rescue = startedAt<MissionPlotGangsRescue>(police, survivors(1), 100);
    {
        // The draws are scripted inside this block alone. Two nights are the rescue's full length,
        // so the mission ends within it.
        ScriptedRandom random({DIES});
        nights(2);
    }
    ASSERT_TRUE(rescue->finished);
    ASSERT_EQ(pages().size(), 1u);
    const auto page = pages()[0];
    EXPECT_EQ(page->title(), "任务失败");
    EXPECT_EQ(page->killedPellins.size(), 1u);
    EXPECT_EQ(page->possibleText.size(), 1u);
    EXPECT_TRUE(page->foundPellins.empty());
    // The failed rescue must not record its completion, or the defector would be lost to the story
    // with nobody having reached her.
    EXPECT_FALSE(fort().hasPlot(PlotGangs::RESCUE_COMPLETE));
    EXPECT_TRUE(MissionPlotGangsRescue(police).canShow());
}

// Injury is a third outcome beside death and success: the page carries the general injury texts,
// the rescue adds none of its own, and the offer stays open.
TEST_F(SideMissionsTest, ARescueWhoseOnlySurvivorIsInjuredFailsWithoutATextOfItsOwn) {
    key(PlotGangs::RESCUE_AVAILABLE);
    auto rescue = startedAt<MissionPlotGangsRescue>(police, survivors(1), 100);
    {
        ScriptedRandom random({INJURED});
        nights(2);
    }
    ASSERT_TRUE(rescue->finished);
    ASSERT_EQ(pages().size(), 1u);
    const auto page = pages()[0];
    EXPECT_EQ(page->injuredPellins.size(), 1u);
    EXPECT_FALSE(page->possibleText.empty()) << "the injury texts";
    EXPECT_FALSE(hasText(page, "营救叛逃者")) << "no rescue text";
    EXPECT_TRUE(MissionPlotGangsRescue(police).canShow());
}

TEST_F(SideMissionsTest, TheDefectorJoinsThoughOneOfTwoRescuersFell) {
    key(PlotGangs::RESCUE_AVAILABLE);
    auto rescue = startedAt<MissionPlotGangsRescue>(police, survivors(2), 100);
    {
        // The same draws that killed the lone rescuer cost this pair one of its two members. The
        // one left is enough to finish the rescue, so a single page shows a loss and a new
        // survivor together.
        ScriptedRandom random({DIES});
        nights(2);
    }
    ASSERT_TRUE(rescue->finished);
    ASSERT_EQ(pages().size(), 1u);
    const auto page = pages()[0];
    EXPECT_EQ(page->title(), "邪教叛逃者已营救");
    ASSERT_EQ(page->killedPellins.size(), 1u);
    ASSERT_EQ(page->foundPellins.size(), 1u);
    const auto defector = page->foundPellins[0];
    EXPECT_EQ(defector->pellinName(), "Brannock");
    EXPECT_FALSE(defector->isMale);
    // This value is how the roster finds her later through getNpc(), whatever her name is.
    EXPECT_EQ(defector->npcValue, Pellin::NPC_GANGS_DEFECTOR);
    EXPECT_EQ(defector->outfit, "soldier");
    EXPECT_EQ(defector->accessory, "none");
    EXPECT_FALSE(defector->isUnhurtable());
    EXPECT_GE(defector->getSkillValue(Pellin::SKILL_SOLDIERING), 40);
    EXPECT_LE(defector->getSkillValue(Pellin::SKILL_SOLDIERING), 100);
    EXPECT_EQ(page->possibleText.size(), 1u);
    EXPECT_TRUE(hasText(page, "Brannock"));
    EXPECT_TRUE(fort().hasPlot(PlotGangs::RESCUE_COMPLETE));
    EXPECT_FALSE(MissionPlotGangsRescue(police).canShow());
}

TEST_F(SideMissionsTest, AnUnhurtRescueBringsTheDefector) {
    key(PlotGangs::RESCUE_AVAILABLE);
    // No scripted draws are needed here, because a danger of 0 leaves nothing for the loss roll to
    // hit.
    auto rescue = startedAt<MissionPlotGangsRescue>(police, survivors(1), 0);
    nights(2);
    ASSERT_TRUE(rescue->finished);
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0]->foundPellins.size(), 1u);
    EXPECT_EQ(pages()[0]->possibleText.size(), 1u);
    EXPECT_TRUE(hasText(pages()[0], "Brannock"));
    EXPECT_EQ(roster().getNpc(Pellin::NPC_GANGS_DEFECTOR), pages()[0]->foundPellins[0]);
}

// ---- The laboratory search ----

TEST_F(SideMissionsTest, TheSearchIsOfferedOnlyOnTheScientistsLaboratory) {
    EXPECT_FALSE(MissionPlotCureInvestigate(lab).canShow());
    key(PlotCure::EXPLORE_AVAILABLE);
    EXPECT_TRUE(MissionPlotCureInvestigate(lab).canShow());
    EXPECT_FALSE(MissionPlotCureInvestigate(otherLab).canShow()) << "not his laboratory";
    key(PlotCure::EXPLORED_LAB);
    EXPECT_FALSE(MissionPlotCureInvestigate(lab).canShow());
}

TEST_F(SideMissionsTest, EverySearchRecordsItsKeyAndLosesTheLaboratory) {
    struct Case {
        int crew;
        double danger;
        double draw;
        std::string title;
        std::size_t killed, injured;
        std::string wording;
    };
    // Title and wording follow different rules. A death still counts as explored and brings the
    // infection text, while an injury is titled as a failure but keeps the same wording as the
    // unhurt search. The key and the loss of the laboratory are the same in all three rows.
    const Case cases[] = {
        {1, 0, 0.5, "已研究", 0, 0, "俄语"},
        {1, 100, DIES, "已研究", 1, 0, "感染"},
        {1, 100, INJURED, "任务失败", 0, 1, "俄语"},
    };
    for (const auto& c : cases) {
        tolvane2::events::DayReport::clearResults();
        fort().plotEventDays.clear();
        key(PlotCure::EXPLORE_AVAILABLE);
        // Undoes the row before, whose search took the square out of the fort, lifted its
        // permasafe mark and left 5 zombies on it. Without this the offer would not open again and
        // the count of squares below would start wrong.
        lab->setFortified(true);
        lab->setPermasafe(true);
        lab->setNumZombies(0);
        ASSERT_TRUE(MissionPlotCureInvestigate(lab).canShow());
        const int fortSquares = static_cast<int>(fort().fortifiedSquares.size());
        auto search = startedAt<MissionPlotCureInvestigate>(lab, survivors(c.crew), c.danger);
        {
            ScriptedRandom random({c.draw});
            night();
        }
        ASSERT_TRUE(search->finished);
        ASSERT_EQ(pages().size(), 1u);
        const auto page = pages()[0];
        EXPECT_EQ(page->title(), c.title);
        EXPECT_EQ(page->killedPellins.size(), c.killed);
        EXPECT_EQ(page->injuredPellins.size(), c.injured);
        EXPECT_TRUE(hasText(page, c.wording)) << c.title;
        EXPECT_TRUE(hasText(page, PlotCure::SCIENTIST_NAME));
        EXPECT_TRUE(fort().hasPlot(PlotCure::EXPLORED_LAB));
        EXPECT_FALSE(lab->isFortified());
        EXPECT_FALSE(lab->isPermasafe());
        EXPECT_EQ(lab->numZombies(), 5);
        EXPECT_EQ(static_cast<int>(fort().fortifiedSquares.size()), fortSquares - 1);
        // The page reports the same single square that the fort's own list has just lost.
        EXPECT_EQ(page->getStat(Result::STAT_SQUARES), -1);
    }
}

// ---- The story posts ----

TEST_F(SideMissionsTest, TheStoryPostsTrainTheirCrewForEverAndCannotBeChanged) {
    struct Case {
        std::shared_ptr<tolvane2::mission::MissionPost> post;
        std::string skill, title, tooltip, icon;
    };
    // SetUp marks only the laboratory this way, so the church is made permasafe here before its
    // post is built.
    church->setPermasafe(true);
    const Case cases[] = {
        {std::make_shared<MissionPlotCurePost>(lab), Pellin::SKILL_SCIENCE, "秘密研究",
         "勃勒汉涅克博士接管了这间实验室来进行他的秘密研究.", "science"},
        {std::make_shared<MissionPlotEmbracePreach>(church), Pellin::SKILL_LEADING, "主持礼拜",
         "天选者教会现在控制了这间建筑.", "recruit"},
    };
    for (const auto& c : cases) {
        auto character = survivor({{c.skill, 20}});
        c.post->addPellin(character);
        // The post is crewed, listed and started by hand, in that order, because canShow() refuses
        // it and a player could not pick it from the square.
        fort().missions.push_back(c.post);
        c.post->start();
        EXPECT_EQ(c.post->buttonTitle, c.title);
        EXPECT_EQ(c.post->buttonTooltip, c.tooltip);
        EXPECT_EQ(c.post->icon, c.icon);
        EXPECT_FALSE(c.post->isEditable());
        EXPECT_FALSE(c.post->isCancellable);
        EXPECT_FALSE(c.post->canShow()) << "never offered in the square panel";
        EXPECT_EQ(c.post->daysToGoDisplay(), "`");
        // One point of skill a night: 20 + 30 = 50. The post must still be unfinished after that,
        // as it has no last day.
        nights(30);
        EXPECT_FALSE(c.post->finished);
        EXPECT_EQ(character->getSkillRaw(c.skill), 50);
        // The flag is set for one night and taken back, so the next post trains undisturbed. The
        // skill stays at 50 where a quiet night would have made it 51.
        fort().rioting = true;
        night();
        fort().rioting = false;
        EXPECT_EQ(character->getSkillRaw(c.skill), 50) << "no training on a day of riot";
    }
    // The post is a registered kind and so can be made by name, but the laboratory's own list of
    // offers must not contain it.
    const auto offered = MapSquareType::laboratory->getMissionClasses();
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "MissionPlotCurePost"), 0);
}

}  // namespace
