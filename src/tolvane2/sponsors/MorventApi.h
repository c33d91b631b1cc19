#pragma once
// The Morvent portal's client package: connecting, scores, medals, the advert and the score
// browser. This host has no such package: our own local client stands in. It connects only when
// the application id and the encryption key are set (settings, empty by default) and writes what it
// would send to the outbox record; the score browser is an empty panel that any click closes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObjectContainer;
}

namespace tolvane2::sponsors {

class MorventApi {
  public:
    using ContainerPtr = std::shared_ptr<platform::display::DisplayObjectContainer>;

    // Settings handed to the package at connect; empty keeps it off.
    static inline std::string appId;
    static inline std::string encryptionKey;

    static inline const std::string ALL_DIFFICULTIES = "All Difficulties";

    // Connects the package with the root display object.
    static void init();
    static bool connected();
    // Adds the portal's advert component to the container.
    static void showAd(const ContainerPtr& container);
    // Opens the score browser on the board (none: all difficulties), closing any open one first.
    static void showScores(const std::optional<std::string>& board = std::nullopt);
    static void hideScores();
    // The open score browser, or none.
    static ContainerPtr scoreBrowser();
    // Posts the score to the board of all difficulties and to the difficulty's, then shows the
    // difficulty's board.
    static void submitFinalScore(long long score, const std::string& difficulty);
    static void unlockMedal(const std::string& name);

    // The calls so far ("init", "showAd", "showScores", "postScore <board>", "unlockMedal <name>"),
    // for tests.
    static const std::vector<std::string>& calls();
    // Back to the start-of-run state: not connected, no browser, no call noted.
    static void clearCalls();
};

// Which of the eight medals the game has earned; asks for each earned one every time (the package
// accepts a repeated unlock).
class MorventTools {
  public:
    static inline const std::string MEDAL_ZED_SLAYER = "Zed Slayer";
    static inline const std::string MEDAL_MOUNTAIN_OF_BODIES = "Mountain of Bodies";
    static inline const std::string MEDAL_NECROPOLIS = "The Necropolis";
    static inline const std::string MEDAL_MEGA_CITY = "Mega-City";
    static inline const std::string MEDAL_BITTER_END = "The Bitter End";
    static inline const std::string MEDAL_VICTORY = "Victory at Last";
    static inline const std::string MEDAL_IMPOSSIBLE = "Impossible!";
    static inline const std::string MEDAL_COMPLETIONIST = "Completionist";

    // The city medals, the lifetime kill medals, then the ending medals.
    static void submitDaily();
    static void submitGameEndings();
};

}  // namespace tolvane2::sponsors
