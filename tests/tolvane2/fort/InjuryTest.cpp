/*
 * Checks who is hurt in an attack, whether that survivor lives on as injured, and what a death
 * changes, then the figures a group of survivors yields. PellinManager::maybeInjurePellin answers
 * true after starting a recovery mission on a free fortified square, and false when there is no
 * injury. Killing goes through the roster's killPellin. The survivors, squares and missions come
 * from the fixture, and both parts work on the same fort and roster. ScriptedRandom fixes the
 * random draws and counts them, while TraceCapture holds the error text that refused calls write.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "FortFixture.h"
#include "platform/services/Trace.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/mission/MissionRecovery.h"

namespace {

using namespace fort_testing;
using platform::services::TraceCapture;
using testing_support::ScriptedRandom;
using tolvane2::events::Result;
using tolvane2::fort::Equipment;
using tolvane2::fort::EquipType;
using Skills = std::map<std::string, int>;
using Kind = TestMission::Kind;

// Injuries need a free fortified square, so tests that expect one call bed() first. One bed serves
// one injured survivor, because his recovery mission then occupies the square.
class InjuryTest : public FortFixture {
  protected:
    // A free fortified square somewhere, so that an injury has a bed.
    SquarePtr bed() { return fortified(8, 8, MapSquareType::field); }
    // The item goes to the end of the fort's equipment and points at its holder, so a test can
    // fetch it with equipment.back() right after this call.
    void give(const PellinPtr& p, const EquipType* kind) {
        fort().equipment.push_back(std::make_shared<Equipment>(kind, false, p));
    }
};

// The rows fit a weight of 10 less 0.09 for each skill point, kept between 1 and 10. Someone idle
// or on guard first has 50 points taken off: 75 points idle leave 25, so 10 - 2.25 = 7.75, while
// 50 points busy give 10 - 4.5 = 5.5. The chance of injury is the plain skill total, capped at
// 100, and does not depend on the state.
TEST_F(InjuryTest, WeightOfDyingAndChanceOfInjury) {
    enum class State { idle, busy, guard };
    struct Case {
        Skills skills;
        State state;
        double weight;
        int chance;
    };
    const Case cases[] = {
        {{}, State::idle, 10, 0},
        {{}, State::busy, 10, 0},
        {{{"Building", 50}}, State::busy, 5.5, 50},
        {{{"Building", 100}}, State::busy, 1, 100},
        {{{"Building", 100}, {"Science", 100}}, State::busy, 1, 100},
        {{{"Building", 100}}, State::idle, 5.5, 100},
        {{{"Building", 100}}, State::guard, 5.5, 100},
        {{{"Building", 100}, {"Science", 50}}, State::idle, 1, 100},
        {{{"Building", 100}, {"Science", 50}}, State::guard, 1, 100},
        {{{"Building", 75}}, State::idle, 7.75, 75},
    };
    // Each mission gets a square of its own, since the survivors of earlier rows stay on theirs
    // for the whole loop.
    int x = 1;
    for (const auto& c : cases) {
        auto p = survivor(c.skills);
        if (c.state != State::idle) {
            onMission({p}, put(x++, 1, MapSquareType::park),
                      c.state == State::guard ? Kind::guard : Kind::plain);
        }
        EXPECT_NEAR(p->weightOfDying(), c.weight, 1e-9) << p->totalSkill();
        EXPECT_EQ(p->chanceOfInjury(), c.chance);
    }
}

// Each pair of draws sits just on either side of the cutoff. The second pair differs from the
// first only in difficulty, and its cutoff falls from 83 to 70. Danger is held to 0 to 100: at 150
// only the base 33 is left, and at -50 the danger part stops at 100 / 3, giving about 66.
TEST_F(InjuryTest, ChanceOfBeingOnlyInjured) {
    struct Case {
        std::string difficulty;
        double danger;
        int totalSkill;
        double draw;
        bool injured;
    };
    // Normal difficulty: base 33 + (100 - 40) / 3 + 90 / 3 = 83.
    const Case cases[] = {
        {"有点麻烦", 40, 90, 0.829, true}, {"有点麻烦", 40, 90, 0.831, false},
        {"非常困难", 40, 90, 0.699, true}, {"非常困难", 40, 90, 0.701, false},
        {"有点麻烦", 150, 0, 0.329, true}, {"有点麻烦", 150, 0, 0.331, false},
        {"有点麻烦", -50, 0, 0.663, true}, {"有点麻烦", -50, 0, 0.667, false},
        {"非常简单", 0, 100, 0.999, true},
    };
    for (const auto& c : cases) {
        // Each row needs a fresh fort, because an injury in the row before would have taken the
        // only bed and the next call would fail for want of a square.
        SetUp();
        fort().difficulty = c.difficulty;
        bed();
        auto p = survivor({{"Building", c.totalSkill}});
        // Started just before the call under test, so the count of one draw below belongs to that
        // call alone.
        ScriptedRandom script({c.draw});
        EXPECT_EQ(PellinManager::maybeInjurePellin(p, c.danger), c.injured) << c.difficulty << " " << c.draw;
        EXPECT_EQ(p->isInjured(), c.injured);
        EXPECT_EQ(script.draws(), 1);
        TearDown();
    }
    // The framework runs TearDown once more after the body, so the fixture has to be set up again
    // here after the loop's last TearDown.
    SetUp();
}

// Danger 100 adds nothing to the chance, so a draw of 0.999 would go against both survivors. The
// dog and the force flag each settle the matter before the draw, hence the count of 0.
TEST_F(InjuryTest, DogOrForceSkipsTheDraw) {
    bed();
    // A second square is needed because the first injured survivor occupies one.
    fortified(7, 7, MapSquareType::field);
    auto withDog = survivor();
    give(withDog, EquipType::DOG_SMALL);
    auto forced = survivor();
    ScriptedRandom script({0.999});
    EXPECT_TRUE(PellinManager::maybeInjurePellin(withDog, 100));
    EXPECT_TRUE(PellinManager::maybeInjurePellin(forced, 100, nullptr, true));
    EXPECT_EQ(script.draws(), 0);
    EXPECT_TRUE(withDog->isInjured());
    EXPECT_TRUE(forced->isInjured());
    EXPECT_NE(withDog->mission()->square, forced->mission()->square);
}

// A square is needed before the dog, the force flag or a lucky draw of 0.0 can help. The false
// answer leaves the survivor as he was, neither injured nor on a mission.
TEST_F(InjuryTest, NoFreeSquareMeansDeathEvenWhenForced) {
    auto only = bed();
    auto busy = survivor();
    // The mission is what makes the square unavailable; it is still fortified.
    onMission({busy}, only);
    auto p = survivor();
    give(p, EquipType::DOG_HAPPY);
    ScriptedRandom script({0.0});
    EXPECT_FALSE(PellinManager::maybeInjurePellin(p, 0, nullptr, true));
    EXPECT_FALSE(p->isInjured());
    EXPECT_TRUE(p->isIdle());
}

// In the first three forts the police station comes first in the list, so taking simply the first
// free square would fail the first two rows. It is chosen only once both the hospital and the
// motel are busy.
TEST_F(InjuryTest, HospitalThenHousesThenAnyFortifiedSquare) {
    struct Case {
        std::vector<const MapSquareType*> fort;
        std::vector<bool> busy;
        const MapSquareType* bed;
    };
    const Case cases[] = {
        {{MapSquareType::police, MapSquareType::motel, MapSquareType::hospital},
         {false, false, false},
         MapSquareType::hospital},
        {{MapSquareType::police, MapSquareType::motel, MapSquareType::hospital},
         {false, false, true},
         MapSquareType::motel},
        {{MapSquareType::police, MapSquareType::motel, MapSquareType::hospital},
         {false, true, true},
         MapSquareType::police},
        {{MapSquareType::farm, MapSquareType::police}, {false, false}, MapSquareType::farm},
    };
    for (const auto& c : cases) {
        SetUp();
        for (std::size_t i = 0; i < c.fort.size(); ++i) {
            auto square = fortified(static_cast<int>(i) + 1, 1, c.fort[i]);
            if (c.busy[i]) onMission({survivor()}, square);
        }
        auto p = survivor();
        // An assertion that stops the test, because the next line follows the recovery mission's
        // pointer to its square.
        ASSERT_TRUE(PellinManager::maybeInjurePellin(p, 0, nullptr, true));
        EXPECT_EQ(p->mission()->square->type(), c.bed) << c.bed->typeName;
        TearDown();
    }
    SetUp();
}

TEST_F(InjuryTest, InjuryIsRecordedOnThePageAndLeavesTheOldMission) {
    fort().morale(50);
    bed();
    auto p = survivor();
    auto other = survivor();
    // Two people share the job, so it can be seen to go on with the other one after the injured
    // survivor is taken off it.
    auto job = onMission({p, other}, put(2, 2, MapSquareType::park));
    auto page = std::make_shared<Result>(Result::TYPE_MISSION, "x");
    ASSERT_TRUE(PellinManager::maybeInjurePellin(p, 0, page, true));
    // mission() hands back the general mission type. The cast yields null for any other kind of
    // mission, so the check after it proves that this is a recovery.
    auto recovery = std::dynamic_pointer_cast<tolvane2::mission::MissionRecovery>(p->mission());
    ASSERT_NE(recovery, nullptr);
    EXPECT_TRUE(recovery->started());
    EXPECT_TRUE(recovery->square->isPermasafe());
    // The recovery is the newest mission, so its id equals the highest one the fort has handed
    // out.
    EXPECT_EQ(recovery->missionId, fort().maxMissionId);
    EXPECT_EQ(page->injuryMission, recovery);
    EXPECT_EQ(page->injuredPellins, PellinList{p});
    EXPECT_EQ(page->getStat(Result::STAT_INJURED_PELLINS), 1);
    EXPECT_EQ(page->getStat(Result::STAT_MORALE), -5);
    EXPECT_EQ(job->pellinsClone(), PellinList{other});
}

TEST_F(InjuryTest, SomeSurvivorsCannotBeInjured) {
    bed();
    auto dead = survivor();
    roster().killPellin(dead, "Bitten");
    auto writer = survivor({}, Pellin::NPC_EMBRACE_WRITER);
    auto hurt = survivor();
    ASSERT_TRUE(PellinManager::maybeInjurePellin(hurt, 0, nullptr, true));
    // The bed above is now taken by the hurt survivor. This free square ensures that the refusals
    // below come from who the survivor is and not from a lack of room.
    fortified(7, 7, MapSquareType::field);
    for (const auto& p : {dead, writer, hurt}) {
        // A new capture for each survivor, so that an earlier refusal's message cannot satisfy the
        // check for a later one.
        TraceCapture trace;
        EXPECT_FALSE(PellinManager::maybeInjurePellin(p, 0, nullptr, true));
        EXPECT_TRUE(trace.contains("ERROR - Mentioned pellin can't be injured")) << trace.text();
    }
    TraceCapture trace;
    EXPECT_FALSE(PellinManager::maybeInjurePellin(nullptr, 0));
    EXPECT_TRUE(trace.contains("ERROR - pellin is null in PellinManager.maybeInjurePellin"));
}

// The main leader is a last resort, chosen only when nobody ordinary is in the group. The dead,
// the already injured and the two cure characters are passed over, and a group with nobody left
// gives null.
TEST_F(InjuryTest, WhoGetsHurt) {
    auto leader = survivor({}, Pellin::NPC_MAIN_LEADER);
    auto scientist = survivor({}, Pellin::NPC_CURE_SCIENTIST);
    auto assistant = survivor({}, Pellin::NPC_CURE_ASSISTANT);
    auto other = survivor();
    auto dead = survivor();
    roster().killPellin(dead, "Bitten");
    bed();
    auto hurt = survivor();
    PellinManager::maybeInjurePellin(hurt, 0, nullptr, true);

    EXPECT_EQ(PellinManager::pickPellinToHurt({}), nullptr);
    EXPECT_EQ(PellinManager::pickPellinToHurt({dead, hurt, scientist}), nullptr);
    {
        // With the leader as the sole candidate there is nothing to choose, so no random number is
        // used up.
        ScriptedRandom script({0.5});
        EXPECT_EQ(PellinManager::pickPellinToHurt({leader, scientist, assistant, dead}), leader);
        EXPECT_EQ(script.draws(), 0);
    }
    // Low, middle and high draws in both list orders all give the ordinary survivor, so the leader
    // is left out of the draw and not merely given a small weight.
    for (double r : {0.0, 0.5, 0.999}) {
        ScriptedRandom script({r});
        EXPECT_EQ(PellinManager::pickPellinToHurt({leader, other}), other) << r;
        EXPECT_EQ(PellinManager::pickPellinToHurt({other, leader, hurt}), other) << r;
    }
}

TEST_F(InjuryTest, TheDrawIsWeightedByWeightOfDying) {
    auto unskilled = survivor();                   // idle, weight 10
    auto skilled = survivor({{"Building", 100}});  // idle, weight 5.5
    // Total 15.5: up to 10 picks the first, above it the second.
    const std::pair<double, PellinPtr> cases[] = {
        {0.0, unskilled}, {0.64, unskilled}, {0.65, skilled}, {0.999, skilled}};
    // The draw is scaled by the total weight: 0.64 * 15.5 = 9.92 still falls within the first
    // survivor's 10, while 0.65 * 15.5 = 10.075 passes it and reaches the second.
    for (const auto& [r, expected] : cases) {
        ScriptedRandom script({r});
        EXPECT_EQ(PellinManager::pickPellinToHurt({unskilled, skilled}), expected) << r;
        EXPECT_EQ(script.draws(), 1);
    }
}

TEST_F(InjuryTest, PickingSeveralTakesEachOnce) {
    auto a = survivor();
    auto b = survivor();
    auto dead = survivor();
    roster().killPellin(dead, "Bitten");
    // A draw of 0.0 takes the first candidate still in the pool, so the result follows list order
    // and shows that a picked survivor is removed before the next pick.
    ScriptedRandom script({0.0});
    EXPECT_EQ(PellinManager::pickPellinsToHurt(2, {a, b, dead}), (PellinList{a, b}));
    Config::DEBUG_MODE = true;
    TraceCapture trace;
    // Asking for four when two can be hurt returns those two and a trace message, without
    // repeating anyone or adding the dead one.
    auto picked = PellinManager::pickPellinsToHurt(4, {a, dead, b});
    EXPECT_EQ(picked, (PellinList{a, b}));
    EXPECT_TRUE(trace.contains("Can't hurt as many pellins as we wanted to")) << trace.text();
    EXPECT_TRUE(PellinManager::pickPellinsToHurt(0, {a, b}).empty());
}

TEST_F(InjuryTest, KillingASurvivor) {
    auto p = survivor();
    give(p, EquipType::SHOTGUN);
    auto item = fort().equipment.back();
    {
        TraceCapture trace;
        roster().killPellin(p, "");
        EXPECT_TRUE(trace.contains("ERROR - how did this pellin die?")) << trace.text();
    }
    EXPECT_TRUE(p->dead);
    EXPECT_EQ(p->howDied, "Unknown causes");
    // The item loses its holder on death, so the link in the equipment list does not keep pointing
    // at the dead.
    EXPECT_EQ(item->pellin, nullptr);
    // The dead leave the living list but stay in allPellins, which is how later lookups can still
    // find them.
    EXPECT_EQ(roster().livingPellins.size(), 0u);
    EXPECT_EQ(roster().allPellins, PellinList{p});

    // A second death is refused: the first cause stands and nothing is counted again.
    TraceCapture trace;
    roster().killPellin(p, "Bitten");
    EXPECT_TRUE(trace.contains("ERROR - Tried to kill a dead pellin.")) << trace.text();
    EXPECT_EQ(p->howDied, "Unknown causes");
    EXPECT_EQ(roster().allPellins, PellinList{p});

    trace.clear();
    roster().killPellin(nullptr, "Bitten");
    EXPECT_TRUE(trace.contains("ERROR - Tried to remove null Pellin.")) << trace.text();
}

TEST_F(InjuryTest, StoryCharactersDieOnlyWhenTheStorySaysSo) {
    auto writer = survivor({}, Pellin::NPC_EMBRACE_WRITER);
    {
        TraceCapture trace;
        roster().killPellin(writer, "Bitten");
        EXPECT_TRUE(trace.contains("ERROR - Tried to kill an npc at the wrong time.")) << trace.text();
    }
    EXPECT_FALSE(writer->dead);
    EXPECT_EQ(writer->howDied, "");
    EXPECT_EQ(roster().livingPellins, PellinList{writer});
    // The third argument is the story's permission, and with it the same call that was refused
    // above goes through.
    roster().killPellin(writer, "Overthrown", true);
    EXPECT_TRUE(writer->dead);
    EXPECT_EQ(writer->howDied, "Overthrown");
    // The defector has no such protection.
    auto defector = survivor({}, Pellin::NPC_GANGS_DEFECTOR);
    roster().killPellin(defector, "Shot");
    EXPECT_TRUE(defector->dead);
}

TEST_F(InjuryTest, Seniority) {
    auto scientist = survivor({{"Science", 100}}, Pellin::NPC_CURE_SCIENTIST);
    EXPECT_EQ(PellinManager::findSeniorPellin({}), nullptr);
    // Counted as 0, which still beats having nobody.
    EXPECT_EQ(PellinManager::findSeniorPellin({scientist}), scientist);

    auto low = survivor({{"Building", 21}});
    // Building 41 and Leading 40 rank as equals, so skill points are not compared directly across
    // skills. On a tie the survivor earlier in the list wins, which the two orders below show.
    auto tieA = survivor({{"Building", 41}});
    auto tieB = survivor({{"Leading", 40}});
    auto best = survivor({{"Leading", 90}});
    auto dead = survivor({{"Leading", 100}});
    roster().killPellin(dead, "Bitten");
    bed();
    auto hurt = survivor({{"Leading", 95}});
    PellinManager::maybeInjurePellin(hurt, 0, nullptr, true);

    EXPECT_EQ(PellinManager::findSeniorPellin({scientist, low, tieA, tieB}), tieA);
    EXPECT_EQ(PellinManager::findSeniorPellin({scientist, tieB, tieA}), tieB);
    EXPECT_EQ(PellinManager::findSeniorPellin({low, best, dead, hurt}), best);
    // The flag lets the dead compete, so Leading 100 beats the living 90. Without it, both the
    // dead and the injured are ignored.
    EXPECT_EQ(PellinManager::findSeniorPellin({low, best, dead, hurt}, true), dead);
    // The last argument names someone to leave out, which makes the next in rank the answer.
    EXPECT_EQ(PellinManager::findSeniorPellin({low, best}, false, best), low);
    EXPECT_EQ(PellinManager::findSeniorPellin({dead, hurt}), nullptr);
}

// The technology counts only when complete: 99 gives no bonus, while 100 lifts a lone soldier of
// skill 50 from 16 to 20. Power grows more slowly than skill, since 50 gives 16 but 100 gives only
// 22 a head. Someone with no skill still adds a little.
TEST_F(InjuryTest, KillPower) {
    struct Case {
        std::vector<int> soldiering;
        bool vitals;
        int power;
    };
    const Case cases[] = {
        {{50}, false, 16},       {{50}, true, 20}, {{10, 0}, false, 8},   {{}, false, 0},
        {{100, 100}, false, 44}, {{0}, true, 2},   {{20, 20}, false, 18},
    };
    for (const auto& c : cases) {
        // Set in each row, because all rows share one fort and would otherwise inherit the value
        // from the row before.
        fort().techProgress["Zombie vitals"] = c.vitals ? 100 : 99;
        PellinList group;
        for (int s : c.soldiering) group.push_back(survivor({{"Soldiering", s}}));
        EXPECT_EQ(PellinManager::getKillPower(group), c.power) << c.soldiering.size();
    }
}

// An unskilled survivor still defends with 5. Gains shrink as skill rises: the first 50 points add
// 14, the next 50 only 6. Scavenging helps only when the flag is set, where 50 in both skills
// counts as 75 and gives 22 instead of 19.
TEST_F(InjuryTest, DefenceValue) {
    struct Case {
        std::vector<Skills> group;
        bool scavenging;
        int defence;
    };
    const Case cases[] = {
        {{{{"Soldiering", 0}}}, false, 5},
        {{{{"Soldiering", 100}}}, false, 25},
        {{{{"Soldiering", 50}, {"Scavenging", 50}}}, true, 22},
        {{{{"Soldiering", 50}, {"Scavenging", 50}}}, false, 19},
        // Soldiering 90 plus half of 90 scavenging is held to 100.
        {{{{"Soldiering", 90}, {"Scavenging", 90}}}, true, 25},
        {{{}, {}, {{"Soldiering", 16}}}, false, 21},
        {{}, false, 0},
    };
    for (const auto& c : cases) {
        PellinList group;
        for (const auto& skills : c.group) group.push_back(survivor(skills));
        EXPECT_EQ(PellinManager::getDefenseValue(group, c.scavenging), c.defence) << c.defence;
    }
}

// The group's Building points are added up before the steps at 10, 30, 70 and 110 are applied, so
// two survivors with 15 save as many days as one with 30. Four days is the most shown, even at 300
// points.
TEST_F(InjuryTest, BuildDaysMinus) {
    const std::pair<std::vector<int>, int> cases[] = {
        {{}, 0},
        {{9}, 0},
        {{10}, 1},
        {{29}, 1},
        {{30}, 2},
        {{15, 15}, 2},
        {{69}, 2},
        {{70}, 3},
        {{109}, 3},
        {{100, 10}, 4},
        {{100, 100, 100}, 4},
    };
    for (const auto& [values, days] : cases) {
        PellinList group;
        for (int v : values) group.push_back(survivor({{"Building", v}}));
        EXPECT_EQ(PellinManager::getBuildDaysMinus(group), days) << values.size();
    }
}

// Below 30 morale the value is cut to two thirds, above 70 it is raised to four thirds, and 30 and
// 70 themselves leave it alone. Fractions are dropped and not rounded: 10 at morale 20 is 6.67 and
// gives 6, and 7.9 at morale 50 gives 7.
TEST_F(InjuryTest, MoraleScaling) {
    const std::tuple<int, double, int> cases[] = {
        {20, 10, 6}, {29, 9, 6}, {30, 10, 10}, {70, 10, 10}, {71, 10, 13}, {100, 7, 9}, {50, 7.9, 7},
    };
    for (const auto& [morale, value, scaled] : cases) {
        fort().morale(morale);
        EXPECT_EQ(PellinManager::adjustForMorale(value), scaled) << morale << " " << value;
    }
}

}  // namespace
