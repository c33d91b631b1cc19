/*
 * Plays a fade frame by frame and runs a handed-over change in the middle of it. showScene stores
 * the two actions, rewinds the clip and registers a frame listener; onFrame then counts the
 * frames, runs the change at the labelled frame and stops after the last. The id of the frame
 * listener doubles as the running flag, so it must go back to 0 whenever the fade ends.
 */
#include "tolvane2/gui/FadeoutMenu.h"

#include <algorithm>

#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/EndMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/ZombieAttackMenu.h"

namespace tolvane2::gui {

using platform::display::Event;
using platform::display::MouseEvent;

const PartList FadeoutMenu::PARTS{};

FadeoutMenu::FadeoutMenu(const ClipPtr& clip) : Menu(clip) {
    setName("fadeoutMenu");
    clip_ = std::dynamic_pointer_cast<platform::display::MovieClip>(gfx_);
    if (!clip_ || !clip_->frameOfLabel(MIDPOINT_LABEL)) Utils::logError("The fade has no midpoint frame");
    // The fade steps its own clip, so that it plays on while hidden.
    if (clip_) clip_->gotoAndStop(1);
}

void FadeoutMenu::showScene(std::function<void()> midpoint, std::function<void()> onclick) {
    if (running()) {
        // Which scene was under way when the new fade cut in.
        auto gui = game::Context::gui;
        Utils::log("Already showing fadeout ", gui && gui->endMenu && gui->endMenu->showingEnd,
                   gui && gui->zombieAttackMenu && gui->zombieAttackMenu->attacking);
    }
    // The end of a fade leaves the click listener in place, so the old one goes here. With two
    // registered, one click would run the new action twice.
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
    // A restart keeps the listener it has; a second one would advance the fade two frames per
    // frame event.
    if (frameListener_ == 0)
        frameListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { onFrame(); });
    frame_ = 0;
    if (clip_) clip_->gotoAndStop(1);
    show();
}

void FadeoutMenu::onFrame() {
    ++frame_;
    const int last = clip_ ? clip_->totalFrames() : TOTAL_FRAMES;
    if (clip_) clip_->gotoAndStop(std::min(frame_, last));
    const bool atMidpoint = clip_ && clip_->currentFrameLabel() == MIDPOINT_LABEL;
    if (atMidpoint && midpointFunction_) {
        // Emptied before the call because the change may itself ask for a new scene, whose
        // midpoint must not be wiped afterwards.
        auto change = std::move(midpointFunction_);
        midpointFunction_ = nullptr;
        change();
        // Above whatever screen the change opened.
        show();
        return;
    }
    // With a clip of 16 frames the sixteenth event shows frame 16 and ends the fade at once.
    if (frame_ >= last) {
        stopListening();
        hide();
    }
}

void FadeoutMenu::stopListening() {
    if (frameListener_ != 0) removeEventListener(frameListener_);
    frameListener_ = 0;
    frame_ = 0;
    if (clip_) clip_->gotoAndStop(1);
}

}  // namespace tolvane2::gui
