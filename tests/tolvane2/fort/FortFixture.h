#pragma once
// A running fort on an empty 8 by 8 map, with quick ways to lay squares, make survivors and put them
// on missions of a chosen kind.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "support/ColonyFixture.h"
#include "support/Screens.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/fort/FoodManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/Mission.h"

namespace fort_testing {

using tolvane2::Config;
using namespace testing_support::colony;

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

class FortFixture : public ColonyFixture {
  protected:
    void SetUp() override { newColony(4242, Map::MAPSIZE_8x8); }
    void TearDown() override {
        Config::CRAZY_EASY = false;
        Config::DEBUG_MODE = false;
        ColonyFixture::TearDown();
    }

    // A survivor with the given raw skills, added to the roster.
    PellinPtr survivor(const Skills& skills = {}, const std::string& npc = "",
                       const std::string& name = "Sam Reed", bool male = true) {
        auto p = pellinWith(skills, name, male);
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
