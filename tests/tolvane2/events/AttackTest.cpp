// The nightly attack: when it comes, what it costs and what the report and the scene are told.
#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "platform/services/Trace.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/events/ZombieAttackManager.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/TextManager.h"

namespace {

using namespace events_testing;
using platform::services::TraceCapture;
using testing_support::ScriptedRandom;
using tolvane2::events::ZombieAttackManager;
using tolvane2::game::DifficultyManager;

// The two homes at (4,4) and (4,5) form the fort. West and east touch the first home, while far at
// (1,1) touches neither, which the threat and mission tests depend on.
class AttackTest : public EventsFixture {
  protected:
    // Two fortified homes with a field on either side; the zombies wait on the fields.
    void SetUp() override {
        EventsFixture::SetUp();
        home = fortified(4, 4, MapSquareType::apartment);
        fortified(4, 5, MapSquareType::burbs);
        west = put(3, 4, MapSquareType::field);
        east = put(5, 4, MapSquareType::field);
        far = put(1, 1, MapSquareType::field);
    }
    // Call this once the squares are placed. The loop runs after finishMap(), so it reaches the
    // squares the map holds by then, and it lifts their protection so that safe days cannot change
    // an attack.
    void ready() {
        finishMap();
        for (const auto& s : map().allSquares) s->safeUntilDay = 0;
    }
    // Survivors named apart, so that reports name them apart.
    PellinList crew(int n) {
        PellinList out;
        // crew(2) gives Ann0 Lee and Ann1 Lee; the expected report texts below spell these names
        // out.
        for (int i = 0; i < n; ++i) out.push_back(survivor({}, "", "Ann" + std::to_string(i) + " Lee"));
        return out;
    }
    // Returns null when the report has no attack page. The tests read that as a quiet night, or
    // assert on the page before they use it.
    ResultPtr attackPage() {
        auto pages = pagesOfType(Result::TYPE_ATTACK);
        return pages.empty() ? nullptr : pages.front();
    }
    SquarePtr home, west, east, far;
};

struct Decision {
    const char* name;
    int day;
    int zombies;
    bool constant;
    bool mob;
    double roll;
    bool attacks;
};

// Joins the fixture's map with one table row, so each row gets its own setup and shows up as a
// test of its own.
class AttackDecisionTest : public AttackTest, public ::testing::WithParamInterface<Decision> {};

// Every draw takes `roll`: the first one is the night's random attack roll whenever the day is past 4.
TEST_P(AttackDecisionTest, WhetherTheZombiesCome) {
    const Decision& c = GetParam();
    fortified(6, 6, MapSquareType::police);
    crew(3);
    west->setNumZombies(c.zombies);
    if (c.mob) west->setHasZombieMob(true);
    ready();
    fort().day = c.day;
    Config::CONSTANT_ATTACKS = c.constant;
    // The first draw gets the row's roll and the second 0.99. A roll of 0.0 succeeds and 0.99
    // fails.
    ScriptedRandom script({c.roll, 0.99});
    ZombieAttackManager::zombiesAttack();
    // The pending flag and the report page must agree, since one leads to the attack scene and the
    // other to the text.
    EXPECT_EQ(tolvane2::game::Context::ui().attackPending(), c.attacks);
    EXPECT_EQ(attackPage() != nullptr, c.attacks);
    // The roll is taken on every night past day 4, also when the attack is certain anyway.
    EXPECT_EQ(script.draws() > 0, c.day > 4 || c.attacks);
}

// Day 4 attacks even with no zombies near and a losing roll. After that a winning roll still needs
// zombies around, unless attacks are constant. On day 70 a single zombie is not worth an attack
// even with a winning roll, but a mob brings one even with a losing roll. The lambda names each
// test after its row.
INSTANTIATE_TEST_SUITE_P(
    Nights, AttackDecisionTest,
    ::testing::Values(Decision{"BeforeTheFirstAttack", 3, 10, false, false, 0.0, false},
                      Decision{"FirstAttackWithNobodyAround", 4, 0, false, false, 0.99, true},
                      Decision{"RandomRollFails", 5, 10, false, false, 0.99, false},
                      Decision{"RandomRollSucceeds", 5, 10, false, false, 0.0, true},
                      Decision{"RandomAttackNeedsZombiesAround", 5, 0, false, false, 0.0, false},
                      Decision{"ConstantAttacksNeedNoZombies", 5, 0, true, false, 0.99, true},
                      Decision{"LateFutileAttackSkipped", 70, 1, false, false, 0.0, false},
                      Decision{"LateMobAttackComes", 70, 1, false, true, 0.99, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The threat is west 12 plus east 3; the 40 on the far field do not count, with or without a mob
// there. On day 25 a mob next to the fort adds 37.5 cut to 37, which makes 52 in all.
TEST_F(AttackTest, ThreatCountsTheMobOnlyNextToTheFort) {
    west->setNumZombies(12);
    east->setNumZombies(3);
    far->setNumZombies(40);
    ready();
    fort().day = 25;
    EXPECT_EQ(ZombieAttackManager::surroundingThreat(), 15);
    far->setHasZombieMob(true);
    EXPECT_EQ(ZombieAttackManager::surroundingThreat(), 15);
    // The mob leaves the far field before it is put on the east one, so the extra threat can come
    // from one place only.
    far->setHasZombieMob(false);
    east->setHasZombieMob(true);
    // 2 x 25 x 0.75, cut.
    EXPECT_EQ(ZombieAttackManager::surroundingThreat(), 15 + 37);
    EXPECT_EQ(ZombieAttackManager::surroundingThreatIgnoreMob(), 15);
}

// Day 4, defence 11 (three idle survivors) against 20 zombies: one loss, which falls on a survivor.
TEST_F(AttackTest, AnInjuredDefenderIsReportedAndStillTrains) {
    PellinList all = crew(3);
    west->setNumZombies(20);
    ready();
    // Day 4 attacks without a night roll, so the script starts with the loss roll. The day 10 test
    // below has to put the attack roll first.
    fort().day = 4;
    fort().morale(60);
    std::vector<double> draws{0.0, 0.0, 0.0};            // loss roll, who is hurt, injured
    for (int i = 0; i < 5; ++i) draws.push_back(0.0);    // five zombies die (chance 15)
    for (int i = 0; i < 15; ++i) draws.push_back(0.99);  // fifteen live
    draws.push_back(0.0);                                // first injury sentence
    // Draws are used up strictly in order, one for each zombie in the middle part. If the attack
    // code gains or loses a draw, the values behind it shift and the wrong thing happens to the
    // wrong survivor, so the script must change with it.
    ScriptedRandom script(draws);
    ZombieAttackManager::zombiesAttack();

    EXPECT_TRUE(all[0]->isInjured());
    EXPECT_FALSE(all[1]->isInjured() || all[2]->isInjured());
    auto page = attackPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "僵尸进攻");
    EXPECT_EQ(page->injuredPellins, PellinList{all[0]});
    EXPECT_EQ(page->mentionedPellin(), nullptr);
    // The one who was hurt must not also be the one who reports it.
    EXPECT_NE(page->reportingPellin(), all[0]);
    EXPECT_EQ(page->getStat(Result::STAT_INJURED_PELLINS), 1);
    EXPECT_EQ(page->getStat(Result::STAT_MORALE), -5);
    EXPECT_EQ(page->getStat(Result::STAT_KILLED_ZOMBIES), 5);
    EXPECT_EQ(west->numZombies(), 15);
    // The single loss was used up by the injured survivor, so no square may fall as well.
    EXPECT_TRUE(page->squares.empty());
    EXPECT_EQ(page->text(), "Ann0 Lee 在防守中受伤了. ");
    // Training goes to all three, the injured one included.
    for (const auto& p : all) {
        EXPECT_EQ(p->getSkillRaw(Pellin::SKILL_SOLDIERING), 5) << p->pellinName();
        EXPECT_EQ(p->numMissions, 1);
    }
    const auto& scene = testing_support::screens().lastAttackScene;
    ASSERT_TRUE(scene);
    // The scene gets the figures from the start of the fight: 20 zombies, although 5 of them are
    // dead by the end.
    EXPECT_EQ(scene->attackStrength, 20);
    EXPECT_EQ(scene->defense, 11);
    EXPECT_EQ(scene->defenders.size(), 3u);
    EXPECT_TRUE(scene->killed.empty() && scene->lostSquares.empty());
}

// Day 10 on the hardest difficulty with everyone away: danger 90, two losses, both on survivors.
TEST_F(AttackTest, TwoKilledAreNamedTogetherAndNobodyStoodGuard) {
    fort().difficulty = DifficultyManager::MODE_NIGHTMARE;
    PellinList all = crew(6);
    west->setNumZombies(10);
    ready();
    // With all six away nobody defends, so the kill chance is 0, yet they can still be picked as
    // losses.
    onMission(all, far);
    fort().day = 10;
    fort().morale(60);
    // Both picks draw 0.0 and still find different people, all[0] and then all[1]: a victim cannot
    // be chosen twice. The two 0.99 draws fail the injury roll, which turns each loss into a
    // death.
    std::vector<double> draws{0.0, 0.0, 0.0, 0.0, 0.99, 0.99};  // roll, losses, two picks, neither injured
    for (int i = 0; i < 10; ++i) draws.push_back(0.99);         // kill chance 0: each zombie still draws
    draws.push_back(0.5);                                       // not the first death sentence,
    draws.push_back(0.0);                                       // but the second
    ScriptedRandom script(draws);
    ZombieAttackManager::zombiesAttack();

    auto page = attackPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->killedPellins, (PellinList{all[0], all[1]}));
    EXPECT_EQ(all[0]->howDied, "Died during a zombie attack");
    EXPECT_EQ(page->getStat(Result::STAT_MORALE), -10);
    EXPECT_EQ(page->text(), "无人当值. Ann0 Lee and Ann1 Lee 在防御时被杀了. ");
    EXPECT_EQ(testing_support::screens().lastAttackScene->killed, page->killedPellins);
    EXPECT_EQ(west->numZombies(), 10);
}

// Day 4, two idle survivors (defence 7) against 20 zombies, three homes: the loss takes a square.
TEST_F(AttackTest, OnlyTheSquareThatFellIsNamed) {
    fortified(5, 5, MapSquareType::apartment);
    fortified(3, 5, MapSquareType::burbs);
    crew(2);
    west->setNumZombies(20);
    ready();
    fort().day = 4;
    // The loss roll succeeds with 0.0. The pick of 0.99 then lands on a square, where the 0.0 of
    // the earlier tests landed on a survivor.
    ScriptedRandom script({0.0, 0.99});
    ZombieAttackManager::zombiesAttack();

    auto page = attackPage();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->squares.size(), 1u);
    const SquarePtr lost = page->squares.front();
    // A fallen square loses its fortification and is taken over by 5 zombies.
    EXPECT_FALSE(lost->isFortified());
    EXPECT_EQ(lost->numZombies(), 5);
    EXPECT_EQ(page->text(), "我们失去了 " + tolvane2::game::TextManager::listSquares({lost}) + ". ");
    // The fields the zombies came from must stay out of the list of losses, so their type name may
    // not appear in the text.
    EXPECT_EQ(page->text()->find(MapSquareType::field->typeName), std::string::npos);
    EXPECT_EQ(testing_support::screens().lastAttackScene->lostSquares, page->squares);
}

TEST_F(AttackTest, ANightWithoutLossesIsQuietEvenWithZombiesAround) {
    struct Case {
        bool anyoneHome;
        std::size_t candidates;
    };
    for (const Case c : {Case{true, 8}, Case{false, 11}}) {
        SCOPED_TRACE(c.anyoneHome);
        // Resets the fixture by hand so that the second case starts from a new map. The framework
        // makes the first SetUp and the last TearDown, so the calls stay paired.
        TearDown();
        SetUp();
        fortified(6, 6, MapSquareType::police);
        PellinList all = crew(2);
        west->setNumZombies(10);
        ready();
        if (!c.anyoneHome) onMission(all, far);
        fort().day = 4;
        ZombieAttackManager::zombiesAttack();
        auto page = attackPage();
        ASSERT_TRUE(page);
        // An unguarded fort has three more sentences to choose from, 11 instead of 8.
        EXPECT_EQ(page->possibleText.size(), c.candidates);
        EXPECT_TRUE(page->squares.empty());
        EXPECT_TRUE(testing_support::screens().lastAttackScene->lostSquares.empty());
    }
}

// The draw is shared by all zombies of a row, so either all of them die or none do.
struct KillCase {
    int zombiesWest;
    int zombiesEast;
    double draw;
    int killed;
};

class KillChanceTest : public AttackTest, public ::testing::WithParamInterface<KillCase> {};

// Two idle defenders kill with power 4; police and their defence (22) keep losses away when the
// loss and scare rolls fail. 4 / 53 x 100 = 7.5 is cut to 7; 4 / 20 x 100 = 20 is held to 15.
TEST_P(KillChanceTest, DefendersKillAShareOfTheZombiesAround) {
    // The draws sit on either side of the limit. With 53 zombies the chance is 7: 0.065 kills,
    // while 0.075 would also kill if 7.5 were not cut. With 20 zombies 0.155 would kill at the
    // full 20 percent but not at the cap of 15.
    const KillCase& c = GetParam();
    fortified(6, 6, MapSquareType::police);
    crew(2);
    west->setNumZombies(c.zombiesWest);
    east->setNumZombies(c.zombiesEast);
    ready();
    fort().day = 4;
    // These two values fail the loss and scare rolls; then comes one draw for each zombie on the
    // two fields.
    std::vector<double> draws{0.99, 0.99};
    for (int i = 0; i < c.zombiesWest + c.zombiesEast; ++i) draws.push_back(c.draw);
    draws.push_back(0.5);
    ScriptedRandom script(draws);
    ZombieAttackManager::zombiesAttack();
    auto page = attackPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getStat(Result::STAT_KILLED_ZOMBIES), c.killed);
    EXPECT_EQ(west->numZombies() + east->numZombies(), c.zombiesWest + c.zombiesEast - c.killed);
}

