#pragma once
// The end-of-day turn, in its fixed order, and the day thresholds of the game. Every overnight step
// starts from the position day x 1000 of the seeded random sequence, so the same saved game replays
// the same night whatever the player looked at during the day.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvane2::fort {
class Fort;
}
namespace tolvane2::mission {
class Mission;
}

namespace tolvane2::events {

class DayManager {
  public:
    // The first certain attack; random attacks come only after it. The danger figure shows from it.
    static constexpr int ATTACK_START_DAY = 4;
    static constexpr int SHOW_SQUARES_DAY = 5;
    static constexpr int SHOW_MORALE_DAY = 10;
    static constexpr int MOB_START_DAY = 25;
    // Morale warnings come after the day after this, crises from 20 days after it.
    static constexpr int MORALE_START_DAY = 30;
    // Losses stop growing with the day here.
    static constexpr int MAX_LOSSES_DAY = 45;
    static constexpr int LATEGAME_START_DAY = 65;

    // The turn, from the end-day click to the report.
    static void advanceDay();
    // Finishes a turn that a win interrupted, once the player keeps playing.
    static void resumeAfterEndgame();
    // Puts the seeded generator at the fort's day times 1000.
    static void setRandomPointer();

    // Whether the top bar still hides a figure from a new player.
    static bool hideDanger();
    static bool hideSquares();
    static bool hideMorale();

    // Told the name of each step of the turn as it begins ("autosave", "attack", "missions", ...).
    static inline std::function<void(const std::string&)> stepListener;
    static void noteStep(const std::string& step);

  private:
    // The win missions' pass; answers whether one finished.
    static bool advanceWinMissions();
    // The attack scene when one waits, else the day report; then the top bar.
    static void showTheDay();
    static void testWinAndLoss();
};

}  // namespace tolvane2::events
