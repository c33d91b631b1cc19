#pragma once
// The game's own usage reports to the analytics service, each tagged with the difficulty and the
// map size. The client sends only once started with an id and an account id, which are settings
// and empty unless configured; no key is held here.
#include <string>
#include <vector>

namespace tolvane2::game {

class MetricsLog {
  public:
    // Settings of the analytics service.
    static inline std::string gameId;
    static inline std::string accountId;

    static inline const std::vector<int> MILESTONE_DAYS{5, 10, 25, 50, 75, 100, 150, 200, 250, 500, 1000};

    // False on the mobile build or with metrics switched off: then nothing is ever reported.
    static bool canBeEnabled();
    static void init();
    // A new game has been set up.
    static void gameStarted();
    // The day counter has moved on.
    static void logDay();
    // A win has reached the score screen; `firstAtDifficulty` when none was won at it or above.
    static void win(bool firstAtDifficulty);
};

}  // namespace tolvane2::game
