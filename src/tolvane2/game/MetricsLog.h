#pragma once
// The game's own usage reports to the analytics service, each tagged with the difficulty and the
// map size. The client sends only once started with an id, an account id and an account key, which
// are settings (sponsors/ServiceSettings.h) and empty unless configured; no key is built in.
#include <string>
#include <vector>

namespace tolvane2::game {

class MetricsLog {
  public:
    // Settings of the analytics service.
    static inline std::string gameId;
    static inline std::string accountId;
    static inline std::string accountKey;

    static inline const std::vector<int> MILESTONE_DAYS{5, 10, 25, 50, 75, 100, 150, 200, 250, 500, 1000};

    // False on the mobile build or with metrics switched off: then nothing is ever reported.
    static bool canBeEnabled();
    static void init();
    // The title screen's start button was pressed.
    static void play();
    // A new game has been set up.
    static void gameStarted();
    // A win reached the score screen; the flag says whether it is the first at its difficulty.
    static void win(bool firstAtDifficulty);
    // The day counter has moved on.
    static void logDay();
};

}  // namespace tolvane2::game
