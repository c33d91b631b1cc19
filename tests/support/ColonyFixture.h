#pragma once
// The colony helpers every game fixture needs: a fresh game with an empty fort and map, lay squares
// exactly as given, fortify them, fill the rest of the city and finish it, make survivors with chosen
// skills, hand out items, start missions; and the one reset that ends every test. Each fixture sets
// its own seed, day and stores and derives from ColonyFixture for the rest.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "support/Founding.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"

namespace testing_support::colony {

using tolvane2::Utils;
using tolvane2::fort::Equipment;
using tolvane2::fort::EquipType;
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
using Skills = std::map<std::string, int>;

// A survivor with the given raw skills and the plainest looks of his sex, not yet on any roster.
inline PellinPtr pellinWith(const Skills& skills, const std::string& name, bool male) {
    auto p = std::make_shared<Pellin>(name, male, 0, 0, "", false,
                                      (male ? Pellin::FACES_MALE : Pellin::FACES_FEMALE).front());
    for (const auto& [skill, value] : skills) p->adjustSkill(skill, value);
    return p;
}

class ColonyFixture : public ::testing::Test {
  protected:
    // Everything reset, then an empty fort on an empty map; a map size or day given replaces the
    // fort's own.
    void newColony(std::uint32_t seed, const std::string& mapsize = {}, int day = 0) {
        testing_support::freshGame(seed);
        if (!mapsize.empty()) fort().mapsize = mapsize;
        if (day > 0) fort().day = day;
    }
    void TearDown() override { testing_support::resetGame(); }

    Fort& fort() { return *Context::fort; }
    PellinManager& roster() { return *Context::pellinManager; }
    Map& map() { return *Context::map; }

    // A square with exactly what is given and nothing else (made as a loaded square: no draws).
    SquarePtr put(int x, int y, const MapSquareType* type, int zombies = 0, int food = 0, int pellins = 0,
                  int items = 0) {
        auto square = MapSquare::create(x, y, type, true, zombies, food, pellins, items);
        EXPECT_TRUE(map().addSquare(square)) << square->toString();
        return square;
    }
    SquarePtr fortified(int x, int y, const MapSquareType* type) {
        auto square = put(x, y, type);
        square->setFortified(true);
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
    // Empty fields on every city cell still free, then the map finishes loading.
    void finishMap() {
        fillRest();
        map().loadComplete();
    }

    // A survivor with the given raw skills, added to the roster.
    PellinPtr survivor(const Skills& skills = {}, const std::string& name = "Sam Reed", bool male = true) {
        auto p = pellinWith(skills, name, male);
        roster().addPellin(p);
        return p;
    }
    // That many survivors with the same skills, named "Survivor 1", "Survivor 2"...
    PellinList survivors(int count, const Skills& skills = {}) {
        PellinList out;
        for (int i = 0; i < count; ++i) out.push_back(survivor(skills, "Survivor " + std::to_string(i + 1)));
        return out;
    }
    // An item of the kind for the survivor, in the fort's list.
    void give(const PellinPtr& p, const EquipType* kind, const std::string& name = "") {
        fort().equipment.push_back(
            std::make_shared<Equipment>(kind, false, p, name.empty() ? std::nullopt : std::optional(name)));
    }

    // A mission of kind T on the square with the crew, registered with the fort and started.
    template <class T>
    std::shared_ptr<T> started(const SquarePtr& square, const PellinList& crew) {
        auto m = std::make_shared<T>(square);
        m->replacePellins(crew);
        fort().missions.push_back(m);
        m->start();
        return m;
    }
};

}  // namespace testing_support::colony
