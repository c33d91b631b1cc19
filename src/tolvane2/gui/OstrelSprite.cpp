/*
 * Moves a clip of drawn art into a container of its own, reading the clip's position before
 * resetting it to 0,0.
 */
#include "tolvane2/gui/OstrelSprite.h"

#include "tolvane2/Utils.h"

namespace tolvane2::gui {

void OstrelSprite::initGfx(const ClipPtr& clip) {
    if (!clip) {
        Utils::logError("initGfx without a clip", name());
        return;
    }
    gfx_ = clip;
    if (auto* holder = clip->parent()) holder->removeChild(clip.get());
    setPosition(clip->x(), clip->y());
    clip->setPosition(0, 0);
    addChild(clip);
    setMouseEnabled(false);
}

}  // namespace tolvane2::gui
