#pragma once
// The loading screen: the drawn symbol GfxPreloader with the version, the loading text, an advert
// and, once the game context is built, a tagline and the play button. It also builds the classes of
// frames 3, 4 and 5, one per frame event, each as soon as its frame has arrived or the whole game
// has loaded, and goes on doing so after the player has pressed play.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

namespace tolvane2 {

class Preloader : public platform::display::MovieClip {
  public:
    static inline const std::vector<std::string> FRAME_CLASSES{"tolvane2.GameFrame1", "tolvane2.GameFrame2",
                                                               "tolvane2.GameFrame3", "tolvane2.GameFrame4",
                                                               "tolvane2.GameFrame5"};
    // The frame that builds the game context.
    static constexpr int GAME_FRAME = 3;
    // The expected size of the game, in kilobytes of 1000 bytes.
    static constexpr int frame2SizeKb = 3750;
    static inline const std::vector<std::string> TAGLINES{"吃掉你的脑子", "属于你的末日",   "你准备好了吗?",
                                                          "吞掉你的灵魂", "拿好你的散弹枪", "最好开始奔跑吧"};
    static inline const std::string READY_TEXT = "Tolvane2已经准备好... ";

    // The next frame to build: 1 until a loading screen is built, then 3, 4 and 5.
    static inline int loadingFrame = 1;
    // What pressing play opens; set by the game context.
    static inline std::function<void()> splashMenuShowFunction;

    // Builds the screen for the root; it keeps itself alive while it still has frames to build.
    static std::shared_ptr<Preloader> create(const std::shared_ptr<platform::display::MovieClip>& base);
    explicit Preloader(const std::shared_ptr<platform::display::MovieClip>& base);
    ~Preloader() override;

    // Whole percent of the expected size that `bytesLoaded` makes, held to 0..100.
    static int percentLoaded(std::uint64_t bytesLoaded);
    // The bytes loaded equal the bytes total.
    static bool entireFileLoaded();

    void showMessage(const std::string& text = "");
    // Leaves the loading screen for the first screen, or stays with an error when there is none.
    void close();

    // Whether the tagline and the play button show.
    bool ready() const { return ready_; }
    // Whether it still builds frames.
    bool listening() const { return frameListener_ != 0; }

    std::shared_ptr<platform::display::DisplayObjectContainer> gfx;
    std::shared_ptr<platform::display::TextField> loadingText;
    std::shared_ptr<platform::display::TextField> version;
    std::shared_ptr<platform::display::SimpleButton> playButton;

    // Drops the screen still building frames and puts the statics back. The game never calls it; tests do.
    static void reset();

  private:
    void setUpAdverts();
    void onFrame();
    void stopListening();
    void putBackPlayButton();

    std::weak_ptr<platform::display::MovieClip> base_;
    std::uint64_t frameListener_ = 0;
    std::size_t playButtonIndex_ = 0;
    bool ready_ = false;
};

}  // namespace tolvane2
