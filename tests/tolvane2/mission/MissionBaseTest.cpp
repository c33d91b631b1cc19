#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "platform/services/Trace.h"
#include "tolvane2/mission/MissionAwayClear.h"
#include "tolvane2/mission/MissionAwayFortify.h"
#include "tolvane2/mission/MissionAwayRecruit.h"
#include "tolvane2/mission/MissionAwayScavenge.h"
#include "tolvane2/mission/MissionAwayScout.h"
#include "tolvane2/mission/MissionPostFarm.h"
#include "tolvane2/mission/MissionPostGuard.h"
#include "tolvane2/mission/MissionPostLead.h"
#include "tolvane2/mission/MissionRecovery.h"
#include "tolvane2/mission/MissionRegistry.h"

namespace {

using namespace mission_testing;
using platform::services::TraceCapture;
using namespace tolvane2::mission;

// A plain job of a chosen length; its finish tells of it unless told to stay quiet.
class Chore : public Mission {
  public:
    explicit Chore(SquarePtr square, int days = 1, bool reports = true)
        : Mission(std::move(square)), reports(reports) {
        maxDaysRequired = days;
        missionResultTitle = "Chore done";
    }
    bool reports;
    int finishes = 0;

  protected:
    void subclassFinish() override {
        ++finishes;
        if (reports) result->addText("[Name] is done.");
    }
};

class WinChore : public Chore {
  public:
    using Chore::Chore;
    bool isWinMission() const override { return true; }
};

// Needs a level-4 builder, like a building conversion.
class Conversion : public Mission {
  public:
    explicit Conversion(SquarePtr square, int needed = 1, int level = 4)
        : Mission(std::move(square)), level(level) {
        bestPellinSkills = {Pellin::SKILL_BUILDING};
        onlyAllowBestSkill = true;
        minPellinsRequired = needed;
    }
    int minLevel() const override { return level; }
    int level;
};

class MissionBaseTest : public MissionFixture {
  protected:
    void SetUp() override {
        MissionFixture::SetUp();
        buildFort();
        park = put(3, 3, MapSquareType::park);
        finishMap();
    }
    template <class T = Chore, class... Args>
    std::shared_ptr<T> chore(const PellinList& crew, Args... args) {
        auto m = std::make_shared<T>(park, args...);
        m->replacePellins(crew);
        fort().missions.push_back(m);
        m->start();
        return m;
    }
    // A square of the finished map, turned into the kind given.
    SquarePtr at(int x, int y, const MapSquareType* type, int zombies = 0) {
        auto s = map().getMapsquare(x, y);
        s->setType(type);
        s->setNumZombies(zombies);
        return s;
    }
    SquarePtr park;
};

TEST_F(MissionBaseTest, StartNumbersAndFreezesTheMission) {
    fort().maxMissionId = 41;
    auto p = survivor();
    auto m = chore({p}, 2);
    EXPECT_EQ(m->missionId, 42);
    EXPECT_EQ(fort().maxMissionId, 42);
    EXPECT_EQ(m->startDay, 7);
    EXPECT_EQ(m->daysRequiredSaved, 2);
    EXPECT_EQ(m->dangerSaved, 0);
    EXPECT_TRUE(m->started());
    EXPECT_FALSE(p->isIdle());
    EXPECT_EQ(park->mission(), m);
}

TEST_F(MissionBaseTest, MissionsFinishInTheAdvanceTheirDaysAreDone) {
    struct Case {
        int days;
        int finishedOnDay;
    };
    for (const Case c : {Case{1, 8}, Case{2, 9}, Case{3, 10}}) {
        fort().day = 7;
        auto p = survivor();
        auto m = chore({p}, c.days);
        for (int day = 8; day <= c.finishedOnDay; ++day) {
            EXPECT_FALSE(m->finished) << c.days << " days, day " << day;
            night();
        }
        EXPECT_TRUE(m->finished) << c.days;
        EXPECT_EQ(m->daysElapsed, c.days);
        EXPECT_EQ(m->finishes, 1);
    }
}

TEST_F(MissionBaseTest, TheFinishCountsTheMissionReportsAndFreesTheCrew) {
    auto a = survivor({}, "Ann Lee");
    auto b = survivor({}, "Bob Roy");
    auto m = chore({a, b});
    night();
    EXPECT_EQ(a->numMissions, 1);
    EXPECT_EQ(b->numMissions, 1);
    EXPECT_EQ(fort().getScore(Fort::SCORE_MISSIONS_COMPLETED), 1);
    EXPECT_TRUE(a->isIdle());
    EXPECT_EQ(count(m), 0);
    EXPECT_EQ(park->mission(), nullptr);
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0]->title(), "Chore done");
    EXPECT_EQ(pages()[0]->type, Result::TYPE_MISSION);
}

