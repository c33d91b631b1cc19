// The stored-object reader: any bytes standing where the profile or a saved game should be. The
// record's lengths and checksum, the inflating of its XML and the loading that follows must never
// crash, and what cannot be read must never load.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/SaveManagerCookies.h"

using tolvane2::game::SaveManager;
using tolvane2::game::SaveManagerCookies;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzzing::Run run;
    // The first byte picks where the bytes stand: the profile, or a saved game's slot.
    const int where = data[0] % 5;
    platform::storage::Bytes bytes(data + 1, data + size);

    std::map<std::string, std::string> properties;
    std::string error;
    const bool decoded = platform::storage::SharedObject::decode(bytes, properties, error);
    for (const auto& [name, value] : properties) {
        std::string inflateError;
        (void)SaveManagerCookies::uncompress(value, SaveManagerCookies::MAX_XML_BYTES, inflateError);
    }

    if (where == 4) {
        fuzzing::store()->objects[SaveManagerCookies::PLAYER_COOKIE] = bytes;
        SaveManager::loadPlayer();
        if (!tolvane2::game::Player::doneLoading()) fuzzing::broken("the profile never finished loading");
    } else {
        fuzzing::store()->objects[SaveManagerCookies::FORT_COOKIE_PREFIX + std::to_string(where)] = bytes;
        const bool loaded = SaveManager::loadFort(where);
        if (loaded && !decoded) fuzzing::broken("an undecodable stored object loaded as a game");
    }
    return 0;
}
