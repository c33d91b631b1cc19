#include "tolvane2/gui/FadeoutMenu.h"

#include <algorithm>

#include "platform/display/Event.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"

namespace tolvane2::gui {

using platform::display::Event;
using platform::display::MouseEvent;

FadeoutMenu::FadeoutMenu() {
    setName("fadeoutMenu");
    cover_ = std::make_shared<platform::display::Shape>();
    addChild(cover_);
    cover_->setAlpha(0);
}

void FadeoutMenu::fit(const platform::stage::Rect& visible) {
    auto& g = cover_->graphics();
    g.clear();
    g.beginFill(0x000000);
    // The whole visible area, or the layout before the stage has been measured.
    if (visible.width > 0 && visible.height > 0) {
        g.drawRect(visible.x, visible.y, visible.width, visible.height);
    } else {
        g.drawRect(Config::GUI_SIZE.x, Config::GUI_SIZE.y, Config::GUI_SIZE.width, Config::GUI_SIZE.height);
    }
    g.endFill();
}

void FadeoutMenu::showScene(std::function<void()> midpoint, std::function<void()> onclick) {
    if (running()) Utils::log("Already showing fadeout ");
    if (clickListener_ != 0) {
        removeEventListener(clickListener_);
        clickListener_ = 0;
    }
    onclickFunction_ = std::move(onclick);
    if (onclickFunction_) {
        clickListener_ = addEventListener(MouseEvent::CLICK, [this](Event&) {
            if (onclickFunction_) onclickFunction_();
        });
    }
    midpointFunction_ = std::move(midpoint);
    if (frameListener_ == 0)
        frameListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { onFrame(); });
    frame_ = 0;
    cover_->setAlpha(0);
    show();
}

void FadeoutMenu::onFrame() {
    ++frame_;
    const double toMid = static_cast<double>(frame_) / MIDPOINT_FRAME;
    const double fromMid = static_cast<double>(TOTAL_FRAMES - frame_) / (TOTAL_FRAMES - MIDPOINT_FRAME);
    cover_->setAlpha(std::clamp(frame_ <= MIDPOINT_FRAME ? toMid : fromMid, 0.0, 1.0));
    if (frame_ == MIDPOINT_FRAME && midpointFunction_) {
        auto change = std::move(midpointFunction_);
        midpointFunction_ = nullptr;
        change();
        // Above whatever screen the change opened.
        show();
        return;
    }
    if (frame_ >= TOTAL_FRAMES) {
        stopListening();
        hide();
    }
}

void FadeoutMenu::stopListening() {
    if (frameListener_ != 0) removeEventListener(frameListener_);
    frameListener_ = 0;
    frame_ = 0;
}

}  // namespace tolvane2::gui
