#pragma once
// The scene-change fade: the screen darkens to black, the change runs while it is fully covered,
// and the screen clears again. Driven by frame events, so the change always runs on a later frame
// than the call that asked for it.
#include <cstdint>
#include <functional>

#include "platform/display/Shape.h"
#include "tolvane2/gui/Menu.h"

namespace tolvane2::gui {

class FadeoutMenu : public Menu {
  public:
    // Frames from the start to full cover, where the change runs, and from there to the end.
    static constexpr int MIDPOINT_FRAME = 8;
    static constexpr int TOTAL_FRAMES = 16;

    FadeoutMenu();

    // Plays the fade above every screen and runs `midpoint` once when it covers the screen; clicks
    // during the fade go to `onclick` when one is given. A fade asked for while one runs restarts
    // with the new actions (a change still pending is dropped).
    void showScene(std::function<void()> midpoint, std::function<void()> onclick = {});

    // The fade's frame, 0 while idle.
    int frame() const { return frame_; }
    bool running() const { return frameListener_ != 0; }

    void fit(const platform::stage::Rect& visible) override;

  private:
    void onFrame();
    void stopListening();

    std::shared_ptr<platform::display::Shape> cover_;
    std::function<void()> midpointFunction_;
    std::function<void()> onclickFunction_;
    std::uint64_t frameListener_ = 0;
    std::uint64_t clickListener_ = 0;
    int frame_ = 0;
};

}  // namespace tolvane2::gui
