/*
 * Checks the rules that away missions share: how the danger adds up, who is hurt or killed, and
 * which pages and texts follow. Errand is a mission with a chosen base danger and no outcome of
 * its own, so the common rules show undisturbed. AwayTest lays out a row of squares leading away
 * from the fort, and runNight takes one mission from its start to its end with scripted random
 * draws. The missions use the draws in a fixed order, so a draw added to their code shifts the
 * meaning of the values here. Base dangers of -1000 and 1000 force the danger to 0 and 100.
 */
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "StorySpies.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/mission/MissionAwayClear.h"
#include "tolvane2/mission/MissionAwayFortify.h"
#include "tolvane2/mission/MissionAwayScout.h"
#include "tolvane2/mission/MissionRecovery.h"
#include "tolvane2/mission/MissionTech.h"

namespace {

using namespace mission_testing;
using namespace tolvane2::mission;
using testing_support::ScriptedRandom;
using tolvane2::events::plot::PlotAirport;

// An away mission of a chosen base danger whose own outcome only notes whether it failed.
class Errand : public MissionAway {
  public:
    explicit Errand(SquarePtr square, int base = 5) : MissionAway(std::move(square)), base(base) {
        // Ends up in the text of a death, "Killed while running errands". The title below is the
        // one a successful mission's page carries.
        actionText = "running errands";
        missionResultTitle = "Errand done";
    }
    int baseDanger() const override { return base; }
    // The sum before it is brought into the range of danger(), so tests can see values below zero.
    int raw() const { return dangerRawCalculated(); }
    int base;
    int finishes = 0;
    bool failed = false;

