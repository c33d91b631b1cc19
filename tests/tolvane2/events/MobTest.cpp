// The zombie mob: when it forms, how strong it is, how it marches and what it breaks off.
#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "tolvane2/events/ZombieMobManager.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/game/DifficultyManager.h"

namespace {

using namespace events_testing;
using tolvane2::events::ZombieMobManager;
using tolvane2::game::DifficultyManager;

// Puts a mob on a small map or lets one form, sets the day by hand, calls the mob's step directly
// and then reads the mob's square and the report pages. Where a mob may form is steered through
// safeUntilDay, and the mob itself is known both as a flag on its square and as the fort's
// zombieMobSquare. As the whole night is not run, a test that takes several steps moves the day
// itself and clears the report when it wants to count the pages of one step.
class MobTest : public EventsFixture {
  protected:
    // A one-square fort at (4,4) on the 8 by 8 map, fields everywhere else.
    void SetUp() override {
        EventsFixture::SetUp();
        home = fortified(4, 4, MapSquareType::apartment);
        finishMap();
        // With the protection at 0, a new mob may form on any square at a fitting distance. Tests
        // that want fewer places raise it afterwards.
        for (const auto& s : map().allSquares) s->safeUntilDay = 0;
    }
    SquarePtr at(int x, int y) { return map().getMapsquare(x, y); }
    // Leaves only this square for a new mob to form on.
    void onlyCandidate(const SquarePtr& square) {
        // 999 lies beyond the days these tests use, so the other squares stay protected
        // throughout.
        for (const auto& s : map().allSquares) s->safeUntilDay = s == square ? 0 : 999;
    }
    void dropMob() {
        // The local copy holds the square while the call changes the mob, which the fort's own
        // pointer follows.
        if (auto mob = fort().zombieMobSquare) mob->setHasZombieMob(false);
    }
    // A page shows one of its candidate texts, chosen by a draw, so the whole list is searched
    // instead of the shown text.
    bool anyCandidateContains(const ResultPtr& page, const std::string& piece) {
        for (const auto& text : page->possibleText) {
            if (text.find(piece) != std::string::npos) return true;
        }
        return false;
    }
    SquarePtr home;
};

TEST_F(MobTest, FormsOnTheDifficultysSchedule) {
    struct Schedule {
        std::string difficulty;
        std::vector<int> formingDays;
    };
    // Both start on day 25. Within the days tried, normal repeats after ten days (35) and
    // nightmare after six (31, 37).
    for (const Schedule& s : {Schedule{DifficultyManager::MODE_NORMAL, {25, 35}},
                              Schedule{DifficultyManager::MODE_NIGHTMARE, {25, 31, 37}}}) {
        fort().difficulty = s.difficulty;
        std::vector<int> formed;
        for (int day = 20; day <= 40; ++day) {
            // Without this, the mob of day 25 would still be there on day 26 and be counted as
            // formed again.
            dropMob();
            fort().day = day;
            ZombieMobManager::advanceMob();
            if (auto mob = ZombieMobManager::zombieMobSquare()) {
                formed.push_back(day);
                const int distance = mob->distanceFromFort();
                EXPECT_TRUE(distance >= 3 && distance <= 6) << distance;
            }
        }
        EXPECT_EQ(formed, s.formingDays) << s.difficulty;
    }
}

// Day 35 is a forming day on normal. The mob already at (1,4) takes its step towards (4,4)
// instead, and the flag has to leave the old square, so that one mob is on the map.
TEST_F(MobTest, AFormingDayWithAMobMarchingMakesNoSecond) {
    at(1, 4)->setHasZombieMob(true);
    fort().day = 35;
    ZombieMobManager::advanceMob();
    EXPECT_FALSE(at(1, 4)->hasZombieMob());
    EXPECT_TRUE(at(2, 4)->hasZombieMob());
    EXPECT_EQ(fort().zombieMobSquare, at(2, 4));
}

TEST_F(MobTest, AWinningMissionBringsAMobCloseEveryDay) {
    auto crew = PellinList{survivor(), survivor()};
    onMission(crew, home, TestMission::Kind::win);
    // Two days in a row, long before the first scheduled day 25, and at distance 2 to 3 instead of
    // 3 to 6.
    for (int day : {7, 8}) {
        dropMob();
        fort().day = day;
        ZombieMobManager::advanceMob();
        ASSERT_TRUE(ZombieMobManager::zombieMobSquare()) << day;
        const int distance = ZombieMobManager::mobDistance();
        EXPECT_TRUE(distance >= 2 && distance <= 3) << distance;
    }
}

TEST_F(MobTest, StrengthGrowsWithTheDay) {
    struct Case {
        std::string difficulty;
        int day;
        bool endgame;
        int strength;
        std::string shown;
    };
    // 2 x day, times 1.5 during a winning mission, times the difficulty's factor, cut; texts show tens.
    for (const Case& c : {Case{DifficultyManager::MODE_NORMAL, 25, false, 37, "30"},
                          Case{DifficultyManager::MODE_NIGHTMARE, 35, true, 131, "130"},
                          Case{DifficultyManager::MODE_EASY, 41, false, 41, "40"}}) {
        SCOPED_TRACE(c.day);
        // Each case needs a new fort, since the mob and the winning mission of the case before
        // would still count. SetUp follows TearDown, so the framework's own closing TearDown finds
        // a fort to take down.
        TearDown();
        SetUp();
        fort().difficulty = c.difficulty;
        fort().day = c.day;
        if (c.endgame) onMission({survivor(), survivor()}, home, TestMission::Kind::win);
        // The expected values fit factors of 0.75, 1.25 and 0.5: 50 x 0.75 = 37.5 gives 37, 70 x
        // 1.5 x 1.25 = 131.25 gives 131, and 82 x 0.5 = 41.
        EXPECT_EQ(ZombieMobManager::mobStrength(), c.strength);
        tolvane2::events::DayReport::clearResults();
        ZombieMobManager::spawnZombieMob();
        auto pages = pagesOfType(Result::TYPE_EVENT);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0]->title(), "僵尸群接近");
        EXPECT_EQ(pages[0]->square(), ZombieMobManager::zombieMobSquare());
        EXPECT_EQ(pages[0]->possibleText.size(), 4u);
        if (!c.endgame) {
            // The tens are cut, not rounded: 37 is told as 30.
            EXPECT_TRUE(anyCandidateContains(pages[0], "至少有" + c.shown + " 只"));
        }
    }
}

