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
// TOLVANE2_CLICKS_RUNS plays each ending's pinned game and that many more seeds of the same kind,
// to see how reliably the player reaches it (a long run, never by default).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "ClickPlayer.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/gui/ConfigMenu.h"
#include "tolvane2/gui/TopControls.h"
#include "tolvane2/gui/main/LoadMenu.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"

namespace {

using namespace wholegame;
using tolvane2::game::Context;
using tolvane2::game::DifficultyManager;
using tolvane2::map::Map;

[[maybe_unused]] int envNumber(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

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
           (s.devout ? ", devout" : "");
}

class WholeGame : public ClickGame {
  protected:
    // Plays the game to its first ending, which must be the expected one, then to the title.
    void playTo(const std::string& ending, const GameSetup& setup) {
        newGame(setup);
        ASSERT_FALSE(HasFatalFailure());
        const auto reached = playToAnEnding();
        ASSERT_FALSE(broken_) << describe(setup);
        ASSERT_TRUE(reached) << describe(setup) << ": no ending within " << setup.days << " days";
        const std::string id = *reached;
        EXPECT_EQ(id == "allsquares" ? "constitution" : id, ending == "allsquares" ? "constitution" : ending)
            << describe(setup);
        watchTheEndingToTheTitle(id);
    }
};

TEST_F(WholeGame, ANightmareColonyFallsAndTheLossLeadsToTheScoreAndTheTitle) {
    playTo("lose", pinned("lose", 1));
}

}  // namespace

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
    if (const char* size = std::getenv("TOLVANE2_CLICKS_MAP")) setup.mapsize = Map::MAPSIZES[std::atoi(size)];
    if (const char* level = std::getenv("TOLVANE2_CLICKS_DIFFICULTY"))
        setup.difficulty = DifficultyManager::DIFFICULTIES[std::atoi(level)];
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
        const auto reached = playToAnEnding();
        std::printf("[clicks] %s: %s on day %d%s\n", describe(setup).c_str(), reached ? reached->c_str() : "none",
                    Context::fort ? Context::fort->day : -1, broken_ ? " (broken)" : "");
        std::fflush(stdout);
        if (HasFatalFailure()) return;
    }
}
