// Writes the fuzz harnesses' seeds from what the game itself stores: a founded colony's saved game
// and a profile with every option and statistic set, as XML text and as the stored objects; and the
// hostile saves made from the colony's game, as stored objects and, where they fit the harness's
// input length, as XML text.
//   fuzz_seeds <folder>   makes <folder>/{stored_object,profile,saved_game}/
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzGame.h"
#include "HostileSaves.h"
#include "support/Founding.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/SaveFormat.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/SaveManagerCookies.h"
#include "tolvane2/map/Map.h"

using tolvane2::game::Player;
using tolvane2::game::SaveManager;
using tolvane2::game::SaveManagerCookies;

namespace {

// Parent folders are made first because an ofstream does not create them. Binary mode keeps every
// byte as given, and the temporary stream closes at the end of its statement, so the file is
// flushed on return.
void write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string asText(const platform::storage::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

// What scripts/fuzz lets an input grow to.
constexpr std::size_t LONGEST_INPUT = 262144;

// Returns 2 for a wrong argument count and 1 as soon as a colony cannot be saved; seeds written
// before that stay in the folder.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    fuzzing::Run run;

    SaveManager::loadPlayer();
    Player::music(false);
    Player::harshLanguage(true);
    // The name mixes non-ASCII characters with ones that XML has to escape, so the profile seed
    // covers both.
    Player::username("林 <&> Mara");
    Player::setStat(Player::STAT_HIGHEST_SCORE, 12345);
    Player::setStat(Player::STAT_BEST_WON_DIFFICULTY, "很有挑战性");
    Player::setStat(Player::STAT_ENDINGS_FOUND, "cure,lose");
    Player::setStat(Player::STAT_CUMULATIVE_ZOMBIES_KILLED, 9000);
    write(out / "profile" / "profile.xml", SaveManagerCookies::serializeXml(SaveManager::playerXml()));
    // Held by reference, so the lookups in the loop below also see the slots saved after this
    // point.
    const auto& objects = fuzzing::store()->objects;
    // The stored-object harness takes its first byte modulo 5 as the place to put the rest. The
    // leading 4 therefore selects the profile, while 0 to 3 select a saved-game slot.
    if (auto it = objects.find(SaveManagerCookies::PLAYER_COOKIE); it != objects.end())
        write(out / "stored_object" / "profile.bin", std::string(1, '\x04') + asText(it->second));

    // Counts the colonies: it shifts the random seed (1234, then 1235) and, once incremented,
    // numbers the files game1 and game2.
    int n = 0;
    for (const auto& size : {tolvane2::map::Map::MAPSIZE_8x8, tolvane2::map::Map::MAPSIZE_10x10}) {
        testing_support::freshGame(1234u + static_cast<unsigned>(n));
        testing_support::foundRandomColony(size);
        tolvane2::game::Context::map->loadComplete();
        auto doc = tolvane2::game::SaveFormat::write(1, 1767225600000LL);
        if (!doc) {
            std::fprintf(stderr, "fuzz_seeds: the colony could not be saved\n");
            return 1;
        }
        const auto name = "game" + std::to_string(++n);
        write(out / "saved_game" / (name + ".xml"), SaveManagerCookies::serializeXml(*doc));
        // Goes through the real save path so that slot 1 holds a genuine stored object; the prefix
        // byte 1 then sends the harness to that same slot.
        if (!SaveManager::saveFort(1)) return 1;
        const auto slot = objects.find(SaveManagerCookies::FORT_COOKIE_PREFIX + "1");
        if (slot != objects.end())
            write(out / "stored_object" / (name + ".bin"), std::string(1, '\x01') + asText(slot->second));

        // n is already incremented here, so the hostile saves are made only from the first colony,
        // the 8x8 one.
        if (n > 1) continue;
        for (const auto& save : hostile::saves()) {
            // Each round damages its own copy of the root element, so damage never adds up across
            // saves and doc stays whole.
            pugi::xml_document damaged;
            damaged.append_copy(doc->document_element());
            save.damage(damaged.document_element());
            const std::string text = SaveManagerCookies::serializeXml(damaged);
            // Only the XML seed is bound by the length limit; the stored object below is written
            // whatever the length of its text.
            if (text.size() <= LONGEST_INPUT)
                write(out / "saved_game" / (std::string(save.name) + ".xml"), text);
            // Slot 2 is overwritten in each round, so its object has to be copied out before the
            // next one.
            if (!SaveManagerCookies::saveFort(damaged, 2)) return 1;
            const auto stored = objects.find(SaveManagerCookies::FORT_COOKIE_PREFIX + "2");
            if (stored != objects.end())
                write(out / "stored_object" / (std::string(save.name) + ".bin"),
                      std::string(1, '\x02') + asText(stored->second));
        }
    }
    return 0;
}
