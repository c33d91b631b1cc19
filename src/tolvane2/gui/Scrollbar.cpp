#include "tolvane2/gui/Scrollbar.h"

#include <algorithm>
#include <map>

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Context.h"

namespace tolvane2::gui {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Event;
using platform::display::MouseEvent;

namespace {

// The live controller of each drawn bar. A list rebuilt on the same art (every return to the title
// screen does this) must not leave the old one answering the wheel too.
// Never destroyed: a controller let go of during the program's exit may still ask for it.
std::map<const DisplayObjectContainer*, Scrollbar*>& liveBars() {
    static auto* bars = new std::map<const DisplayObjectContainer*, Scrollbar*>();
    return *bars;
}

}  // namespace

Scrollbar::Scrollbar(std::shared_ptr<DisplayObjectContainer> scrollbarGfx,
                     std::shared_ptr<DisplayObject> objectToScroll)
    : scrollbarGfx_(std::move(scrollbarGfx)), objectToScroll_(std::move(objectToScroll)) {
    if (scrollbarGfx_) {
        track_ = scrollbarGfx_->getChildByName("track");
        slider_ = scrollbarGfx_->getChildByName("slider");
    }
    if (!track_ || !slider_ || !objectToScroll_) {
        Utils::logError("Scrollbar needs a bar with a track and a slider, and a list to scroll",
                        scrollbarGfx_ ? scrollbarGfx_->name() : std::string("no bar"));
        retired_ = true;
        return;
    }
    auto& bars = liveBars();
    if (auto it = bars.find(scrollbarGfx_.get()); it != bars.end() && it->second != this)
        it->second->retire();
    bars[scrollbarGfx_.get()] = this;

    sliderScaleY_ = slider_->scaleY();
    boundsHeight_ = track_->height() - GUTTER_TOP - GUTTER_BOTTOM;
    scrollBounds_ = {0, GUTTER_TOP, 0, std::max(0.0, boundsHeight_)};

    std::weak_ptr<int> life = life_;
    trackListener_ = track_->addEventListener(MouseEvent::CLICK, [this, life](Event& e) {
        if (auto* mouse = e.as<MouseEvent>(); mouse && !life.expired()) trackClicked(*mouse);
    });
    sliderListener_ = slider_->addEventListener(MouseEvent::MOUSE_DOWN, [this, life](Event& e) {
        if (auto* mouse = e.as<MouseEvent>(); mouse && !life.expired()) startDragging(*mouse);
    });
    // Every bar on the stage answers the wheel, wherever the pointer is.
    wheelListener_ = game::Context::addStageEventListener(MouseEvent::MOUSE_WHEEL, [this, life](Event& e) {
        if (auto* mouse = e.as<MouseEvent>(); mouse && !life.expired()) mouseWheelMoved(*mouse);
    });
    resetToTop();
}

Scrollbar::~Scrollbar() {
    retire();
}

void Scrollbar::retire() {
    if (retired_) return;
    stopDragging();
    track_->removeEventListener(trackListener_);
    slider_->removeEventListener(sliderListener_);
    if (wheelListener_) game::Context::removeStageEventListener(MouseEvent::MOUSE_WHEEL, wheelListener_);
    wheelListener_ = 0;
    // A stage listener that could not be taken away stays, but does nothing from now on.
    life_.reset();
    // The next controller of this bar finds the slider as drawn.
    if (filled_) slider_->setScaleY(sliderScaleY_);
    filled_ = false;
    retired_ = true;
    auto& bars = liveBars();
    if (auto it = bars.find(scrollbarGfx_.get()); it != bars.end() && it->second == this) bars.erase(it);
}

void Scrollbar::resetToTop() {
    scrollTo(GUTTER_TOP);
}

double Scrollbar::listHeight() const {
    return objectToScroll_->height();
}

double Scrollbar::windowHeight() const {
    auto* window = objectToScroll_->parent();
    const auto& mask = window ? window->mask() : nullptr;
    if (!mask) {
        Utils::logError("no mask in Scrollbar, showing all");
        return 0;
    }
    return mask->height();
}

bool Scrollbar::canScroll() const {
    return boundsHeight_ > 0 && listHeight() > windowHeight();
}

double Scrollbar::pointerY(const MouseEvent& event) const {
    return scrollbarGfx_->globalToLocal({event.stageX, event.stageY}).y;
}

void Scrollbar::scrollTo(double position) {
    if (retired_) return;
    const double list = listHeight();
    const double window = windowHeight();
    // Nothing to travel or nothing hidden: no fraction to take, the list stays at its top.
    if (boundsHeight_ <= 0 || list <= window) {
        fillTrack();
        objectToScroll_->setY(0);
        return;
    }
    if (filled_) {
        slider_->setScaleY(sliderScaleY_);
        filled_ = false;
    }
    if (!(position >= GUTTER_TOP)) position = GUTTER_TOP;
    position = std::min(position, GUTTER_TOP + boundsHeight_);
    slider_->setY(position);
    objectToScroll_->setY(-(list - window) * (position - GUTTER_TOP) / boundsHeight_);
}

void Scrollbar::fillTrack() {
    // Between the gutters when there is room for them, else the whole track.
    double top = GUTTER_TOP;
    double span = boundsHeight_;
    if (boundsHeight_ <= 0) {
        const auto trackBounds = track_->getBounds(scrollbarGfx_.get());
        top = trackBounds.y;
        span = trackBounds.height;
    }
    slider_->setScaleY(sliderScaleY_);
    const double drawnHeight = slider_->height();
    if (drawnHeight > 0 && span > 0) slider_->setScaleY(sliderScaleY_ * span / drawnHeight);
    slider_->setY(0);
    slider_->setY(top - slider_->getBounds(scrollbarGfx_.get()).y);
    filled_ = true;
}

void Scrollbar::mouseWheelMoved(MouseEvent& event) {
    if (retired_ || !scrollbarGfx_->onStage()) return;
    // A delta of 3 (one notch) is one tick; away from the player moves toward the top.
    scrollTo(slider_->y() - event.delta / 3.0 * tick());
}

void Scrollbar::trackClicked(MouseEvent& event) {
    if (retired_) return;
    const double y = pointerY(event);
    scrollTo(y < slider_->y() ? slider_->y() - tick() : slider_->y() + tick());
}

void Scrollbar::startDragging(MouseEvent& event) {
    if (retired_ || !canScroll()) return;
    stopDragging();
    // The slider jumps under the pointer, then keeps that grip.
    const double y = pointerY(event);
    scrollTo(y);
    dragOffset_ = slider_->y() - y;

    std::weak_ptr<int> life = life_;
    moveListener_ = game::Context::addStageEventListener(MouseEvent::MOUSE_MOVE, [this, life](Event& e) {
        if (auto* mouse = e.as<MouseEvent>(); mouse && !life.expired()) dragging(*mouse);
    });
    // Only a release over the interface ends the drag; without one, over anything the bar is in.
    std::shared_ptr<DisplayObject> releaseTarget = Config::guiBase;
    if (!releaseTarget) {
        DisplayObject* top = scrollbarGfx_.get();
        while (top->parent()) top = top->parent();
        releaseTarget = top->weak_from_this().lock();
    }
    if (!releaseTarget) return;
    releaseTarget_ = releaseTarget;
    releaseListener_ = releaseTarget->addEventListener(MouseEvent::MOUSE_UP, [this, life](Event&) {
        if (!life.expired()) stopDragging();
    });
}

void Scrollbar::dragging(MouseEvent& event) {
    if (!moveListener_) return;
    scrollTo(pointerY(event) + dragOffset_);
}

void Scrollbar::stopDragging() {
    if (moveListener_) game::Context::removeStageEventListener(MouseEvent::MOUSE_MOVE, moveListener_);
    moveListener_ = 0;
    if (auto target = releaseTarget_.lock(); target && releaseListener_)
        target->removeEventListener(releaseListener_);
    releaseListener_ = 0;
    releaseTarget_.reset();
}

}  // namespace tolvane2::gui
