// The profile loader: any XML text stored as the profile. Loading never crashes, always ends loaded,
// and the profile it gives survives being saved and loaded again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzGame.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/SaveManagerCookies.h"

using tolvane2::game::Player;
using tolvane2::game::SaveManager;
using tolvane2::game::SaveManagerCookies;

namespace {

std::string snapshot() {
    std::string all = std::to_string(Player::music()) + std::to_string(Player::sound()) +
                      std::to_string(Player::harshLanguage()) + std::to_string(Player::tutorial()) + "|" +
                      Player::username().value_or("(none)");
    // An empty statistic and a missing one both mean "never set"; the writer leaves both out.
    for (const auto& key : Player::STATS) {
        const auto stat = Player::getStat(key).value_or("");
        all += "|" + (stat.empty() ? std::string("(none)") : stat);
    }
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Run run;
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzzing::store()->objects[SaveManagerCookies::PLAYER_COOKIE] = fuzzing::storedXml(text);
    SaveManager::loadPlayer();
    if (!Player::doneLoading()) fuzzing::broken("the profile never finished loading");
    (void)Player::hasWonGame();
    (void)Player::hasAllFiveEndings();
    for (const auto& key : Player::STATS) (void)Player::getStatNumber(key);

    const std::string loaded = snapshot();
    SaveManager::autosavePlayer();
    Player::reset();
    SaveManager::loadPlayer();
    if (snapshot() != loaded) {
        std::fprintf(stderr, "loaded:   %s\nreloaded: %s\n", loaded.c_str(), snapshot().c_str());
        fuzzing::broken("a saved profile loaded back different");
    }
    return 0;
}
