#pragma once
// The splash credits between the loading screen and the title screen: one drawn timeline that plays
// once, from the portal's credit on the Faldris portal and from the art credits elsewhere, and opens
// the title screen when it reaches its end. It cannot be skipped.
#include <cstdint>
#include <memory>

#include "platform/display/MovieClip.h"
#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"

namespace tolvane2::gui::main {

class SplashMenu : public Menu {
  public:
    static const PartList PARTS;
    static constexpr const char* LABEL_FALDRIS = "faldrisCredits";
    static constexpr const char* LABEL_ART = "artCredits";
    static constexpr const char* LABEL_END = "end";
    // Where the drawn timeline stops for good.
    static constexpr int LAST_FRAME = 355;

    explicit SplashMenu(const ClipPtr& clip);
    ~SplashMenu() override;

    // Starts the sequence over the backdrop, the title screen hidden until it ends.
    void show() override;

    const std::shared_ptr<platform::display::MovieClip>& timeline() const { return clip_; }

  private:
    void onFrame();

    Parts parts_;
    std::shared_ptr<platform::display::MovieClip> clip_;
    std::uint64_t frameListener_ = 0;
};

}  // namespace tolvane2::gui::main
