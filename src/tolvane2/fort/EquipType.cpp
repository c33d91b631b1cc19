/*
 * Builds the catalogue of item kinds as constants private to the file and hands them out through
 * public pointers, so an item's kind is tested by comparing addresses. The name lookup walks the
 * full list, the tests for gun, weapon, dog and tool walk short fixed lists, and the square
 * weighting scales a kind's base rarity by where the search takes place. Kinds do not change once
 * built, so many items can point at the same one. A new kind needs a constant, a public pointer
 * and a place in the full list; the trader's list and the groups are joined separately.
 */
#include "tolvane2/fort/EquipType.h"

#include <algorithm>

#include "tolvane2/Utils.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/map/MapSquareType.h"

namespace tolvane2::fort {

namespace {

// Constant-initialised, so the kinds are usable from any other file at any time.
//                               name          rarity  art id            food  grip    Lead Sold Scav Bld Sci
constexpr EquipType BASEBALL_BAT_KIND{"棒球棍", 10, "baseballbat", 5, true, {0, 10, 0, 0, 0}};
// Rarity is a draw weight, so a larger number means a commoner find: this 9 counts nine times the
// rocket launcher's 1 where the square favours neither. The display name is also the lookup key,
// so after a rename an item saved under the old name comes back as a pistol.
constexpr EquipType PISTOL_KIND{"手枪", 9, "pistol", 5, true, {0, 10, 0, 0, 0}};
constexpr EquipType SHOTGUN_KIND{"散弹枪", 8, "shotgun", 10, true, {0, 15, 0, 0, 0}};
constexpr EquipType HUNTING_RIFLE_KIND{"双管猎枪", 7, "huntingrifle", 15, false, {0, 15, 0, 0, 0}};
constexpr EquipType SUBMACHINE_GUN_KIND{"冲锋枪", 5, "submachinegun", 20, true, {0, 20, 0, 0, 0}};
constexpr EquipType ASSAULT_RIFLE_KIND{"轻型步枪", 4, "assaultrifle", 25, false, {0, 20, 0, 0, 0}};
constexpr EquipType MACHINE_GUN_KIND{"机枪", 3, "machinegun", 25, true, {0, 25, 0, 0, 0}};
// The lowest weight among the guns goes with the highest bonus: even on a police square it weighs
// 1 * 4 = 4, against the pistol's 9 * 4 = 36.
constexpr EquipType ROCKET_LAUNCHER_KIND{"火箭筒", 1, "rocketlauncher", 100, false, {0, 40, 0, 0, 0}};
// Its Soldiering bonus does not make it a weapon: isWeapon() answers false for every dog.
constexpr EquipType DOG_ANGRY_KIND{"罗威那犬", 7, "dogangry", 25, false, {0, 20, 0, 0, 0}};
constexpr EquipType MEDICAL_KIT_KIND{"医药箱", 8, "medkit", 10, false, {0, 0, 0, 0, 10}};
constexpr EquipType SCIENCE_BOOKS_KIND{"科学类书", 6, "sciencebooks", 15, false, {0, 0, 0, 0, 15}};
constexpr EquipType CHEMISTRY_KIT_KIND{"化学工具包", 5, "sciencekit", 20, false, {0, 0, 0, 0, 20}};
constexpr EquipType BINOCULARS_KIND{"双筒望远镜", 8, "binoculars", 10, false, {0, 0, 10, 0, 0}};
constexpr EquipType CROWBAR_KIND{"撬棍", 7, "crowbar", 10, true, {0, 5, 15, 0, 0}};
constexpr EquipType BACKPACK_KIND{"双肩背包", 3, "backpack", 10, false, {0, 0, 20, 0, 0}};
constexpr EquipType DOG_SMALL_KIND{"狗", 7, "dogsmall", 20, false, {0, 5, 5, 0, 0}};
constexpr EquipType COWBOY_HAT_KIND{"牛仔帽", 7, "hatcowboy", 5, false, {10, 0, 0, 0, 0}};
constexpr EquipType MEGAPHONE_KIND{"麦克风", 5, "megaphone", 10, true, {20, 0, 0, 0, 0}};
constexpr EquipType TOP_HAT_KIND{"礼帽", 1, "hattophat", 10, false, {25, 0, 0, 0, 0}};
constexpr EquipType DOG_HAPPY_KIND{"猎犬", 9, "doghappy", 25, false, {10, 10, 0, 0, 0}};
constexpr EquipType WRENCH_KIND{"扳手", 6, "wrench", 5, false, {0, 0, 0, 10, 0}};
constexpr EquipType SAW_KIND{"锯子", 5, "saw", 10, false, {0, 0, 0, 15, 0}};
constexpr EquipType TOOLBOX_KIND{"工具箱", 5, "toolbox", 10, false, {0, 0, 0, 20, 0}};
// Listed both as weapon and as tool, like the chainsaw, so those two tests do not exclude each
// other.
constexpr EquipType SLEDGEHAMMER_KIND{"大锤", 4, "sledgehammer", 20, true, {0, 10, 0, 10, 0}};
constexpr EquipType CHAINSAW_KIND{"链锯", 3, "chainsaw", 25, true, {0, 10, 0, 15, 0}};
// Never found by scavenging; only the trader brings one.
constexpr EquipType KITTEN_KIND{"小猫", 0, "kitten", 10, false, {5, 0, 5, 5, 5}};

// Compares addresses, not contents. That is sound because kinds cannot be copied, so each exists
// exactly once.
bool oneOf(const EquipType* type, std::initializer_list<const EquipType*> kinds) {
    return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

}  // namespace

// These pointers hold addresses of constants, so they are already valid while other files run
// their start-up code. The vectors below are filled at start-up and do not give that guarantee.
const EquipType* const EquipType::BASEBALL_BAT = &BASEBALL_BAT_KIND;
const EquipType* const EquipType::PISTOL = &PISTOL_KIND;
const EquipType* const EquipType::SHOTGUN = &SHOTGUN_KIND;
const EquipType* const EquipType::HUNTING_RIFLE = &HUNTING_RIFLE_KIND;
const EquipType* const EquipType::SUBMACHINE_GUN = &SUBMACHINE_GUN_KIND;
const EquipType* const EquipType::ASSAULT_RIFLE = &ASSAULT_RIFLE_KIND;
const EquipType* const EquipType::MACHINE_GUN = &MACHINE_GUN_KIND;
const EquipType* const EquipType::ROCKET_LAUNCHER = &ROCKET_LAUNCHER_KIND;
const EquipType* const EquipType::DOG_ANGRY = &DOG_ANGRY_KIND;
const EquipType* const EquipType::MEDICAL_KIT = &MEDICAL_KIT_KIND;
const EquipType* const EquipType::SCIENCE_BOOKS = &SCIENCE_BOOKS_KIND;
const EquipType* const EquipType::CHEMISTRY_KIT = &CHEMISTRY_KIT_KIND;
const EquipType* const EquipType::BINOCULARS = &BINOCULARS_KIND;
const EquipType* const EquipType::CROWBAR = &CROWBAR_KIND;
const EquipType* const EquipType::BACKPACK = &BACKPACK_KIND;
const EquipType* const EquipType::DOG_SMALL = &DOG_SMALL_KIND;
const EquipType* const EquipType::COWBOY_HAT = &COWBOY_HAT_KIND;
const EquipType* const EquipType::MEGAPHONE = &MEGAPHONE_KIND;
const EquipType* const EquipType::TOP_HAT = &TOP_HAT_KIND;
const EquipType* const EquipType::DOG_HAPPY = &DOG_HAPPY_KIND;
const EquipType* const EquipType::WRENCH = &WRENCH_KIND;
const EquipType* const EquipType::SAW = &SAW_KIND;
const EquipType* const EquipType::TOOLBOX = &TOOLBOX_KIND;
const EquipType* const EquipType::SLEDGEHAMMER = &SLEDGEHAMMER_KIND;
const EquipType* const EquipType::CHAINSAW = &CHAINSAW_KIND;
const EquipType* const EquipType::KITTEN = &KITTEN_KIND;

// getTypeByName() searches only this list. A kind left out of it still works through its pointer,
// but looking up its name gives the pistol.
const std::vector<const EquipType*> EquipType::TYPES{
    &BASEBALL_BAT_KIND,   &PISTOL_KIND,        &SHOTGUN_KIND,       &HUNTING_RIFLE_KIND,
    &SUBMACHINE_GUN_KIND, &ASSAULT_RIFLE_KIND, &MACHINE_GUN_KIND,   &ROCKET_LAUNCHER_KIND,
    &DOG_ANGRY_KIND,      &MEDICAL_KIT_KIND,   &SCIENCE_BOOKS_KIND, &CHEMISTRY_KIT_KIND,
    &BINOCULARS_KIND,     &CROWBAR_KIND,       &BACKPACK_KIND,      &DOG_SMALL_KIND,
    &COWBOY_HAT_KIND,     &MEGAPHONE_KIND,     &TOP_HAT_KIND,       &DOG_HAPPY_KIND,
    &WRENCH_KIND,         &SAW_KIND,           &TOOLBOX_KIND,       &SLEDGEHAMMER_KIND,
    &CHAINSAW_KIND,       &KITTEN_KIND};

// A hand-picked part of the catalogue: a kind added to TYPES is not offered until it is listed
// here as well.
const std::vector<const EquipType*> EquipType::BUYABLE_TYPES{
    &SHOTGUN_KIND,       &HUNTING_RIFLE_KIND, &SUBMACHINE_GUN_KIND, &ASSAULT_RIFLE_KIND, &MACHINE_GUN_KIND,
    &SCIENCE_BOOKS_KIND, &CHEMISTRY_KIT_KIND, &CROWBAR_KIND,        &BACKPACK_KIND,      &MEGAPHONE_KIND,
    &SAW_KIND,           &TOOLBOX_KIND,       &SLEDGEHAMMER_KIND,   &CHAINSAW_KIND};

// Equipment draws from here for a new dog without a name. A drawn name stays in the list, so two
// dogs can share one.
const std::vector<std::string> EquipType::DOG_NAMES{"旺财", "小黑", "大黄", "豆豆",  "花花", "球球",
                                                    "小白", "来福", "阿福", "虎子",  "黑豹", "毛毛",
                                                    "胖胖", "嘟嘟", "闪电", "小灰灰"};
const std::vector<std::string> EquipType::CAT_NAMES{"咪咪", "喵喵"};

// The position of the key in Pellin::SKILLS is the index into the bonuses, so both must keep the
// same order and SKILLS may not outgrow the five slots. For the crowbar the third key gives 15 and
// the first gives 0; an unknown key also gives 0.
int EquipType::getBonus(const std::string& skill) const {
    const auto& skills = Pellin::SKILLS;
    auto it = std::find(skills.begin(), skills.end(), skill);
    return it == skills.end() ? 0 : bonuses_[static_cast<std::size_t>(it - skills.begin())];
}

// Finds the group that holds the square type, then multiplies the base rarity if that group
// favours this kind. A shotgun weighs 8 * 4 = 32 on a farm, but stays at 8 in a hospital. The
// kitten's 0 stays 0 everywhere.
double EquipType::getRarity(const map::MapSquareType* squareType) const {
    using T = map::MapSquareType;
    // One row of the table: the square types it covers, the factor, and the kinds that get the
    // factor there.
    struct Group {
        std::vector<const T*> squareTypes;
        double multiplier;
        std::vector<const EquipType*> kinds;
    };
    // Built on first use: the square types are made when the program starts.
    static const std::vector<Group> GROUPS{
        {{T::hospital, T::laboratory, T::school},
         3,
         {BASEBALL_BAT, BACKPACK, SCIENCE_BOOKS, CHEMISTRY_KIT, MEDICAL_KIT}},
        {{T::gas, T::warehouse}, 3, {WRENCH, SAW, TOOLBOX, CROWBAR, CHAINSAW, SLEDGEHAMMER}},
        {{T::police, T::pawnshop},
         4,
         {PISTOL, SHOTGUN, SUBMACHINE_GUN, ASSAULT_RIFLE, HUNTING_RIFLE, MACHINE_GUN, ROCKET_LAUNCHER}},
        {{T::trailerpark, T::bar, T::convenience, T::grocery}, 4, {BASEBALL_BAT, PISTOL, SHOTGUN}},
        {{T::mall, T::allmart, T::mallDefenses, T::allmartDefenses},
         3,
         {BASEBALL_BAT, COWBOY_HAT, TOP_HAT, MEGAPHONE, BINOCULARS, BACKPACK, SCIENCE_BOOKS, SAW, WRENCH,
          CROWBAR, CHAINSAW, SLEDGEHAMMER}},
        {{T::apartment, T::burbs, T::motel},
         4,
         {PISTOL, SHOTGUN, SUBMACHINE_GUN, ASSAULT_RIFLE, HUNTING_RIFLE, COWBOY_HAT, TOP_HAT}},
        {{T::church, T::mcnoodles, T::office},
         2,
         {BACKPACK, SCIENCE_BOOKS, COWBOY_HAT, TOP_HAT, MEGAPHONE, BINOCULARS, MEDICAL_KIT, TOOLBOX}},
        {{T::farm, T::farmTall}, 4, {DOG_SMALL, DOG_HAPPY, DOG_ANGRY, SHOTGUN, HUNTING_RIFLE}},
        {{T::park, T::subway, T::drivein, T::cityHall, T::bigGraveyard, T::graveyard, T::airport,
          T::airportBroken, T::rubble, T::parking, T::field},
         2,
         {DOG_SMALL, DOG_HAPPY, DOG_ANGRY}},
    };
    // The first group containing the square type decides and later ones are not looked at, so a
    // type entered in two groups would obey only the earlier.
    for (const auto& group : GROUPS) {
        if (std::find(group.squareTypes.begin(), group.squareTypes.end(), squareType) ==
            group.squareTypes.end()) {
            continue;
        }
        bool suited = std::find(group.kinds.begin(), group.kinds.end(), this) != group.kinds.end();
        // A kind the group does not favour keeps its plain weight; it is less likely here, not
        // ruled out.
        return suited ? rarity_ * group.multiplier : rarity_;
    }
    // Reached when no group lists the square type. The draw still works, with every kind at its
    // plain weight, so a new square type needs a row above only to favour something.
    Utils::log("mapsquaretype not handled equipment type", squareType);
    return rarity_;
}

// Returns the first match in catalogue order, and a usable kind even for an unknown name, so
// callers need no null check.
const EquipType* EquipType::getTypeByName(const std::string& name) {
    // Only ASCII letters are folded; the Chinese display names must match exactly. The art id is
    // not compared.
    std::string asked = lowerAscii(name);
    for (const auto* type : TYPES) {
        if (lowerAscii(type->typeName) == asked || lowerAscii(type->shortName()) == asked) return type;
    }
    Utils::logError("unknown type name: " + asked + ", returning pistol.");
    return PISTOL;
}

bool EquipType::isGun() const {
    return oneOf(
        this, {PISTOL, SHOTGUN, SUBMACHINE_GUN, ASSAULT_RIFLE, HUNTING_RIFLE, MACHINE_GUN, ROCKET_LAUNCHER});
}

// Every gun is a weapon by construction, so a new gun is added to isGun() alone.
bool EquipType::isWeapon() const {
    return isGun() || oneOf(this, {BASEBALL_BAT, CHAINSAW, SLEDGEHAMMER, CROWBAR});
}

bool EquipType::isDog() const {
    return oneOf(this, {DOG_HAPPY, DOG_ANGRY, DOG_SMALL});
}

bool EquipType::isTool() const {
    return oneOf(this, {WRENCH, SAW, CHAINSAW, SLEDGEHAMMER, TOOLBOX});
}

// Gives the name and the non-zero bonuses in brackets, one straight after the other without a
// separator. A kind with no bonus would show empty brackets.
std::string EquipType::toString() const {
    std::string out(typeName);
    out += "[";
    for (std::size_t i = 0; i < Pellin::SKILLS.size(); ++i) {
        if (bonuses_[i] != 0) out += Pellin::SKILLS[i] + "+" + toText(bonuses_[i]);
    }
    return out + "]";
}

}  // namespace tolvane2::fort
