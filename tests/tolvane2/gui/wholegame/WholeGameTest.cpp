// The whole game by clicks: from the splash screen, a new game set up on the new-game screen and
// played day by day through the screens until one of its endings, the ending scene watched, the score
// screen and back to the title; and a game saved in a slot, left for the title, loaded again from the
// load screen and played on.
//
// Each ending is reached by a pinned game (seed, map size, difficulty, how the player plays). To find
// other games for an ending, run the search, which plays seeds from a start on and prints every game
// that reaches it:
//
//   TOLVANE2_CLICKS_SEARCH=cure TOLVANE2_CLICKS_SEEDS=40 TOLVANE2_CLICKS_FROM=1000
//     build/test/test_tolvane2_gui_wholegame --gtest_filter='ClickSearch*'
//
// TOLVANE2_CLICKS_RUNS plays each ending's pinned game and that many more seeds of the same kind, to
// see how reliably the player reaches it (a long run, never by default).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "ClickPlayer.h"
#include "support/Env.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/gui/ConfigMenu.h"
#include "tolvane2/gui/NoticeMenu.h"
#include "tolvane2/gui/TopControls.h"
#include "tolvane2/gui/main/LoadMenu.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"

namespace {

using namespace wholegame;
using testing_support::envNumber;
using tolvane2::game::Context;
using tolvane2::game::DifficultyManager;
using tolvane2::map::Map;

// A pinned game for each ending.
struct EndingGame {
    std::string ending;
    GameSetup setup;
};

GameSetup kind(const std::string& ending) {
    GameSetup s;
    s.mapsize = Map::MAPSIZE_8x8;
    s.difficulty = DifficultyManager::MODE_EASY;
    if (ending == "lose") {
        s.difficulty = DifficultyManager::MODE_NIGHTMARE;
        s.days = 60;
    } else {
        s.veryEasy = true;
        s.storyOffers = true;
        s.devout = ending == "embrace";
        // Every square held takes a player who reclaims rather than follows the story.
        s.storyOffers = ending != "allsquares";
        s.playOn = ending == "cure" || ending == "airport" || ending == "allsquares";
        s.stays = ending == "cure" || ending == "allsquares";
        if (s.playOn) s.days = 200;
        if (ending == "embrace") s.difficulty = DifficultyManager::MODE_HARD;
    }
    return s;
}

GameSetup pinned(const std::string& ending, std::uint32_t seed) {
    GameSetup s = kind(ending);
    s.seed = seed;
    return s;
}

std::string describe(const GameSetup& s) {
    return "seed " + std::to_string(s.seed) + ", map " + s.mapsize + ", difficulty " + s.difficulty +
           (s.veryEasy ? ", very easy" : "") + (s.storyOffers ? ", story offers" : "") +
           (s.devout ? ", devout" : "") + (s.playOn ? ", playing on" : "") + (s.stays ? ", staying" : "");
}

void PrintTo(const EndingGame& game, std::ostream* out) {
    *out << game.ending << " (" << describe(game.setup) << ")";
}

class WholeGame : public ClickGame {
  protected:
    // Plays the game until the wanted ending begins, keeping playing after other wins when the setup
    // says so; the endings met, in order (the last is where the game stopped; none when the days ran
    // out).
    std::vector<std::string> playThrough(const std::string& wanted) {
        std::vector<std::string> met;
        for (;;) {
            const auto reached = playToAnEnding();
            if (!reached || broken_ || HasFatalFailure()) return met;
            met.push_back(*reached);
            if (*reached == wanted || !setup_.playOn || *reached == "lose") return met;
            keepPlaying(*reached);
            if (HasFatalFailure()) return met;
        }
    }
    // Plays the game to the wanted ending, then through its scene and the score screen to the title.
    void playTo(const std::string& ending, const GameSetup& setup) {
        newGame(setup);
        ASSERT_FALSE(HasFatalFailure());
        const auto met = playThrough(ending);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(broken_) << describe(setup);
        ASSERT_FALSE(met.empty()) << describe(setup) << ": no ending within " << setup.days << " days";
        ASSERT_EQ(met.back(), ending) << describe(setup);
        watchTheEndingToTheTitle(met.back());
    }
};

// The pinned games, one for each ending id the game has ("allsquares" plays the constitution's scene
// when every square is held). Each comes within its kind's days on its seed.
const std::vector<EndingGame>& endingGames() {
    static const std::vector<EndingGame> games{
        {"lose", pinned("lose", 1)},
        {"constitution", pinned("constitution", 104)},
        {"allsquares",
         pinned("allsquares", 2000)},    // on day 129, after the gangs, the constitution and the cure
        {"cure", pinned("cure", 1000)},  // on day 131, after the constitution and the gangs
        {"gangs", pinned("gangs", 129)},
        {"airport", pinned("airport", 140)},  // on day 163
        {"embrace", pinned("embrace", 310)},
    };
    return games;
}

class EndingByClicks : public WholeGame, public ::testing::WithParamInterface<EndingGame> {};

TEST_P(EndingByClicks, IsReachedWatchedScoredAndLeftForTheTitle) {
    const EndingGame& game = GetParam();
    if (game.setup.seed == 0) GTEST_SKIP() << "no game pinned for " << game.ending << " yet";
    playTo(game.ending, game.setup);
    // More games of the same kind, when asked for.
    const int more = envNumber("TOLVANE2_CLICKS_RUNS", 0);
    int reached = 1;
    for (int run = 1; run <= more; ++run) {
        TearDown();
        SetUp();
        endings_.clear();
        memory_ = {};
        broken_ = false;
        GameSetup setup = game.setup;
        setup.seed = game.setup.seed + static_cast<std::uint32_t>(run) * 7919u;
        newGame(setup);
        if (HasFatalFailure()) return;
        const auto met = playThrough(game.ending);
        if (!met.empty() && met.back() == game.ending && !broken_) ++reached;
        std::printf("[clicks] %s: %s on day %d%s\n", describe(setup).c_str(),
                    met.empty() ? "none" : met.back().c_str(), Context::fort ? Context::fort->day : -1,
                    broken_ ? " (broken)" : "");
    }
    if (more > 0)
        std::printf("[clicks] %s: %d of %d games reached it\n", game.ending.c_str(), reached, more + 1);
}

INSTANTIATE_TEST_SUITE_P(Ending, EndingByClicks, ::testing::ValuesIn(endingGames()),
                         [](const auto& info) { return info.param.ending; });

// What the player sees of his colony: the day, who lives, and which squares are his.
struct Colony {
    int day = 0;
    std::set<std::string> survivors;
    std::set<int> fortified;
    int food = 0;
    bool operator==(const Colony&) const = default;
};

Colony colonyNow() {
    Colony c;
    c.day = Context::fort->day;
    for (const auto& p : Context::pellinManager->livingPellins) c.survivors.insert(p->pellinName());
    for (const auto& s : Context::fort->fortifiedSquares) c.fortified.insert(s->squareId);
    c.food = Context::fort->numFood();
    return c;
}

std::string describe(const Colony& c) {
    std::string out = "day " + std::to_string(c.day) + ", food " + std::to_string(c.food) + ", survivors";
    for (const auto& name : c.survivors) out += " " + name;
    out += ", squares";
    for (const int id : c.fortified) out += " " + std::to_string(id);
    return out;
}

TEST_F(WholeGame, AGameSavedInASlotIsLoadedFromTheTitleAndPlaysOn) {
    GameSetup setup = pinned("constitution", 7);
    setup.veryEasy = false;
    setup.difficulty = DifficultyManager::MODE_NORMAL;
    newGame(setup);
    ASSERT_FALSE(HasFatalFailure());
    for (int day = 0; day < 6; ++day) {
        playDay();
        ASSERT_EQ(endDay(), DayEnd::Playing) << "day " << day;
    }
    playDay();
    ASSERT_FALSE(broken_);

    // The settings from the top bar, the save menu, slot 2.
    auto& settings = *gui().configMenu;
    ASSERT_TRUE(press(gui().topControls->buttonGear));
    ASSERT_TRUE(settings.showing());
    ASSERT_TRUE(press(settings.saveButton));
    ASSERT_TRUE(settings.saveMenuShowing());
    ASSERT_TRUE(press(settings.saveSlots[1]));
    EXPECT_FALSE(settings.showing());
    EXPECT_FALSE(gui().noticeMenu->showing());
    const Colony saved = colonyNow();
    ASSERT_GT(saved.day, 6);

    // The settings again, and out to the title.
    ASSERT_TRUE(press(gui().topControls->buttonGear));
    ASSERT_TRUE(press(settings.quitButton));
    for (int i = 0; i < 200 && !titleShowing(); ++i) window->pumpFrames(1);
    ASSERT_TRUE(titleShowing());
    EXPECT_FALSE(Context::fort);
    finishFade();

    // The title's start opens the saved games; the slot loads behind the fade.
    ASSERT_TRUE(press(gui().mainMenu->startButton));
    auto& loads = *gui().loadMenu;
    ASSERT_TRUE(loads.showing());
    ASSERT_TRUE(press(loads.slotButton(2)));
    finishFade();
    for (int i = 0; i < 200 && !Context::fort; ++i) window->pumpFrames(1);
    ASSERT_TRUE(Context::fort);
    EXPECT_FALSE(loads.showing());
    EXPECT_EQ(describe(colonyNow()), describe(saved));
    closeTips();
    checkTheDay(false);

    // Days go on from the loaded game.
    for (int day = 0; day < 5; ++day) {
        playDay();
        ASSERT_EQ(endDay(), DayEnd::Playing) << "day " << day;
    }
    EXPECT_EQ(Context::fort->day, saved.day + 5);
    EXPECT_FALSE(broken_);
}

// ---- The search for games that reach an ending (never by default) ----

// The kinds of game searched: the player's settings for each ending id asked for ("any" plays the
// story player's kind and prints whatever ending comes).
TEST_F(WholeGame, SearchForSeedsThatReachAnEnding) {
    const char* wanted = std::getenv("TOLVANE2_CLICKS_SEARCH");
    if (!wanted || !*wanted) GTEST_SKIP() << "set TOLVANE2_CLICKS_SEARCH to an ending id to search";
    const std::string ending = wanted;
    const int from = envNumber("TOLVANE2_CLICKS_FROM", 1);
    const int count = envNumber("TOLVANE2_CLICKS_SEEDS", 20);
    GameSetup setup = kind(ending == "any" ? "constitution" : ending);
    if (std::getenv("TOLVANE2_CLICKS_NO_STORY")) setup.storyOffers = false;
    if (std::getenv("TOLVANE2_CLICKS_STAYS")) setup.stays = true;
    setup.playOn = setup.playOn || std::getenv("TOLVANE2_CLICKS_PLAY_ON");
    // Indexes into the game's lists; unset or out of range keeps the default.
    const int size = envNumber("TOLVANE2_CLICKS_MAP", -1);
    if (size >= 0 && size < static_cast<int>(Map::MAPSIZES.size())) setup.mapsize = Map::MAPSIZES[size];
    const int level = envNumber("TOLVANE2_CLICKS_DIFFICULTY", -1);
    if (level >= 0 && level < static_cast<int>(DifficultyManager::DIFFICULTIES.size()))
        setup.difficulty = DifficultyManager::DIFFICULTIES[level];
    setup.days = envNumber("TOLVANE2_CLICKS_DAYS", setup.days);
    for (int seed = from; seed < from + count; ++seed) {
        if (seed != from) {
            TearDown();
            SetUp();
            endings_.clear();
            memory_ = {};
            broken_ = false;
            missionsStarted_ = 0;
        }
        setup.seed = static_cast<std::uint32_t>(seed);
        newGame(setup);
        if (HasFatalFailure()) return;
        const auto met = playThrough(ending);
        std::string chain;
        for (const auto& id : met) chain += (chain.empty() ? "" : ", then ") + id;
        std::printf("[clicks] %s: %s on day %d%s\n", describe(setup).c_str(),
                    chain.empty() ? "none" : chain.c_str(), Context::fort ? Context::fort->day : -1,
                    broken_ ? " (broken)" : "");
        std::fflush(stdout);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
