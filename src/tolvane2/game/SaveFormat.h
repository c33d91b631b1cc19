#pragma once
// The saved game as a document: written from the running game, and read back in two stages. The
// first stage reads and checks the whole document into plain values, repairing or refusing what a
// damaged or hostile save holds (each repair logged), and touches nothing of the running game; only
// a document that passes becomes the running game in the second stage (LoadFort).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace tolvane2::fort {
class EquipType;
}
namespace tolvane2::map {
class MapSquareType;
}

namespace tolvane2::game {

struct SavedSquare {
    int x = 0;
    int y = 0;
    const map::MapSquareType* type = nullptr;
    int food = 0;
    int pellins = 0;
    int equipment = 0;
    int threat = 0;
    bool fortified = false;
    bool hasZombieMob = false;
    bool scouted = false;
    int safeUntilDay = 0;
    int squareId = 0;
};

struct SavedMission {
    int startDay = -1;
    int daysRequired = -1;
    int daysElapsed = 0;
    double dangerSaved = -1;
    int squareId = 0;
    std::string type;  // the qualified class name, checked against the registered kinds
    int missionId = 0;
};

struct SavedPellin {
    int pellinId = 0;
    std::string pellinName;
    bool isMale = true;
    std::string howDied;  // empty: none
    int numMissions = 0;
    bool dead = false;
    std::string face, hair, accessory, outfit, npcValue;  // empty: none
    int missionId = 0;                                    // 0: none, or a link that was dropped
    std::array<int, 5> stats{};                           // in the order of Pellin::SKILLS
};

struct SavedItem {
    const fort::EquipType* type = nullptr;
    int pellinId = 0;  // 0: nobody
    std::optional<std::string> properName;
};

// Everything a saved game holds, checked: every link names something that is there.
struct SavedGame {
    std::uint32_t randomSeed = 0;
    std::uint32_t randomPointer = 0;
    int food = 0;
    std::string cityName;
    int morale = 0;
    int day = 1;
    int startDay = 0;
    std::string difficulty;
    std::string mapsize;
    bool rioting = false;
    bool riotingCelebrating = false;
    std::vector<std::pair<std::string, int>> techs;
    std::vector<std::pair<std::string, int>> plots;
    std::vector<SavedItem> items;
    std::vector<std::pair<std::string, int>> scores;
    std::vector<std::string> tutorialList;
    int maxSquareId = 0;
    int maxMissionId = 0;
    int maxPellinId = 1;
    std::vector<SavedSquare> squares;
    // Square numbers of the fortified squares in the order they were fortified; those left out follow
    // in map order (a save from before the order was kept lists none).
    std::vector<int> fortifiedOrder;
    std::vector<SavedMission> missions;
    std::vector<SavedPellin> pellins;
};

class SaveFormat {
  public:
    static constexpr int MAX_STOCK = 999;
    // A raw skill has no upper bound in play (training and experience push it past 100; only the
    // effective value is held to 100), so a save keeps it as it is, up to far beyond any game's reach.
    static constexpr int MAX_RAW_SKILL = 1000000;
    // Numbers that grow in play (the day, a mission's days, the counters, the scores) are held this far
    // below the top of an int on load: no game plays a million days, or numbers a million survivors.
    static constexpr int ROOM_TO_PLAY = 1000000;

    // Counts no game reaches and that would only make a load slow: a document that lists more is
    // refused whole as damaged. The largest city houses under 800 survivors at a time, and a long
    // game on it ends with some hundreds more dead and a few hundred items; a square holds one
    // mission at a time, and the finished ones leave the fort's list every day. At these counts a
    // game still saves well within what a stored object may inflate to.
    static constexpr std::size_t MAX_PELLINS = 4000;
    static constexpr std::size_t MAX_ITEMS = 4000;
    static constexpr std::size_t MAX_MISSIONS = 1000;
    // Research entries, story keys and seen tutorial titles each: the game has a few dozen of each.
    static constexpr std::size_t MAX_LISTED = 1000;
    // The squares of a city: its cells, and the forest ring round it (which a save leaves out).
    static std::size_t maxSquares(const std::string& mapsize);
    // At least as many bytes as the game takes when it is saved again.
    static std::size_t savedBytesAtMost(const SavedGame& game);

    // The running game as a saved document for the slot, its summary dated `dateMs` (milliseconds
    // since the Unix epoch). None when the game cannot be saved (logged); missions still without a
    // number get one even then.
    static std::unique_ptr<pugi::xml_document> write(int slot, std::int64_t dateMs);

    // The whole document read and checked. None when it cannot be a game at all (logged, with the
    // slot and figures only, never the document); otherwise every repair has been logged.
    static std::optional<SavedGame> read(const pugi::xml_node& data, int slot);

    // The shortest text that reads back as the same real; whole values without a fraction.
    static std::string realText(double value);
    // A text from a save as it may be shown or logged: at most maxBytes, cut between characters,
    // control characters written as escapes.
    static std::string shownText(const std::string& text, std::size_t maxBytes);
};

}  // namespace tolvane2::game
