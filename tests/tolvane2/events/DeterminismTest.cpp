// The same game advanced one day gives the same night, whatever the player looked at during the day.
#include <gtest/gtest.h>

#include <sstream>

#include "support/Reset.h"
#include "support/Screens.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Endings.h"
#include "tolvane2/events/ZombieAttackManager.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/FoodManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortCreator.h"
#include "tolvane2/fort/FortUtils.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/Tutorial.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapCreator.h"
#include "tolvane2/mission/MissionRegistry.h"

namespace {

using tolvane2::Utils;
using tolvane2::events::DayManager;
using tolvane2::events::DayReport;
using tolvane2::game::Context;
namespace fort = tolvane2::fort;
namespace map = tolvane2::map;

// Builds a colony from a fixed seed, writes its state out as text, runs the reads the screens make
// by day, advances one day and writes the state out again. The same colony is then rebuilt and
// advanced without those reads, and the texts have to match. The colony lives in Context and the
// draws come from the generator in Utils, both shared by the whole process, so buildGame clears
// the old game and sets the seed before it creates anything. A read that changes the game, or
// moves the night's draws, shows up as a difference in the text.
void dropGame() {
    testing_support::resetGame();
}

// A new colony on a 10 by 10 city, left to itself until the day before `day`.
void buildGame(std::uint32_t seed, int day) {
    dropGame();
    // The seed comes before the map and the leader, so that what they draw repeats from one build
    // to the next.
    Utils::randomSeed(seed);
    Context::fort = std::make_shared<fort::Fort>();
    Context::map = std::make_shared<map::Map>();
    Context::fort->mapsize = map::Map::MAPSIZE_10x10;
    Context::fort->difficulty = tolvane2::game::DifficultyManager::MODE_NORMAL;
    map::MapCreator::createRandomMap();
    auto leader =
        fort::PellinManager::createAndAddPellin(fort::Pellin::SKILL_LEADING, 20, std::nullopt, "true", false);
    fort::FortCreator::createNew("温哥华", tolvane2::game::DifficultyManager::MODE_NORMAL, leader,
                                 fort::EquipType::PISTOL);
    Context::map->loadComplete();
    while (Context::fort && Context::fort->day < day - 1) DayManager::advanceDay();
}

// Everything the night can change, as text.
std::string snapshot() {
    // Context::fort has to be set here, as the reference below is taken without a check.
    std::ostringstream out;
    auto& f = *Context::fort;
    // The generator's position is part of the text: two nights can end with the same map and still
    // have used a different number of draws.
    out << "day " << f.day << " food " << f.numFood() << " morale " << f.morale() << " riot " << f.rioting
        << " mob " << (f.zombieMobSquare ? f.zombieMobSquare->toString() : "none") << " draws "
        << Utils::randomPointer() << "\n";
    for (const auto& s : Context::map->allSquares) {
        out << s->xIndex << "," << s->yIndex << " z" << s->numZombies() << " f" << s->isFortified() << " s"
            << s->isScouted() << " food" << s->numFood << " p" << s->numPellins << "\n";
    }
    for (const auto& p : Context::pellinManager->allPellins) {
        out << p->pellinName() << " dead " << p->dead << " " << p->howDied << " injured " << p->isInjured()
            << " missions " << p->numMissions;
        for (const auto& skill : fort::Pellin::SKILLS) out << " " << p->getSkillRaw(skill);
        out << "\n";
    }
    for (const auto& page : tolvane2::events::DayReport::results()) {
        out << page->type << " | " << page->title() << " | " << page->text().value_or("") << "\n";
    }
    return out.str();
}

// What the screens read during the player's day, and what the square panel draws.
void lookAround() {
    const auto& m = *Context::map;
    (void)tolvane2::fort::FortUtils::attackDanger();
    (void)tolvane2::events::ZombieAttackManager::surroundingThreat();
    // The sort works on a copy, because snapshot walks allSquares in its stored order.
    map::SquareList squares = m.allSquares;
    map::Map::sortSquaresByDanger(squares);
    (void)Context::pellinManager->getPellinsByType();
    (void)m.spawnSquares(3, 6, true);
    (void)DayManager::hideMorale();
    for (const auto& square : m.allSquares) {
        (void)square->threatLevelCategory();
        (void)square->surroundingThreatDanger();
        (void)square->adjacentSquaresFortified();
    }
    // The square panel constructs one mission of each kind offered, some with seeded draws.
    for (int i = 0; i < 5; ++i) {
        // With the 100 squares of a 10 by 10 city this takes squares 0, 7, 14, 21 and 28.
        const auto& square = m.allSquares[static_cast<std::size_t>(i * 7 % m.allSquares.size())];
        for (const auto& kind : tolvane2::mission::MissionRegistry::awayMissionClasses()) {
            (void)tolvane2::mission::MissionRegistry::createByClassName(kind, square);
        }
    }
    // Ten further draws with their results thrown away: the night has to come out the same even
    // after these.
    for (int i = 0; i < 10; ++i) (void)Utils::getRandomInt(0, 100);
}

TEST(Determinism, TheNightIsTheSameWhateverWasLookedAt) {
    // buildGame stops one day short, so for 12 it leaves the colony on day 11 and the advance
    // below is the night under test.
    for (int day : {12, 27, 33}) {
        SCOPED_TRACE(day);
        buildGame(8675309, day);
        const std::string before = snapshot();
        lookAround();
        DayManager::advanceDay();
        const std::string looked = snapshot();

        buildGame(8675309, day);
        // Checks the rebuild itself first. If the two starts differed, a difference after the
        // night would say nothing about lookAround.
        EXPECT_EQ(snapshot(), before);
        DayManager::advanceDay();
        EXPECT_EQ(snapshot(), looked);
    }
    // The loop leaves its last colony in Context, which later tests in the same process would
    // otherwise find.
    dropGame();
}

}  // namespace
