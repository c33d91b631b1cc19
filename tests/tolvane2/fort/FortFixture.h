#pragma once
// A running fort on an empty 8 by 8 map, with quick ways to lay squares, make survivors and put them
// on missions of a chosen kind.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/FoodManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/ResultsMenu.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/Mission.h"

namespace fort_testing {

using tolvane2::Config;
using tolvane2::Utils;
using tolvane2::fort::Fort;
using tolvane2::fort::Pellin;
using tolvane2::fort::PellinList;
using tolvane2::fort::PellinManager;
using tolvane2::fort::PellinPtr;
using tolvane2::game::Context;
using tolvane2::map::Map;
using tolvane2::map::MapSquare;
using tolvane2::map::MapSquareType;
using tolvane2::map::SquareList;
using tolvane2::map::SquarePtr;

// A mission whose kind a test chooses.
class TestMission : public tolvane2::mission::Mission {
  public:
    enum class Kind { plain, guard, farm, win, away };
    TestMission(SquarePtr square, Kind kind = Kind::plain, int food = 0)
        : Mission(std::move(square)), kind(kind), food(food) {}
    bool isGuardPost() const override { return kind == Kind::guard; }
    bool isFarmPost() const override { return kind == Kind::farm; }
    bool isWinMission() const override { return kind == Kind::win; }
    bool isAwayMission() const override { return kind == Kind::away; }
    int bonusFood() const override { return food; }
    std::string classname() const override { return "TestMission"; }
    Kind kind;
    int food;
};

class FortFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Utils::randomSeed(4242);
        Context::fort = std::make_shared<Fort>();
        Context::map = std::make_shared<Map>();
        fort().mapsize = Map::MAPSIZE_8x8;
        tolvane2::gui::ResultsMenu::clearResults();
        tolvane2::fort::FoodManager::numStarving = 0;
    }
    void TearDown() override {
        tolvane2::gui::ResultsMenu::clearResults();
        Config::CRAZY_EASY = false;
        Config::DEBUG_MODE = false;
        for (const auto& square : Context::map->allSquares) square->clearNeighbourLists();
        Context::map.reset();
        Context::fort.reset();
        Context::pellinManager.reset();
    }

    Fort& fort() { return *Context::fort; }
    PellinManager& roster() { return *Context::pellinManager; }
    Map& map() { return *Context::map; }

    // A square with exactly the given zombies and nothing else (made as a loaded square: no draws).
    SquarePtr put(int x, int y, const MapSquareType* type, int zombies = 0) {
        auto square = MapSquare::create(x, y, type, true, zombies);
        EXPECT_TRUE(map().addSquare(square)) << square->toString();
        return square;
    }
    SquarePtr fortified(int x, int y, const MapSquareType* type) {
        auto square = put(x, y, type);
        square->setFortified(true);
        return square;
    }
    // Empty fields on every city cell still free, then the map finishes loading.
    void finishMap() {
        const int n = Map::squaresWide();
        for (int y = 1; y <= n; ++y) {
            for (int x = 1; x <= n; ++x) {
                if (!map().getMapsquare(x, y)) put(x, y, MapSquareType::field);
            }
        }
        map().loadComplete();
    }

    // A survivor with the given raw skills, added to the roster.
    PellinPtr survivor(const std::map<std::string, int>& skills = {}, const std::string& npc = "",
                       const std::string& name = "Sam Reed", bool male = true) {
        auto p = std::make_shared<Pellin>(name, male);
        for (const auto& [skill, value] : skills) p->adjustSkill(skill, value);
        p->npcValue = npc;
        roster().addPellin(p);
        return p;
    }
    // A started mission of the given kind on the square, registered with the fort.
    std::shared_ptr<TestMission> onMission(const PellinList& crew, const SquarePtr& square,
                                           TestMission::Kind kind = TestMission::Kind::plain) {
        auto m = std::make_shared<TestMission>(square, kind);
        for (const auto& p : crew) m->addPellin(p);
        fort().missions.push_back(m);
        m->start();
        return m;
    }
};

}  // namespace fort_testing
