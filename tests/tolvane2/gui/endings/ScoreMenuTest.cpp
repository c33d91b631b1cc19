// The score screen: the score over a table of games with its text forms, the best survivor and a
// colony with nobody left, the records in the profile kept across a restart, and playing on after a
// win or quitting to the title.
#include <sstream>

#include "EndingsFixture.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/events/plot/PlotGangs.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/GameState.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/gui/main/MainMenu.h"
#include "tolvane2/gui/pellins/PellinsMenu.h"
#include "tolvane2/mission/MissionTech.h"
#include "tolvane2/sponsors/SponsorManager.h"

namespace endings_testing {
namespace {

using tolvane2::Utils;
using tolvane2::fort::Fort;
using tolvane2::game::DifficultyManager;
using tolvane2::mission::MissionTech;
namespace plot = tolvane2::events::plot;

// Drives the score screen directly with showScore, or through a whole ending, and reads the result
// back as text. A test first shapes the colony through the fort's score counters, plot keys, tech
// progress and roster, then shows an ending by its id and compares single lines of the text
// columns. The lines are found by position, so adding or moving a row on the screen shifts the
// numbers used here. Showing a score also writes records to the profile, which the later tests
// read through Player.
class ScoreMenuTest : public EndingsFixture {
  protected:
    void SetUp() override {
        EndingsFixture::SetUp();
        // A roster of our own making.
        Context::pellinManager->allPellins.clear();
        // Both lists have to be emptied, and after the base set-up that makes the colony: the dead
        // count on this screen too, in their own line and as candidates for best survivor.
        Context::pellinManager->livingPellins.clear();
    }
    // Survivors without skills or missions, living and dead.
    void roster(int living, int dead) {
        // The first ones made stay alive and the rest are killed at once. roster(0, 3) leaves
        // three dead and nobody living; the index in the name keeps the names distinct.
        for (int i = 0; i < living + dead; ++i) {
            auto p = survivor({}, "Sam Reed" + std::to_string(i));
            if (i >= living) Context::pellinManager->killPellin(p, "test");
        }
    }
    // The line of a column, counted from 1.
    std::string line(const std::string& field, int number) {
        // Splits at newline characters, so an empty row inside a column still counts as a line.
        std::istringstream in(score().text(field));
        std::string l;
        for (int i = 0; i < number && std::getline(in, l);) ++i;
        return l;
    }
};

// One finished game and the text expected for it. The counters, roster sizes and win keys go into
// the colony; title, daysBonus and multiplier are literal strings, so that the number format is
// checked as well as the sum.
struct ScoreCase {
    const char* name;
    std::string difficulty;
    int day;
    std::string ending;
    int zombies, food, morale, missions, maxFortified;
    int living, dead, research;
    std::vector<std::string> winKeys;
    std::string title, daysBonus, multiplier;
};

// The days bonus is 100,000 less 500 a day. The first row gives 85,000 for day 30, 10,000 for one
// ending and 1,000 for two living survivors, 96,000 in all. The multiplier applies to the whole
// sum: 50,000 + 5,000 for two techs + 20,000 for two endings is 75,000, doubled to 150,000.
TEST_F(ScoreMenuTest, TheScoreIsTheSumOfTheBonusesTimesTheDifficultysMultiplier) {
    // Day 250 takes the days bonus below zero, and the total may stay negative. In the rounding
    // row three food add 15, so 95,015 times 1.5 is 142,522.5 and shows as 142,523. In the row on
    // digit groups 226,913 zombies at 5 each give 1,134,565, and the 100,000 for day 0 brings it
    // to 1,234,565.
    const ScoreCase cases[] = {
        {"won on day 30 at the default difficulty",
         DifficultyManager::MODE_NORMAL,
         30,
         "cure",
         0,
         0,
         0,
         0,
         0,
         2,
         0,
         0,
         {plot::PlotCure::WIN_CURE_RESEARCHED},
         "最后评分: 96,000",
         "85,000",
         "x 100%"},
        {"lost on day 250",
         DifficultyManager::MODE_NORMAL,
         250,
         "lose",
         100,
         40,
         10,
         3,
         4,
         0,
         3,
         0,
         {},
         "最后评分: -20,550",
         "-25,000",
         "x 100%"},
        {"the hardest doubles",
         DifficultyManager::MODE_NIGHTMARE,
         100,
         "airport",
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         2,
         {plot::PlotAirport::WIN_FIXED_HELICOPTER, plot::PlotGangs::WIN_DEFEATED_GANG},
         "最后评分: 150,000",
         "50,000",
         "x 200%"},
        {"the easiest takes three quarters",
         DifficultyManager::MODE_EASY,
         0,
         "lose",
         0,
         0,
         0,
         0,
         1,
         0,
         0,
         0,
         {},
         "最后评分: 75,525",
         "100,000",
         "x 75%"},
        {"a half rounds up",
         DifficultyManager::MODE_HARDER,
         10,
         "lose",
         0,
         3,
         0,
         0,
         0,
         0,
         0,
         0,
         {},
         "最后评分: 142,523",
         "95,000",
         "x 150%"},
        {"digits in groups of three",
         DifficultyManager::MODE_NORMAL,
         0,
         "lose",
         226913,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {},
         "最后评分: 1,234,565",
         "100,000",
         "x 100%"},
        {"a quarter more",
         DifficultyManager::MODE_HARD,
         1,
         "lose",
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {},
         "最后评分: 124,375",
         "99,500",
         "x 125%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Context::pellinManager->allPellins.clear();
        Context::pellinManager->livingPellins.clear();
        // The rows share one colony. Survivors, plots and techs add up from row to row and have to
        // be cleared, while the five counters below are simply overwritten.
        fort().plotEventDays.clear();
        fort().techProgress.clear();
        fort().difficulty = c.difficulty;
        fort().day = c.day;
        fort().setScore(Fort::SCORE_ZOMBIES_KILLED, c.zombies);
        fort().setScore(Fort::SCORE_FOOD_PRODUCED, c.food);
        fort().setScore(Fort::SCORE_MORALE_GAINED, c.morale);
        fort().setScore(Fort::SCORE_MISSIONS_COMPLETED, c.missions);
        fort().setScore(Fort::SCORE_MAX_FORTIFIED, c.maxFortified);
        roster(c.living, c.dead);
        // Progress of 100 makes a tech count as researched. The count is used as an index from 0,
        // so it must not exceed the length of TECH_TYPES.
        for (int i = 0; i < c.research; ++i) fort().techProgress[MissionTech::TECH_TYPES[i]] = 100;
        for (const auto& key : c.winKeys) fort().addPlot(key);

        score().showScore(c.ending);
        EXPECT_EQ(score().text("title"), c.title);
        // The days bonus carries no plus sign, unlike the other bonus lines: "85,000" when
        // positive, "-25,000" when negative.
        EXPECT_EQ(line("scores1", 3), c.daysBonus) << "the days bonus with its own sign only";
        EXPECT_EQ(line("scores2", 8), c.multiplier);
        EXPECT_EQ(line("stats2", 8), "难度: " + c.difficulty);
        EXPECT_EQ(line("stats1", 3), "天数 " + std::to_string(c.day));
        EXPECT_EQ(line("stats1", 4), std::to_string(c.maxFortified) + "区域已收复");
        EXPECT_EQ(line("scores1", 4), "+" + Utils::formatNumber(c.maxFortified * 700));
        EXPECT_EQ(line("stats1", 8), std::to_string(c.zombies) + "僵尸被杀死");
        EXPECT_EQ(line("scores1", 8), "+" + Utils::formatNumber(c.zombies * 5.0));
        EXPECT_EQ(line("stats2", 5), std::to_string(c.dead) + "死亡幸存者");
        EXPECT_EQ(line("stats2", 6), std::to_string(c.research) + "科技被研究");
        EXPECT_EQ(line("scores2", 6), "+" + Utils::formatNumber(c.research * 2500));
        EXPECT_EQ(line("stats2", 7), std::to_string(c.winKeys.size()) + "结局达成");
        // Multiplying by 10000.0 turns the unsigned size into a double before it is formatted.
        EXPECT_EQ(line("scores2", 7), "+" + Utils::formatNumber(c.winKeys.size() * 10000.0));
        EXPECT_EQ(line("stats1", 1), "城市 " + fort().cityName);
        score().hide();
    }
}

TEST_F(ScoreMenuTest, TheAllSquaresWinEarnsNoEndingsBonusAndOneOrTwoSquaresReadTheSame) {
    fort().addPlot(plot::PlotConstitution::WIN_ALLSQUARES);
    for (int squares : {1, 2}) {
        fort().setScore(Fort::SCORE_MAX_FORTIFIED, squares);
        score().showScore("constitution");
        EXPECT_EQ(line("scores2", 7), "+0");
        EXPECT_EQ(line("stats1", 4), std::to_string(squares) + "区域已收复");
        score().hide();
    }
}

TEST_F(ScoreMenuTest, TheBestSurvivorIsTheMostSeniorEverTheDeadIncluded) {
    auto living = survivor({{tolvane2::fort::Pellin::SKILL_SCIENCE, 10}}, "Ann Low");
    auto fallen = survivor({{tolvane2::fort::Pellin::SKILL_SOLDIERING, 60}}, "Bo High");
    // Set before the death, as part of the record the dead survivor keeps. Three missions are
    // worth 300 here, on top of ten points for each point of total skill: a total skill of 60
    // would read "+900".
    fallen->numMissions = 3;
    Context::pellinManager->killPellin(fallen, "test");
    score().showScore("lose");
    EXPECT_EQ(score().polaroid->pellin(), fallen);
    EXPECT_TRUE(score().polaroid->visible());
    EXPECT_EQ(line("stats2", 3), "满级幸存者");
    EXPECT_EQ(line("scores2", 3), "+" + Utils::formatNumber(fallen->totalSkill() * 10 + 300));
    (void)living;
}

// The roster is empty after SetUp, so there is no best survivor to point to. The picture is
// hidden, while its row stays in the column with "+0" so that the lines after it keep their
// positions.
TEST_F(ScoreMenuTest, AColonyWithNobodyLeftToNameStillGetsItsScore) {
    score().showScore("lose");
    ASSERT_TRUE(score().showing());
    EXPECT_FALSE(score().polaroid->visible()) << "no stranger on the card";
    EXPECT_EQ(line("stats2", 3), "满级幸存者");
    EXPECT_EQ(line("scores2", 3), "+0");
    EXPECT_EQ(line("stats2", 4), "0存活的幸存者");
}

// One finished game against the record held before it. No value in stored means that nothing is
// set beforehand; no value in after means that the record must still be absent afterwards.
struct BestCase {
    const char* name;
    std::optional<std::string> stored;
    std::string running;
    std::string ending;
    std::optional<std::string> after;
};

TEST_F(ScoreMenuTest, TheBestWonDifficultyRisesOnlyWithAWinAtAHarderOne) {
    const BestCase cases[] = {
        {"a first win", std::nullopt, DifficultyManager::MODE_NORMAL, "cure", DifficultyManager::MODE_NORMAL},
        {"a win below the best", DifficultyManager::MODE_HARD, DifficultyManager::MODE_NORMAL, "gangs",
         DifficultyManager::MODE_HARD},
        {"a win above the best", DifficultyManager::MODE_EASY, DifficultyManager::MODE_NIGHTMARE, "airport",
         DifficultyManager::MODE_NIGHTMARE},
        {"embrace counts as a win", std::string(""), DifficultyManager::MODE_HARDER, "embrace",
         DifficultyManager::MODE_HARDER},
        {"a loss changes nothing", std::nullopt, DifficultyManager::MODE_NIGHTMARE, "lose", std::nullopt},
        {"a loss keeps the best", DifficultyManager::MODE_EASY, DifficultyManager::MODE_NIGHTMARE, "lose",
         DifficultyManager::MODE_EASY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the record of the row before. Without it the first loss, which expects no record
        // at all, would find the difficulty written by the win above it. loadComplete then has to
        // follow, as it does in the fixture, for changes to be stored again.
        Player::reset();
        Player::loadComplete();
        if (c.stored) Player::setStat(Player::STAT_BEST_WON_DIFFICULTY, *c.stored);
        fort().difficulty = c.running;
        score().showScore(c.ending);
        EXPECT_EQ(Player::getStat(Player::STAT_BEST_WON_DIFFICULTY), c.after);
        score().hide();
    }
}

TEST_F(ScoreMenuTest, TheRecordsAreKeptInTheProfileAcrossARestart) {
    fort().difficulty = DifficultyManager::MODE_HARD;
    // The repeated "cure" must not be listed twice, and a loss is listed like a win. The expected
    // text keeps the order in which the endings were first seen.
    for (const char* ending : {"cure", "lose", "cure", "gangs"}) {
        score().showScore(std::string(ending));
        score().hide();
    }
    EXPECT_EQ(Player::getStat(Player::STAT_ENDINGS_FOUND), "cure,lose,gangs");
    const auto best = Player::getStatNumber(Player::STAT_HIGHEST_SCORE);
    // Guards the comparison after the restart: two scores of zero would agree even if nothing had
    // been stored.
    EXPECT_GT(best, 0);
    // A new run of the game reads the stored profile.
    Player::reset();
    tolvane2::game::SaveManager::loadPlayer();
    EXPECT_EQ(Player::getStat(Player::STAT_ENDINGS_FOUND), "cure,lose,gangs");
    EXPECT_EQ(Player::getStat(Player::STAT_BEST_WON_DIFFICULTY), DifficultyManager::MODE_HARD);
    EXPECT_EQ(Player::getStatNumber(Player::STAT_HIGHEST_SCORE), best);
}

TEST_F(ScoreMenuTest, TheBestFinalScoreIsComparedAsANumber) {
    using tolvane2::sponsors::SponsorManager;
    // As text "900" sorts after "1200", and "9000" after "12000".
    struct Step {
        long long score, best;
    };
    Player::setStat(Player::STAT_HIGHEST_SCORE, "900");
    // The steps build on one another, since the record stays between them. 800 must leave 1200 in
    // place, although as text "800" sorts after "1200".
    for (const Step& s : {Step{1200, 1200}, Step{800, 1200}, Step{9000, 9000}, Step{12000, 12000}}) {
        SponsorManager::recordFinalScoreAuto(s.score);
        EXPECT_EQ(Player::getStatNumber(Player::STAT_HIGHEST_SCORE), s.best) << s.score;
    }
}

TEST_F(ScoreMenuTest, AfterAWinThePlayerPlaysOnAndTheDayGoesOnToItsReport) {
    auto& state = Context::state();
    // The ending is started directly here, not by a day that wins, so the missions and the colony
    // to go on with are filled in first.
    state.winMissions = fort().missions;
    state.winMissionsFort = Context::fort;
    gui().showEnding("cure");
    ASSERT_TRUE(framesUntil([this] { return ending().showing() && !gui().sceneRunning(); }, 60));
    // click pumps a single frame, so menuClicked has to bring the done button up at once, without
    // the ending clip playing through.
    ending().menuClicked();
    ASSERT_TRUE(click(ending().doneButton));
    ASSERT_TRUE(score().showing());
    // Whether the advert appears depends on the configuration. When it does, the score panel stays
    // away until the no button is clicked; both ways meet at the check below.
    if (Config::showHarnvell()) {
        EXPECT_FALSE(score().scorePanelShowing()) << "the advert comes first";
        ASSERT_TRUE(click(score().noButton));
    }
    EXPECT_TRUE(score().scorePanelShowing());
    EXPECT_EQ(score().sendScoreButton->parent(), nullptr) << "no score boards on this host";
    EXPECT_EQ(score().keepPlayingButton->text(), "继续游戏");
    ASSERT_TRUE(click(score().viewPellinsButton));
    EXPECT_TRUE(gui().pellinsMenu->showing());
    // The survivors' screen has to be gone again before the click on the keep playing button.
    gui().pellinsMenu->hide();
    ASSERT_TRUE(click(score().keepPlayingButton));
    EXPECT_FALSE(score().showing());
    EXPECT_FALSE(gui().showingEnd());
    EXPECT_TRUE(gui().resultsShowing());
    // Playing on keeps the colony, whereas quitting in the next test drops it.
    EXPECT_TRUE(Context::fort);
}

TEST_F(ScoreMenuTest, QuitReturnsToTheTitleScreen) {
    score().showScore(std::string("lose"));
    score().keepPlayingButton->enabled(true);
    if (Config::showHarnvell()) {
        ASSERT_TRUE(click(score().noButton));
    }
    EXPECT_EQ(score().quitButton->text(), "退出");
    ASSERT_TRUE(click(score().quitButton));
    EXPECT_FALSE(Context::fort);
    EXPECT_FALSE(score().showing());
    EXPECT_TRUE(gui().mainMenu->showing());
}

}  // namespace
}  // namespace endings_testing
