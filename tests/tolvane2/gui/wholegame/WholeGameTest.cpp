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
// TOLVANE2_CLICKS_RUNS plays each ending's pinned game and that many more seeds of the same kind, each
// of which must reach the ending too (a long run, never by default).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ClickPlayer.h"
#include "support/Env.h"
#include "support/Snapshot.h"
#include "tolvane2/Utils.h"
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

// The game's seed comes from the clock's randomness, and the test's generator ignores it: two equal
// games may differ in that number alone.
std::string withoutSeed(const std::string& snapshot) {
    const std::string seed = std::to_string(tolvane2::Utils::randomSeed());
    std::istringstream in(snapshot);
    std::string out, line;
    while (std::getline(in, line)) {
        if (line.find("randomSeed") != std::string::npos || line.rfind("generator ", 0) == 0) {
            if (const auto at = line.find(seed); at != std::string::npos) line.replace(at, seed.size(), "S");
        }
        out += line + "\n";
    }
    return out;
}

class WholeGame : public ClickGame {
  protected:
    // Days played by clicks, and after every night the game's snapshot; stops early on an ending.
    std::vector<std::string> playNights(int nights) {
        std::vector<std::string> out;
        for (int night = 0; night < nights && !broken_; ++night) {
            playDay();
            const DayEnd end = endDay();
            if (end == DayEnd::Title) break;
            out.push_back(withoutSeed(testing_support::snapshot()));
            if (end == DayEnd::Ending) break;
        }
        return out;
    }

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
    // More games of the same kind, when asked for: each must reach the ending too, and is watched
    // through its scene and the score to the title as the pinned one is.
    const int more = envNumber("TOLVANE2_CLICKS_RUNS", 0);
    for (int run = 1; run <= more; ++run) {
        TearDown();
        SetUp();
        GameSetup setup = game.setup;
        setup.seed = game.setup.seed + static_cast<std::uint32_t>(run) * 7919u;
        newGame(setup);
        if (HasFatalFailure()) return;
        const auto met = playThrough(game.ending);
        if (HasFatalFailure()) return;
        const int day = Context::fort ? Context::fort->day : -1;
        EXPECT_FALSE(broken_) << describe(setup) << ", day " << day;
        const std::string last = met.empty() ? "none" : met.back();
        EXPECT_EQ(last, game.ending) << describe(setup) << ", day " << day;
        if (last == game.ending && !broken_) watchTheEndingToTheTitle(last);
        if (HasFatalFailure()) return;
    }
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

// ---- A new game in a run that played one before ----

// A game played twice in one run of the program, with a way back between the two: the settings'
// quit to the title screen and a new game from there, or the program's start-up again (as the
// search below goes from seed to seed).
struct CleanStartCase {
    std::string name;
    GameSetup setup;
    int nights = 0;
    bool restart = false;
};

void PrintTo(const CleanStartCase& c, std::ostream* out) {
    *out << c.name << " (" << describe(c.setup) << ", " << c.nights << " nights)";
}

const std::vector<CleanStartCase>& cleanStartCases() {
    static const std::vector<CleanStartCase> cases = [] {
        GameSetup grown = pinned("constitution", 121);
        GameSetup plain = pinned("constitution", 7);
        plain.veryEasy = false;
        plain.storyOffers = false;
        plain.mapsize = Map::MAPSIZE_10x10;
        plain.difficulty = DifficultyManager::MODE_NORMAL;
        GameSetup large = pinned("gangs", 151);
        large.mapsize = Map::MAPSIZE_12x12;
        return std::vector<CleanStartCase>{
            {"SmallVeryEasyAfterTheTitle", grown, 14, false},
            {"NormalAfterTheTitle", plain, 12, false},
            {"LargeVeryEasyAfterTheTitle", large, 10, false},
            {"SmallVeryEasyAfterAStartUp", grown, 10, true},
        };
    }();
    return cases;
}

// Where the nights of a game played alone are written, night after night.
constexpr const char* ALONE_CASE = "TOLVANE2_CLICKS_ALONE";
constexpr const char* ALONE_OUT = "TOLVANE2_CLICKS_ALONE_OUT";
const std::string NIGHT_END = "\f end of the night\n";

class CleanStart : public WholeGame, public ::testing::WithParamInterface<CleanStartCase> {
  protected:
    // The case's game in a run of this program of its own, which plays nothing before it.
    static std::vector<std::string> nightsAlone(std::size_t which) {
        const std::string file =
            (std::filesystem::temp_directory_path() /
             ("tolvane2-alone-" + std::to_string(::getpid()) + "-" + std::to_string(which)))
                .string();
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            ::setenv(ALONE_CASE, std::to_string(which).c_str(), 1);
            ::setenv(ALONE_OUT, file.c_str(), 1);
            // Its report would mix with this one's.
            if (const int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0) ::dup2(quiet, STDOUT_FILENO);
            ::execl("/proc/self/exe", "/proc/self/exe", "--gtest_filter=WholeGame.OneGameAlone", nullptr);
            ::_exit(127);
        }
        int status = -1;
        if (child > 0) ::waitpid(child, &status, 0);
        EXPECT_TRUE(child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the game alone did not play through (status " << status << ")";
        std::ifstream in(file, std::ios::binary);
        const std::string all{std::istreambuf_iterator<char>(in), {}};
        std::filesystem::remove(file);
        std::vector<std::string> nights;
        for (std::size_t from = 0, at; (at = all.find(NIGHT_END, from)) != std::string::npos;
             from = at + NIGHT_END.size()) {
            nights.push_back(all.substr(from, at - from));
        }
        return nights;
    }