  protected:
    void subclassFinish() override {
        ++finishes;
        // Noted while the outcome runs, because the crew has been released by the time runNight
        // returns.
        failed = missionFailed();
    }
};

class AwayTest : public MissionFixture {
  protected:
    void SetUp() override {
        MissionFixture::SetUp();
        fort().difficulty = "很有挑战性";
        buildFort();
        // Keyed by x, so at(3) is one step from the fort and at(8) six. An x outside 3 to 8 would
        // give a null square.
        for (int x = 3; x <= 8; ++x) row[x] = put(x, 1, MapSquareType::warehouse);
        hall = put(5, 5, MapSquareType::cityHall);
        pad = put(5, 7, MapSquareType::airport);
        pad2 = put(7, 7, MapSquareType::airport);
        finishMap();
    }
    // The square x - 2 steps from the fort along the first row.
    SquarePtr at(int x) { return row[x]; }
    void set(const SquarePtr& s, int zombies, bool scouted) {
        s->setNumZombies(zombies);
        s->setScouted(scouted);
    }
    void research(const std::string& name) { fort().techProgress[name] = 100; }
    // Started today, finished in tonight's advance with the given draws.
    template <class T = Errand, class... Args>
    std::shared_ptr<T> runNight(const SquarePtr& square, const PellinList& crew, std::vector<double> draws,
                                Args... args) {
        // Further arguments go to the mission's constructor; for an Errand that is the base
        // danger.
        auto m = std::make_shared<T>(square, args...);
        m->replacePellins(crew);
        fort().missions.push_back(m);
        m->start();
        // The day must move on between start and advance, so that the mission is due when the
        // night comes.
        ++fort().day;
        // Put in place after start, so the first scripted value goes to the first draw of advance.
        // When the list runs out, its last value repeats.
        ScriptedRandom scripted(std::move(draws));
        m->advance();
        return m;
    }
    std::map<int, SquarePtr> row;
    SquarePtr hall, pad, pad2;
};

TEST_F(AwayTest, DangerOfTheCrewOnItsSquare) {
    struct Case {
        std::string what;
        int x;
        int zombies;
        bool scouted;
        std::vector<Skills> crew;
        int base;
        std::vector<std::string> techs;
        int danger;
    };
    const Skills none{};
    // One unskilled survivor's defence of 5 cancels a base of 5. What is left is 15 for an
    // unscouted square, 10 for each step after the first, and the zombies' share. Three steps and
    // six zombies make 20 + 15 = 35. With stealth a step counts 2, so three steps to an unscouted
    // square make 4 + 15 = 19.
    const Case cases[] = {
        {"unscouted next to the fort", 3, 0, false, {none}, 5, {}, 15},
        {"three out, six zombies", 5, 6, true, {none}, 5, {}, 35},
        {"clearing two out, ten zombies, two soldiers",
         4,
         10,
         true,
         {{{Pellin::SKILL_SOLDIERING, 30}}, {{Pellin::SKILL_SOLDIERING, 20}}},
         15,
         {},
         22},
        {"stealth shortens the way", 5, 0, false, {none}, 5, {MissionTech::TECH_ZOMBIE_STEALTH}, 19},
        {"antivenom strengthens the defence",
         4,
         10,
         true,
         {{{Pellin::SKILL_SOLDIERING, 30}}, {{Pellin::SKILL_SOLDIERING, 20}}},
         15,
         {MissionTech::TECH_ZOMBIE_ANTIVENOM},
         20},
        {"scavenging counts in the defence",
         5,
         6,
         true,
         {{{Pellin::SKILL_SOLDIERING, 50}, {Pellin::SKILL_SCAVENGING, 50}}},
         5,
         {},
         18},
        {"zombies above the cap count as the cap", 3, 30, true, {none}, 5, {}, 45},
        {"no crew", 3, 0, true, {}, 5, {}, 100},
    };
    for (const auto& c : cases) {
        // Technologies belong to the fort, so those of the case before would otherwise carry over.
        fort().techProgress.clear();
        for (const auto& t : c.techs) research(t);
        set(at(c.x), c.zombies, c.scouted);
        Errand m(at(c.x), c.base);
        for (const auto& skills : c.crew) m.addPellin(survivor(skills));
        // A mission without a crew stands at 100 whatever its square is like. The 45 of the case
        // with thirty zombies is the share that twenty have in the next test.
        EXPECT_EQ(m.danger(), c.danger) << c.what;
    }
}

TEST_F(AwayTest, ZombieShareOfTheDanger) {
    // Late enough that 50 zombies still count in full.
    fort().day = 200;
    // The share flattens as the numbers grow: the first four zombies add 3 each, while the twenty
    // from 30 to 50 add 21 together.
    const std::pair<int, int> cases[] = {{0, 0},  {1, 3},   {2, 6},   {3, 9},   {4, 12},  {5, 12},  {6, 15},
                                         {8, 21}, {10, 24}, {12, 30}, {15, 33}, {20, 45}, {30, 57}, {50, 78}};
    auto p = survivor();
    for (const auto& [zombies, share] : cases) {
        set(at(3), zombies, true);
        Errand m(at(3));
        m.addPellin(p);
        // Base 5 less the unskilled survivor's 5: only the zombies' share is left.
        EXPECT_EQ(m.raw(), share) << zombies;
    }
}

TEST_F(AwayTest, OnAFortifiedSquareTheWayCountsBelowZero) {
    auto p = survivor();
    Errand m(police);
    m.addPellin(p);
    // The first step out counts nothing, so a square inside the fort is one step below that: -10,
    // or -2 with stealth.
    EXPECT_EQ(m.raw(), -10);
    research(MissionTech::TECH_ZOMBIE_STEALTH);
    EXPECT_EQ(m.raw(), -2);
    // The negative sum is cut off at 0 here, while raw() still shows it.
    EXPECT_EQ(m.danger(), 0);
}

TEST_F(AwayTest, SafeKindsCarryNoDanger) {
    set(at(8), 40, true);
    auto p = survivor();
    MissionAwayScout scout(at(8));
    MissionAwayFortify fortify(at(8));
    // The rule for an empty crew comes before the kind of mission, so even a safe one reads 100
    // until somebody joins.
    EXPECT_EQ(scout.danger(), 100) << "nobody assigned yet";
    scout.addPellin(p);
    fortify.addPellin(p);
    EXPECT_EQ(scout.danger(), 0);
    EXPECT_EQ(fortify.danger(), 0);
    EXPECT_FALSE(scout.isDangerous());
    // Asked of a mission without a crew: being dangerous belongs to the kind of mission and not to
    // the danger worked out for it.
    EXPECT_TRUE(MissionAwayClear(at(8)).isDangerous());
}

TEST_F(AwayTest, AtDangerZeroNobodyIsHurt) {
    auto crew = survivors(2);
    // A draw of 0.0 strikes at the slightest chance, so an unhurt crew shows that the chance is
    // really zero.
    auto m = runNight(at(3), crew, {0.0}, -1000);
    EXPECT_EQ(m->danger(), 0);
    EXPECT_TRUE(m->result->injuredPellins.empty());
    EXPECT_TRUE(m->result->killedPellins.empty());
    EXPECT_FALSE(m->failed);
}

TEST_F(AwayTest, AtDangerHundredExactlyOneIsHurt) {
    auto crew = survivors(3);
    auto m = runNight(at(3), crew, {0.0}, 1000);
    // Injured and killed are added up, because the test is about how many are struck and not about
    // how badly.
    EXPECT_EQ(m->result->injuredPellins.size() + m->result->killedPellins.size(), 1u);
    EXPECT_FALSE(m->failed) << "two are left unhurt";
    EXPECT_TRUE(at(3)->isScouted());
    EXPECT_EQ(m->result->title(), "Errand done");
    EXPECT_EQ(m->numPellins(), 0) << "the crew is released at the end";
    // The hurt one counted the mission too.
    for (const auto& p : crew) EXPECT_EQ(p->numMissions, 1);
}

TEST_F(AwayTest, ALoneSurvivorHurtFailsTheMission) {
    auto gangs = std::make_shared<SpyGangs>();
    PlotManager::plotGangs = gangs;
    struct Case {
        double draw;
        bool killed;
    };
    // Every draw at the value: the loss always strikes, the injury roll (one in three here) decides.
    for (const Case c : {Case{0.0, false}, Case{0.999, true}}) {
        set(at(6), 0, false);
        // A new survivor for each case, since the one before ends up injured or dead.
        auto p = survivor();
        p->nickName = "Ace";
        auto m = runNight(at(6), {p}, {c.draw}, 1000);
        EXPECT_TRUE(m->failed);
        EXPECT_EQ(m->result->title(), "任务失败");
        EXPECT_EQ(p->dead, c.killed);
        EXPECT_EQ(p->isInjured(), !c.killed);
        if (c.killed) {
            EXPECT_EQ(p->howDied, "Killed while running errands");
        }
        // The square is set back to unscouted at the start of each case, so this shows that a
        // failed mission scouts nothing.
        EXPECT_FALSE(at(6)->isScouted());
    }
    // The square is four steps out, where a success does bring the gang, so the zero is due to the
    // failure.
    EXPECT_EQ(gangs->distantCalls, 0) << "a failed mission brings no gang question";
}

TEST_F(AwayTest, FarFromTheFortSuccessMeetsTheGang) {
    auto gangs = std::make_shared<SpyGangs>();
    PlotManager::plotGangs = gangs;
    // Stays just short of the distance at which the gang appears. Both missions report to the same
    // spy, so the counts run on from one to the next.
    runNight(at(5), survivors(1), {0.5}, -1000);
    EXPECT_EQ(gangs->distantCalls, 0) << "three steps out";
    runNight(at(6), survivors(1), {0.5}, -1000);
    EXPECT_EQ(gangs->distantCalls, 1) << "four steps out";
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0]->title(), "发现帮派");
}

