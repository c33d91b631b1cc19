#pragma once
// Moves a tall list up and down inside a masked window, driven by a drawn vertical bar: dragging
// its slider, clicking its track and turning the mouse wheel. A controller, not a display object:
// it works on the drawn bar (children `track` and `slider`) and on the list's content clip, whose
// parent carries the mask that makes the window. The content rests at height 0 in that parent when
// scrolled to the top; the owner calls resetToTop after every refill.
//
// Where nothing can scroll (a track too short for its gutters, or a list that fits its window) the
// slider fills the track and the list stays at its top whatever is asked.
#include <cstdint>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Geometry.h"

namespace tolvane2::gui {

class Scrollbar {
  public:
    // From the top of the track to the slider's highest position, and free below its lowest.
    static constexpr double GUTTER_TOP = 35;
    static constexpr double GUTTER_BOTTOM = GUTTER_TOP;

    // Building a second controller for one drawn bar retires the first: its listeners go.
    Scrollbar(std::shared_ptr<platform::display::DisplayObjectContainer> scrollbarGfx,
              std::shared_ptr<platform::display::DisplayObject> objectToScroll);
    virtual ~Scrollbar();
    Scrollbar(const Scrollbar&) = delete;
    Scrollbar& operator=(const Scrollbar&) = delete;

    void resetToTop();

    const std::shared_ptr<platform::display::DisplayObjectContainer>& scrollbarGfx() const {
        return scrollbarGfx_;
    }
    const std::shared_ptr<platform::display::DisplayObject>& objectToScroll() const {
        return objectToScroll_;
    }
    const std::shared_ptr<platform::display::DisplayObject>& track() const { return track_; }
    const std::shared_ptr<platform::display::DisplayObject>& slider() const { return slider_; }
    // The slider's travel: the track's height less both gutters (0 or less: nothing to travel).
    double boundsHeight() const { return boundsHeight_; }
    // Where the slider may be dragged: left 0, top GUTTER_TOP, width 0, height boundsHeight.
    const platform::display::Rect& scrollBounds() const { return scrollBounds_; }
    // One step of the wheel and of a track click: a tenth of the travel.
    double tick() const { return boundsHeight_ / 10; }
    // False once a newer controller took over the bar.
    bool live() const { return !retired_; }

  protected:
    // The one rule that places slider and list.
    void scrollTo(double position);
    void mouseWheelMoved(platform::display::MouseEvent& event);
    void trackClicked(platform::display::MouseEvent& event);
    void startDragging(platform::display::MouseEvent& event);
    void dragging(platform::display::MouseEvent& event);
    void stopDragging();

  private:
    bool canScroll() const;
    double listHeight() const;
    double windowHeight() const;
    // The pointer's height in the bar's coordinates.
    double pointerY(const platform::display::MouseEvent& event) const;
    void fillTrack();
    void retire();

    std::shared_ptr<platform::display::DisplayObjectContainer> scrollbarGfx_;
    std::shared_ptr<platform::display::DisplayObject> objectToScroll_;
    std::shared_ptr<platform::display::DisplayObject> track_;
    std::shared_ptr<platform::display::DisplayObject> slider_;
    double boundsHeight_ = 0;
    platform::display::Rect scrollBounds_;
    double sliderScaleY_ = 1;
    bool filled_ = false;
    bool retired_ = false;

    // Listeners on objects that may outlive this controller check this first.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    platform::display::ListenerId trackListener_ = 0;
    platform::display::ListenerId sliderListener_ = 0;
    std::uint64_t wheelListener_ = 0;
    // While dragging: pointer moves on the stage, the release on the interface root.
    std::uint64_t moveListener_ = 0;
    std::weak_ptr<platform::display::DisplayObject> releaseTarget_;
    platform::display::ListenerId releaseListener_ = 0;
    double dragOffset_ = 0;
};

}  // namespace tolvane2::gui
