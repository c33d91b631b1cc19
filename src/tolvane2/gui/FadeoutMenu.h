#pragma once
// The scene-change fade: the drawn cover darkens the screen, the change runs on the frame labelled
// "midpoint" while the screen is fully covered, and the cover clears again. Driven by frame events
// whether it shows or not, so the change always runs on a later frame than the call that asked for
// it, and still runs when something hid the fade early.
#include <cstdint>
#include <functional>

#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"

namespace platform::display {
class MovieClip;
}

namespace tolvane2::gui {

class FadeoutMenu : public Menu {
  public:
    static const PartList PARTS;
    // The drawn fade's frames: full cover, where the change runs, and the last.
    static constexpr int MIDPOINT_FRAME = 8;
    static constexpr int TOTAL_FRAMES = 16;
    static constexpr const char* MIDPOINT_LABEL = "midpoint";

    explicit FadeoutMenu(const ClipPtr& clip);

    // Plays the fade above every screen and runs `midpoint` once when it covers the screen; clicks
    // during the fade go to `onclick` when one is given. A fade asked for while one runs restarts
    // with the new actions (a change still pending is dropped).
    void showScene(std::function<void()> midpoint, std::function<void()> onclick = {});

    // The fade's frame, 0 while idle.
    int frame() const { return frame_; }
    bool running() const { return frameListener_ != 0; }

  private:
    void onFrame();
    void stopListening();

    std::shared_ptr<platform::display::MovieClip> clip_;
    std::function<void()> midpointFunction_;
    std::function<void()> onclickFunction_;
    std::uint64_t frameListener_ = 0;
    std::uint64_t clickListener_ = 0;
    int frame_ = 0;
};

}  // namespace tolvane2::gui
