#pragma once
// The text loader: a plain "Loading" line with a slow dot cycle, shown until the root's playhead
// reaches the loading screen's frame; then it builds that frame and goes for good.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace tolvane2 {

class PrePreloader : public platform::display::MovieClip {
  public:
    static inline const std::string PRELOADER_FRAME_CLASS = "tolvane2.GameFrame2";
    static inline const std::string LOADING_TEXT = "Loading Tolvane 2";

    explicit PrePreloader(std::shared_ptr<platform::display::MovieClip> base);

    void showMessage(const std::string& text = "");

    std::shared_ptr<platform::display::TextField> textfield;
    int framesEntered = 0;
    int numDots = 0;

  private:
    void onFrame();

    std::weak_ptr<platform::display::MovieClip> base_;
    std::uint64_t frameListener_ = 0;
};

}  // namespace tolvane2