TEST_F(MissionBaseTest, AFinishWithoutTextMakesNoReportButStillCounts) {
    auto p = survivor();
    auto m = chore({p}, 1, false);
    night();
    EXPECT_TRUE(pages().empty());
    EXPECT_TRUE(p->isIdle());
    EXPECT_EQ(m->numPellins(), 0);
    EXPECT_EQ(fort().getScore(Fort::SCORE_MISSIONS_COMPLETED), 1);
}

TEST_F(MissionBaseTest, TheAdvanceLeavesAloneWhatCannotAdvance) {
    auto p = survivor();
    auto unstarted = std::make_shared<Chore>(park);
    unstarted->replacePellins({p});
    fort().missions.push_back(unstarted);
    unstarted->advance();
    EXPECT_EQ(count(unstarted), 0) << "an unstarted mission is dropped";

    auto today = chore({p});
    today->advance();
    EXPECT_EQ(today->daysElapsed, 0) << "a mission started today waits for tomorrow";

    today->cancel();
    today->advance();
    EXPECT_EQ(today->daysElapsed, 0);
    EXPECT_EQ(today->finishes, 0);
}

TEST_F(MissionBaseTest, StartTestRefusals) {
    auto mob = at(5, 5, MapSquareType::warehouse);
    struct Case {
        std::string what;
        std::function<std::shared_ptr<Mission>()> make;
        std::function<void()> arrange;
        std::string reason;
    };
    auto none = [] {};
    auto onPark = [this](int needed) {
        return [this, needed] {
            auto m = std::make_shared<Chore>(park);
            m->minPellinsRequired = needed;
            return std::static_pointer_cast<Mission>(m);
        };
    };
    const std::vector<Case> cases{
        {"one idle needed, none", onPark(1), none, "We need at least one idle person to start this mission."},
        {"three needed, two idle", onPark(3), [this] { survivors(2); },
         "我们至少需要3个闲置的人来开始这个任务."},
        {"a builder of level 4", [this] { return std::make_shared<Conversion>(park); },
         [this] {
             survivors(3, {{Pellin::SKILL_BUILDING, 39}});
         },
         "需要一个等级 4 Builder"},
        {"two builders", [this] { return std::make_shared<Conversion>(park, 2, 1); },
         [this] {
             survivor({{Pellin::SKILL_BUILDING, 10}});
             survivors(3);
         },
         "我们至少需要2 idle Builders to start this mission."},
        {"rioting, on the horde's square", [mob] { return std::make_shared<Chore>(mob); },
         [this, mob] {
             survivors(2);
             mob->setHasZombieMob(true);
             fort().rioting = true;
         },
         "People are rioting!"},
        {"celebrating", onPark(1),
         [this] {
             survivors(2);
             fort().riotingCelebrating = true;
         },
         "People are celebrating!"},
        {"the horde's square", [mob] { return std::make_shared<Chore>(mob); },
         [this, mob] {
             survivors(2);
             mob->setHasZombieMob(true);
         },
         "我们不能靠近僵尸群的附近."},
        {"a square safe for ever", onPark(1),
         [this] {
             survivors(2);
             park->setPermasafe(true);
         },
         "Can't even see this mission so of course we can't execute it."},
    };
    for (const auto& c : cases) {
        Context::fort = std::make_shared<Fort>();
        fort().mapsize = Map::MAPSIZE_8x8;
        park->setPermasafe(false);
        park->safeUntilDay = 0;
        if (mob->hasZombieMob()) mob->setHasZombieMob(false);
        c.arrange();
        auto m = c.make();
        EXPECT_FALSE(m->canExecute()) << c.what;
        EXPECT_EQ(m->executeDeniedReason, c.reason) << c.what;
        if (mob->hasZombieMob()) mob->setHasZombieMob(false);
    }
}

