#pragma once
// The new-game screen. For now only its start: the quick start founds its city at once; otherwise
// the generator gets a new seed for the city about to be chosen, and the screen (still to come)
// opens.
#include <optional>
#include <vector>

#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/gui/Menu.h"

namespace tolvane2::gui::main {

class StartMenu : public Menu {
  public:
    // The quick-start city.
    static inline const std::string QUICK_START_CITY = "Quickstart City";

    explicit StartMenu(const ClipPtr& clip);

    // Carried survivors and items come from a colony that left its last city.
    void start(const std::optional<fort::PellinList>& pellins = std::nullopt,
               const std::optional<std::vector<fort::EquipmentPtr>>& equipment = std::nullopt,
               int startDay = 0);
};

}  // namespace tolvane2::gui::main
