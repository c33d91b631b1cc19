#pragma once
// The base of every display class that adopts one clip of drawn art: the screens, the photo card
// and the survivor portrait. The container stands where the clip stood and holds it at 0,0.
#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace tolvane2::gui {

class OstrelSprite : public platform::display::DisplayObjectContainer {
  public:
    using ClipPtr = std::shared_ptr<platform::display::DisplayObjectContainer>;

    // The adopted clip, none until initGfx runs.
    const ClipPtr& gfx() const { return gfx_; }

    // Takes the clip out of whatever held it, puts this container at its position and the clip at
    // 0,0 inside; the container itself ignores the mouse, its children still take clicks.
    virtual void initGfx(const ClipPtr& clip);

  protected:
    OstrelSprite() = default;

    ClipPtr gfx_;
};

}  // namespace tolvane2::gui
