#pragma once
// Where game events meet the hosting game portal: score changes, deaths, days and finished games go
// to the portal that hosts the game (each portal's client writes what it would send to the outbox
// record; nothing reaches the network), and the profile's lifetime kill and score records are kept
// up to date whatever the host. Also the channel for listeners on the stage.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::display {
class Event;
}

namespace tolvane2::sponsors {

// One report the game made, in order.
struct SponsorCall {
    std::string kind;  // "init", "addStageEventListener", "removeStageEventListener", "recordScore", ...
    std::string name;
    long long value = 0;
};

class SponsorManager {
  public:
    using StageListener = std::function<void(platform::display::Event&)>;

    // Starts the hosting portal's service, if the portal needs one.
    static void init();
    // Listeners on the stage go through here; the answer removes the listener again (0: none added,
    // logged).
    static std::uint64_t addStageEventListener(const std::string& type, StageListener listener,
                                               bool useCapture = false, int priority = 0,
                                               bool useWeakReference = false);
    static void removeStageEventListener(const std::string& type, std::uint64_t listener);
    // A score counter of the running fort changed from `previous` to `total`. Ignored until the map
    // has finished loading, so setting up or loading a game reports nothing.
    static void recordScore(const std::string& name, int total, int previous);
    // A survivor died.
    static void recordKilledPellin();
    // The day's state, after the food accounting and when a map has finished loading.
    static void submitDaily();
    // A game has ended with the ending's id ("lose" for a loss).
    static void recordFinish(const std::string& difficulty, const std::string& ending);
    // Whether the title and score screens offer the portal's score boards.
    static bool hasHighscoresButton();
    // The score screen's send button: the score goes to the hosting portal's boards.
    static void recordFinalScore(long long score, const std::string& difficulty);
    // Every score the score screen shows: the profile's best, and the Zantro statistic.
    static void recordFinalScoreAuto(long long score);
    // The title screen's score-board button.
    static void showHighscores();

    // The reports so far (the oldest dropped past a few hundred), for tests.
    static const std::vector<SponsorCall>& calls();
    static void clearCalls();

  private:
    static void note(SponsorCall call);
};

}  // namespace tolvane2::sponsors
