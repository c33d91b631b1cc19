/*
 * Polls the root's playhead on every enter-frame event and moves the dots while it waits. From
 * frame 2 on it stops listening, leaves its parent and builds the next screen, in that order.
 */
#include "tolvane2/PrePreloader.h"

#include <exception>

#include "platform/display/Event.h"
#include "tolvane2/GameFrames.h"
#include "tolvane2/Utils.h"

namespace tolvane2 {

using platform::display::Event;

PrePreloader::PrePreloader(std::shared_ptr<platform::display::MovieClip> base) : base_(base) {
    setName("prePreloader");
    textfield = std::make_shared<platform::display::TextField>();
    textfield->setPosition(50, 50);
    textfield->setSize(300, 100);
    platform::display::TextFormat format;
    format.size = 18;
    format.color = 16777215;
    textfield->setDefaultTextFormat(format);
    textfield->setSelectable(false);
    textfield->setMouseEnabled(false);
    addChild(textfield);
    showMessage(LOADING_TEXT);
    frameListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { onFrame(); });
}

void PrePreloader::showMessage(const std::string& text) {
    textfield->setText(text);
}

void PrePreloader::onFrame() {
    auto base = base_.lock();
    if (base && base->currentFrame() >= 2) {
        removeEventListener(frameListener_);
        frameListener_ = 0;
        // The parent may hold the last owning reference, so after this line only static members
        // are used.
        if (auto* holder = parent()) holder->removeChild(this);
        try {
            if (!FrameClasses::create(PRELOADER_FRAME_CLASS)) {
                Utils::logError("Couldn't build the loading screen",
                                "no class named " + PRELOADER_FRAME_CLASS);
            }
        } catch (const std::exception& e) {
            Utils::logError("Couldn't build the loading screen", std::string(e.what()));
        }
        return;
    }
    ++framesEntered;
    if (framesEntered % 10 == 0) {
        // numDots starts at 0, so the tenth frame shows two dots, the twentieth three and the
        // thirtieth one. At 30 frames a second each step lasts a third of a second.
        numDots = (numDots + 1) % 3;
        static const char* const DOTS[] = {".", ". .", ". . ."};
        showMessage(LOADING_TEXT + " " + DOTS[numDots]);
    }
}

}  // namespace tolvane2
