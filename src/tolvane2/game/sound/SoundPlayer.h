#pragma once
// The two sound effects: the click of every live button and the zombies' growl. Playback itself
// joins later; until then the player keeps count of the effects that would have sounded, so that
// the screens and their tests can tell a press that clicks from one that stays silent.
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

    // How often the effect has sounded since the start (or the last reset); requests made while
    // the player's sound option was off do not count.
    static int played(const std::string& name);
    // Forgets every count. The game never calls it; tests do.
    static void reset();

  protected:
    // Nothing while the sound option is off; an effect the game does not have is logged.
    static void playSound(const std::string& name);
};

}  // namespace tolvane2::game::sound
