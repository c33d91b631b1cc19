#pragma once
// One item the fort owns. Holding is recorded here alone: setting `pellin` equips it, clearing it
// puts the item back in store.
#include <memory>
#include <optional>
#include <string>

#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Pellin.h"

namespace tolvane2::fort {

class Equipment {
  public:
    // With `creating` set, a dog without a name draws one; the loader clears it so loading draws nothing.
    explicit Equipment(const EquipType* type, bool creating = true, PellinPtr pellin = nullptr,
                       std::optional<std::string> properName = std::nullopt);

    const EquipType* type;
    PellinPtr pellin;
    std::optional<std::string> properName;

    std::string equipmentName() const;
    std::string equipmentNameWithSpecies() const;
    bool equipped() const { return pellin != nullptr; }
    std::string toString() const;
};

using EquipmentPtr = std::shared_ptr<Equipment>;

}  // namespace tolvane2::fort
