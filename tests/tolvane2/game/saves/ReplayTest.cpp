// Saving at the start of a day, loading that save and ending the day must give exactly the colony,
// the report pages and the generator position that ending the day without saving gives: over many
// seeded games, every day, with a simple seeded player starting missions in between.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "SavesFixture.h"
#include "support/Screens.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/fort/FortCreator.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/mission/MissionRegistry.h"

namespace saves {
namespace {

using tolvane2::events::DayManager;
using tolvane2::mission::MissionRegistry;

// The first line where two fingerprints part, for a readable failure.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::istringstream ia(a), ib(b);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(ia, la));
        const bool moreB = static_cast<bool>(std::getline(ib, lb));
        if (!moreA && !moreB) return "";
        if (la != lb || moreA != moreB)
            return "line " + std::to_string(line) + ":\n  played: " + la + "\n  loaded: " + lb;
    }
}

// One player's day: a few missions on squares he picks, crewed from the idle survivors (in roster
// order: the format names each survivor's mission, not his place in its crew); now and then one is
// set up and left unstarted over the night.
void playerDay(std::mt19937& choices) {
    auto& fort = *Context::fort;
    auto& map = *Context::map;
    PellinList idle = Context::pellinManager->idlePellins();
    for (int attempt = 0; attempt < 6 && !idle.empty(); ++attempt) {
        const auto& squares = map.allSquares;
        const SquarePtr square = squares[choices() % squares.size()];
        if (square->type() == MapSquareType::outside || square->mission()) continue;
        std::vector<std::string> kinds = square->isFortified() ? square->type()->getMissionClasses()
                                                               : MissionRegistry::awayMissionClasses();
        if (kinds.empty()) continue;
        auto mission = MissionRegistry::createByClassName(kinds[choices() % kinds.size()], square);
        if (!mission || !mission->canShow()) continue;
        const std::size_t size = std::min<std::size_t>(idle.size(), 1 + choices() % 3);
        PellinList crew(idle.begin(), idle.begin() + static_cast<std::ptrdiff_t>(size));
        mission->replacePellins(crew);
        if (mission->numPellinsOverUnder() != 0 || !mission->canExecute()) continue;
        fort.missions.push_back(mission);
        if (choices() % 8 != 0) mission->start();
        idle.erase(idle.begin(), idle.begin() + static_cast<std::ptrdiff_t>(size));
    }
}

struct Game {
    std::uint32_t seed;
    std::string mapsize;
    std::string difficulty;
    int days;
};

class Replay : public SavesTest {};

TEST_F(Replay, ALoadedDayPlaysExactlyAsTheDayItWasSavedAt) {
    const Game games[] = {
        {11, Map::MAPSIZE_8x8, tolvane2::game::DifficultyManager::MODE_EASY, 14},
        {2024, Map::MAPSIZE_10x10, tolvane2::game::DifficultyManager::MODE_NORMAL, 14},
        {77777, Map::MAPSIZE_12x12, tolvane2::game::DifficultyManager::MODE_HARD, 12},
        {5150, Map::MAPSIZE_8x8, tolvane2::game::DifficultyManager::MODE_NIGHTMARE, 14},
        {31337, Map::MAPSIZE_16x16, tolvane2::game::DifficultyManager::MODE_HARDER, 8},
        {424242, Map::MAPSIZE_10x10, tolvane2::game::DifficultyManager::MODE_EASY, 16},
    };
    int daysCompared = 0;
    for (const auto& g : games) {
        SCOPED_TRACE("seed " + std::to_string(g.seed) + " " + g.mapsize);
        testing_support::resetGame();
        useStore(std::make_shared<platform::storage::TestStore>());
        std::mt19937 choices(g.seed);
        Utils::randomSeed(g.seed);
        Context::createNewFort(tolvane2::fort::FortCreator::CITY_NAMES[g.seed % 36], g.mapsize, g.difficulty,
                               nullptr, tolvane2::fort::EquipType::PISTOL);
        ASSERT_TRUE(Context::fort);
        for (int day = 0; day < g.days; ++day) {
            playerDay(choices);
            // The day as it is played: its autosave is slot 0.
            DayManager::advanceDay();
            if (!Context::fort) break;
            const std::string played = fingerprint();
            const bool over =
                Context::fort->lostTheGame() || !testing_support::screens().endingsPlayed.empty();

            // The same day from its save, loaded from the title screen as the player would.
            Context::resetGame();
            ASSERT_TRUE(SaveManager::loadFort(0));
            DayManager::advanceDay();
            ASSERT_TRUE(Context::fort);
            const std::string loaded = fingerprint();
            ASSERT_EQ(firstDifference(played, loaded), "") << "day " << Context::fort->day;
            ++daysCompared;
            if (over) break;
        }
    }
    EXPECT_GT(daysCompared, 40);
}

}  // namespace
}  // namespace saves