TEST_F(MobTest, TheHarshWordingReplacesTheFirstText) {
    fort().day = 25;
    tolvane2::game::Player::harshLanguage(true);
    ZombieMobManager::spawnZombieMob();
    auto pages = pagesOfType(Result::TYPE_EVENT);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->possibleText.size(), 4u);
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the harsh sentence.
    EXPECT_EQ(pages[0]->possibleText[0].rfind("边界上冒出了茫茫多的僵尸.", 0), 0u)
        << pages[0]->possibleText[0];
}

TEST_F(MobTest, MarchesToTheFortAndWarnsOnArrival) {
    onlyCandidate(at(1, 4));
    fort().day = 25;
    ZombieMobManager::advanceMob();
    ASSERT_EQ(ZombieMobManager::mobDistance(), 3);
    auto forming = pagesOfType(Result::TYPE_EVENT);
    ASSERT_EQ(forming.size(), 1u);
    EXPECT_TRUE(anyCandidateContains(forming[0], "我们最好在三天内做好战斗准备."));

    // The two squares on the way get different counts, so zombies carried along by the march would
    // show in the checks at the end.
    at(2, 4)->setNumZombies(50);
    at(3, 4)->setNumZombies(12);
    tolvane2::events::DayReport::clearResults();
    fort().day = 26;
    ZombieMobManager::advanceMob();
    EXPECT_EQ(ZombieMobManager::mobDistance(), 2);
    // The step from distance 3 to 2 is silent; the next page comes when the mob stands beside the
    // fort.
    EXPECT_TRUE(tolvane2::events::DayReport::results().empty());

    fort().day = 27;
    ZombieMobManager::advanceMob();
    EXPECT_EQ(ZombieMobManager::zombieMobSquare(), at(3, 4));
    auto warnings = pagesOfType(Result::TYPE_EVENT);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0]->title(), "尸群接近");
    EXPECT_EQ(warnings[0]->possibleText.size(), 4u);
    // The mob has no count of its own on the map.
    EXPECT_EQ(at(2, 4)->numZombies(), 50);
    EXPECT_EQ(at(3, 4)->numZombies(), 12);
}

