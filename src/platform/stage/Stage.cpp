/*
 * Turns window input into events on the display tree and keeps the pointer, press, click and focus
 * state that one input leaves for the next. Pointer input is mapped to layout coordinates and
 * hit-tested, then setPointerTarget sends the out and over events before the move, press or
 * release itself goes out through sendMouse. Keys and text go by the keyboard focus instead, which
 * is dropped first if its object has left the stage. Remembered objects are weak pointers, so the
 * stage keeps none of them alive and locks them at each use.
 */
#include "platform/stage/Stage.h"

#include <algorithm>
#include <vector>

#include "platform/display/TextField.h"
#include "platform/render/HitTest.h"
#include "platform/services/Clock.h"

namespace platform::stage {

using display::DisplayObject;
using display::MouseEvent;

namespace {

std::vector<DisplayObject*> ancestry(DisplayObject* o) {
    std::vector<DisplayObject*> chain;
    for (; o; o = o->owner()) chain.push_back(o);
    return chain;  // the object first, the root last
}

// A shared hold on an object while events run (none for an object not made with make_shared).
std::shared_ptr<DisplayObject> hold(DisplayObject* o) {
    return o ? o->weak_from_this().lock() : nullptr;
}

bool chainHas(const std::vector<DisplayObject*>& chain, DisplayObject* o) {
    return std::find(chain.begin(), chain.end(), o) != chain.end();
}

}  // namespace

Stage::Stage() {
    markAsStage();
    setName("stage");
}

Stage::~Stage() = default;

void Stage::setScaleMode(ScaleMode mode) {
    // An unchanged mode returns before the revision moves, so a caller comparing layoutRevision()
    // has nothing to redo.
    if (mode == layout_.scaleMode()) return;
    layout_.setScaleMode(mode);
    ++layoutRevision_;
}

void Stage::setAlign(Align align) {
    if (align == layout_.align()) return;
    layout_.setAlign(align);
    ++layoutRevision_;
}

void Stage::setFrameRate(double fps) {
    // NaN must be caught here, because std::clamp would hand it back unchanged. The old rate
    // stays; a rate of 0 or below becomes 0.01.
    if (!(fps == fps)) return;  // NaN
    frameRate_ = std::clamp(fps, 0.01, 1000.0);
}

void Stage::setColor(std::uint32_t rgb) {
    // Drops the top byte: 0xFF112233 is kept as 0x112233.
    color_ = rgb & 0xFFFFFF;
    ++layoutRevision_;
}

void Stage::setDisplayState(DisplayState state) {
    if (state == displayState_) return;
    // Stored before the handler and listeners run, so one that sets the same state again returns
    // at the check above instead of recursing.
    displayState_ = state;
    if (displayStateHandler_) displayStateHandler_(state);
    display::Event event(display::Event::FULLSCREEN);
    dispatchEvent(event);
}

DisplayObject* Stage::focus() const {
    auto f = focus_.lock();
    return f.get();
}

display::TextField* Stage::focusedField() const {
    return dynamic_cast<display::TextField*>(focus());
}

void Stage::setFocus(DisplayObject* object) {
    if (object == this) object = nullptr;
    auto old = focus_.lock();
    if (old.get() == object) return;
    // Both old and next are held to the end of the method, so a listener that drops the last other
    // reference does not destroy them mid-dispatch.
    std::shared_ptr<DisplayObject> next = hold(object);
    // Set before the events, so listeners already see the new focus. If focus goes from A to B and
    // A's FOCUS_OUT listener picks C, the nested call completes C's change and B gets no FOCUS_IN
    // here.
    focus_ = next;
    if (old) {
        if (auto* field = dynamic_cast<display::TextField*>(old.get())) field->setFocused(false);
        display::FocusEvent out(display::FocusEvent::FOCUS_OUT);
        out.relatedObject = next.get();
        old->dispatchEvent(out);
    }
    // A focus-out listener may already have moved the focus elsewhere.
    if (next && focus_.lock() == next) {
        if (auto* field = dynamic_cast<display::TextField*>(next.get())) field->setFocused(true);
        display::FocusEvent in(display::FocusEvent::FOCUS_IN);
        in.relatedObject = old.get();
        next->dispatchEvent(in);
    }
}

void Stage::checkFocusStillShown() {
    auto f = focus_.lock();
    if (f && !f->onStage()) setFocus(nullptr);
}

void Stage::windowResized(int width, int height) {
    int oldW = layout_.windowWidth(), oldH = layout_.windowHeight();
    layout_.setWindowSize(width, height);
    // Compares what the layout kept, not the arguments, so RESIZE is sent only when the stored
    // size really changed.
    if (layout_.windowWidth() == oldW && layout_.windowHeight() == oldH) return;
    ++layoutRevision_;
    display::Event event(display::Event::RESIZE);
    dispatchEvent(event);
}

DisplayObject* Stage::targetAt(double layoutX, double layoutY) const {
    auto hit = render::hitTest(*this, layoutX, layoutY);
    // Where nothing takes the pointer, the stage itself does.
    return hit ? hit.get() : const_cast<Stage*>(this);
}

DisplayObject* Stage::pointerTarget() const {
    return over_.lock().get();
}

void Stage::sendMouse(DisplayObject* target, const char* type, Modifiers mods, int delta,
                      DisplayObject* related) {
    if (!target) return;
    auto keep = hold(target);
    // The flag is false for the roll events, because setPointerTarget sends those to each object
    // of the chain itself.
    MouseEvent event(type,
                     std::string(type) != MouseEvent::ROLL_OVER && std::string(type) != MouseEvent::ROLL_OUT);
    event.stageX = pointerX_;
    event.stageY = pointerY_;
    display::Point local = target->globalToLocal({pointerX_, pointerY_});
    event.localX = local.x;
    event.localY = local.y;
    event.shiftKey = mods.shift;
    event.ctrlKey = mods.ctrl;
    event.altKey = mods.alt;
    event.buttonDown = buttonDown_;
    event.delta = delta;
    event.relatedObject = related;
    target->dispatchEvent(event);
}

// Only the parts of the two ancestries that differ get roll events. Going from B to C, both
// children of A, sends MOUSE_OUT and ROLL_OUT to B, then ROLL_OVER and MOUSE_OVER to C; A and the
// stage get no roll event.
void Stage::setPointerTarget(const Ptr& target, Modifiers mods) {
    auto old = over_.lock();
    if (old == target) return;
    over_ = target;
    // Both chains are taken before any event, so a listener that moves objects does not change who
    // is told. No object gives an empty chain: entering the window rolls over the whole ancestry,
    // stage included.
    auto oldChain = ancestry(old.get());
    auto newChain = ancestry(target.get());
    if (old) {
        sendMouse(old.get(), MouseEvent::MOUSE_OUT, mods, 0, target.get());
        for (DisplayObject* o : oldChain)
            if (!chainHas(newChain, o)) sendMouse(o, MouseEvent::ROLL_OUT, mods, 0, target.get());
    }
    if (target) {
        // Walks from the root inwards, so a parent hears ROLL_OVER before its child; ROLL_OUT
        // above runs from the child outwards.
        for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
            if (!chainHas(oldChain, *it)) sendMouse(*it, MouseEvent::ROLL_OVER, mods, 0, old.get());
        sendMouse(target.get(), MouseEvent::MOUSE_OVER, mods, 0, old.get());
    }
}

void Stage::mouseMove(double windowX, double windowY, Modifiers mods) {
    Point p = layout_.windowToLayout({windowX, windowY});
    pointerX_ = p.x;
    pointerY_ = p.y;
    pointerInside_ = true;
    Ptr target = hold(targetAt(p.x, p.y));
    setPointerTarget(target, mods);
    sendMouse(target.get(), MouseEvent::MOUSE_MOVE, mods);
    // Lets refreshPointer skip its hit test until the tree changes again.
    seenTreeRevision_ = revision();
}

void Stage::mouseDown(double windowX, double windowY, Modifiers mods) {
    // Brings over_ up to the press position first, even if no move event came before. The button
    // flag is set afterwards, so these move events still carry the old state.
    mouseMove(windowX, windowY, mods);
    buttonDown_ = true;
    Ptr target = over_.lock();
    pressed_ = target;
    auto* field = dynamic_cast<display::TextField*>(target.get());
    // A press on anything but a field that takes focus clears the focus. It happens before
    // MOUSE_DOWN, so a listener there can set another focus and keep it.
    setFocus(field && field->takesFocus() ? field : nullptr);
    sendMouse(target.get(), MouseEvent::MOUSE_DOWN, mods);
}

void Stage::mouseUp(double windowX, double windowY, Modifiers mods) {
    mouseMove(windowX, windowY, mods);
    buttonDown_ = false;
    Ptr target = over_.lock();
    Ptr pressed = pressed_.lock();
    pressed_.reset();
    sendMouse(target.get(), MouseEvent::MOUSE_UP, mods);
    // A click needs press and release on the same object. The null test matters because two empty
    // pointers would compare equal.
    if (!target || target != pressed) return;
    sendMouse(target.get(), MouseEvent::CLICK, mods);
    std::int64_t now = services::Clock::nowMs();
    // Clicks on one object at 1000 and 1400 ms make a double click; at 1000 and 1600 they do not,
    // and the second then starts a new pair.
    if (lastClick_.lock() == target && now - lastClickMs_ <= kDoubleClickMs) {
        sendMouse(target.get(), MouseEvent::DOUBLE_CLICK, mods);
        lastClick_.reset();  // a third click starts a new pair
    } else {
        lastClick_ = target;
        lastClickMs_ = now;
    }
}

void Stage::mouseWheel(int delta, Modifiers mods) {
    if (!pointerInside_) return;
    Ptr target = over_.lock();
    // The object may have left the stage since the last move, so the spot is tested again; over_
    // is left for refreshPointer to update.
    if (!target || !target->onStage()) target = hold(targetAt(pointerX_, pointerY_));
    sendMouse(target.get(), MouseEvent::MOUSE_WHEEL, mods, delta);
}

void Stage::mouseLeave() {
    // The pressed object and button state stay, so a press dragged out and back can still end in a
    // click.
    pointerInside_ = false;
    setPointerTarget(nullptr, {});
}

void Stage::refreshPointer() {
    checkFocusStillShown();
    if (!pointerInside_ || revision() == seenTreeRevision_) return;
    // Recorded before the events, so a tree change made by their listeners is picked up on the
    // next call.
    seenTreeRevision_ = revision();
    setPointerTarget(hold(targetAt(pointerX_, pointerY_)), {});
}

// Keys go to the object with the focus, or to the stage itself.
void Stage::dispatchKey(const std::string& type, unsigned keyCode, unsigned charCode, Modifiers mods) {
    checkFocusStillShown();
    Ptr focused = focus_.lock();
    DisplayObject* target = focused ? focused.get() : this;
    display::KeyboardEvent event(type);
    event.keyCode = keyCode;
    event.charCode = charCode;
    event.shiftKey = mods.shift;
    event.ctrlKey = mods.ctrl;
    event.altKey = mods.alt;
    target->dispatchEvent(event);
}

void Stage::keyDown(unsigned keyCode, unsigned charCode, Modifiers mods) {
    // Listeners hear the key first, and the full-screen keys then act on the state they left. F11
    // toggles, while Escape only leaves full screen.
    dispatchKey(display::KeyboardEvent::KEY_DOWN, keyCode, charCode, mods);
    if (keyCode == display::Keyboard::F11)
        setDisplayState(displayState_ == DisplayState::FullScreen ? DisplayState::Normal
                                                                  : DisplayState::FullScreen);
    else if (keyCode == display::Keyboard::ESCAPE && displayState_ == DisplayState::FullScreen)
        setDisplayState(DisplayState::Normal);
}

void Stage::keyUp(unsigned keyCode, unsigned charCode, Modifiers mods) {
    dispatchKey(display::KeyboardEvent::KEY_UP, keyCode, charCode, mods);
}

void Stage::textInput(const std::string& utf8) {
    checkFocusStillShown();
    if (auto* field = focusedField()) field->playerInsert(utf8);
}

void Stage::textEditing(const std::string& utf8) {
    checkFocusStillShown();
    if (auto* field = focusedField()) field->setComposition(utf8);
}

Cursor Stage::cursor() const {
    DisplayObject* target = pointerTarget();
    if (!target) return Cursor::Arrow;
    if (target->showsHandCursor()) return Cursor::Hand;
    if (auto* field = dynamic_cast<display::TextField*>(target)) {
        display::Point local = field->globalToLocal({pointerX_, pointerY_});
        // Links are tested before editability, so a link inside an editable field shows the hand.
        if (field->linkAt(local.x, local.y)) return Cursor::Hand;
        if (field->isEditable()) return Cursor::IBeam;
    }
    return Cursor::Arrow;
}

bool Stage::wantsTextInput() const {
    auto* field = focusedField();
    return field && field->isEditable() && field->onStage();
}

Rect Stage::textInputRect() const {
    auto* field = focusedField();
    if (!field) return {};
    display::Rect caret = field->caretBounds();
    display::Point a = field->localToGlobal({caret.x, caret.y});
    display::Point b = field->localToGlobal({caret.x + caret.width, caret.y + caret.height});
    Point wa = layout_.layoutToWindow({a.x, a.y});
    Point wb = layout_.layoutToWindow({b.x, b.y});
    // The corners may swap when the field is mirrored, hence min and abs: x values of 120 and 118
    // give a left edge of 118 and a width of 2.
    return {std::min(wa.x, wb.x), std::min(wa.y, wb.y), std::abs(wb.x - wa.x), std::abs(wb.y - wa.y)};
}

}  // namespace platform::stage
