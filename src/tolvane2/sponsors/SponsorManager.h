#pragma once
// Where game events meet the hosting game portal. For now it puts the game's stage listeners on the
// stage and otherwise only notes what the game reports: no portal service is started and nothing is
// sent anywhere.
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
    // A score counter of the running fort changed to `total`.
    static void recordScore(const std::string& name, int total);
    // A survivor died.
    static void recordKilledPellin();
    // The day's state, after the food accounting and when a map has finished loading.
    static void submitDaily();
    // A game has ended with the ending id, at the running difficulty.
    static void recordFinish(const std::string& difficulty, const std::string& ending);
    // Whether the host has score boards to send a score to.
    static bool hasHighscoresButton();
    // The player sends the final score to the host's score boards.
    static void recordFinalScore(long long score, const std::string& difficulty);
    // Every final score shown: the profile keeps the best.
    static void recordFinalScoreAuto(long long score);

    // The reports so far (the oldest dropped past a few hundred), for tests.
    static const std::vector<SponsorCall>& calls();
    static void clearCalls();

  private:
    static void note(SponsorCall call);
};

}  // namespace tolvane2::sponsors
