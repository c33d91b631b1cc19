/*
 * Runs nine missions side by side through the real day cycle and checks report pages, squares and
 * roster against the length of each mission. The setup lays a square for each mission and switches
 * off saving and random events through static Config flags, which the teardown resets. The test
 * starts all missions on day 7 and then calls night() again and again. Its expected values depend
 * on the number and order of those calls, since each one moves the colony by one day and reads
 * that day's report.
 */
#include <gtest/gtest.h>

#include <map>

#include "MissionFixture.h"
#include "support/Screens.h"
#include "tolvane2/Config.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/events/Endings.h"
#include "tolvane2/mission/MissionAwayClear.h"
#include "tolvane2/mission/MissionAwayFortify.h"
#include "tolvane2/mission/MissionAwayRecruit.h"
#include "tolvane2/mission/MissionAwayScavenge.h"
#include "tolvane2/mission/MissionAwayScout.h"
#include "tolvane2/mission/MissionPostFarm.h"
#include "tolvane2/mission/MissionPostGuard.h"
#include "tolvane2/mission/MissionPostLead.h"
#include "tolvane2/mission/MissionRecovery.h"

namespace {

using namespace mission_testing;
using namespace tolvane2::mission;
using tolvane2::Config;
using tolvane2::events::DayManager;

// A small colony sends out every kind of away mission and keeps its posts, and the nights of the
// real day cycle (without zombie attacks, drift and daily events, which would only add noise) carry
// them to their reports.
class MultiDayTest : public MissionFixture {
  protected:
    void SetUp() override {
        // The base setup has to come first, because it creates the colony and map that the lines
        // below change.
        MissionFixture::SetUp();
        Config::DISABLE_SAVING = true;
        Config::DISABLE_ZOMBIE_ATTACKS = true;
        Config::DISABLE_ZOMBIE_SPAWNMOVE = true;
        Config::DISABLE_DAILY_EVENTS = true;
        fort().difficulty = "非常简单";
        Utils::randomSeed(20240611);
        buildFort();
        farm = fortified(3, 1, MapSquareType::farm);
        church = fortified(2, 2, MapSquareType::church);
        scoutTarget = put(4, 1, MapSquareType::warehouse, 0, 20);
        scavengeTarget = put(4, 2, MapSquareType::grocery, 0, 30);
        clearTarget = put(3, 3, MapSquareType::office, 6);
        fortifyTarget = put(1, 3, MapSquareType::park, 0, 7);
        recruitTarget = put(1, 4, MapSquareType::apartment, 0, 0, 2);
        finishMap();
        // scoutTarget is left out of this list, because its mission is the one expected to make it
        // scouted on day 8.
        for (const auto& s : {scavengeTarget, clearTarget, fortifyTarget, recruitTarget}) s->setScouted(true);
        fort().numFood(500);
        fort().morale(30);
    }
    // The Config flags are static and outlive the test, so they are put back here; otherwise later
    // tests in the same process would run without attacks, daily events or saving.
    void TearDown() override {
        Config::DISABLE_SAVING = false;
        Config::DISABLE_ZOMBIE_ATTACKS = false;
        Config::DISABLE_ZOMBIE_SPAWNMOVE = false;
        Config::DISABLE_DAILY_EVENTS = false;
        MissionFixture::TearDown();
    }
    // The titles of the day report's pages after one night.
    std::multiset<std::string> night() {
        // This night() hides the one in MissionFixture: it runs the whole day cycle, not just the
        // mission pass. Titles go into a multiset so that duplicates survive, and a count of 1
        // therefore also rules out a mission reporting twice.
        DayManager::advanceDay();
        std::multiset<std::string> titles;
        for (const auto& page : pages()) titles.insert(page->title());
        return titles;
    }
    SquarePtr farm, church, scoutTarget, scavengeTarget, clearTarget, fortifyTarget, recruitTarget;
};

TEST_F(MultiDayTest, EveryKindRunsToItsReport) {
    const Skills fighter{{Pellin::SKILL_SOLDIERING, 100}};
    const Skills talker{{Pellin::SKILL_SOLDIERING, 100}, {Pellin::SKILL_LEADING, 50}};
    const Skills builder{{Pellin::SKILL_BUILDING, 40}};
    auto scout = started<MissionAwayScout>(scoutTarget, survivors(1));
    auto recruit = started<MissionAwayRecruit>(recruitTarget, survivors(2, talker));
    auto scavenge = started<MissionAwayScavenge>(scavengeTarget, survivors(2, fighter));
    auto clear = started<MissionAwayClear>(clearTarget, survivors(2, fighter));
    auto fortify = started<MissionAwayFortify>(fortifyTarget, survivors(2, builder));
    auto guard = started<MissionPostGuard>(police, survivors(1, fighter));
    auto farmer = survivor();
    started<MissionPostFarm>(farm, {farmer});
    auto preacher = survivor({{Pellin::SKILL_LEADING, 60}});
    started<MissionPostLead>(church, {preacher});
    auto patient = survivor();
    auto recovery = started<MissionRecovery>(beds[0], {patient});
    // Taken after every crew has been made, so that any later difference in the living comes from
    // recruits alone.
    const int livingBefore = roster().numLivingPellins();
    // The head count and the report titles below hold only if nobody is lost, so the four crews
    // must face a danger of 0 before the first night.
    for (const auto& m :
         {std::static_pointer_cast<Mission>(scout), std::static_pointer_cast<Mission>(recruit),
          std::static_pointer_cast<Mission>(scavenge), std::static_pointer_cast<Mission>(clear)}) {
        EXPECT_EQ(m->danger(), 0) << m->classname();
    }
    EXPECT_EQ(fortify->daysRequired(), 2);

    // Day 8: the one-day missions report.
    auto titles = night();
    EXPECT_EQ(fort().day, 8);
    EXPECT_EQ(titles.count("发现食物"), 1u) << "scouting";
    EXPECT_EQ(titles.count("杂物堆已清扫"), 1u) << "scavenging";
    // Recruiting may succeed or fail, so the two titles are added up: exactly one of them has to
    // appear.
    EXPECT_EQ(titles.count("招募成功") + titles.count("招募失败"), 1u) << "recruiting";
    EXPECT_TRUE(scout->finished && recruit->finished && scavenge->finished);
    EXPECT_FALSE(clear->finished || fortify->finished || recovery->finished);
    EXPECT_TRUE(scoutTarget->isScouted());
    // Recruits move from the square to the roster. If one is found, the square goes from 2 to 1
    // and the living rise by one.
    EXPECT_EQ(recruitTarget->numPellins, 2 - recruit->numPellinsFound);
    EXPECT_EQ(roster().numLivingPellins(), livingBefore + recruit->numPellinsFound);
    EXPECT_EQ(scavengeTarget->numFood, 30 - scavenge->numFoodFound);
    EXPECT_NE(scavenge->foundEquipment, nullptr) << "a colony without items always finds one";

    // Day 9: the two-day ones.
    titles = night();
    EXPECT_EQ(titles.count("僵尸已被消灭"), 1u);
    EXPECT_EQ(titles.count("公园已收复"), 1u);
    EXPECT_EQ(clearTarget->numZombies(), 0);
    EXPECT_TRUE(fortifyTarget->isFortified());
    EXPECT_FALSE(recovery->finished);

    // Day 10: the patient is back on his feet without a report of his own (the night's story step may
    // still tell of the gang or the merchant).
    titles = night();
    EXPECT_TRUE(recovery->finished);
    EXPECT_FALSE(patient->isInjured());
    // Two checks on each page: it is not a mission report, and its people are not the patient
    // alone, so a recovery page of another type would be noticed too.
    for (const auto& page : pages()) {
        EXPECT_NE(page->type, tolvane2::events::Result::TYPE_MISSION) << page->title();
        EXPECT_TRUE(page->pellinsClone() != PellinList{patient}) << page->title();
    }

    for (int i = 0; i < 3; ++i) night();
    EXPECT_EQ(fort().day, 13);
    // Scout, recruit, scavenge, clear, fortify and recovery make six. The guard, farm and leading
    // posts do not finish, so they add nothing to the score and stay in the list.
    EXPECT_EQ(fort().getScore(Fort::SCORE_MISSIONS_COMPLETED), 6);
    EXPECT_EQ(Context::fort->missions.size(), 3u) << "only the posts are left";
    EXPECT_FALSE(guard->finished);
    // Posts train one point a night: after six nights the farmer has gone from 0 to 6 and the
    // preacher from 60 to 66.
    EXPECT_EQ(farmer->getSkillRaw(Pellin::SKILL_SCAVENGING), 6);
    EXPECT_EQ(preacher->getSkillRaw(Pellin::SKILL_LEADING), 66);
    for (const auto& m : {std::static_pointer_cast<Mission>(scout), std::static_pointer_cast<Mission>(clear),
                          std::static_pointer_cast<Mission>(fortify)}) {
        EXPECT_EQ(m->numPellins(), 0) << m->classname() << " released its crew";
    }
    // The away crews alone give 1 + 2 + 2 + 2 + 2 = 9 idle people. The healed patient and any
    // recruits come on top, hence a lower bound and not an exact number.
    EXPECT_TRUE(roster().idlePellins().size() >= 9u);
}

}  // namespace
