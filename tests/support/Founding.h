#pragma once
// A game as the tests, the soak and the benchmarks start one: everything reset and a fresh fort on
// an empty map; and the random city with the colony a new game founds.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "support/Reset.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortCreator.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/LoadFort.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapCreator.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareType.h"

namespace testing_support {

// Everything reset, the generator seeded, then an empty fort on an empty map.
inline void freshGame(std::uint32_t seed) {
    using tolvane2::game::Context;
    resetGame();
    tolvane2::Utils::randomSeed(seed);
    Context::fort = std::make_shared<tolvane2::fort::Fort>();
    Context::map = std::make_shared<tolvane2::map::Map>();
}

// On the running fort: a random city of that size on the normal difficulty and the colony a new
// game founds there (a leader of 20 in leading with a pistol). The map is left unfinished.
inline void foundRandomColony(const std::string& mapsize) {
    using tolvane2::game::Context;
    using tolvane2::game::DifficultyManager;
    Context::fort->mapsize = mapsize;
    Context::fort->difficulty = DifficultyManager::MODE_NORMAL;
    tolvane2::map::MapCreator::createRandomMap();
    auto leader = tolvane2::fort::PellinManager::createAndAddPellin(tolvane2::fort::Pellin::SKILL_LEADING, 20,
                                                                    std::nullopt, "true", false);
    tolvane2::fort::FortCreator::createNew("温哥华", DifficultyManager::MODE_NORMAL, leader,
                                           tolvane2::fort::EquipType::PISTOL);
}

// A grown colony on a huge city, as the benchmarks measure one: founded fresh, the map finished (at
// the draw position a new game finishes it at, when asked), every city square within three steps
// of the middle fortified and sixty survivors on the roster.
inline void growHugeColony(std::uint32_t seed, bool atNewGamePosition) {
    using tolvane2::game::Context;
    freshGame(seed);
    foundRandomColony(tolvane2::map::Map::MAPSIZE_16x16);
    auto& city = *Context::map;
    if (atNewGamePosition) tolvane2::Utils::randomPointer(tolvane2::game::LoadFort::MAP_DRAW_POSITION);
    city.loadComplete();
    const auto centre = city.centerPoint();
    for (const auto& square : city.allSquares) {
        const int d = std::abs(square->xIndex - centre.x) + std::abs(square->yIndex - centre.y);
        if (d <= 3 && square->type() != tolvane2::map::MapSquareType::outside &&
            !square->type()->isPlotSquare()) {
            square->setFortified(true);
        }
    }
    auto& roster = *Context::pellinManager;
    while (roster.numLivingPellins() < 60) tolvane2::fort::PellinManager::createAndAddPellin();
}

}  // namespace testing_support
