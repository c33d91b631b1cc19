#include "tolvane2/gui/main/StartMenu.h"

#include <cmath>

#include "platform/services/Random.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/main/LoadMenu.h"
#include "tolvane2/map/Map.h"

namespace tolvane2::gui::main {

StartMenu::StartMenu(const ClipPtr& clip) : Menu(clip) {
    setName("startMenu");
    greyOutButtons();
}

void StartMenu::start(const std::optional<fort::PellinList>& pellins,
                      const std::optional<std::vector<fort::EquipmentPtr>>& equipment, int startDay) {
    if (Config::QUICK_START) {
        game::Context::createNewFort(QUICK_START_CITY, map::Map::MAPSIZE_8x8,
                                     game::DifficultyManager::MODE_NORMAL, nullptr, fort::EquipType::PISTOL,
                                     std::nullopt, std::nullopt, 0);
        if (auto gui = game::Context::gui) gui->loadMenu->hide();
        return;
    }
    (void)pellins;
    (void)equipment;
    (void)startDay;
    // Everything the screen draws from here on comes from the new seed.
    Utils::randomSeed(static_cast<std::int64_t>(std::floor(platform::services::unseededRandom() * 16777215)));
    Utils::log("New-game screen: not built yet");
    show();
}

}  // namespace tolvane2::gui::main