TEST_F(AwayTest, FirstScoutingOfTheStoryBuildings) {
    runNight(hall, survivors(1), {0.5}, -1000);
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0]->title(), "市政厅");
    EXPECT_EQ(pages()[0]->type, Result::TYPE_EVENT);
    EXPECT_NE(pages()[0]->text()->find("的老市政厅"), std::string::npos);

    // Empties the report so that the next mission's pages are counted from zero.
    tolvane2::events::DayReport::clearResults();
    runNight(pad, survivors(1), {0.5}, -1000);
    EXPECT_TRUE(fort().hasPlot(PlotAirport::SCOUTED_AIRPORT));
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0]->title(), "直升机坪");
    tolvane2::events::DayReport::clearResults();
    // A different airport square, still unscouted. The plot noted by the first one keeps the news
    // from coming again.
    runNight(pad2, survivors(1), {0.5}, -1000);
    EXPECT_TRUE(pages().empty()) << "the helipad news comes once a game";
}

class InjuryTextsTest : public AwayTest {
  protected:
    // A crew of `size` on a job at danger 100 next to the fort; the first crew member is hurt.
    ResultPtr hurt(int size, const std::function<void(const PellinPtr&)>& equip, std::vector<double> draws,
                   bool nickname = true) {
        auto crew = survivors(size);
        if (nickname) {
            // Losing an eye gives a nickname to a survivor who has none, so the tests that expect
            // an eye leave it out.
            for (const auto& p : crew) p->nickName = "Ace";
        }
        // The first member gets the item because a first draw of 0 picks him as the one at risk.
        // It has to be in his hands before the night is run.
        equip(crew[0]);
        set(at(3), 0, true);
        auto m = runNight(at(3), crew, std::move(draws), 1000);
        EXPECT_EQ(m->result->injuredPellins.size(), 1u);
        return m->result;
    }
};

