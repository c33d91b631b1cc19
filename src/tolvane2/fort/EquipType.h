#pragma once
// The fixed catalogue of item kinds. Kinds are compared by identity; the display names are what
// saved games store and what a kind is looked up by.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane2::map {
class MapSquareType;
}

namespace tolvane2::fort {

class EquipType {
  public:
    // Bonuses in the order of the skill keys: Leading, Soldiering, Scavenging, Building, Science.
    constexpr EquipType(std::string_view typeName, double rarity, std::string_view identifier, int foodValue,
                        bool useHoldingHand, std::array<int, 5> bonuses)
        : typeName(typeName),
          identifier(identifier),
          foodValue(foodValue),
          useHoldingHand(useHoldingHand),
          rarity_(rarity),
          bonuses_(bonuses) {}
    EquipType(const EquipType&) = delete;
    EquipType& operator=(const EquipType&) = delete;

    static const EquipType* const BASEBALL_BAT;
    static const EquipType* const PISTOL;
    static const EquipType* const SHOTGUN;
    static const EquipType* const HUNTING_RIFLE;
    static const EquipType* const SUBMACHINE_GUN;
    static const EquipType* const ASSAULT_RIFLE;
    static const EquipType* const MACHINE_GUN;
    static const EquipType* const ROCKET_LAUNCHER;
    static const EquipType* const DOG_ANGRY;
    static const EquipType* const MEDICAL_KIT;
    static const EquipType* const SCIENCE_BOOKS;
    static const EquipType* const CHEMISTRY_KIT;
    static const EquipType* const BINOCULARS;
    static const EquipType* const CROWBAR;
    static const EquipType* const BACKPACK;
    static const EquipType* const DOG_SMALL;
    static const EquipType* const COWBOY_HAT;
    static const EquipType* const MEGAPHONE;
    static const EquipType* const TOP_HAT;
    static const EquipType* const DOG_HAPPY;
    static const EquipType* const WRENCH;
    static const EquipType* const SAW;
    static const EquipType* const TOOLBOX;
    static const EquipType* const SLEDGEHAMMER;
    static const EquipType* const CHAINSAW;
    static const EquipType* const KITTEN;

    // Every kind, in catalogue order.
    static const std::vector<const EquipType*> TYPES;
    // What the travelling trader offers, in his order.
    static const std::vector<const EquipType*> BUYABLE_TYPES;
    static const std::vector<std::string> DOG_NAMES;
    static const std::vector<std::string> CAT_NAMES;

    const std::string_view typeName;
    const std::string_view identifier;
    const int foodValue;
    const bool useHoldingHand;

    int getBonus(const std::string& skill) const;
    // The weight of this kind when an item is drawn for a square of the given type.
    double getRarity(const map::MapSquareType* squareType) const;
    // By display or short name, ignoring case; the pistol when nothing matches (logged).
    static const EquipType* getTypeByName(const std::string& name);
    std::string shortName() const { return std::string(typeName); }

    bool isGun() const;
    bool isWeapon() const;
    bool isDog() const;
    bool isTool() const;

    std::string toString() const;

  private:
    const double rarity_;
    const std::array<int, 5> bonuses_;
};

}  // namespace tolvane2::fort
