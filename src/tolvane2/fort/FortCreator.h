#pragma once
// Fills a freshly made fort with its starting colony once the random city exists: stocks, the
// starting survivors (a new leader's group or colonists carried over from a city they left), their
// items, the four fortified squares at the centre and the scouted squares around them.
#include <optional>
#include <string>
#include <vector>

#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"

namespace tolvane2::fort {

class FortCreator {
  public:
    // The names the new-game screen proposes.
    static const std::vector<std::string> CITY_NAMES;

    // Sets up the game context's fort and gives it back. A new colony gets a leader (made here when
    // none is given) and the kind of his item; colonists moving on give their survivors and items
    // instead, and giving that list is what picks the branch.
    static FortPtr createNew(const std::string& cityName, const std::string& difficulty,
                             const PellinPtr& leader = nullptr, const EquipType* equipType = nullptr,
                             const std::optional<PellinList>& pellins = std::nullopt,
                             const std::optional<std::vector<EquipmentPtr>>& equipment = std::nullopt);

  private:
    static void newColony(Fort& fort, PellinPtr leader, const EquipType* equipType);
    static void carriedColony(Fort& fort, const PellinList& pellins,
                              const std::vector<EquipmentPtr>& equipment);
    static void crazyEasyItems(Fort& fort);
    static void fortifyStartingBlock(Fort& fort);
};

}  // namespace tolvane2::fort
