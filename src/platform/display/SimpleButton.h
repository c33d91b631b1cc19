#pragma once
// A four-state button: up, over and down looks, each a subtree, and a hit look that is never drawn
// and decides where the button takes the pointer (the up look stands in when there is none).
//
// The button switches its own look from the mouse events it receives as their target: over on
// mouseOver/rollOver (down when the button is still held from a press that began on it), up on
// mouseOut/rollOut, down on mouseDown, over on mouseUp. A disabled button stays in its up look and
// shows no hand cursor; it still receives events (its owner decides what a click on it does).
#include <memory>

#include "platform/display/DisplayObject.h"

namespace platform::display {

class SimpleButton : public DisplayObject {
  public:
    enum class State { Up, Over, Down };

    SimpleButton(std::shared_ptr<DisplayObject> up = nullptr, std::shared_ptr<DisplayObject> over = nullptr,
                 std::shared_ptr<DisplayObject> down = nullptr, std::shared_ptr<DisplayObject> hit = nullptr);
    ~SimpleButton() override;

    const std::shared_ptr<DisplayObject>& upState() const { return up_; }
    const std::shared_ptr<DisplayObject>& overState() const { return over_; }
    const std::shared_ptr<DisplayObject>& downState() const { return down_; }
    const std::shared_ptr<DisplayObject>& hitTestState() const { return hit_; }
    // A look that sits in a container is taken out of it first. One object may serve several looks.
    void setUpState(std::shared_ptr<DisplayObject> look);
    void setOverState(std::shared_ptr<DisplayObject> look);
    void setDownState(std::shared_ptr<DisplayObject> look);
    void setHitTestState(std::shared_ptr<DisplayObject> look);

    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    State state() const { return state_; }
    void setState(State s);
    // The look shown now (may be none).
    DisplayObject* currentLook() const;

    bool isInteractive() const override { return true; }
    bool showsHandCursor() const override { return useHandCursor_ && enabled_; }
    std::size_t numDisplayChildren() const override { return currentLook() ? 1 : 0; }
    DisplayObject* displayChildAt(std::size_t i) const override { return i == 0 ? currentLook() : nullptr; }
    // The look that decides hits: the hit look, or the up look when there is none.
    DisplayObject* hitLook() const { return hit_ ? hit_.get() : up_.get(); }

  protected:
    void handleOwnEvent(Event& event) override;

  private:
    void setLook(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> look);
    friend class DisplayObjectContainer;
    void release(const std::shared_ptr<DisplayObject>& look);

    std::shared_ptr<DisplayObject> up_, over_, down_, hit_;
    bool enabled_ = true;
    bool useHandCursor_ = true;
    bool pressedHere_ = false;
    State state_ = State::Up;
};

}  // namespace platform::display
