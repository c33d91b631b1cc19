/*
 * Plays the drawn credits timeline once and then opens the title screen. The constructor sets the
 * frame scripts and parks the playhead on frame 1; show jumps to the starting label and adds a
 * frame listener, and that listener ends the sequence at the end label.
 */
#include "tolvane2/gui/main/SplashMenu.h"

#include "platform/display/Event.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/main/MainMenu.h"

namespace tolvane2::gui::main {

using platform::display::Event;
using platform::display::MovieClip;

const PartList SplashMenu::PARTS{
    {"faldrisCredits", PartKind::CLIP},
    {"artButton", PartKind::BUTTON},
    {"soundCredits", PartKind::CLIP},
    {"soundCredits/albumButton", PartKind::BUTTON},
};

SplashMenu::SplashMenu(const ClipPtr& clip) : Menu(clip), parts_(clip, PARTS, "splashMenu") {
    setName("splashMenu");
    clip_ = std::dynamic_pointer_cast<MovieClip>(gfx_);
    if (!clip_ || !clip_->frameOfLabel(LABEL_END)) {
        Utils::logError("The splash credits have no end frame");
        // An empty clip stands in, so that the calls on clip_ below have an object to work on.
        clip_ = std::make_shared<MovieClip>();
    }
    // The credits are pictures, not links.
    for (const char* path : {"artButton", "soundCredits/albumButton"}) {
        auto drawn = parts_.button(path);
        drawn->setEnabled(false);
        drawn->setUseHandCursor(false);
    }
    // The clip owns its scripts; a shared pointer to itself in one of them would keep it alive for
    // good.
    std::weak_ptr<MovieClip> weak = clip_;
    std::weak_ptr<platform::display::DisplayObjectContainer> portal = parts_.clip("faldrisCredits");
    clip_->addFrameScript(1, [weak] {
        if (auto c = weak.lock()) c->stop();
    });
    // The portal's credit has a timeline of its own, restarted here so that it runs in step with
    // the main one.
    clip_->addFrameScript(2, [portal] {
        if (auto c = std::dynamic_pointer_cast<MovieClip>(portal.lock())) c->gotoAndPlay(1);
    });
    clip_->addFrameScript(LAST_FRAME, [weak] {
        if (auto c = weak.lock()) c->stop();
    });
    clip_->gotoAndStop(1);
}

SplashMenu::~SplashMenu() = default;

void SplashMenu::show() {
    auto gui = game::Context::gui;
    if (!gui || !gui->isRegistered(this)) {
        Utils::logError("Menu no longer attached to gui, not showing.");
        return;
    }
    gui->mainMenu->hide();
    clip_->gotoAndPlay(Config::isFaldris() ? LABEL_FALDRIS : LABEL_ART);
    Menu::show();
    // Zero means that no listener is set. Calling show during playback restarts the timeline
    // without adding a second one.
    if (frameListener_ == 0)
        frameListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { onFrame(); });
}

void SplashMenu::onFrame() {
    if (clip_->currentFrame() != clip_->frameOfLabel(LABEL_END)) return;
    // Removed and zeroed before hiding, so that a later show can listen again.
    removeEventListener(frameListener_);
    frameListener_ = 0;
    hide();
    if (auto gui = game::Context::gui) gui->mainMenu->show();
}

}  // namespace tolvane2::gui::main
