#include "tolvane2/gui/TopControls.h"

#include "platform/display/SimpleButton.h"
#include "tolvane2/Utils.h"
#include "tolvane2/gui/OstrelButton.h"

namespace tolvane2::gui {

TopControls::TopControls(const ClipPtr& clip) {
    setName("topControls");
    if (clip) initGfx(clip);
    // The bar itself lets clicks through to the map wherever it draws nothing.
    if (gfx_) {
        for (const auto& drawn : Utils::findClasses<platform::display::SimpleButton>(gfx_)) {
            if (auto live = OstrelButton::replaceButton(drawn)) live->enabled(false);
        }
    }
}

}  // namespace tolvane2::gui