TEST_F(MissionBaseTest, APassingStartTestLeavesNoReason) {
    survivors(3, {{Pellin::SKILL_BUILDING, 40}});
    Conversion m(park);
    m.executeDeniedReason = "left over";
    EXPECT_TRUE(m.canExecute());
    EXPECT_EQ(m.executeDeniedReason, "");
}

TEST_F(MissionBaseTest, CrewOverAndUnder) {
    struct Case {
        int crew;
        int min;
        int max;
        int overUnder;
        int days;
    };
    const Case cases[] = {
        {1, 3, 0, -2, -1}, {2, 1, 1, 1, -1}, {1, 1, 1, 0, 4}, {9, 1, 0, 0, 4}, {0, 1, 0, -1, -1}};
    for (const auto& c : cases) {
        Chore m(park, 4);
        m.minPellinsRequired = c.min;
        m.maxPellins = c.max;
        m.replacePellins(survivors(c.crew));
        EXPECT_EQ(m.numPellinsOverUnder(), c.overUnder) << c.crew << " of " << c.min << ".." << c.max;
        EXPECT_EQ(m.daysRequiredCalculated(), c.days) << c.crew << " of " << c.min << ".." << c.max;
    }
}

TEST_F(MissionBaseTest, TheCrewCanChangeOnTheStartDayAndIsFrozenAfter) {
    auto far = at(6, 6, MapSquareType::warehouse, 6);
    far->setScouted(true);
    auto weak = survivor();
    auto strong = survivor({{Pellin::SKILL_SOLDIERING, 100}});
    auto m = std::make_shared<MissionAwayScavenge>(far);
    m->replacePellins({weak});
    fort().missions.push_back(m);
    m->start();
    const int alone = m->danger();
    EXPECT_EQ(m->dangerSaved, alone);

    // Confirmed again with a stronger crew the same day: frozen anew.
    m->replacePellins({weak, strong});
    m->saveState();
    const int together = m->danger();
    EXPECT_LT(together, alone);
    EXPECT_EQ(m->dangerSaved, together);

    ++fort().day;
    EXPECT_FALSE(m->isEditable());
    m->replacePellins({weak});
    EXPECT_EQ(m->danger(), together) << "from the next day the frozen danger shows";
}

TEST_F(MissionBaseTest, NoCrewShowsFullDangerOnADangerousMission) {
    MissionAwayClear m(at(6, 6, MapSquareType::warehouse, 3));
    EXPECT_EQ(m.danger(), 100);
}

TEST_F(MissionBaseTest, DaysToGoShown) {
    auto p = survivor();
    auto m = chore({p}, 3);
    EXPECT_EQ(m->daysToGoDisplay(), "3");
    night();
    EXPECT_EQ(m->daysToGoDisplay(), "2");
    MissionPostGuard guard(police);
    EXPECT_EQ(guard.daysToGoDisplay(), "`");
}

