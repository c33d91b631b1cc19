#pragma once
// A running fort with an empty map of a chosen size, and quick ways to lay squares on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/ColonyFixture.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"

namespace map_testing {

using namespace testing_support::colony;

class GameFixture : public ColonyFixture {
  protected:
    void SetUp() override { newColony(20240521); }

    void useSize(const std::string& label) { fort().mapsize = label; }

    void fortify(std::initializer_list<SquarePtr> squares) {
        for (const auto& s : squares) s->setFortified(true);
    }
};

}  // namespace map_testing