TEST_F(MobTest, BreaksOffTheMissionItStepsOn) {
    struct Case {
        int mobX;
        int missionX;
        std::size_t candidates;
    };
    // Next to the fort the three texts about tonight, and no separate warning; further out four.
    for (const Case c : {Case{2, 3, 3}, Case{1, 2, 4}}) {
        SCOPED_TRACE(c.missionX);
        TearDown();
        SetUp();
        auto crew = PellinList{survivor(), survivor()};
        auto mission = onMission(crew, at(c.missionX, 4));
        mission->actionText = "scouting";
        at(c.mobX, 4)->setHasZombieMob(true);
        fort().day = 26;
        ZombieMobManager::advanceMob();

        // For the square next to the fort, the single page also shows that the arrival warning was
        // not added beside the cancelled mission.
        ASSERT_EQ(tolvane2::events::DayReport::results().size(), 1u);
        auto page = tolvane2::events::DayReport::results().front();
        EXPECT_EQ(page->type, Result::TYPE_MISSION);
        EXPECT_EQ(page->title(), "任务取消");
        EXPECT_EQ(page->square(), at(c.missionX, 4));
        EXPECT_EQ(page->pellinsClone(), crew);
        EXPECT_EQ(page->possibleText.size(), c.candidates);
        // The action text may open a sentence, so both spellings count.
        EXPECT_TRUE(anyCandidateContains(page, "scouting") || anyCandidateContains(page, "Scouting"));
        EXPECT_TRUE(mission->finished);
        EXPECT_TRUE(fort().missions.empty());
        EXPECT_TRUE(crew[0]->isIdle());
    }
}

// The scientist waits for observations until the key is recorded.
class WaitingScientist : public plot::PlotCure {
  public:
    // Once the key is recorded the request ends, which lets one test see both the research page
    // and the ordinary one.
    bool hordeRequested() const override { return !Context::fort->hasPlot(plot::PlotCure::HORDE_COLLECTED); }
};

TEST_F(MobTest, TheFirstBrokenOffMissionCollectsTheScientistsData) {
    plot::PlotManager::plotCure = std::make_shared<WaitingScientist>();
    auto crew = PellinList{survivor(), survivor()};
    onMission(crew, at(2, 4));
    at(1, 4)->setHasZombieMob(true);
    fort().day = 26;
    ZombieMobManager::advanceMob();
    ASSERT_EQ(tolvane2::events::DayReport::results().size(), 1u);
    auto page = tolvane2::events::DayReport::results().front();
    EXPECT_EQ(page->title(), "研究僵尸群");
    ASSERT_EQ(page->possibleText.size(), 1u);
    EXPECT_EQ(page->possibleText[0], "我们为了勃勒汉涅克博士的研究而搜集资料,当时正好有一波僵尸经过" +
                                         at(2, 4)->squareName() +
                                         ". 其中一些僵尸似乎在交流领着一群不会说话的朝我们过来了.");
    EXPECT_TRUE(fort().hasPlot(plot::PlotCure::HORDE_COLLECTED));

    tolvane2::events::DayReport::clearResults();
    // The first page freed the crew, so the same two can go out again. The mob stands on (2,4) by
    // now and steps onto (3,4); with the key recorded, this is a plain cancellation.
    onMission(crew, at(3, 4));
    fort().day = 27;
    ZombieMobManager::advanceMob();
    ASSERT_EQ(tolvane2::events::DayReport::results().size(), 1u);
    EXPECT_EQ(tolvane2::events::DayReport::results().front()->title(), "任务取消");
}

TEST_F(MobTest, NoRoomNoMobAndNoReport) {
    // Day 25 would bring a mob, but no square is open to it. The distance then reads -1, which
    // cannot be mistaken for a real one.
    for (const auto& s : map().allSquares) s->safeUntilDay = 999;
    fort().day = 25;
    ZombieMobManager::advanceMob();
    EXPECT_EQ(ZombieMobManager::zombieMobSquare(), nullptr);
    EXPECT_EQ(ZombieMobManager::mobDistance(), -1);
    EXPECT_TRUE(tolvane2::events::DayReport::results().empty());
}

TEST_F(MobTest, WithoutAFortToMarchOnTheMobStays) {
    at(1, 4)->setHasZombieMob(true);
    // This was the one fortified square, so the mob has no target left and keeps its place.
    home->setFortified(false);
    fort().day = 26;
    ZombieMobManager::advanceMob();
    EXPECT_EQ(ZombieMobManager::zombieMobSquare(), at(1, 4));
}

}  // namespace
