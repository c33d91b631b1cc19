// The end-of-day turn: its order and draw positions, the win missions, winning and losing, riots,
// and the figures hidden from a new player.
#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "platform/services/Trace.h"
#include "support/Screens.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/events/plot/PlotEmbrace.h"
#include "tolvane2/game/Tutorial.h"
#include "tolvane2/mission/MissionRecovery.h"

namespace {

using namespace events_testing;
using platform::services::TraceCapture;
using tolvane2::game::Tutorial;
using tolvane2::game::TutorialMessage;

using Steps = std::vector<std::pair<std::string, std::uint32_t>>;

// The four squares and four survivors matter to the ending tests, which kill three people and
// count the squares that are left. The field at (1,1) is where the missions go.
class DayCycleTest : public EventsFixture {
  protected:
    // Four fortified squares with four survivors at home, plenty of food, good spirits.
    void SetUp() override {
        EventsFixture::SetUp();
        fortified(4, 4, MapSquareType::apartment);
        fortified(5, 4, MapSquareType::burbs);
        fortified(4, 5, MapSquareType::apartment);
        fortified(5, 5, MapSquareType::hospital);
        finishMap();
        for (int i = 0; i < 4; ++i) people.push_back(survivor({}, "", "Cal" + std::to_string(i) + " Moss"));
        fort().numFood(200);
        fort().morale(80);
    }
    // Notes each step's name with the random position at that moment. Calling randomPointer()
    // without a number reads the position; with a number it sets it. A test that assigns its own
    // listener replaces this one.
    void record() {
        DayManager::stepListener = [this](const std::string& step) {
            steps.emplace_back(step, Utils::randomPointer());
        };
    }
    std::vector<std::string> stepNames() const {
        std::vector<std::string> names;
        for (const auto& [name, position] : steps) names.push_back(name);
        return names;
    }
    SquarePtr field() { return map().getMapsquare(1, 1); }
    PellinList people;
    Steps steps;
};

TEST_F(DayCycleTest, TheTurnRunsInItsFixedOrderEachNightStepFromTheDaysPosition) {
    fort().day = 11;
    // Three days long, so the mission is still running after this one turn.
    auto work = recordingMission({people[0]}, field(), TestMission::Kind::plain, 3);
    record();
    // An arbitrary position that the night must not inherit.
    Utils::randomPointer(777);
    DayManager::advanceDay();

    EXPECT_EQ(fort().day, 12);
    EXPECT_EQ(stepNames(), (std::vector<std::string>{
                               "autosave", "clear", "day", "logDay", "startFood", "dropFinished",
                               "winMissions", "attack", "drift", "spawn", "mob", "morale", "plots",
                               "missions", "finishFood", "submitDaily", "winAndLoss", "show", "topBar"}));
    // Each of these steps starts again at 12000, which is 1000 times the new day 12. So a step
    // that draws more or fewer numbers than before does not change what happens in the steps after
    // it. The other steps are not held to a position.
    for (const auto& [name, position] : steps) {
        if (name == "attack" || name == "drift" || name == "spawn" || name == "mob" || name == "morale" ||
            name == "plots" || name == "missions") {
            EXPECT_EQ(position, 12000u) << name;
        }
    }
    // The mission itself sees the same starting position, as the first one to draw in its step.
    EXPECT_EQ(work->positions, std::vector<std::uint32_t>{12000});
    EXPECT_FALSE(fort().enddayInProgress);
    EXPECT_TRUE(testing_support::screens().resultsShowing());
}

TEST_F(DayCycleTest, TheFirstWinMissionToFinishEndsTheGameAndTheRestWaitForKeepPlaying) {
    fort().day = 20;
    auto first = recordingMission({people[0]}, field(), TestMission::Kind::win, 1);
    auto second = recordingMission({people[1]}, map().getMapsquare(1, 2), TestMission::Kind::win, 2);
    // Winning from inside the mission's own finish is what breaks off the turn halfway through the
    // win missions.
    first->onFinish = [] { tolvane2::events::endings::winGame("winConstitution"); };
    // The pre-pass draws on from wherever the player's day left the generator.
    Utils::randomPointer(777);
    DayManager::advanceDay();

    // Position 777 shows that win missions run before the night sets the position from the day.
    EXPECT_EQ(first->positions, std::vector<std::uint32_t>{777});
    EXPECT_TRUE(first->finished);
    // The ending stops the pass before the second mission gets its turn, and the report stays
    // hidden behind it.
    EXPECT_TRUE(second->positions.empty());
    EXPECT_EQ(testing_support::screens().endingsPlayed, std::vector<std::string>{"constitution"});
    EXPECT_FALSE(testing_support::screens().resultsShowing());

    // Keep playing takes the same turn up again where it stopped. The second mission advances
    // exactly once, and as it takes two days it is not finished.
    DayManager::resumeAfterEndgame();
    EXPECT_FALSE(tolvane2::game::Context::ui().showingEnd());
    EXPECT_EQ(second->positions.size(), 1u);
    EXPECT_FALSE(second->finished);
    EXPECT_TRUE(testing_support::screens().resultsShowing());
}

TEST_F(DayCycleTest, ANewGameNeverFinishesTheLastGamesWinMissions) {
    auto first = recordingMission({people[0]}, field(), TestMission::Kind::win, 1);
    // This one also needs a single day, so if the resumed turn reached it, it would finish and the
    // test would notice.
    auto second = recordingMission({people[1]}, map().getMapsquare(1, 2), TestMission::Kind::win, 1);
    first->onFinish = [] { tolvane2::events::endings::winGame("winConstitution"); };
    DayManager::advanceDay();
    ASSERT_TRUE(second->positions.empty());

    // Back to the title screen and into a new game.
    Context::fort = std::make_shared<Fort>();
    // What is left of the broken-off turn belongs to the old fort. The fort in Context is a
    // different one by now, so resuming must drop those missions.
    DayManager::resumeAfterEndgame();
    EXPECT_TRUE(second->positions.empty());
    EXPECT_FALSE(second->finished);
}

TEST_F(DayCycleTest, LeavingTheCityDuringTheWinPassEndsTheTurn) {
    auto leave = recordingMission({people[0]}, field(), TestMission::Kind::win, 1);
    // Takes the fort away in the middle of the turn, as leaving for a new game does. The turn has
    // to look for the fort again after the win missions, because the steps that follow would have
    // none to work on.
    leave->onFinish = [] { Context::fort.reset(); };
    record();
    // The capture has to exist before the turn, or the message would be gone by the time it is
    // looked for.
    TraceCapture trace;
    Config::DEBUG_MODE = true;
    DayManager::advanceDay();
    EXPECT_EQ(stepNames().back(), "winMissions");
    EXPECT_TRUE(trace.contains("There is no fort, we must be starting a new game.")) << trace.text();
}

TEST_F(DayCycleTest, EverySquareFortifiedWinsOnce) {
    // Squares of type outside do not count towards the win, so they are left unfortified.
    for (const auto& s : map().allSquares) {
        if (s->type() != MapSquareType::outside) s->setFortified(true);
    }
    DayManager::advanceDay();
    EXPECT_EQ(testing_support::screens().endingsPlayed, std::vector<std::string>{"constitution"});
    // The plot remembers the win. On the next turn all squares are still held, and this entry
    // keeps the ending from playing again.
    EXPECT_TRUE(fort().hasPlot(plot::PlotConstitution::WIN_ALLSQUARES));
    DayManager::advanceDay();
    EXPECT_EQ(testing_support::screens().endingsPlayed.size(), 1u);
}

TEST_F(DayCycleTest, AFallenFortTakesEveryoneWithIt) {
    // With three of the four killed, one ordinary survivor and the scientist remain, and the fort
    // falls all the same: the scientist does not keep it alive.
    auto scientist = survivor({}, Pellin::NPC_CURE_SCIENTIST, "Doc Wyle");
    for (int i = 1; i < 4; ++i) roster().killPellin(people[i], "Murdered");
    const int updates = testing_support::screens().topBarUpdates;
    DayManager::advanceDay();

    EXPECT_EQ(testing_support::screens().endingsPlayed, std::vector<std::string>{"lose"});
    EXPECT_TRUE(people[0]->dead && scientist->dead);
    EXPECT_EQ(people[0]->howDied, "Killed by zombies");
    EXPECT_EQ(scientist->howDied, "Killed by zombies");
    // Someone who died earlier keeps their own cause of death; the fall applies to the living.
    EXPECT_EQ(people[1]->howDied, "Murdered");
    EXPECT_TRUE(fort().fortifiedSquares.empty());
    EXPECT_FALSE(testing_support::screens().resultsShowing());
    // The top bar is refreshed once, even though the report never opens.
    EXPECT_EQ(testing_support::screens().topBarUpdates, updates + 1);
    EXPECT_FALSE(fort().enddayInProgress);
}

// The two embrace plots replace the losing ending. Nobody is killed, the four squares stay held
// and the top bar is left alone, in contrast to the ordinary fall above.
TEST_F(DayCycleTest, AFallenFortThatEmbracedTheInfectedEndsThatWay) {
    fort().addPlot(plot::PlotEmbrace::DANCE_TO_DEATH);
    fort().addPlot(plot::PlotEmbrace::EMBRACE_END);
    for (int i = 1; i < 4; ++i) roster().killPellin(people[i], "Murdered");
    const int updates = testing_support::screens().topBarUpdates;
    DayManager::advanceDay();

    EXPECT_EQ(testing_support::screens().endingsPlayed, std::vector<std::string>{"embrace"});
    EXPECT_TRUE(fort().hasPlot(plot::PlotEmbrace::WIN_EMBRACE));
    EXPECT_FALSE(people[0]->dead);
    EXPECT_EQ(fort().fortifiedSquares.size(), 4u);
    EXPECT_EQ(testing_support::screens().topBarUpdates, updates);
    EXPECT_FALSE(fort().enddayInProgress);
    EXPECT_FALSE(testing_support::screens().resultsShowing());
}

TEST_F(DayCycleTest, ARiotThisTurnStopsAllButRecoveries) {
    fort().day = 10;
    auto work = recordingMission({people[0]}, field(), TestMission::Kind::plain, 5);
    // The last argument makes the injury start a recovery mission, which the next lines rely on.
    ASSERT_TRUE(PellinManager::maybeInjurePellin(people[1], 0, nullptr, true));
    auto recovery = people[1]->mission();
    ASSERT_TRUE(recovery && recovery->isRecoveryMission());

    // Last turn's riot is over: the flags are cleared at the top of the turn.
    fort().rioting = true;
    fort().riotingCelebrating = true;
    DayManager::advanceDay();
    EXPECT_EQ(work->positions.size(), 1u);
    EXPECT_FALSE(fort().rioting || fort().riotingCelebrating);

    // Starts a riot in the morale step, which runs before the missions step, so this turn's
    // missions already feel it.
    DayManager::stepListener = [this](const std::string& step) {
        if (step == "morale") fort().rioting = true;
    };
    const int elapsed = recovery->daysElapsed;
    DayManager::advanceDay();
    // Work stays at the one position from the turn before, while the recovery goes on by a day.
    // The riot flag remains set until the next turn begins.
    EXPECT_EQ(work->positions.size(), 1u);
    EXPECT_EQ(recovery->daysElapsed, elapsed + 1);
    EXPECT_TRUE(fort().rioting);
}

TEST_F(DayCycleTest, ARecoveryStartedInTheNightWaitsForTheNextNight) {
    fort().day = 10;
    DayManager::stepListener = [this](const std::string& step) {
        // The injury happens in the attack step, ahead of the missions step of the same turn.
        // Without a guard the new recovery would be advanced that very night and lose a day.
        if (step == "attack") PellinManager::maybeInjurePellin(people[2], 0, nullptr, true);
    };
    DayManager::advanceDay();
    auto recovery = people[2]->mission();
    ASSERT_TRUE(recovery && recovery->isRecoveryMission());
    EXPECT_EQ(recovery->daysElapsed, 0);
}

TEST_F(DayCycleTest, TheFirstAttackComesOnDayFourAndIsShownBeforeTheReport) {
    // The turn moves the day to 4 before the attack step, so day 3 is the last quiet day.
    fort().day = 3;
    DayManager::advanceDay();
    ASSERT_TRUE(testing_support::screens().lastAttackScene);
    // The attack scene has been played and its flag taken down by the time the report opens on its
    // first page.
    EXPECT_FALSE(tolvane2::game::Context::ui().attackPending());
    EXPECT_TRUE(testing_support::screens().resultsShowing());
    ASSERT_FALSE(pagesOfType(Result::TYPE_ATTACK).empty());
    EXPECT_EQ(tolvane2::game::Context::ui().shownResult(), tolvane2::events::DayReport::results().front());
}

TEST_F(DayCycleTest, FiguresHiddenFromANewPlayer) {
    // In the three flags true means hidden. Danger shows from day 4 and squares from day 5, or
    // from day 4 with 8 squares held but not with 7. Morale shows from day 10, or from day 5 when
    // it is low: 35 is low enough, while 45 stays hidden on day 9. A tip already seen reveals its
    // own figure and leaves the other two alone.
    struct Case {
        int day;
        int morale;
        int fortified;
        std::vector<const TutorialMessage*> seen;
        bool danger, squares, morale_;
    };
    // 10 by 10: 30 squares to win, so more than 7.5 held shows the squares figure early.
    const std::vector<Case> cases{
        {3, 80, 4, {}, true, true, true},
        {4, 80, 4, {}, false, true, true},
        {3, 80, 4, {&TutorialMessage::TUTORIAL_DANGER}, false, true, true},
        {4, 80, 7, {}, false, true, true},
        {4, 80, 8, {}, false, false, true},
        {5, 80, 4, {}, false, false, true},
        {4, 80, 4, {&TutorialMessage::TUTORIAL_WINNING}, false, false, true},
        {4, 35, 4, {}, false, true, true},
        {5, 35, 4, {}, false, false, false},
        {9, 45, 4, {}, false, false, true},
        {10, 80, 4, {}, false, false, false},
        {3, 80, 4, {&TutorialMessage::TUTORIAL_MORALE}, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "day " << c.day << " morale " << c.morale << " held " << c.fortified);
        // A new fort for each row, so that tips seen in one row do not count in the next.
        auto f = std::make_shared<Fort>();
        f->mapsize = Map::MAPSIZE_10x10;
        f->day = c.day;
        f->morale(c.morale);
        // Only the number of held squares matters here, so they can all share one position.
        for (int i = 0; i < c.fortified; ++i)
            f->fortifiedSquares.push_back(MapSquare::create(1, 1, MapSquareType::field, true));
        for (const auto* tip : c.seen) f->seenTutorialMessages.push_back(tip->title);
        Context::fort = f;
        EXPECT_EQ(DayManager::hideDanger(), c.danger);
        EXPECT_EQ(DayManager::hideSquares(), c.squares);
        EXPECT_EQ(DayManager::hideMorale(), c.morale_);
    }
    // With the tutorial off every tip counts as seen.
    tolvane2::game::Player::tutorial(false);
    // Day 1 with nothing held would hide all three figures if the tutorial were on.
    Context::fort->day = 1;
    Context::fort->fortifiedSquares.clear();
    EXPECT_FALSE(DayManager::hideDanger() || DayManager::hideSquares() || DayManager::hideMorale());
}

}  // namespace
