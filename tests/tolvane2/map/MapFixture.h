#pragma once
// A running fort with an empty map of a chosen size, and quick ways to lay squares on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"

namespace map_testing {

using tolvane2::Utils;
using tolvane2::game::Context;
using tolvane2::map::Map;
using tolvane2::map::MapSquare;
using tolvane2::map::MapSquareType;
using tolvane2::map::SquareList;
using tolvane2::map::SquarePtr;

class GameFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Utils::randomSeed(20240521);
        Context::fort = std::make_shared<tolvane2::fort::Fort>();
        Context::map = std::make_shared<Map>();
    }
    void TearDown() override {
        Context::map.reset();
        Context::fort.reset();
        Context::pellinManager.reset();
    }

    tolvane2::fort::Fort& fort() { return *Context::fort; }
    Map& map() { return *Context::map; }
    void useSize(const std::string& label) { fort().mapsize = label; }

    // A square with exactly the given zombies and nothing else (made as a loaded square: no draws).
    SquarePtr put(int x, int y, const MapSquareType* type, int zombies = 0) {
        auto square = MapSquare::create(x, y, type, true, zombies);
        EXPECT_TRUE(map().addSquare(square)) << square->toString();
        return square;
    }
    // Empty fields on every city cell still free.
    void fillRest() {
        const int n = Map::squaresWide();
        for (int y = 1; y <= n; ++y) {
            for (int x = 1; x <= n; ++x) {
                if (!map().getMapsquare(x, y)) put(x, y, MapSquareType::field);
            }
        }
    }
    void fortify(std::initializer_list<SquarePtr> squares) {
        for (const auto& s : squares) s->setFortified(true);
    }
};

}  // namespace map_testing
