/*
 * Plays an ending's clip, brings up its closing text and then hands over to the score. showEnd()
 * goes straight to the score while the art class is unknown; otherwise the fade-out scene calls
 * finish(), which builds the screen on first use and starts the chosen clip in the background.
 * Frame scripts on the clip set the screen's own timeline going, and that stops at the closing
 * text. A click jumps there at once, and the done button leads on to the score. The clips are kept
 * in endings_ between showings, since the background holds only the current one.
 */
#include "tolvane2/gui/EndMenu.h"

#include <functional>

#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/Endings.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/sound/SoundPlayer.h"
#include "tolvane2/gui/FadeoutMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/ScoreMenu.h"

namespace tolvane2::gui {

using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::MouseEvent;
using platform::display::MovieClip;

namespace {

using MovieClipPtr = std::shared_ptr<MovieClip>;

// Reaches direct children only; clips nested deeper are left as they are.
void stopChildren(const MovieClipPtr& clip) {
    if (!clip) return;
    for (const auto& child : clip->children()) {
        if (auto inner = std::dynamic_pointer_cast<MovieClip>(child)) inner->gotoAndStop(1);
    }
}

// The end screen `levels` parents above the clip plays on from its frame 2, once: the ending
// clip has shown what it needed to before the closing text comes.
void signal(const std::weak_ptr<MovieClip>& from, int levels) {
    auto clip = from.lock();
    if (!clip) return;
    DisplayObject* screen = clip.get();
    // An ending clip is two steps below the screen: first bgScene, then the screen. The dance
    // inside "embrace" lies one deeper and needs three.
    for (int i = 0; i < levels && screen; ++i) screen = screen->parent();
    auto* endScreen = dynamic_cast<MovieClip*>(screen);
    if (!endScreen) {
        // Only traced: the clip plays on.
        Utils::log("Ending clip could not signal the end screen", clip->name());
        return;
    }
    // Only a screen still waiting on frame 1 is started. If a click has already moved it to the
    // closing text, a late signal must not play it again.
    if (endScreen->currentFrame() == 1) endScreen->gotoAndPlay(2);
}

void playChild(const std::weak_ptr<MovieClip>& from, const char* child, int frame) {
    auto clip = from.lock();
    auto inner = clip ? clip->getChildAs<MovieClip>(child) : nullptr;
    if (!inner) {
        Utils::log("Ending clip has no child", child, clip ? clip->name() : "");
        return;
    }
    inner->gotoAndPlay(frame);
}

void stopClip(const std::weak_ptr<MovieClip>& from) {
    if (auto clip = from.lock()) clip->stop();
}

// Counts from the calendar's day zero: on day 3 of a fort whose startDay is 10, the offset passed
// on is 13.
std::string dateOfToday(const fort::Fort& fort) {
    const auto zero = fort::Fort::DAY_ZERO;
    const Date dayZero{static_cast<int>(zero.year()), static_cast<int>(static_cast<unsigned>(zero.month())),
                       static_cast<int>(static_cast<unsigned>(zero.day()))};
    return Utils::getDateString(dayZero, fort.day + fort.startDay);
}

}  // namespace

const std::vector<std::string> EndMenu::ENDINGS = events::endings::ids();
const std::vector<std::string> EndMenu::FIVE_ENDINGS = events::plot::PlotManager::storyEndings();

const PartList EndMenu::PARTS{
    {"bgScene", PartKind::CLIP},
    {"buttons", PartKind::CLIP},
    {"buttons/doneButton", PartKind::BUTTON},
    {"winText", PartKind::CLIP},
    {"winText/innerText", PartKind::TEXT},
};

EndMenu::EndMenu() {
    setName("endMenu");
}

EndMenu::~EndMenu() = default;

// Only the class name is kept here; the art itself is created by init() when an ending is first
// shown.
void EndMenu::movieLoaded(const std::string& gfxClassName) {
    gfxClass = gfxClassName;
    Utils::log("EndMenu has its scenes", gfxClassName);
}

std::shared_ptr<MovieClip> EndMenu::endingClip(const std::string& id) const {
    auto found = endings_.find(id);
    return found == endings_.end() ? nullptr : found->second;
}

std::string EndMenu::closingText() const {
    // The parts are bound in init(), so before that there is no text field to ask.
    return initialized_ ? parts_.text("winText/innerText")->text() : std::string();
}

void EndMenu::showEnd(const std::string& end) {
    auto gui = game::Context::gui;
    if (!gui) return;
    if (!gfxClass) {
        Utils::log("endMenu graphics still not loaded when showing ending, skip to score.");
        hide();
        gui->scoreMenu->showScore(end);
        return;
    }
    showingEnd = true;
    // The id is copied into the callback, because the scene may run it after this call has
    // returned.
    gui->fadeoutMenu->showScene([this, end] { finish(end); });
}

void EndMenu::init() {
    if (initialized_) {
        Utils::logError("EndMenu was already initialized.");
        return;
    }
    if (!gfxClass) {
        Utils::logError("EndMenu gfxClass was null when initializing");
        return;
    }
    auto art = platform::symbols::SymbolLibrary::shared().createAs<MovieClip>(*gfxClass);
    if (!art) {
        Utils::logError("EndMenu gfxClass was null when initializing", *gfxClass);
        return;
    }
    // Set only once the art exists, so a failed attempt leaves init() free to try again at the
    // next ending.
    initialized_ = true;
    initGfx(art);
    animation_ = art;
    // Bound at the closing text, where every part stands on the timeline.
    if (art->frameOfLabel(DONE_LABEL)) art->gotoAndStop(DONE_LABEL);
    parts_ = Parts(art, PARTS, "endMenu");
    // Back to the first frame after binding, because signal() starts the screen only from there.
    art->gotoAndStop(1);
    bgScene_ = std::dynamic_pointer_cast<MovieClip>(parts_.clip("bgScene"));
    for (const auto& ending : events::endings::all()) {
        // An ending that plays another's clip has none of its own.
        const std::string& id = ending.id;
        if (ending.clip != id) continue;
        auto clip = bgScene_ ? bgScene_->getChildAs<MovieClip>(id) : nullptr;
        if (!clip) {
            Utils::logError("Couldn't find ending ", id);
            continue;
        }
        // Holds the clip's inner parts at their first frame until its scripts start them. The
        // ending clips themselves are stopped further down, as children of bgScene.
        stopChildren(clip);
        endings_[id] = clip;
        wireEnding(id, clip);
    }
    doneButton = OstrelButton::replaceButton(
        parts_.button("buttons/doneButton"),
        [this] {
            const std::string end = currentEnd;
            hide();
            if (auto gui = game::Context::gui) gui->scoreMenu->showScore(end);
        },
        std::string("继续"));
    stopChildren(bgScene_);
    // The screen's own timeline stands at its closing text.
    if (auto done = animation_->frameOfLabel(DONE_LABEL)) {
        // A script is kept by the clip it is set on, so a shared pointer to that clip would keep
        // it alive for good.
        std::weak_ptr<MovieClip> self = animation_;
        animation_->addFrameScript(*done, [self] { stopClip(self); });
    }
    addEventListener(MouseEvent::CLICK, [this](Event&) { menuClicked(); });
}

// The signal and the stop are separate, so a clip may play on behind the closing text: "airport"
// signals at frame 288 and stops at 592. In "lose" both fall on frame 358. An ending without a
// branch here sends no signal, and its closing text waits for a click.
void EndMenu::wireEnding(const std::string& id, const MovieClipPtr& clip) {
    std::weak_ptr<MovieClip> weak = clip;
    // The frames at which each clip starts its inner parts and lets the closing text come.
    if (id == "lose") {
        clip->addFrameScript(310, [weak] { playChild(weak, "crow", 1); });
        clip->addFrameScript(358, [weak] {
            stopClip(weak);
            signal(weak, 2);
        });
    } else if (id == "constitution") {
        clip->addFrameScript(1, [weak] { playChild(weak, "paper", 1); });
        clip->addFrameScript(2, [weak] { playChild(weak, "paper", 2); });
        clip->addFrameScript(310, [weak] { signal(weak, 2); });
        clip->addFrameScript(361, [weak] { stopClip(weak); });
    } else if (id == "cure") {
        clip->addFrameScript(275, [weak] { signal(weak, 2); });
        clip->addFrameScript(284, [weak] { stopClip(weak); });
    } else if (id == "gangs") {
        clip->addFrameScript(314, [weak] { signal(weak, 2); });
        clip->addFrameScript(333, [weak] { stopClip(weak); });
    } else if (id == "airport") {
        clip->addFrameScript(2, [weak] {
            auto self = weak.lock();
            auto filter = self ? self->getChildAs<MovieClip>("filter") : nullptr;
            if (!filter) {
                Utils::log("Couldn't start airport animation filter:", "no filter clip");
                return;
            }
            filter->gotoAndPlay(2);
        });
        clip->addFrameScript(288, [weak] { signal(weak, 2); });
        clip->addFrameScript(592, [weak] { stopClip(weak); });
    } else if (id == "embrace") {
        // The dance inside carries the ending on after the clip itself has stopped.
        clip->addFrameScript(1, [weak] { playChild(weak, "dance", 1); });
        clip->addFrameScript(106, [weak] { stopClip(weak); });
        if (auto dance = clip->getChildAs<MovieClip>("dance")) {
            std::weak_ptr<MovieClip> inner = dance;
            dance->addFrameScript(298, [inner] { signal(inner, 3); });
            dance->addFrameScript(308, [inner] { stopClip(inner); });
        } else {
            Utils::logError("Couldn't find ending ", "embrace/dance");
        }
    }
}

void EndMenu::finish(const std::string& requested) {
    if (!initialized_) init();
    // Every square fortified plays the constitution's clip and text.
    const auto* known = events::endings::find(requested);
    currentEnd = known ? known->clip : requested;
    // Null also when init() failed, as endings_ is then empty. Since endings_ is filled only from
    // an existing bgScene_, passing this test means that bgScene_ and animation_ below are set.
    auto clip = endingClip(currentEnd);
    if (!clip) {
        Utils::logError("Couldn't find ending animation: ", currentEnd);
        return;
    }
    auto gui = game::Context::gui;
    if (gui) gui->startAnimation();
    Utils::clearChildren(bgScene_);
    bgScene_->addChild(clip);
    // Rewinds the inner parts as well as the clip, so an ending shown a second time does not begin
    // with parts left at their last frames.
    stopChildren(clip);
    clip->gotoAndPlay(1);
    if (currentEnd == "lose") game::sound::SoundPlayer::playGrowl();

    const std::string text = endingText(currentEnd);
    // An empty text is logged, but the ending is still shown.
    if (text.empty()) Utils::logError("What ending is this?", currentEnd);
    parts_.text("winText/innerText")->setText(text);

    // Undoes the position left by an earlier showing; from any other frame the clip's signal would
    // be ignored.
    animation_->gotoAndStop(1);
    Menu::show();
}

// Two forms: an ending marked heldOut names the date, the number of living and the city before its
// own text, while the others give just date and city. Without a fort both are blank, and without a
// manager the count is 0. An unknown ending or one with no closing text gives an empty string,
// which finish() logs.
std::string EndMenu::endingText(const std::string& end) {
    auto fort = game::Context::fort;
    const std::string date = fort ? dateOfToday(*fort) : std::string();
    const std::string city = fort ? fort->cityName : std::string();
    const int living = game::Context::pellinManager ? game::Context::pellinManager->numLivingPellins() : 0;
    const auto* ending = events::endings::find(end);
    if (!ending || ending->closingText.empty()) return {};
    if (!ending->heldOut) return date + "，" + city + ending->closingText;
    return date + "，" + Utils::getNumberText(living) + "名饱经战火的幸存者在" + city + "坚持到了最后。" +
           ending->closingText;
}

void EndMenu::menuClicked() {
    // Null until init() has built the screen.
    if (!animation_) return;
    if (animation_->currentFrameLabel() != DONE_LABEL) animation_->gotoAndStop(DONE_LABEL);
}

// Also called when showEnd() skips to the score, where no startAnimation() came first, so
// endAnimation() has to cope with a call that has no matching start.
void EndMenu::hide() {
    showingEnd = false;
    if (auto gui = game::Context::gui) gui->endAnimation();
    Menu::hide();
}

}  // namespace tolvane2::gui