INSTANTIATE_TEST_SUITE_P(Chances, KillChanceTest,
                         ::testing::Values(KillCase{30, 23, 0.065, 53}, KillCase{30, 23, 0.075, 0},
                                           KillCase{20, 0, 0.145, 20}, KillCase{20, 0, 0.155, 0}));

// The kill chance divides by the number of zombies around, which is zero here, while day 4 brings
// the attack anyway.
TEST_F(AttackTest, WithNoZombiesAroundNothingIsKilledAndNothingGoesWrong) {
    crew(2);
    ready();
    fort().day = 4;
    TraceCapture trace;
    ZombieAttackManager::zombiesAttack();
    auto page = attackPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getStat(Result::STAT_KILLED_ZOMBIES), 0);
    EXPECT_FALSE(trace.contains("ERROR")) << trace.text();
}

TEST_F(AttackTest, TheMobAttacksAndIsGone) {
    fortified(6, 6, MapSquareType::police);
    crew(3);
    ready();
    // No roll is scripted, because a mob next to the fort makes the attack certain.
    east->setHasZombieMob(true);
    fort().day = 30;
    ZombieAttackManager::zombiesAttack();
    EXPECT_TRUE(tolvane2::game::Context::ui().attackPending());
    // The mob is recorded twice, as a flag on the square and as a pointer in the fort, and both
    // must be cleared.
    EXPECT_FALSE(east->hasZombieMob());
    EXPECT_EQ(fort().zombieMobSquare, nullptr);
    // 2 x 30 x 0.75.
    EXPECT_EQ(testing_support::screens().lastAttackScene->attackStrength, 45);
}

}  // namespace
