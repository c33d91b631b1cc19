#pragma once
// The root of the whole display: the game's first frame. It sets the frame rate, fits the
// 800 by 600 layout to the stage (at start and on every resize), lays the black backdrop and shows
// the text loader until the loading screen's frame is there.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/stage/StageLayout.h"

namespace platform::stage {
class Stage;
}

namespace tolvane2 {

class GameFrame1 : public platform::display::MovieClip {
  public:
    // The game's five frames; the playhead stops on the last.
    static constexpr int NUM_FRAMES = 5;

    // How the layout fits a stage of a given size.
    struct Fit {
        platform::stage::ScaleMode mode = platform::stage::ScaleMode::NoScale;
        platform::stage::Align align = platform::stage::Align::Top;
        // The part of layout coordinates that the stage shows.
        platform::stage::Rect visible;
        // Whether a page parameter chose the mode.
        bool overridden = false;
    };
    // Unscaled, at the top and centred across a stage at least as large as the layout (or in the
    // scale mode the page asks for, without centring); scaled to show all of it, from the top left,
    // on a stage smaller in either direction.
    static Fit fitLayout(int stageWidth, int stageHeight,
                         std::optional<platform::stage::ScaleMode> scaleOverride = std::nullopt);

    // Initialises as soon as it is put on the stage.
    GameFrame1();
    ~GameFrame1() override;

    // Fits the layout to the stage and updates the visible area and the backdrop.
    void setScale();

    // The black backdrop beneath everything; none until the first fitting, and never in the
    // mobile build.
    std::shared_ptr<platform::display::Shape> backgroundSprite;

  private:
    void init();
    platform::stage::Stage* stageObject() const;
    void placeBackdrop(const platform::stage::Rect& visible);

    std::uint64_t addedListener_ = 0;
    std::uint64_t resizeListener_ = 0;
    bool initialised_ = false;
};

}  // namespace tolvane2
