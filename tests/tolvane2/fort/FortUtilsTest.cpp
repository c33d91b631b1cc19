/*
 * Checks how an attack is worked out and what it costs: the danger from threat and defence, the
 * number of losses, the survivors' share, the choice of squares and the effects of losing one. The
 * arithmetic is tested with tables, the choice of squares on the fixed layout of LossWalkTest.
 * ScriptedRandom fixes the random draws, and its draw count shows how many a call uses. A lost
 * square reports its changes on the Result passed in, while a cancelled mission adds a page of its
 * own to DayReport.
 */
#include <gtest/gtest.h>

#include <string>

#include "FortFixture.h"
#include "platform/services/Trace.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/fort/FortUtils.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/mission/MissionRecovery.h"

namespace {

using namespace fort_testing;
using platform::services::TraceCapture;
using testing_support::ScriptedRandom;
using tolvane2::events::DayReport;
using tolvane2::events::Result;
using tolvane2::fort::FortUtils;

class FortUtilsTest : public FortFixture {};

TEST(AttackDanger, ThreatAgainstDefence) {
    struct Case {
        int attack, defence;
        double danger;
    };
    const Case cases[] = {
        {0, 0, 90},         {50, 0, 90},         {0, 10, 0},   {10, 10, 0},   {5, 10, 0},
        {20, 10, 90.0 / 7}, {15, 10, 90.0 / 14}, {80, 10, 90}, {100, 10, 90}, {79, 10, 90.0 / 7 * 6.9},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(FortUtils::getCustomAttackDanger(c.attack, c.defence), c.danger, 1e-9)
            << c.attack << " vs " << c.defence;
    }
}

TEST_F(FortUtilsTest, NumberOfLossesAfterASuccessfulRoll) {
    struct Case {
        int group;
        double danger;
        int day;
        std::string difficulty;
        int losses;
    };
    // With full danger on day 45 a group of 8 can lose all 8 on the hardest setting, 4 on the
    // normal one and 3 on the easiest; half of 5 comes out as 3. A group of 12 still loses 8, and
    // day 60 gives no more than day 45. Lower danger and earlier days shrink the number, but a
    // successful roll costs at least one, even for an empty group.
    const Case cases[] = {
        {8, 90, 45, "不可能的任务", 8}, {8, 90, 45, "有点麻烦", 4},     {5, 90, 45, "有点麻烦", 3},
        {8, 50, 20, "不可能的任务", 2}, {8, 50, 20, "有点麻烦", 1},     {12, 90, 45, "不可能的任务", 8},
        {8, 90, 60, "不可能的任务", 8}, {8, 90, 5, "不可能的任务", 1},  {8, 90, 5, "有点麻烦", 1},
        {0, 90, 45, "不可能的任务", 1}, {8, 10, 45, "不可能的任务", 1}, {8, 90, 45, "非常简单", 3},
    };
    for (const auto& c : cases) {
        fort().difficulty = c.difficulty;
        // A draw of 0.0 succeeds at any danger above zero. The number of losses then follows from
        // the arguments and the difficulty alone, which the single draw confirms.
        ScriptedRandom script({0.0});
        EXPECT_EQ(FortUtils::getNumLosses(c.group, c.danger, c.day), c.losses)
            << c.group << " at " << c.danger << " on day " << c.day << " " << c.difficulty;
        EXPECT_EQ(script.draws(), 1);
    }
}

TEST_F(FortUtilsTest, FailedRollOrNoDangerMeansNoLosses) {
    fort().difficulty = "不可能的任务";
    {
        ScriptedRandom script({0.0});
        EXPECT_EQ(FortUtils::getNumLosses(8, 0, 45), 0);
        EXPECT_EQ(script.draws(), 1);
    }
    {
        ScriptedRandom script({0.5});
        EXPECT_EQ(FortUtils::getNumLosses(8, 50, 45), 0);
        EXPECT_EQ(script.draws(), 1);
    }
    // Day 0 reads the fort's day: day 5 allows one loss at most.
    fort().day = 5;
    ScriptedRandom script({0.0});
    EXPECT_EQ(FortUtils::getNumLosses(8, 90), 1);
}

TEST(AttackLosses, SurvivorsShare) {
    struct Case {
        int losses, pellins, squares, share;
    };
    // The share follows the survivors' part of survivors plus squares: 5 losses over 10 and 10
    // give 2.5, which becomes 3, and 4 losses over 4 and 6 give 1.6, which becomes 2. With no
    // squares the survivors bear everything, with no survivors nothing, and with neither the
    // result is 0 instead of a division by zero.
    const Case cases[] = {
        {5, 10, 10, 3}, {4, 4, 6, 2}, {3, 0, 5, 0}, {3, 5, 0, 3}, {3, 0, 0, 0}, {0, 5, 5, 0}, {1, 3, 2, 1},
    };
    for (const auto& c : cases) {
        int share = FortUtils::getNumPellinsLost(c.losses, c.pellins, c.squares);
        EXPECT_EQ(share, c.share) << c.losses << "/" << c.pellins << "/" << c.squares;
        // The share may not exceed the losses, or the part left over for squares would be
        // negative.
        EXPECT_LE(share, c.losses);
    }
}

// A fort of fields on an 8 by 8 map: a two-by-two block a b c d with a tail e f. Zombies make a the
// most endangered square, then b, then c; the others stand at 0.
//
//   row 3:      .   20   5
//   row 4:  30  a    c
//   row 5:  10  b    d    e   f
class LossWalkTest : public FortUtilsTest {
  protected:
    // The colony has to exist before squares are laid, so the base SetUp runs first, and finishMap
    // comes after the last square. The two parks beside a add up to 50, b faces 10 and c faces 5.
    // The 65 zombies in all are the number the later tests count on.
    void SetUp() override {
        FortUtilsTest::SetUp();
        a = fortified(4, 4, MapSquareType::field);
        b = fortified(4, 5, MapSquareType::field);
        c = fortified(5, 4, MapSquareType::field);
        d = fortified(5, 5, MapSquareType::field);
        e = fortified(6, 5, MapSquareType::field);
        f = fortified(7, 5, MapSquareType::field);
        put(3, 4, MapSquareType::park, 30);
        put(4, 3, MapSquareType::park, 20);
        put(3, 5, MapSquareType::park, 10);
        put(5, 3, MapSquareType::park, 5);
        finishMap();
    }
    SquarePtr a, b, c, d, e, f;
};

TEST_F(LossWalkTest, TheWalkFollowsFortifiedNeighboursInDangerOrder) {
    EXPECT_EQ(a->surroundingThreatDanger(), 50);
    // Picking changes nothing in the fort, so each call starts again from a, and a longer request
    // extends the shorter one.
    EXPECT_EQ(FortUtils::pickSquaresToLose(0), SquareList{});
    EXPECT_EQ(FortUtils::pickSquaresToLose(1), SquareList{a});
    EXPECT_EQ(FortUtils::pickSquareToLose(), a);
    EXPECT_EQ(FortUtils::pickSquaresToLose(2), (SquareList{a, b}));
    EXPECT_EQ(FortUtils::pickSquaresToLose(3), (SquareList{a, b, c}));
    // From a it takes b and c, moves on to c (the last taken) for d, then to d for e.
    EXPECT_EQ(FortUtils::pickSquaresToLose(5), (SquareList{a, b, c, d, e}));
    // The fort's own list keeps its order.
    EXPECT_EQ(fort().fortifiedSquares, (SquareList{a, b, c, d, e, f}));
}

// A request for as many squares as the fort has, or more, returns all of them: both 6 and 9 give
// six. The most endangered square still comes first; the order of the others is left open.
TEST_F(LossWalkTest, AskingForTheWholeFortGivesItAll) {
    // The message is looked for with debug mode on. The fixture's TearDown switches it off again
    // for the next test.
    Config::DEBUG_MODE = true;
    TraceCapture trace;
    auto lost = FortUtils::pickSquaresToLose(6);
    ASSERT_EQ(lost.size(), 6u);
    EXPECT_EQ(lost[0], a);
    EXPECT_TRUE(trace.contains("ran out of squares to lose.")) << trace.text();
    EXPECT_EQ(FortUtils::pickSquaresToLose(9).size(), 6u);
}

TEST_F(LossWalkTest, PermanentlySafeNeighboursAreSkipped) {
    b->setPermasafe(true);
    // Safe squares sort last, so from a the walk looks at c (taken) and then b (skipped).
    EXPECT_EQ(FortUtils::pickSquaresToLose(2), (SquareList{a, c}));
    Config::DEBUG_MODE = true;
    // Asking for three gives two, although d borders c and could fall. Callers have to accept a
    // shorter list than they asked for.
    TraceCapture trace;
    // The last neighbour looked at was skipped, so the walk ends there.
    EXPECT_EQ(FortUtils::pickSquaresToLose(3), (SquareList{a, c}));
    EXPECT_TRUE(trace.contains("Couldn't find enough squares to lose.")) << trace.text();
}

// Both neighbours of a are permanently safe, so the walk cannot get past them to d, e and f, which
// could fall.
TEST_F(LossWalkTest, TheWalkEndsWhereNoNeighbourCanFall) {
    b->setPermasafe(true);
    c->setPermasafe(true);
    EXPECT_EQ(FortUtils::pickSquaresToLose(3), SquareList{a});
}

TEST_F(LossWalkTest, KillingSurroundingZombies) {
    auto page = std::make_shared<Result>(Result::TYPE_ATTACK, "x");
    {
        ScriptedRandom script({0.0});
        EXPECT_EQ(FortUtils::killSurroundingZombies(page, 0), 0);
        // One draw is made for each zombie around the fort: 30 + 20 + 10 + 5 = 65. A chance of 0
        // kills none even with the lowest draw, yet the four attacking squares are still listed on
        // the page.
        EXPECT_EQ(script.draws(), 65);
    }
    EXPECT_EQ(page->squares.size(), 4u);
    EXPECT_EQ(map().getMapsquare(3, 4)->numZombies(), 30);

    auto second = std::make_shared<Result>(Result::TYPE_ATTACK, "x");
    ScriptedRandom script({0.999});
    // A chance of 100 kills even on a draw of 0.999. The kills go to the page and to the fort's
    // score, which is exactly 65 because the first call killed nobody. With no zombies left, the
    // call without arguments returns 0.
    EXPECT_EQ(FortUtils::killSurroundingZombies(second, 100), 65);
    for (const auto& square : map().attackingSquares()) EXPECT_EQ(square->numZombies(), 0);
    EXPECT_EQ(second->getStat(Result::STAT_KILLED_ZOMBIES), 65);
    EXPECT_EQ(fort().getScore(Fort::SCORE_ZOMBIES_KILLED), 65);
    EXPECT_EQ(FortUtils::killSurroundingZombies(), 0);
}

TEST_F(LossWalkTest, AttackDangerReadsTheThreatAndTheDefence) {
    // 65 zombies around, no defence at all.
    EXPECT_DOUBLE_EQ(FortUtils::attackDanger(), 90);
    for (int i = 0; i < 4; ++i) survivor();
    // Four idle survivors defend 20, of which 15 count.
    EXPECT_NEAR(FortUtils::attackDanger(), 90.0 / 7 * (65.0 / 15 - 1), 1e-9);
}

TEST_F(FortUtilsTest, LosingOneOfTwoChurches) {
    auto first = fortified(1, 1, MapSquareType::church);
    fortified(2, 1, MapSquareType::church);
    fort().morale(40);
    auto page = std::make_shared<Result>(Result::TYPE_ATTACK, "x");
    // The draw also sets how many zombies move into the lost square: the lowest gives 2, and 0.999
    // in the next test gives 5.
    ScriptedRandom script({0.0});
    FortUtils::loseSquare(first, page);
    EXPECT_FALSE(first->isFortified());
    // The lost church takes its own 5 morale with it. 35 is still above the floor of 5 that the
    // other church gives, so no clamping hides the change.
    EXPECT_EQ(fort().morale(), 35);
    EXPECT_EQ(page->getStat(Result::STAT_MORALE), -5);
    EXPECT_EQ(page->getStat(Result::STAT_SQUARES), -1);
    EXPECT_EQ(page->getStat(Result::STAT_HOUSES), 0);
    EXPECT_EQ(page->getStat(Result::STAT_DEFENSE), 0);
    EXPECT_EQ(page->squares, SquareList{first});
    EXPECT_EQ(first->numZombies(), 2);
    EXPECT_TRUE(tolvane2::events::DayReport::results().empty());
}

TEST_F(FortUtilsTest, LosingSquaresChangesTheFortsFigures) {
    struct Case {
        const MapSquareType* type;
        int houses, defense, squares;
    };
    // The page holds signed differences in the fort's figures, not the square's own values. An
    // apartment takes 2 housing places, a police station 15 defence, and a tall farm counts as two
    // squares because it covers two cells.
    const Case cases[] = {
        {MapSquareType::apartment, -2, 0, -1},
        {MapSquareType::police, 0, -15, -1},
        {MapSquareType::farmTall, 0, 0, -2},
    };
    for (const auto& c : cases) {
        SetUp();
        // A second police station keeps the one lost from being the last defence.
        fortified(8, 8, MapSquareType::police);
        auto square = fortified(1, 1, c.type);
        auto page = std::make_shared<Result>(Result::TYPE_ATTACK, "x");
        ScriptedRandom script({0.999});
        FortUtils::loseSquare(square, page);
        EXPECT_EQ(page->getStat(Result::STAT_HOUSES), c.houses) << c.type->typeName;
        EXPECT_EQ(page->getStat(Result::STAT_DEFENSE), c.defense) << c.type->typeName;
        EXPECT_EQ(page->getStat(Result::STAT_SQUARES), c.squares) << c.type->typeName;
        EXPECT_EQ(square->numZombies(), 5);
        TearDown();
    }
    SetUp();
}

// While the field still stands, the only defence building cannot be lost. The call stops before it
// changes anything: the station stays fortified, no zombies move in and the page stays empty.
TEST_F(FortUtilsTest, TheLastDefenceBuildingHolds) {
    auto police = fortified(1, 1, MapSquareType::police);
    fortified(2, 1, MapSquareType::field);
    auto page = std::make_shared<Result>(Result::TYPE_ATTACK, "x");
    Config::DEBUG_MODE = true;
    TraceCapture trace;
    FortUtils::loseSquare(police, page);
    EXPECT_TRUE(police->isFortified());
    EXPECT_TRUE(page->squares.empty());
    EXPECT_EQ(police->numZombies(), 0);
    EXPECT_TRUE(trace.contains("Can't lose final defenses until all else is lost.")) << trace.text();
}

TEST_F(FortUtilsTest, LosingASquareCancelsItsMissionButNotARecovery) {
    auto busy = fortified(1, 1, MapSquareType::warehouse);
    auto ward = fortified(2, 1, MapSquareType::hospital);
    fortified(3, 1, MapSquareType::field);
    auto worker = survivor();
    auto job = onMission({worker}, busy);
    job->actionText = "搜刮物资";
    job->buttonTitle = "搜刮";
    auto patient = survivor();
    auto recovery = std::make_shared<tolvane2::mission::MissionRecovery>(ward);
    recovery->addPellin(patient);
    fort().missions.push_back(recovery);
    recovery->start();

    ScriptedRandom script({0.0});
    // The ward goes first, so the empty report shows that losing a square under a recovery cancels
    // nothing. The patient stays injured and the recovery goes on.
    FortUtils::loseSquare(ward);
    EXPECT_FALSE(recovery->finished);
    EXPECT_TRUE(patient->isInjured());
    EXPECT_TRUE(tolvane2::events::DayReport::results().empty());

    // An ordinary mission ends with its square: it is marked finished, its survivor is idle again
    // and one cancellation page is added to the day report.
    FortUtils::loseSquare(busy);
    EXPECT_TRUE(job->finished);
    EXPECT_TRUE(worker->isIdle());
    const auto& pages = tolvane2::events::DayReport::results();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->title(), "任务取消");
    EXPECT_EQ(pages[0]->type, "mission");
    EXPECT_EQ(pages[0]->square(), busy);
    // The page carries all five wordings, so each can be checked whichever one is shown. The
    // fourth is checked for the button title, the others for the action text.
    ASSERT_EQ(pages[0]->possibleText.size(), 5u);
    EXPECT_NE(pages[0]->possibleText[3].find("搜刮"), std::string::npos);
    for (int i : {0, 1, 2, 4}) EXPECT_NE(pages[0]->possibleText[i].find("搜刮物资"), std::string::npos) << i;
}

