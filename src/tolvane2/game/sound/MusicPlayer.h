#pragma once
// The background music. The tracks and their playback join later; for now the player only knows
// whether the music's frame has arrived and says why it would not start.
namespace tolvane2::game::sound {

class MusicPlayer {
  public:
    // False until the music's frame has arrived; no music plays before.
    static inline bool musicDoneLoading = false;

    static void startMusic();
    static void stopMusic();
};

}  // namespace tolvane2::game::sound
