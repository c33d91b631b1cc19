/*
 * Drives a SimpleButton with hand-made mouse events and checks which of its look objects it shows,
 * which one it uses for hits and who owns them. Looks are plain named containers compared by
 * pointer, so no drawing or real pointer is involved. A look belongs to its button through owner()
 * and has no parent(), which is why moving looks between buttons and containers is checked
 * separately.
 */
#include <gtest/gtest.h>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"

using namespace platform::display;

namespace {

std::shared_ptr<DisplayObjectContainer> look(const std::string& name) {
    auto c = std::make_shared<DisplayObjectContainer>();
    c->setName(name);
    return c;
}

// Dispatches straight to the button with no hit testing, so the caller decides both the event's
// order and whether the mouse button counts as held.
void send(SimpleButton& b, const char* type, bool buttonDown = false) {
    MouseEvent e(type);
    e.buttonDown = buttonDown;
    b.dispatchEvent(e);
}

}  // namespace

TEST(SimpleButton, LooksFollowThePointer) {
    auto up = look("up"), over = look("over"), down = look("down"), hit = look("hit");
    SimpleButton b(up, over, down, hit);
    EXPECT_EQ(b.currentLook(), up.get());
    EXPECT_EQ(up->owner(), &b);
    EXPECT_EQ(up->parent(), nullptr);

    // The steps run in order on one button and each depends on the state left by the last. Coming
    // back with the button held shows down in the fourth step, because the press began here; in
    // the last step that press has been released, so the same event shows only over.
    struct Step {
        const char* event;
        bool held;
        DisplayObject* expected;
    } steps[] = {
        {MouseEvent::MOUSE_OVER, false, over.get()}, {MouseEvent::MOUSE_DOWN, true, down.get()},
        {MouseEvent::MOUSE_OUT, true, up.get()},     {MouseEvent::MOUSE_OVER, true, down.get()},
        {MouseEvent::MOUSE_UP, false, over.get()},   {MouseEvent::MOUSE_OUT, false, up.get()},
        {MouseEvent::MOUSE_OVER, true, over.get()},  // held from a press elsewhere
    };
    for (const auto& s : steps) {
        send(b, s.event, s.held);
        EXPECT_EQ(b.currentLook(), s.expected) << s.event;
    }
    EXPECT_EQ(b.hitLook(), hit.get());
}

TEST(SimpleButton, DisabledStaysUpButStillHearsEvents) {
    auto up = look("up"), over = look("over");
    SimpleButton b(up, over, nullptr, nullptr);
    int clicks = 0;
    b.addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    send(b, MouseEvent::MOUSE_OVER);
    // Disabling while the pointer is over the button must drop the look back to up at once,
    // without waiting for another event.
    b.setEnabled(false);
    EXPECT_EQ(b.currentLook(), up.get());
    EXPECT_FALSE(b.showsHandCursor());
    send(b, MouseEvent::MOUSE_OVER);
    send(b, MouseEvent::CLICK);
    EXPECT_EQ(b.currentLook(), up.get());
    EXPECT_EQ(clicks, 1);
    // Missing looks fall back: down to over, hits to up.
    b.setEnabled(true);
    send(b, MouseEvent::MOUSE_DOWN, true);
    EXPECT_EQ(b.currentLook(), over.get());
    EXPECT_EQ(b.hitLook(), up.get());
}

TEST(SimpleButton, LooksMoveToAnotherButton) {
    auto up = look("up");
    auto container = look("holder");
    auto inBox = look("in box");
    container->addChild(inBox);
    auto first = std::make_shared<SimpleButton>(up);
    auto second = std::make_shared<SimpleButton>();
    second->setUpState(first->upState());
    second->setOverState(inBox);  // taken out of its container
    EXPECT_EQ(container->numChildren(), 0u);
    EXPECT_EQ(inBox->owner(), second.get());
    // Destroys the first button while up already belongs to the second. Its destructor must leave
    // the owner of a look that has moved on untouched.
    first.reset();
    EXPECT_EQ(up->owner(), second.get());  // the old button does not take it along
}
