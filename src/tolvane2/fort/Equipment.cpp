/*
 * Builds an item around a kind that is never null at construction and derives its names,
 * preferring its own name over the kind's.
 */
#include "tolvane2/fort/Equipment.h"

#include "tolvane2/Utils.h"

namespace tolvane2::fort {

Equipment::Equipment(const EquipType* type, bool creating, PellinPtr pellin,
                     std::optional<std::string> properName)
    : type(type ? type : EquipType::PISTOL), pellin(std::move(pellin)), properName(std::move(properName)) {
    if (!type) Utils::logError("Equipment made without a kind, returning pistol.");
    // Reads the members, not the parameters: the parameter may be null, and the name has been
    // moved from.
    if (creating && this->type->isDog() && !this->properName)
        this->properName = Utils::pickRandom(EquipType::DOG_NAMES);
}

std::string Equipment::equipmentName() const {
    return Utils::isEmpty(properName) ? std::string(type->typeName) : *properName;
}

// The species suffix is added even when the unnamed animal shows its kind's name.
std::string Equipment::equipmentNameWithSpecies() const {
    if (type->isDog()) return equipmentName() + " the dog";
    if (type == EquipType::KITTEN) return equipmentName() + " the kitten";
    return equipmentName();
}

std::string Equipment::toString() const {
    return std::string(type->typeName);
}

}  // namespace tolvane2::fort
