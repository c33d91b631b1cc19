/*
 * Pins down the equipment kinds listed in EquipType::TYPES and the Equipment items built from
 * them. Kinds are shared constants, so the catalogue tests compare pointers: a kind is the same
 * object wherever it turns up. The item tests check which name an item ends up with. Random draws
 * come from ScriptedRandom and messages are read back through TraceCapture, so those objects have
 * to exist before the call being observed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/services/Trace.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/Config.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/map/MapSquareType.h"

namespace {

using platform::services::TraceCapture;
using testing_support::ScriptedRandom;
using tolvane2::fort::Equipment;
using tolvane2::fort::EquipType;
using T = tolvane2::map::MapSquareType;

TEST(EquipCatalogue, KindsAndLists) {
    ASSERT_EQ(EquipType::TYPES.size(), 26u);
    EXPECT_EQ(EquipType::TYPES.front(), EquipType::BASEBALL_BAT);
    EXPECT_EQ(EquipType::TYPES.back(), EquipType::KITTEN);
    // A set drops duplicates, so 26 entries mean that no two kinds share a name. LookupByName
    // depends on that, since it expects each name to lead back to its own kind.
    std::set<std::string_view> names;
    for (const auto* type : EquipType::TYPES) names.insert(type->typeName);
    EXPECT_EQ(names.size(), 26u);
    ASSERT_EQ(EquipType::BUYABLE_TYPES.size(), 14u);
    EXPECT_EQ(EquipType::BUYABLE_TYPES.front(), EquipType::SHOTGUN);
    EXPECT_EQ(EquipType::BUYABLE_TYPES.back(), EquipType::CHAINSAW);
    EXPECT_EQ(EquipType::DOG_NAMES.size(), 16u);
    EXPECT_EQ(std::set<std::string>(EquipType::DOG_NAMES.begin(), EquipType::DOG_NAMES.end()).size(), 16u);
    EXPECT_EQ(EquipType::CAT_NAMES.size(), 2u);
    EXPECT_EQ(EquipType::ASSAULT_RIFLE->typeName, "轻型步枪");
    EXPECT_EQ(EquipType::ROCKET_LAUNCHER->foodValue, 100);
    EXPECT_TRUE(EquipType::MEGAPHONE->useHoldingHand);
    EXPECT_FALSE(EquipType::HUNTING_RIFLE->useHoldingHand);
    EXPECT_EQ(EquipType::COWBOY_HAT->identifier, "hatcowboy");
}

TEST(EquipCatalogue, Bonuses) {
    struct Case {
        const EquipType* type;
        int leading, soldiering, scavenging, building, science;
    };
    const Case cases[] = {
        {EquipType::KITTEN, 5, 0, 5, 5, 5},     {EquipType::DOG_HAPPY, 10, 10, 0, 0, 0},
        {EquipType::CROWBAR, 0, 5, 15, 0, 0},   {EquipType::ROCKET_LAUNCHER, 0, 40, 0, 0, 0},
        {EquipType::CHAINSAW, 0, 10, 0, 15, 0}, {EquipType::CHEMISTRY_KIT, 0, 0, 0, 0, 20},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.type->getBonus("Leading"), c.leading) << c.type->toString();
        EXPECT_EQ(c.type->getBonus("Soldiering"), c.soldiering) << c.type->toString();
        EXPECT_EQ(c.type->getBonus("Scavenging"), c.scavenging) << c.type->toString();
        EXPECT_EQ(c.type->getBonus("Building"), c.building) << c.type->toString();
        EXPECT_EQ(c.type->getBonus("Science"), c.science) << c.type->toString();
    }
    for (const auto* type : EquipType::TYPES) {
        EXPECT_EQ(type->getBonus("none"), 0);
        EXPECT_EQ(type->getBonus("Cooking"), 0);
    }
}

TEST(EquipCatalogue, KindSets) {
    // The groups overlap, so the counts must not be summed: the 7 guns are among the 11 weapons,
    // leaving 4 weapons that are not guns, and the chainsaw counts as both weapon and tool.
    int guns = 0, weapons = 0, dogs = 0, tools = 0;
    for (const auto* type : EquipType::TYPES) {
        guns += type->isGun();
        weapons += type->isWeapon();
        dogs += type->isDog();
        tools += type->isTool();
        if (type->isGun()) {
            EXPECT_TRUE(type->isWeapon()) << type->toString();
        }
    }
    EXPECT_EQ(guns, 7);
    EXPECT_EQ(weapons, 11);
    EXPECT_EQ(dogs, 3);
    EXPECT_EQ(tools, 5);
    EXPECT_TRUE(EquipType::CHAINSAW->isWeapon() && EquipType::CHAINSAW->isTool());
    EXPECT_FALSE(EquipType::DOG_ANGRY->isWeapon());
}

// The weight depends on kind and square together. A shotgun weighs 32 at a police station, farm or
// bar but 8 at a church or hospital, while a kitten weighs 0 on the three squares tried here.
TEST(EquipCatalogue, FindWeightBySquareType) {
    struct Case {
        const EquipType* kind;
        const T* square;
        double weight;
    };
    const Case cases[] = {
        {EquipType::SHOTGUN, T::police, 32},
        {EquipType::SHOTGUN, T::farm, 32},
        {EquipType::SHOTGUN, T::church, 8},
        {EquipType::SHOTGUN, T::hospital, 8},
        {EquipType::SHOTGUN, T::bar, 32},
        {EquipType::ROCKET_LAUNCHER, T::pawnshop, 4},
        {EquipType::ROCKET_LAUNCHER, T::apartment, 1},
        {EquipType::BACKPACK, T::allmartDefenses, 9},
        {EquipType::BACKPACK, T::allmart, 9},
        {EquipType::BACKPACK, T::mallDefenses, 9},
        {EquipType::BACKPACK, T::church, 6},
        {EquipType::MEDICAL_KIT, T::school, 24},
        {EquipType::CHAINSAW, T::gas, 9},
        {EquipType::TOP_HAT, T::motel, 4},
        {EquipType::DOG_HAPPY, T::bigGraveyard, 18},
        {EquipType::DOG_SMALL, T::farmTall, 28},
        {EquipType::DOG_ANGRY, T::airportBroken, 14},
        {EquipType::PISTOL, T::cityHall, 9},
        {EquipType::KITTEN, T::police, 0},
        {EquipType::KITTEN, T::farm, 0},
        {EquipType::KITTEN, T::mall, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.kind->getRarity(c.square), c.weight)
            << c.kind->toString() << " " << c.square->typeName;
    }
    // DEBUG_MODE is static and outlives this test, so it is switched back below. The checks in
    // between are EXPECTs, which carry on after a failure, so the reset is still reached.
    tolvane2::Config::DEBUG_MODE = true;
    TraceCapture trace;
    // A square that is not handled still gets a weight, 8 here, and leaves a message in the trace.
    EXPECT_DOUBLE_EQ(EquipType::SHOTGUN->getRarity(T::outside), 8);
    EXPECT_TRUE(trace.contains("mapsquaretype not handled equipment type")) << trace.text();
    tolvane2::Config::DEBUG_MODE = false;
}

TEST(EquipCatalogue, LookupByName) {
    EXPECT_EQ(EquipType::getTypeByName("狗"), EquipType::DOG_SMALL);
    EXPECT_EQ(EquipType::getTypeByName("猎犬"), EquipType::DOG_HAPPY);
    for (const auto* type : EquipType::TYPES) {
        EXPECT_EQ(EquipType::getTypeByName(std::string(type->typeName)), type);
        EXPECT_EQ(type->shortName(), type->typeName);
    }
    TraceCapture trace;
    // An unknown name falls back to the pistol, and the message shows it in lower case. A caller
    // cannot tell a misspelt name from a real pistol by the result alone.
    EXPECT_EQ(EquipType::getTypeByName("Laser Sword"), EquipType::PISTOL);
    EXPECT_TRUE(trace.contains("ERROR - unknown type name: laser sword, returning pistol.")) << trace.text();
}

TEST(EquipCatalogue, TextForm) {
    // Zero bonuses are left out and the rest keep a fixed skill order. The kitten has 0 for
    // Soldiering, so its text goes from Leading straight to Scavenging.
    EXPECT_EQ(EquipType::KITTEN->toString(), "小猫[Leading+5Scavenging+5Building+5Science+5]");
    EXPECT_EQ(EquipType::MEDICAL_KIT->toString(), "医药箱[Science+10]");
    EXPECT_EQ(EquipType::CROWBAR->toString(), "撬棍[Soldiering+5Scavenging+15]");
}

TEST(EquipItems, DogsAreNamedWhenMade) {
    {
        // With 16 names, 0.99 times 16 is 15.84, which falls in the last slot, index 15. Naming
        // the dog takes exactly one draw.
        ScriptedRandom script({0.99});
        Equipment dog(EquipType::DOG_SMALL);
        EXPECT_EQ(dog.properName, EquipType::DOG_NAMES.back());
        EXPECT_EQ(dog.equipmentName(), EquipType::DOG_NAMES.back());
        EXPECT_EQ(dog.equipmentNameWithSpecies(), EquipType::DOG_NAMES.back() + " the dog");
        EXPECT_EQ(script.draws(), 1);
    }
    {
        // None of these items may use up the scripted 0.5. A given name replaces the draw, false
        // as the second argument suppresses it even when no name follows, and a pistol is not a
        // dog, so it stays nameless.
        ScriptedRandom script({0.5});
        Equipment named(EquipType::DOG_ANGRY, true, nullptr, std::string("雷霆"));
        EXPECT_EQ(named.properName, "雷霆");
        Equipment loaded(EquipType::DOG_HAPPY, false, nullptr, std::string("老黄"));
        EXPECT_EQ(loaded.properName, "老黄");
        Equipment loadedNameless(EquipType::DOG_HAPPY, false);
        EXPECT_EQ(loadedNameless.properName, std::nullopt);
        EXPECT_EQ(loadedNameless.equipmentName(), "猎犬");
        Equipment pistol(EquipType::PISTOL);
        EXPECT_EQ(pistol.properName, std::nullopt);
        EXPECT_EQ(script.draws(), 0);
    }
}

TEST(EquipItems, NameForms) {
    Equipment pistol(EquipType::PISTOL);
    EXPECT_EQ(pistol.equipmentName(), "手枪");
    EXPECT_EQ(pistol.equipmentNameWithSpecies(), "手枪");
    EXPECT_EQ(pistol.toString(), "手枪");
    EXPECT_FALSE(pistol.equipped());
    Equipment kitten(EquipType::KITTEN, true, nullptr, std::string("咪咪"));
    EXPECT_EQ(kitten.equipmentNameWithSpecies(), "咪咪 the kitten");
    // A name of nothing but spaces counts as no name, so the kind's own name is shown.
    Equipment blank(EquipType::SAW, false, nullptr, std::string("   "));
    EXPECT_EQ(blank.equipmentName(), "锯子");
}

}  // namespace
