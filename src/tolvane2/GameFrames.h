#pragma once
// The start-up classes of the game's frames 2 to 5, each built by its qualified name when its frame
// has arrived: the loading screen, the game context, the ending and attack animations, and the
// music. Building one does its frame's work.
#include <memory>
#include <string>
#include <vector>

namespace tolvane2 {

class StartupFrame {
  public:
    virtual ~StartupFrame() = default;
};

// Builds the loading screen on the root, on top of everything.
class GameFrame2 : public StartupFrame {
  public:
    GameFrame2();
};

// Builds the game context.
class GameFrame3 : public StartupFrame {
  public:
    GameFrame3();
};

// Hands the drawn ending scenes and the attack scene to their screens.
class GameFrame4 : public StartupFrame {
  public:
    static inline const std::string END_MENU_GFX = "GfxEndMenu";
    static inline const std::string ZOMBIE_ATTACK_GFX = "GfxZombieAttackAnimation";
    GameFrame4();
};

// Marks the music as arrived and starts it.
class GameFrame5 : public StartupFrame {
  public:
    // The playlist's tracks, which belong to this frame.
    static inline const std::vector<std::string> MUSIC_FILES{
        "SndSundown1", "SndSundown2", "SndNotesFromTheField1", "SndNotesFromTheField2", "SndFrequencyLog"};
    GameFrame5();
};

class FrameClasses {
  public:
    // Builds the class of that qualified name ("tolvane2.GameFrame3"); none for a name that is not
    // one of the frames 2 to 5. A frame whose work fails throws.
    static std::unique_ptr<StartupFrame> create(const std::string& qualifiedName);
};

}  // namespace tolvane2