TEST_F(InjuryTextsTest, CandidatesByWhatHeLoses) {
    auto nothing = [](const PellinPtr&) {};
    auto withGun = [this](const PellinPtr& p) { give(p, EquipType::SHOTGUN); };
    auto withBat = [this](const PellinPtr& p) { give(p, EquipType::BASEBALL_BAT); };
    struct Case {
        std::string what;
        std::function<void(const PellinPtr&)> equip;
        bool nickname;
        // Crew of one: loss, injury, then the eye or item draw; every later draw is the last value.
        std::vector<double> draws;
        std::size_t texts;
        bool itemLost;
    };
    // After the two zeros the third draw decides the loss: 0.1 takes an eye, 0.4 the weapon, and
    // 0.6 neither. With empty hands and 0.6 there is nothing lost to write about, and the texts
    // come from the circumstances.
    const Case cases[] = {
        {"an eye, holding a gun", withGun, false, {0, 0, 0.1}, 3, false},
        {"an eye, empty-handed", nothing, false, {0, 0, 0.1}, 2, false},
        {"the gun", withGun, true, {0, 0, 0.4}, 5, true},
        {"the bat", withBat, true, {0, 0, 0.4}, 2, true},
        {"keeps the bat: alone and failed, danger above 35, the bat's soldiering",
         withBat,
         true,
         {0, 0, 0.6},
         11,
         false},
        {"nothing: alone and failed, danger above 35, no soldiering", nothing, true, {0, 0, 0.6}, 12, false},
    };
    for (const auto& c : cases) {
        auto page = hurt(1, c.equip, c.draws, c.nickname);
        // Counts the candidates and not the text chosen, so adding or removing a text in any of
        // the groups that apply changes these numbers.
        EXPECT_EQ(page->possibleText.size(), c.texts) << c.what;
        EXPECT_EQ(page->lostEquipment.size(), c.itemLost ? 1u : 0u) << c.what;
        auto p = page->injuredPellins.front();
        if (!c.nickname) {
            EXPECT_FALSE(Utils::isEmpty(p->nickName)) << "lost an eye: " << c.what;
        }
        // Takes him off his recovery, so that the cases don't fill the fort's beds one after
        // another.
        p->leaveMission();
    }
}

