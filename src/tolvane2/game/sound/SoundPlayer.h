#pragma once
// The two sound effects: the click of every live button and map square, and the zombies' growl.
// Each plays once on demand while the player's sound option is on; an effect still sounding is not
// started again, so quick presses give one click until it has finished.
#include <string>
#include <vector>

namespace tolvane2::game::sound {

class SoundPlayer {
  public:
    static inline const std::string SOUND_CLICK = "SndClick";
    static inline const std::string SOUND_GROWL = "SndGrowl";
    static inline const std::vector<std::string> SOUND_FILES{SOUND_CLICK, SOUND_GROWL};

    static void playClick();
    static void playGrowl();

    // How often the effect was asked for while the sound option was on, since the start (or the
    // last reset), whether or not it was still sounding from the time before.
    static int played(const std::string& name);
    // How often the effect actually started sounding.
    static int started(const std::string& name);
    // Whether the effects have been made (they are, on the first request with the sound option on).
    static bool made();
    // Silences and forgets the effects and the counts. The game never calls it; tests and the
    // context's clear do.
    static void reset();

  protected:
    // Nothing while the sound option is off; an effect the game does not have is logged.
    static void playSound(const std::string& name);
};

}  // namespace tolvane2::game::sound