TEST_F(FortUtilsTest, CancelTextsFollowTheHarshLanguageOption) {
    const std::pair<bool, std::string> cases[] = {{true, "混蛋"}, {false, "僵尸"}};
    for (const auto& [harsh, word] : cases) {
        SetUp();
        // This option is static and outlives the colony, so it is set back to false before the
        // case is torn down.
        tolvane2::game::Player::harshLanguage(harsh);
        auto square = fortified(1, 1, MapSquareType::school);
        fortified(2, 1, MapSquareType::field);
        onMission({survivor()}, square)->actionText = "上课";
        ScriptedRandom script({0.0});
        FortUtils::loseSquare(square);
        ASSERT_EQ(tolvane2::events::DayReport::results().size(), 1u);
        const auto& texts = tolvane2::events::DayReport::results()[0]->possibleText;
        ASSERT_EQ(texts.size(), 5u);
        EXPECT_NE(texts[0].find(word), std::string::npos) << texts[0];
        EXPECT_NE(texts[0].find("学校"), std::string::npos) << texts[0];
        // A bracket left in the text would mean that a placeholder had not been filled in.
        EXPECT_EQ(texts[0].find('['), std::string::npos) << texts[0];
        tolvane2::game::Player::harshLanguage(false);
        TearDown();
    }
    // Leaves a live colony for the TearDown that gtest runs after the last case.
    SetUp();
}

}  // namespace