TEST_F(MissionBaseTest, CancelIsIdempotentAndTakesOnlyThisMission) {
    auto a = survivor();
    auto b = survivor();
    auto first = chore({a});
    auto other = std::make_shared<Chore>(at(4, 4, MapSquareType::park));
    other->replacePellins({b});
    fort().missions.push_back(other);
    other->start();

    first->cancel();
    first->cancel();
    EXPECT_TRUE(first->finished);
    EXPECT_TRUE(a->isIdle());
    ASSERT_EQ(fort().missions.size(), 1u);
    EXPECT_EQ(fort().missions[0], other);

    // Cancelling a mission that never joined the list leaves the list alone.
    Chore stray(at(5, 4, MapSquareType::park));
    stray.cancel();
    ASSERT_EQ(fort().missions.size(), 1u);
    EXPECT_EQ(fort().missions[0], other);
    EXPECT_TRUE(pages().empty()) << "a cancellation makes no report of its own";
}

TEST_F(MissionBaseTest, AStartedMissionWithNobodyAliveOnItIsCancelled) {
    auto p = survivor();
    auto m = chore({p}, 3);
    // Dead without leaving the mission, as a survivor restored dead onto it would be.
    p->dead = true;
    night();
    EXPECT_TRUE(m->finished);
    EXPECT_EQ(count(m), 0);
    EXPECT_EQ(m->finishes, 0);
    EXPECT_EQ(fort().getScore(Fort::SCORE_MISSIONS_COMPLETED), 0);
}

TEST_F(MissionBaseTest, ConstructingOnABusySquareIsLogged) {
    chore({survivor()});
    TraceCapture trace;
    Chore second(park);
    EXPECT_TRUE(trace.contains("ERROR - Creating a mission on a square that already has a mission"));
}

TEST_F(MissionBaseTest, RiotsLeaveOnlyRecoveriesAdvancing) {
    auto worker = survivor();
    auto patient = survivor();
    auto job = chore({worker});
    auto recovery = std::make_shared<MissionRecovery>(beds[0]);
    recovery->addPellin(patient);
    fort().missions.push_back(recovery);
    recovery->start();
    fort().rioting = true;
    night();
    EXPECT_EQ(job->daysElapsed, 0);
    EXPECT_EQ(recovery->daysElapsed, 1);
    fort().rioting = false;
    fort().riotingCelebrating = true;
    night();
    EXPECT_EQ(job->daysElapsed, 0);
    EXPECT_EQ(recovery->daysElapsed, 2);
}

TEST_F(MissionBaseTest, WinMissionsAdvanceInTheirOwnPassUntilOneFinishes) {
    auto a = survivor();
    auto b = survivor();
    auto c = survivor();
    auto plain = chore({a});
    auto win1 = std::make_shared<WinChore>(at(5, 5, MapSquareType::park));
    win1->replacePellins({b});
    fort().missions.push_back(win1);
    win1->start();
    auto win2 = std::make_shared<WinChore>(at(4, 4, MapSquareType::park));
    win2->replacePellins({c});
    fort().missions.push_back(win2);
    win2->start();
    ++fort().day;

    MissionList pending = fort().missions;
    EXPECT_TRUE(Mission::advanceWinMissions(pending));
    EXPECT_TRUE(win1->finished);
    EXPECT_FALSE(win2->finished);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0], win2);
    EXPECT_EQ(plain->daysElapsed, 0) << "the win pass advances win missions only";

    Mission::advanceMissions();
    EXPECT_TRUE(plain->finished);
    EXPECT_FALSE(win2->finished) << "the main pass leaves win missions alone";
    EXPECT_TRUE(Mission::advanceWinMissions(pending));
    EXPECT_TRUE(win2->finished);
}

TEST_F(MissionBaseTest, DroppingFinishedMissions) {
    auto a = survivor();
    auto keep = chore({a}, 3);
    auto done = std::make_shared<Chore>(at(4, 4, MapSquareType::park));
    done->finished = true;
    fort().missions.push_back(done);
    Mission::dropFinishedMissions();
    ASSERT_EQ(fort().missions.size(), 1u);
    EXPECT_EQ(fort().missions[0], keep);
}