    void expectTheSameNights(const std::vector<std::string>& alone, const std::vector<std::string>& played,
                             const std::string& which) {
        const CleanStartCase& c = GetParam();
        for (std::size_t i = 0; i < std::min(alone.size(), played.size()); ++i) {
            ASSERT_EQ(testing_support::firstDifference(alone[i], played[i], "alone", which), "")
                << describe(c.setup) << ", " << which << ", night " << i + 1;
        }
        EXPECT_EQ(played.size(), alone.size()) << describe(c.setup) << ", " << which;
    }
};

// The game a case names, played alone for the case's test, which runs it in a fresh run of this
// program; skipped otherwise.
TEST_F(WholeGame, OneGameAlone) {
    const int which = envNumber(ALONE_CASE, -1);
    const char* out = std::getenv(ALONE_OUT);
    if (which < 0 || which >= static_cast<int>(cleanStartCases().size()) || !out)
        GTEST_SKIP() << "played by the CleanStart tests in a run of its own";
    const CleanStartCase& c = cleanStartCases()[static_cast<std::size_t>(which)];
    newGame(c.setup);
    ASSERT_FALSE(HasFatalFailure());
    std::ofstream file(out, std::ios::binary);
    for (const auto& night : playNights(c.nights)) file << night << NIGHT_END;
    EXPECT_FALSE(broken_);
}

// Whatever the first game left behind (its roster, its story lines, the screens it used, the
// switches its start-up set), the second game on the same seed goes night by night as the game
// goes in a run that played nothing before it: the colony as a save holds it, the report's pages,
// every square's neighbours and the generator's position.
TEST_P(CleanStart, TheSecondGamePlaysAsTheSameGameAlone) {
    const CleanStartCase& c = GetParam();
    const auto at = std::find_if(cleanStartCases().begin(), cleanStartCases().end(),
                                 [&c](const CleanStartCase& other) { return other.name == c.name; });
    const auto alone = nightsAlone(static_cast<std::size_t>(at - cleanStartCases().begin()));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(static_cast<int>(alone.size()), c.nights)
        << describe(c.setup) << ": pick a game without an ending";

    newGame(c.setup);
    ASSERT_FALSE(HasFatalFailure());
    const auto first = playNights(c.nights);
    ASSERT_FALSE(broken_);
    expectTheSameNights(alone, first, "first");
    ASSERT_FALSE(HasFatalFailure());
    quitToTitle();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(gui().configMenu->fullscreenToggle->parent()) << "the full-screen switch";

    if (c.restart) {
        TearDown();
        SetUp();
        newGame(c.setup);
    } else {
        newGameFromTitle(c.setup);
    }
    ASSERT_FALSE(HasFatalFailure());
    const auto second = playNights(c.nights);
    ASSERT_FALSE(broken_);
    expectTheSameNights(alone, second, "second");

    // And its settings offer what the first game's offered: this window cannot show full screen.
    quitToTitle();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(gui().configMenu->fullscreenToggle->parent()) << "the full-screen switch";
}

INSTANTIATE_TEST_SUITE_P(Case, CleanStart, ::testing::ValuesIn(cleanStartCases()),
                         [](const auto& info) { return info.param.name; });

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
