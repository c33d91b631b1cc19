/*
 * Holds up to four looks and presents one of them as its only display child. Mouse events arrive
 * in handleOwnEvent, which picks a state; setState stores it and invalidates the tree, and
 * currentLook turns it into an object. A look is tied to the button through owner_ while parent_
 * stays null, and setLook keeps that link correct when looks are swapped or shared.
 */
#include "platform/display/SimpleButton.h"

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over,
                           std::shared_ptr<DisplayObject> down, std::shared_ptr<DisplayObject> hit) {
    setUpState(std::move(up));
    setOverState(std::move(over));
    setDownState(std::move(down));
    setHitTestState(std::move(hit));
}

SimpleButton::~SimpleButton() {
    for (auto* look : {up_.get(), over_.get(), down_.get(), hit_.get()}) {
        // Looks can outlive the button through other references, so their link to it is cut. One
        // that belongs to another owner is left alone.
        if (look && look->owner_ == this) {
            look->owner_ = nullptr;
            look->parent_ = nullptr;
        }
    }
}

void SimpleButton::release(const std::shared_ptr<DisplayObject>& look) {
    for (auto* slot : {&up_, &over_, &down_, &hit_})
        if (*slot == look) slot->reset();
    if (look && look->owner_ == this) look->detach();
    invalidateTree();
}

void SimpleButton::setLook(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> look) {
    if (slot == look) return;
    // Keeps the old look alive until it has been compared with the other slots and unlinked.
    std::shared_ptr<DisplayObject> old = std::move(slot);
    slot = std::move(look);
    if (slot) {
        // A button as its own look would make the tree contain itself, so the slot stays empty.
        if (slot.get() == this) {
            slot.reset();
        } else {
            // The slot already holds a reference, so leaving the container cannot destroy the
            // look.
            if (slot->parent_) slot->parent_->removeChild(slot.get());
            slot->owner_ = this;
            slot->parent_ = nullptr;
        }
    }
    // An old look that still fills another slot stays linked: replacing over when up and over
    // share one object must not cut it off from up.
    if (old && old != up_ && old != over_ && old != down_ && old != hit_ && old->owner_ == this) {
        old->owner_ = nullptr;
        old->parent_ = nullptr;
    }
    invalidateTree();
}

void SimpleButton::setUpState(std::shared_ptr<DisplayObject> look) {
    setLook(up_, std::move(look));
}
void SimpleButton::setOverState(std::shared_ptr<DisplayObject> look) {
    setLook(over_, std::move(look));
}
void SimpleButton::setDownState(std::shared_ptr<DisplayObject> look) {
    setLook(down_, std::move(look));
}
void SimpleButton::setHitTestState(std::shared_ptr<DisplayObject> look) {
    setLook(hit_, std::move(look));
}

void SimpleButton::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    if (!enabled_) {
        // Forgets the press, so a button enabled again does not go down on the next roll over.
        pressedHere_ = false;
        setState(State::Up);
    }
}

void SimpleButton::setState(State s) {
    if (s == state_) return;
    state_ = s;
    invalidateTree();
}

DisplayObject* SimpleButton::currentLook() const {
    switch (state_) {
        case State::Over:
            return over_ ? over_.get() : up_.get();
        case State::Down:
            // Missing looks fall back from down to over to up, so a button with just an up look
            // shows it in every state.
            return down_ ? down_.get() : (over_ ? over_.get() : up_.get());
        case State::Up:
            break;
    }
    return up_.get();
}

void SimpleButton::handleOwnEvent(Event& event) {
    if (!enabled_) return;
    const std::string& type = event.type();
    auto* mouse = dynamic_cast<MouseEvent*>(&event);
    if (!mouse) return;
    if (type == MouseEvent::MOUSE_OVER || type == MouseEvent::ROLL_OVER) {
        // pressedHere_ survives the pointer leaving, so the mouse button is checked too: if it is
        // no longer held on return, the state is Over.
        setState(pressedHere_ && mouse->buttonDown ? State::Down : State::Over);
    } else if (type == MouseEvent::MOUSE_OUT || type == MouseEvent::ROLL_OUT) {
        setState(State::Up);
    } else if (type == MouseEvent::MOUSE_DOWN) {
        pressedHere_ = true;
        setState(State::Down);
    } else if (type == MouseEvent::MOUSE_UP) {
        pressedHere_ = false;
        setState(State::Over);
    }
}

}  // namespace platform::display
