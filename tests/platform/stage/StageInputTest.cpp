/*
 * Drives a headless stage with made-up mouse, wheel, key and window input and checks which display
 * objects hear of it, and in what order. Input goes in through HeadlessStage, the stage picks the
 * target from what is drawn under the pointer or from the focus, and listeners on the objects
 * write down what arrives. The tests build their scenes from named rectangles with known edges, so
 * the expected target follows from the coordinates. Order matters throughout, since hover, focus
 * and double clicks depend on the input that came before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/services/Trace.h"
#include "support/HeadlessStage.h"

using namespace platform::display;
using platform::stage::DisplayState;
using testing_support::HeadlessStage;

namespace {

// A named container holding one filled rectangle.
std::shared_ptr<DisplayObjectContainer> box(const std::string& name, double x, double y, double w, double h) {
    // The rectangle's place is drawn into the shape while the container itself stays at (0, 0), so
    // moving the container later adds to these coordinates.
    auto c = std::make_shared<DisplayObjectContainer>();
    c->setName(name);
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(x, y, w, h);
    shape->graphics().endFill();
    c->addChild(shape);
    return c;
}

// Records "name:type" of every listed mouse event that reaches the object as its target.
struct Recorder {
    std::vector<std::string> log;
    void watch(DisplayObject& o, std::vector<const char*> types) {
        for (const char* type : types) {
            // Events bubble, so a container also hears those of its children; comparing the target
            // drops them. The listener holds the recorder and the object by address, and both must
            // stay alive while input is sent.
            o.addEventListener(type, [this, &o, type](Event& e) {
                if (e.target() == &o) log.push_back(o.name() + ":" + type);
            });
        }
    }
};

TEST(StageInput, ClickGoesToTheTopmostOpaqueObject) {
    HeadlessStage s;
    auto lower = box("lower", 100, 100, 200, 200);
    // It spans x from 100 to 200 and the lower box from 100 to 300, so x = 150 hits both and x =
    // 250 just the lower.
    auto upper = box("upper", 100, 100, 100, 200);  // covers the left half only
    s.stage().addChild(lower);
    s.stage().addChild(upper);
    Recorder r;
    r.watch(*lower, {MouseEvent::CLICK});
    r.watch(*upper, {MouseEvent::CLICK});

    s.click(150, 150);  // both are drawn here: the upper wins
    s.click(250, 150);  // the upper has no pixels here
    s.click(500, 500);  // nothing: the stage itself
    EXPECT_EQ(r.log, (std::vector<std::string>{"upper:click", "lower:click"}));

    // A container that is not mouse-enabled lets the pointer through to what lies beneath.
    upper->setMouseEnabled(false);
    s.click(150, 150);
    EXPECT_EQ(r.log.back(), "lower:click");
}

TEST(StageInput, MouseChildrenOffMakesTheContainerTheTarget) {
    HeadlessStage s;
    auto panel = std::make_shared<DisplayObjectContainer>();
    panel->setName("panel");
    auto inner = box("inner", 0, 0, 50, 50);
    panel->addChild(inner);
    s.stage().addChild(panel);
    Recorder r;
    r.watch(*panel, {MouseEvent::CLICK});
    r.watch(*inner, {MouseEvent::CLICK});

    s.click(25, 25);
    // The same point now counts as the panel's own: the child still provides the pixels that are
    // hit, but can no longer be the target.
    panel->setMouseChildren(false);
    s.click(25, 25);
    EXPECT_EQ(r.log, (std::vector<std::string>{"inner:click", "panel:click"}));
}

TEST(StageInput, OverAndOutComeInPairsAsThePointerMoves) {
    HeadlessStage s;
    auto parent = std::make_shared<DisplayObjectContainer>();
    parent->setName("parent");
    auto a = box("a", 0, 0, 100, 100);
    auto b = box("b", 100, 0, 100, 100);
    parent->addChild(a);
    parent->addChild(b);
    s.stage().addChild(parent);
    Recorder r;
    // The casts give the list one common element type, which the braces could not deduce from two
    // kinds of pointer.
    for (auto* o : {static_cast<DisplayObject*>(parent.get()), static_cast<DisplayObject*>(a.get()),
                    static_cast<DisplayObject*>(b.get())})
        r.watch(*o,
                {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});

    s.mouseMove(50, 50);
    s.mouseMove(60, 50);  // still over a: nothing new
    // The pointer leaves a and enters b inside the same parent, so the parent gets no roll events
    // here. Its mouseOver and mouseOut are missing from the log because those bubble up with a
    // child as target.
    s.mouseMove(150, 50);
    s.mouseMove(500, 400);
    EXPECT_EQ(r.log,
              (std::vector<std::string>{"parent:rollOver", "a:rollOver", "a:mouseOver",          // into a
                                        "a:mouseOut", "a:rollOut", "b:rollOver", "b:mouseOver",  // a to b
                                        "b:mouseOut", "b:rollOut", "parent:rollOut"}));

    // The tree changing under a still pointer counts as moving: b slides away from under it.
    s.mouseMove(150, 50);
    // Drops the events of coming back onto b, leaving just those caused by its move.
    r.log.clear();
    // b draws its rectangle from x = 100 to 200, so this shift puts it at 500 to 600, away from
    // the pointer at 150.
    b->setX(400);
    // No mouse input follows the shift; running a frame is what makes the stage look again at what
    // lies under the pointer.
    s.pumpFrames(1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"b:mouseOut", "b:rollOut", "parent:rollOut"}));
}

TEST(StageInput, ButtonsShowTheHandAndTheirLooks) {
    HeadlessStage s;
    auto button = std::make_shared<SimpleButton>(box("up", 0, 0, 80, 30), box("over", 0, 0, 80, 30),
                                                 box("down", 0, 0, 80, 30));
    // The button now covers x from 200 to 280 and y from 200 to 230, so (10, 10) misses it and
    // (220, 210) hits it.
    button->setPosition(200, 200);
    s.stage().addChild(button);
    s.mouseMove(10, 10);
    EXPECT_EQ(s.stage().cursor(), platform::stage::Cursor::Arrow);
    s.mouseMove(220, 210);
    EXPECT_EQ(s.stage().cursor(), platform::stage::Cursor::Hand);
    EXPECT_EQ(button->state(), SimpleButton::State::Over);
    s.mouseDown(220, 210);
    EXPECT_EQ(button->state(), SimpleButton::State::Down);
    s.mouseUp(220, 210);
    EXPECT_EQ(button->state(), SimpleButton::State::Over);
    button->setEnabled(false);
    // A move of one pixel stays on the button and lets the stage choose the cursor anew after the
    // button was disabled.
    s.mouseMove(221, 210);
    EXPECT_EQ(s.stage().cursor(), platform::stage::Cursor::Arrow);
}

TEST(StageInput, DoubleClickNeedsTwoQuickClicksOnOneTarget) {
    HeadlessStage s;
    auto a = box("a", 0, 0, 100, 100);
    s.stage().addChild(a);
    int clicks = 0, doubles = 0;
    a->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    a->addEventListener(MouseEvent::DOUBLE_CLICK, [&](Event&) { ++doubles; });
    s.click(10, 10);
    s.advance(200);
    // This click comes 200 ms after the first and two pixels beside it, which still makes a pair.
    // It counts as a click of its own as well, hence two clicks and one double.
    s.click(12, 10);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(doubles, 1);
    s.advance(700);
    s.click(12, 10);
    EXPECT_EQ(doubles, 1);  // too slow
    // A press on one object and a release on another is no click.
    auto b = box("b", 200, 0, 100, 100);
    s.stage().addChild(b);
    // The count stays at the three clicks made above, as the press lands on a and the release on
    // b.
    s.mouseDown(10, 10);
    s.mouseUp(250, 10);
    EXPECT_EQ(clicks, 3);
}

TEST(StageInput, WheelGoesToThePointerAndBubblesToTheStage) {
    HeadlessStage s;
    auto a = box("a", 0, 0, 100, 100);
    s.stage().addChild(a);
    std::vector<int> seen;
    a->addEventListener<MouseEvent>(MouseEvent::MOUSE_WHEEL, [&](MouseEvent& e) { seen.push_back(e.delta); });
    int atStage = 0;
    s.stage().addEventListener(MouseEvent::MOUSE_WHEEL, [&](Event&) { ++atStage; });
    s.mouseMove(50, 50);
    s.wheel(1);
    s.wheel(-2);
    // One wheel step is a delta of 3 with the sign kept, so 1 gives 3 and -2 gives -6.
    EXPECT_EQ(seen, (std::vector<int>{3, -6}));
    EXPECT_EQ(atStage, 2);
}

TEST(StageInput, KeysGoToTheFocusThenTheStage) {
    HeadlessStage s;
    auto field = std::make_shared<TextField>();
    field->setName("field");
    field->setType(TextField::Type::Input);
    field->setSize(200, 30);
    s.stage().addChild(field);
    std::vector<std::string> log;
    field->addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) {
        log.push_back("field:" + std::to_string(e.keyCode));
    });
    s.stage().addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) {
        log.push_back("stage:" + std::to_string(e.keyCode) + "/" + std::to_string(e.charCode) +
                      (e.shiftKey ? "+shift" : ""));
    });
    int focusOut = 0;
    field->addEventListener(FocusEvent::FOCUS_OUT, [&](Event&) { ++focusOut; });

    // Nothing has the focus yet, so the stage alone logs this key.
    s.key(Keyboard::SPACE, 32);
    s.click(20, 10);  // focuses the field
    EXPECT_EQ(s.stage().focus(), field.get());
    EXPECT_TRUE(s.stage().wantsTextInput());
    // The focused field hears the key first and the stage after it by bubbling. 'A' is 65, which
    // is why key code and character code look alike in the log.
    s.key(65, 'A', true);
    // Typed text reaches the field without a key event, so the log gains no entry from it.
    s.type("Ann");
    EXPECT_EQ(field->text(), "Ann");
    s.click(600, 500);  // elsewhere: the field loses the focus
    EXPECT_EQ(s.stage().focus(), nullptr);
    EXPECT_EQ(focusOut, 1);
    s.type("x");  // nobody takes it
    EXPECT_EQ(field->text(), "Ann");
    EXPECT_EQ(log, (std::vector<std::string>{"stage:32/32", "field:65", "stage:65/65+shift"}));
}

TEST(StageInput, FullScreenTogglesWithF11AndResizes) {
    HeadlessStage s;
    std::vector<DisplayState> asked;
    // The handler is told of each change the stage makes, so two presses of F11 have to leave two
    // entries.
    s.stage().setDisplayStateHandler([&](DisplayState d) { asked.push_back(d); });
    s.key(Keyboard::F11);
    EXPECT_EQ(s.stage().displayState(), DisplayState::FullScreen);
    s.key(Keyboard::F11);
    EXPECT_EQ(asked, (std::vector<DisplayState>{DisplayState::FullScreen, DisplayState::Normal}));

    int resizes = 0;
    s.stage().addEventListener(Event::RESIZE, [&](Event&) { ++resizes; });
    s.stage().windowResized(1000, 700);
    // Repeating the same size is no change and must raise no second RESIZE.
    s.stage().windowResized(1000, 700);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(s.stage().stageWidth(), 1000);
}

TEST(StageInput, ThrowingHandlerIsLoggedAndInputGoesOn) {
    HeadlessStage s;
    auto a = box("a", 0, 0, 100, 100);
    s.stage().addChild(a);
    int later = 0;
    // Registered first, so it throws before the counting listener has had its turn; that one must
    // still run on both clicks.
    a->addEventListener(MouseEvent::CLICK, [](Event&) { throw std::runtime_error("broken button"); });
    a->addEventListener(MouseEvent::CLICK, [&](Event&) { ++later; });
    // The capture has to be in place before the clicks, or their log lines would be missed.
    platform::services::TraceCapture trace;
    s.click(10, 10);
    s.click(10, 10);
    EXPECT_TRUE(trace.contains("ERROR - ")) << trace.text();
    EXPECT_TRUE(trace.contains("broken button")) << trace.text();
    EXPECT_EQ(later, 2);
}

}  // namespace
