// The saved-game loader, all the way into a running game: any XML text stored in a slot. Loading
// never crashes; a game it accepts can be saved again, and that save loads.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/SaveManagerCookies.h"

using tolvane2::game::Context;
using tolvane2::game::SaveManager;
using tolvane2::game::SaveManagerCookies;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Run run;
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzzing::store()->objects[SaveManagerCookies::FORT_COOKIE_PREFIX + "1"] = fuzzing::storedXml(text);
    if (!SaveManager::loadFort(1)) return 0;
    if (!Context::fort || !Context::map || !Context::pellinManager) fuzzing::broken("a load left no game");
    const int day = Context::fort->day;
    if (!SaveManager::saveFort(2)) fuzzing::broken("a loaded game could not be saved");
    if (!SaveManager::loadFort(2)) fuzzing::broken("a game saved from a load did not load");
    if (Context::fort->day != day) fuzzing::broken("the day changed through a save and a load");
    return 0;
}