TEST_F(InjuryTextsTest, AnInjuryOnASuccessfulMission) {
    // Two on the job: the pick of who is at risk comes first.
    auto page = hurt(2, [](const PellinPtr&) {}, {0, 0, 0});
    EXPECT_EQ(page->possibleText.size(), 9u);
    research(MissionTech::TECH_ZOMBIE_ANTIVENOM);
    page = hurt(2, [](const PellinPtr&) {}, {0, 0, 0});
    // The same injury as before, with the same draws: 9 texts and 3 more make 12.
    EXPECT_EQ(page->possibleText.size(), 12u) << "the serum's three";
}

TEST_F(InjuryTextsTest, AHospitalBedAddsItsTexts) {
    auto hospital = map().getMapsquare(2, 2);
    hospital->setType(MapSquareType::hospital);
    // Fortified before the night is run, so the injured survivor can be given a bed there.
    hospital->setFortified(true);
    auto page = hurt(2, [](const PellinPtr&) {}, {0, 0, 0});
    ASSERT_NE(page->injuryMission, nullptr);
    EXPECT_EQ(page->injuryMission->square, hospital);
    // The 9 texts of the same injury without a hospital, and 3 for the bed. No technology is
    // researched in this test.
    EXPECT_EQ(page->possibleText.size(), 12u);
}

TEST_F(InjuryTextsTest, ADogAlwaysSavesItsMasterAndIsLost) {
    auto cure = std::make_shared<SpyCure>();
    PlotManager::plotCure = cure;
    // The injury roll would fail at these draws: the dog makes it certain.
    auto page = hurt(1, [this](const PellinPtr& p) { give(p, EquipType::DOG_ANGRY, "Rex"); }, {0.0, 0.999});
    EXPECT_TRUE(page->killedPellins.empty());
    // The dog counts as equipment, so losing it is recorded in the same list as a lost weapon.
    ASSERT_EQ(page->lostEquipment.size(), 1u);
    EXPECT_EQ(page->possibleText.size(), 5u);
    EXPECT_NE(page->possibleText[0].find("Rex"), std::string::npos);
    EXPECT_EQ(cure->calls, 1);
    // The story's question is its own page; the mission's page keeps its texts.
    ASSERT_EQ(pages().size(), 2u);
    EXPECT_EQ(pages()[0]->title(), "狗死了");
    EXPECT_EQ(pages()[1], page);
    // Frees the bed before the second survivor is hurt.
    page->injuredPellins.front()->leaveMission();

    auto stray =
        hurt(1, [this](const PellinPtr& p) { give(p, EquipType::DOG_HAPPY, "London"); }, {0.0, 0.999});
    EXPECT_EQ(stray->possibleText.size(), 1u);
    // The count is still the one from the first dog: losing this one doesn't reach the story at
    // all.
    EXPECT_EQ(cure->calls, 1) << "the stray is nobody's to mourn";
}

TEST_F(AwayTest, TheHurtSurvivorNeverRecoversOnHisOwnMissionsSquare) {
    // The beds are taken; the police station, where the job is, would come before the last free square.
    for (const auto& bed : beds) started<MissionRecovery>(bed, survivors(1));
    auto spare = map().getMapsquare(3, 2);
    // With the beds taken, this leaves two places to recover, the police station and this one. The
    // station would be chosen first if the mission's own square weren't ruled out.
    spare->setFortified(true);
    auto p = survivor();
    p->nickName = "Ace";
    auto m = runNight(police, {p}, {0.0}, 1000);
    ASSERT_TRUE(p->isInjured());
    // His mission is now the recovery; the errand that hurt him has ended in the same night.
    EXPECT_EQ(p->mission()->square, spare);
    EXPECT_TRUE(m->finished);
}

}  // namespace
