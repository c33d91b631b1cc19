// Whole games played headless: on every map size and difficulty, several seeded colonies are founded
// and played for up to 200 days by a simple player who starts whatever missions the squares offer.
// In the grown colonies he keeps playing after a win and may then leave the city.
// After each day the colony must still be whole (see checkInvariants), and the game must not have
// logged an error outside the short allow-list of errors its own rules make.
//
// To follow one game up: TOLVANE2_SOAK_SEED plays just the seed a failure names (select its case with
// --gtest_filter, e.g. '*LargeCity/Hard' or '*SoakVeryEasy*/Small'), and TOLVANE2_SOAK_TRACE prints
// the colony's figures after every night. TOLVANE2_SOAK_RUNS sets the number of games of every case
// (at most 1000), for a longer soak by hand; TOLVANE2_SOAK_SAVELOAD_RUNS does so for the games that
// are saved and loaded every day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SoakRun.h"
#include "support/Env.h"
#include "support/Snapshot.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/mission/MissionRegistry.h"

namespace {

using soak::RunOutcome;
using soak::RunSetup;
using tolvane2::game::DifficultyManager;
using tolvane2::map::Map;

// Games per case, tuned so that the whole soak takes about two minutes with six at a time under the
// sanitizers (the huge city on the easiest difficulty, whose colonies live longest, and the case that
// plays every kind are the longest, at about a minute each).
constexpr int DEFAULT_RUNS = 12;
constexpr int VERY_EASY_RUNS = 3;
// Very easy games per map size in the case that plays every kind on offer.
constexpr int STORY_RUNS = 5;
constexpr int DAYS = 200;

// A soak setting: a whole number from 1 up.
int envNumber(const char* name, int fallback) {
    return testing_support::envNumber(name, fallback, 1);
}

// A distinct seed for every game of every map size and difficulty.
std::uint32_t seedFor(int size, int difficulty, int run) {
    return static_cast<std::uint32_t>(100000 + size * 10000 + difficulty * 1000 + run);
}

std::string label(const RunSetup& s) {
    return "seed " + std::to_string(s.seed) + ", map " + s.mapsize + ", difficulty " + s.difficulty +
           (s.veryEasy ? ", very easy mode" : "") + (s.storyOffers ? ", with story offers" : "") +
           (s.devout ? ", devout player" : "") + (s.saveAndLoad ? ", saved and loaded every day" : "");
}

int countOf(const std::map<std::string, int>& counts, const std::string& kind) {
    const auto it = counts.find(kind);
    return it == counts.end() ? 0 : it->second;
}

// The missions of all the games of a case, by class name, and the endings they played, by id.
struct Totals {
    std::map<std::string, int> started, byGame, finished, cancelled;
    // The games that reached each ending, by ending id.
    std::map<std::string, int> endings;
};

// Plays the games and reports, per case, every broken invariant and every error message (once, with
// the first game and day that wrote it), then checks that the player did play the kinds given.
Totals playGames(const std::vector<RunSetup>& games, const std::vector<std::string>& kindsPlayed) {
    struct Seen {
        std::string where;
        int count = 0;
    };
    std::map<std::string, Seen> errors;
    Totals totals;
    auto& [started, byGame, finished, cancelled, endingsReached] = totals;
    std::map<std::string, int> allowed;
    int leftOpen = 0;
    int storyPages = 0;
    for (const auto& setup : games) {
        const RunOutcome out = soak::play(setup);
        for (const auto& broken : out.broken) {
            ADD_FAILURE() << label(setup) << ", day " << broken.day << ": " << broken.what;
        }
        for (const auto& error : out.errors) {
            auto& seen = errors[error.what];
            if (seen.count++ == 0) seen.where = label(setup) + ", day " + std::to_string(error.day);
        }
        for (const auto& [kind, n] : out.started) started[kind] += n;
        for (const auto& [kind, n] : out.startedByGame) byGame[kind] += n;
        for (const auto& [kind, n] : out.finished) finished[kind] += n;
        for (const auto& [kind, n] : out.cancelled) cancelled[kind] += n;
        for (const auto& ending : std::set<std::string>(out.endings.begin(), out.endings.end())) {
            ++endingsReached[ending];
        }
        leftOpen += out.leftOpen;
        storyPages += out.storyPages;
        for (const auto& [entry, n] : out.allowedErrors) allowed[entry] += n;
        // A player who does nothing would make every check pass.
        if (out.day > 10) {
            EXPECT_FALSE(out.started.empty())
                << label(setup) << ": no mission started in " << out.day << " days";
        }
        std::ostringstream line;
        std::string endings;
        for (const auto& ending : out.endings) endings += (endings.empty() ? "" : ", then ") + ending;
        line << "[soak] " << label(setup) << ": day " << out.day << ", most survivors " << out.mostSurvivors
             << ", most fortified " << out.mostFortified << ", story pages " << out.storyPages << ", ending "
             << (endings.empty() ? "none" : endings);
        // The story's missions of this game, and how many of them ended.
        for (const auto& [kind, n] : out.started) {
            if (kind.rfind("MissionPlot", 0) != 0) continue;
            line << ", " << kind << "=" << n << " (" << countOf(out.finished, kind) << " finished, "
                 << countOf(out.cancelled, kind) << " cancelled)";
        }
        line << "\n";
        std::cout << line.str();
    }
    for (const auto& kind : kindsPlayed) {
        EXPECT_GT(started[kind], 0) << "no " << kind << " in " << games.size() << " games";
    }
    // The nightly story step runs in these games: milestones and daily events reach the report.
    EXPECT_GT(storyPages, 0) << "no story page in " << games.size() << " games";
    for (const auto& [message, seen] : errors) {
        ADD_FAILURE() << "error logged " << seen.count << " time(s), first in " << seen.where << ": "
                      << message;
    }
    std::ostringstream kinds;
    kinds << "[soak] missions started:";
    for (const auto& [kind, n] : started) {
        kinds << " " << kind << "=" << n << " (" << countOf(finished, kind) << " finished, "
              << countOf(cancelled, kind) << " cancelled)";
    }
    kinds << "\n[soak] missions the game started:";
    for (const auto& [kind, n] : byGame) kinds << " " << kind << "=" << n;
    kinds << "\n[soak] missions left unstarted over a night: " << leftOpen;
    kinds << "\n[soak] story pages: " << storyPages;
    kinds << "\n[soak] games by ending:";
    for (const auto& [ending, n] : endingsReached) kinds << " " << ending << "=" << n;
    kinds << "\n[soak] allowed errors:";
    for (const auto& [entry, n] : allowed) kinds << " \"" << entry << "\"=" << n;
    std::cout << kinds.str() << "\n";
    return totals;
}

// The seeds a case plays: the one given by TOLVANE2_SOAK_SEED, or `runs` of its own.
std::vector<std::uint32_t> seedsFor(int size, int difficulty, int runs) {
    const int onlySeed = envNumber("TOLVANE2_SOAK_SEED", 0);
    if (onlySeed) return {static_cast<std::uint32_t>(onlySeed)};
    std::vector<std::uint32_t> seeds;
    // Each case's seeds are 1000 apart from the next case's.
    const int count = std::min(1000, envNumber("TOLVANE2_SOAK_RUNS", runs));
    for (int run = 0; run < count; ++run) {
        seeds.push_back(seedFor(size, difficulty, run));
    }
    return seeds;
}

// The devout player's game: a grown colony (the very easy mode) on a hard difficulty, whose church is
// founded early and which falls after its church's overthrow. TOLVANE2_SOAK_SEED plays another seed.
RunSetup devoutGame() {
    RunSetup setup;
    setup.mapsize = Map::MAPSIZES[1];
    setup.difficulty = DifficultyManager::DIFFICULTIES[3];
    setup.seed = static_cast<std::uint32_t>(envNumber("TOLVANE2_SOAK_SEED", 118105));
    setup.days = DAYS;
    setup.veryEasy = true;
    setup.devout = true;
    return setup;
}

// The difficulty index, 0 (easiest) to 4.
class Soak : public ::testing::TestWithParam<int> {
  protected:
    void playSize(int size) {
        std::vector<RunSetup> games;
        for (const auto seed : seedsFor(size, GetParam(), DEFAULT_RUNS)) {
            RunSetup setup;
            setup.mapsize = Map::MAPSIZES[static_cast<std::size_t>(size)];
            setup.difficulty = DifficultyManager::DIFFICULTIES[static_cast<std::size_t>(GetParam())];
            setup.seed = seed;
            setup.days = DAYS;
            // Every other game also gets the story lines' offers, so the story missions are played.
            setup.storyOffers = seed % 2 == 1;
            games.push_back(setup);
        }
        playGames(games, {"MissionAwayScout", "MissionAwayScavenge", "MissionAwayClear"});
    }
};

TEST_P(Soak, SmallCity) {
    playSize(0);
}
TEST_P(Soak, NormalCity) {
    playSize(1);
}
TEST_P(Soak, LargeCity) {
    playSize(2);
}
TEST_P(Soak, HugeCity) {
    playSize(3);
}

// The same player in the game's very easy mode, whose colonies grow large enough to reach the late
// game: a constitution, big forts, the story wars, and leaving the city after a win, as he plays on.
// Three games per map size, on the three easier difficulties.
class SoakVeryEasy : public ::testing::TestWithParam<int> {};

TEST_P(SoakVeryEasy, GrownColonies) {
    const int size = GetParam();
    std::vector<RunSetup> games;
    for (const auto seed : seedsFor(size, 5, VERY_EASY_RUNS)) {
        RunSetup setup;
        setup.mapsize = Map::MAPSIZES[static_cast<std::size_t>(size)];
        // The seed picks the difficulty, so that TOLVANE2_SOAK_SEED plays a failing game again.
        setup.difficulty = DifficultyManager::DIFFICULTIES[seed % 3];
        setup.seed = seed;
        setup.days = DAYS;
        setup.storyOffers = seed % 2 == 1;
        setup.veryEasy = true;
        setup.playOn = true;
        games.push_back(setup);
    }
    // The whole city is scouted from the start.
    playGames(games, {"MissionAwayFortify", "MissionAwayScavenge", "MissionAwayClear"});
}

std::string sizeLabel(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"Small", "Normal", "Large", "Huge"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(MapSize, SoakVeryEasy, ::testing::Range(0, 4), sizeLabel);

// Every kind of mission that this build can put on offer is played in these games, the story's too:
// colonies in the very easy mode that get the story offers live long enough to fight the war, fetch
// the defector, repair the helicopter, write the constitution and leave the city after a win.
TEST(SoakEveryKind, EveryKindOnOfferIsStarted) {
    // The kinds that nothing in this build can offer or start, each with the reason.
    const std::map<std::string, std::string> neverOnOffer{};
    std::vector<RunSetup> games;
    for (const int size : {0, 1}) {
        RunSetup setup;
        setup.mapsize = Map::MAPSIZES[static_cast<std::size_t>(size)];
        setup.days = DAYS;
        setup.storyOffers = true;
        setup.playOn = true;
        for (const auto seed : seedsFor(size, 6, STORY_RUNS)) {
            setup.difficulty = DifficultyManager::DIFFICULTIES[seed % 3];
            setup.seed = seed;
            setup.veryEasy = true;
            games.push_back(setup);
        }
        // And a colony in the ordinary mode, whose city still has to be scouted.
        for (const auto seed : seedsFor(size, 7, 1)) {
            setup.difficulty = DifficultyManager::DIFFICULTIES[0];
            setup.seed = seed;
            setup.veryEasy = false;
            games.push_back(setup);
        }
    }
    // And one more small colony, whose helicopter repair runs to its end as the stories now play.
    if (!envNumber("TOLVANE2_SOAK_SEED", 0)) {
        RunSetup repair = games.front();
        repair.seed = 106013;
        repair.difficulty = DifficultyManager::DIFFICULTIES[repair.seed % 3];
        games.push_back(repair);
    }
    // Colonies that play the cure story to its end: on seeds whose scientist is let in, given his
    // points, heard, blown up and searched, and whose notes are researched within the days played.
    for (const auto seed : {500029u, 500025u}) {
        RunSetup cure;
        cure.mapsize = Map::MAPSIZE_10x10;
        cure.difficulty = DifficultyManager::MODE_EASY;
        cure.seed = seed;
        cure.days = DAYS;
        cure.veryEasy = true;
        cure.playOn = true;
        games.push_back(cure);
    }
    // And the player won over by the church, whose service ends when the church is overthrown.
    games.push_back(devoutGame());
    const Totals totals = playGames(games, {});
    // The story lines play for real here: the territory leads to the constitution, the wreck to the
    // repaired helicopter, the gang's raids to the war that ends it and the scientist to the cure,
    // in some of these games.
    for (const std::string ending : {"constitution", "airport", "gangs", "cure"}) {
        EXPECT_GT(countOf(totals.endings, ending), 0) << "no game reached the " << ending << " ending";
    }
    for (const auto& kind : tolvane2::mission::MissionRegistry::classNames()) {
        // A recovery is never offered: the game starts one for every survivor hurt.
        const int started = countOf(totals.started, kind) + countOf(totals.byGame, kind);
        if (const auto never = neverOnOffer.find(kind); never != neverOnOffer.end()) {
            EXPECT_EQ(started, 0) << kind << " was started after all; it is listed as never on offer: "
                                  << never->second;
            continue;
        }
        EXPECT_GT(started, 0) << "no " << kind << " in " << games.size() << " games";
        // The story's missions are each played to their end at least once, won or called off.
        if (kind.rfind("MissionPlot", 0) == 0) {
            EXPECT_GT(countOf(totals.finished, kind) + countOf(totals.cancelled, kind), 0)
                << "no " << kind << " ended";
        }
    }
}

// A player won over by the church: the church is founded, grows, celebrates and is overthrown, and
// the fort that falls afterwards ends in the embrace instead of the loss.
TEST(SoakEmbrace, ADevoutColonyEndsInTheEmbrace) {
    const RunSetup setup = devoutGame();
    const RunOutcome out = soak::play(setup);
    for (const auto& broken : out.broken) {
        ADD_FAILURE() << label(setup) << ", day " << broken.day << ": " << broken.what;
    }
    for (const auto& error : out.errors) {
        ADD_FAILURE() << label(setup) << ", day " << error.day << ": error logged: " << error.what;
    }
    EXPECT_EQ(out.endings, std::vector<std::string>{"embrace"}) << label(setup) << ", day " << out.day;
    // The writer's service began with the church and ended with it.
    EXPECT_EQ(countOf(out.startedByGame, "MissionPlotEmbracePreach"), 1);
    EXPECT_EQ(countOf(out.cancelled, "MissionPlotEmbracePreach"), 1);
}

// A game depends on its seed alone: played again after another game in the same run of the program,
// it goes exactly the same way. Whatever one game leaves behind must not reach the next.
TEST(SoakReplay, TheSameSeedPlaysTheSameGameAgain) {
    RunSetup first;
    first.mapsize = Map::MAPSIZE_8x8;
    first.difficulty = DifficultyManager::MODE_EASY;
    first.seed = 424243;
    first.storyOffers = true;
    RunSetup other = first;
    other.mapsize = Map::MAPSIZE_16x16;
    other.difficulty = DifficultyManager::MODE_NORMAL;
    other.seed = 99991;

    const RunOutcome once = soak::play(first);
    const RunOutcome between = soak::play(other);
    const RunOutcome again = soak::play(first);
    EXPECT_EQ(again.digest, once.digest) << label(first);
    EXPECT_EQ(again.day, once.day);
    EXPECT_EQ(again.endings, once.endings);
    EXPECT_EQ(again.started, once.started);
    EXPECT_NE(between.digest, once.digest) << "the fingerprint tells games apart";
    EXPECT_GT(once.day, 30) << "a game this short shows little; pick another seed";
}

// Games per map size and difficulty that are played twice, once saved and loaded every day.
constexpr int SAVE_LOAD_RUNS = 1;

// A game saved at the start of every night and played on from its loaded copy goes exactly as the
// same game played without saving: after every night the colony as a save holds it (the fort's
// figures, the roster with its skills, items and states, the squares, the missions), the report's
// pages and the generator's position are the same. The parameter is the map size and difficulty.
class SoakSaveLoad : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SoakSaveLoad, ALoadedGamePlaysOnAsTheGameItWasSavedFrom) {
    const auto [size, difficulty] = GetParam();
    const int onlySeed = envNumber("TOLVANE2_SOAK_SEED", 0);
    const int count = std::min(1000, envNumber("TOLVANE2_SOAK_SAVELOAD_RUNS", SAVE_LOAD_RUNS));
    int nights = 0;
    for (int run = 0; run < (onlySeed ? 1 : count); ++run) {
        RunSetup played;
        played.mapsize = Map::MAPSIZES[static_cast<std::size_t>(size)];
        played.difficulty = DifficultyManager::DIFFICULTIES[static_cast<std::size_t>(difficulty)];
        // Seeds apart from the other cases' (their difficulty digits run to 7).
        played.seed =
            onlySeed ? static_cast<std::uint32_t>(onlySeed) : seedFor(size, 8, difficulty * 100 + run);
        played.days = DAYS;
        played.storyOffers = true;
        played.foundAsNewGame = true;
        played.snapshots = true;
        RunSetup loaded = played;
        loaded.saveAndLoad = true;

        const RunOutcome once = soak::play(played);
        const RunOutcome again = soak::play(loaded);
        for (const auto* out : {&once, &again}) {
            for (const auto& broken : out->broken) {
                ADD_FAILURE() << label(out == &again ? loaded : played) << ", day " << broken.day << ": "
                              << broken.what;
            }
            for (const auto& error : out->errors) {
                ADD_FAILURE() << label(out == &again ? loaded : played) << ", day " << error.day
                              << ": error logged: " << error.what;
            }
        }
        const std::size_t common = std::min(once.snapshots.size(), again.snapshots.size());
        for (std::size_t i = 0; i < common; ++i) {
            const std::string difference =
                testing_support::firstDifference(once.snapshots[i].second, again.snapshots[i].second);
            ASSERT_EQ(difference, "")
                << label(played) << ", after the night to day " << once.snapshots[i].first;
            ++nights;
        }
        EXPECT_EQ(again.snapshots.size(), once.snapshots.size()) << label(played);
        EXPECT_EQ(again.day, once.day) << label(played);
        EXPECT_EQ(again.endings, once.endings) << label(played);
        EXPECT_EQ(again.started, once.started) << label(played);
        std::cout << "[soak] saved and loaded every day: " << label(played) << ": " << common
                  << " nights compared, day " << again.day << ", ending "
                  << (again.endings.empty() ? "none" : again.endings.back()) << "\n";
    }
    EXPECT_GT(nights, 0);
}

std::string sizeAndDifficultyLabel(const ::testing::TestParamInfo<std::pair<int, int>>& info) {
    static const char* const sizes[] = {"Small", "Normal", "Large", "Huge"};
    static const char* const difficulties[] = {"Easiest", "Default", "Hard", "Harder", "Hardest"};
    return std::string(sizes[info.param.first]) + difficulties[info.param.second];
}

std::vector<std::pair<int, int>> everySizeAndDifficulty() {
    std::vector<std::pair<int, int>> out;
    for (int size = 0; size < 4; ++size) {
        for (int difficulty = 0; difficulty < 5; ++difficulty) out.emplace_back(size, difficulty);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Every, SoakSaveLoad, ::testing::ValuesIn(everySizeAndDifficulty()),
                         sizeAndDifficultyLabel);

// Test names must be plain words; the difficulty names themselves appear in every failure message.
std::string difficultyLabel(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"Easiest", "Default", "Hard", "Harder", "Hardest"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Difficulty, Soak, ::testing::Range(0, 5), difficultyLabel);

}  // namespace