TEST_F(MissionBaseTest, RegistryMakesEveryKindByItsStoredName) {
    const std::vector<std::string> kinds{"MissionPostGuard",    "MissionPostFarm",  "MissionPostLead",
                                         "MissionRecovery",     "MissionAwayScout", "MissionAwayRecruit",
                                         "MissionAwayScavenge", "MissionAwayClear", "MissionAwayFortify"};
    const auto names = MissionRegistry::classNames();
    for (const auto& name : kinds) {
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
    }
    auto square = at(6, 6, MapSquareType::warehouse);
    for (const auto& name : kinds) {
        auto m = MissionRegistry::createByQualifiedName("tolvane2.mission::" + name, square);
        ASSERT_NE(m, nullptr) << name;
        EXPECT_EQ(m->classname(), name);
        EXPECT_EQ(m->qualifiedClassName(), "tolvane2.mission::" + name);
        EXPECT_EQ(m->square, square);
        EXPECT_EQ(MissionRegistry::createByClassName(name, square)->classname(), name);
    }
    for (const auto& name : MissionRegistry::awayMissionClasses())
        EXPECT_TRUE(MissionRegistry::isRegistered(name));
    for (const std::string bad : {"MissionAwayScout", "tolvane2.mission::", "tolvane2.mission::Mission",
                                  "other.package::MissionAwayScout", "tolvane2.mission::MissionNobody", ""}) {
        EXPECT_EQ(MissionRegistry::createByQualifiedName(bad, square), nullptr) << bad;
    }
}

TEST_F(MissionBaseTest, ALoadedMissionGoesOnFromItsSavedFigures) {
    auto square = at(6, 6, MapSquareType::warehouse, 4);
    square->setScouted(true);
    auto m = MissionRegistry::createByQualifiedName("tolvane2.mission::MissionAwayClear", square);
    ASSERT_NE(m, nullptr);
    m->addPellin(survivor());
    m->load(17, 1, 6, 2, 40);
    EXPECT_EQ(m->numPellins(), 0) << "the crew is attached after loading";
    auto p = survivor({{Pellin::SKILL_SOLDIERING, 50}});
    m->addPellin(p);
    fort().missions.push_back(m);
    EXPECT_TRUE(m->started());
    EXPECT_EQ(m->missionId, 17);
    EXPECT_EQ(m->danger(), 40) << "frozen since the day it started";
    EXPECT_EQ(m->daysToGoDisplay(), "1");
    night();
    EXPECT_TRUE(m->finished);
    EXPECT_EQ(m->daysElapsed, 2);
}

TEST_F(MissionBaseTest, KindsFollowTheClassHierarchy) {
    // A kind derived from a registered one keeps its family's kind.
    class NightWatch : public MissionPostGuard {
      public:
        using MissionPostGuard::MissionPostGuard;
    };
    auto s = at(6, 6, MapSquareType::warehouse);
    struct Case {
        std::shared_ptr<Mission> m;
        bool away, guard, farm, recovery, post;
    };
    const Case cases[] = {
        {std::make_shared<MissionAwayScout>(s), true, false, false, false, false},
        {std::make_shared<MissionAwayFortify>(s), true, false, false, false, false},
        {std::make_shared<MissionPostGuard>(s), false, true, false, false, true},
        {std::make_shared<NightWatch>(s), false, true, false, false, true},
        {std::make_shared<MissionPostFarm>(s), false, false, true, false, true},
        {std::make_shared<MissionPostLead>(s), false, false, false, false, true},
        {std::make_shared<MissionRecovery>(s), false, false, false, true, false},
        {std::make_shared<Chore>(s), false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const std::string name = c.m->classname();
        EXPECT_EQ(c.m->isAwayMission(), c.away) << name;
        EXPECT_EQ(c.m->isGuardPost(), c.guard) << name;
        EXPECT_EQ(c.m->isFarmPost(), c.farm) << name;
        EXPECT_EQ(c.m->isRecoveryMission(), c.recovery) << name;
        EXPECT_EQ(c.m->isPost(), c.post) << name;
        EXPECT_FALSE(c.m->isWinMission()) << name;
    }
    EXPECT_TRUE(NightWatch(s).isKind<MissionPost>());
}

}  // namespace
