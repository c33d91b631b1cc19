#pragma once
// A game as the tests, the soak and the benchmarks start one: everything reset and a fresh fort on
// an empty map; and the random city with the colony a new game founds.
#include <cstdint>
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
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapCreator.h"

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

}  // namespace testing_support
