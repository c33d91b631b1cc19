/*
 * Checks the display tree from the outside: child order and reparenting, coordinate spaces,
 * matrices, revision counters and event delivery. Small trees are built from named containers and
 * filled boxes, changed through the public calls, and then read back as name lists, rectangles or
 * logs that listeners write. Refused requests and throwing listeners are observed through an error
 * sink or a trace capture, which has to be in place before the call that reports.
 */
#include <gtest/gtest.h>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Log.h"
#include "platform/display/Shape.h"
#include "platform/services/Trace.h"

using namespace platform::display;
using platform::services::TraceCapture;

namespace {

// Marks itself as a stage on construction, so whatever is added below it counts as on stage.
struct TestStage : DisplayObjectContainer {
    TestStage() { markAsStage(); }
};

std::shared_ptr<DisplayObjectContainer> named(const std::string& name) {
    auto c = std::make_shared<DisplayObjectContainer>();
    c->setName(name);
    return c;
}

// The filled rectangle gives the shape its bounds, in its own coordinates and before any position
// or scale is applied.
std::shared_ptr<Shape> box(double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// Lists names from index 0, the bottom of the stack, to the top, so one comparison checks both
// membership and stacking order.
std::vector<std::string> childNames(const DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (const auto& ch : c.children()) out.push_back(ch->name());
    return out;
}

}  // namespace

TEST(DisplayTree, ChildrenKeepOrderAndMoveBetweenParents) {
    auto root = named("root");
    auto a = named("a"), b = named("b"), c = named("c");
    root->addChild(a);
    root->addChild(b);
    // Inserting at 0 pushes a and b up by one, which is why b is found at index 2 below.
    root->addChildAt(c, 0);
    EXPECT_EQ(childNames(*root), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(root->getChildIndex(b.get()), 2);
    EXPECT_EQ(root->getChildByName("a"), a);
    EXPECT_EQ(root->getChildByName("missing"), nullptr);
    EXPECT_EQ(root->getChildAt(7), nullptr);

    root->moveToTop(c.get());
    EXPECT_EQ(childNames(*root), (std::vector<std::string>{"a", "b", "c"}));
    root->addChild(a);  // already a child: moves to the top
    EXPECT_EQ(childNames(*root), (std::vector<std::string>{"b", "c", "a"}));

    auto other = named("other");
    // Adding a child that already has a parent takes it out of the old one first; an object never
    // sits in two child lists.
    other->addChild(b);
    EXPECT_EQ(b->parent(), other.get());
    EXPECT_EQ(childNames(*root), (std::vector<std::string>{"c", "a"}));
    // b now belongs to other, so root finds nothing to remove and returns null instead of
    // detaching it from there.
    EXPECT_EQ(root->removeChild(b.get()), nullptr);
    EXPECT_EQ(root->removeChild(c.get()), c);
    EXPECT_EQ(c->parent(), nullptr);
}

TEST(DisplayTree, ReplacingANamedChildKeepsItsPlaceAndName) {
    auto root = named("root");
    root->addChild(named("below"));
    auto drawn = named("playButton");
    root->addChild(drawn);
    root->addChild(named("above"));
    // The replacement starts with an empty name and must take over the old child's name as well as
    // its index, or later lookups by name would miss it.
    auto live = named("");
    auto old = root->replaceChildByName("playButton", live);
    EXPECT_EQ(old, drawn);
    EXPECT_EQ(drawn->parent(), nullptr);
    EXPECT_EQ(root->getChildAt(1), live);
    EXPECT_EQ(live->name(), "playButton");
    EXPECT_EQ(root->getChildByName("playButton"), live);
    EXPECT_EQ(root->numChildren(), 3u);
}

TEST(DisplayTree, BadRequestsAreLoggedAndChangeNothing) {
    auto root = named("root");
    auto child = named("child");
    root->addChild(child);
    std::vector<std::string> errors;
    // The sink holds a reference to the local vector, so it is taken out again before the vector
    // goes out of scope.
    setErrorSink([&](const std::string& m) { errors.push_back(m); });
    EXPECT_EQ(root->addChild(nullptr), nullptr);
    EXPECT_EQ(child->addChild(root), nullptr);  // a cycle
    EXPECT_EQ(root->addChild(root), nullptr);
    // With one child only indexes 0 and 1 are open for inserting, so 5 is refused rather than
    // clamped.
    EXPECT_EQ(root->addChildAt(named("x"), 5), nullptr);
    EXPECT_EQ(root->replaceChildByName("nobody", named("y")), nullptr);
    EXPECT_FALSE(root->setChildIndex(child.get(), 3));
    setErrorSink(nullptr);
    // One message for each of the six refused calls above.
    EXPECT_EQ(errors.size(), 6u);
    EXPECT_EQ(childNames(*root), (std::vector<std::string>{"child"}));
    EXPECT_EQ(root->parent(), nullptr);
}

TEST(DisplayTree, DefaultErrorsGoToTheTrace) {
    // No error sink is set here, so the message takes the default route into the trace, where the
    // capture picks it up.
    TraceCapture capture;
    named("root")->addChild(nullptr);
    EXPECT_TRUE(capture.contains("ERROR - addChild: child is null"));
}

TEST(DisplayTree, BoundsInOwnAncestorAndGlobalSpace) {
    auto root = named("root");
    auto holder = named("holder");
    holder->setPosition(100, 50);
    holder->setScaleX(2);
    auto shape = box(0, 0, 10, 20);
    shape->setPosition(5, 5);
    holder->addChild(shape);
    root->addChild(holder);
    root->setPosition(1, 1);

    EXPECT_EQ(shape->getBounds(shape.get()), (Rect{0, 0, 10, 20}));
    // Bounds in the holder's own space take in the shape's position but not the holder's scale or
    // position.
    EXPECT_EQ(shape->getBounds(holder.get()), (Rect{5, 5, 10, 20}));
    // The holder's scale and position now apply: x is 100 + 5 * 2 = 110, the width 10 * 2 = 20,
    // and y is 50 + 5 = 55 with the height unscaled.
    EXPECT_EQ(shape->getBounds(root.get()), (Rect{110, 55, 20, 20}));
    // A null target means global space, which adds root's own position of (1, 1).
    EXPECT_EQ(shape->getBounds(nullptr), (Rect{111, 56, 20, 20}));
    // Width is measured in the parent's space, so the holder's own scale counts: 10 * 2 = 20.
    EXPECT_EQ(holder->width(), 20);
    EXPECT_EQ(holder->height(), 20);

    Point g = shape->localToGlobal({1, 2});
    // Comes to (113, 58): the local point is moved by the shape, doubled in x by the holder, then
    // moved by the holder and root.
    EXPECT_EQ(g, (Point{1 + 100 + (5 + 1) * 2, 1 + 50 + 5 + 2}));
    EXPECT_EQ(shape->globalToLocal(g), (Point{1, 2}));

    // A scroll rectangle is the bounds and shifts what is inside.
    holder->setScrollRect(Rect{5, 0, 8, 8});
    EXPECT_EQ(holder->getBounds(holder.get()), (Rect{5, 0, 8, 8}));
    // The rectangle's left edge of 5 cancels the shape's x of 5, so the shape's origin lands at
    // the holder's own x, 101 globally.
    EXPECT_EQ(shape->localToGlobal({0, 0}), (Point{1 + 100 + (5 - 5) * 2, 1 + 50 + 5}));
}

TEST(DisplayTree, MatrixRoundTripsThroughItsParts) {
    auto s = named("s");
    s->setPosition(3, 4);
    s->setRotation(30);
    s->setScaleX(2);
    // A negative scale makes the split into parts ambiguous, since a flip can also be read as a
    // different rotation. The parts must come back as they were set.
    s->setScaleY(-0.5);
    Matrix m = s->matrix();
    auto t = named("t");
    t->setMatrix(m);
    EXPECT_NEAR(t->rotation(), 30, 1e-9);
    EXPECT_NEAR(t->scaleX(), 2, 1e-9);
    EXPECT_NEAR(t->scaleY(), -0.5, 1e-9);
    Matrix back = t->matrix();
    EXPECT_NEAR(back.a, m.a, 1e-9);
    EXPECT_NEAR(back.b, m.b, 1e-9);
    EXPECT_NEAR(back.c, m.c, 1e-9);
    EXPECT_NEAR(back.d, m.d, 1e-9);
    // A sheared matrix survives too.
    Matrix sheared{1, 0.2, 0.7, 1.1, 5, 6};
    // The axes (1, 0.2) and (0.7, 1.1) are not at right angles, as their dot product is 0.92. One
    // rotation and two scales cannot express that, so the object has to keep the skew as well.
    t->setMatrix(sheared);
    Matrix again = t->matrix();
    EXPECT_NEAR(again.a, sheared.a, 1e-9);
    EXPECT_NEAR(again.b, sheared.b, 1e-9);
    EXPECT_NEAR(again.c, sheared.c, 1e-9);
    EXPECT_NEAR(again.d, sheared.d, 1e-9);
}

TEST(DisplayTree, RevisionChangesOnlyWithTheTree) {
    auto root = named("root");
    auto child = box(0, 0, 5, 5);
    root->addChild(child);
    auto r0 = root->revision();
    // Setting a property to the value it already has must not raise the revision, or anything
    // relying on it would see changes that never happened.
    child->setX(0);  // no change
    child->setVisible(true);
    EXPECT_EQ(root->revision(), r0);
    child->setX(1);
    auto r1 = root->revision();
    EXPECT_GT(r1, r0);
    // Drawing into a child's graphics counts as a change of the tree and has to reach the root's
    // revision.
    child->graphics().drawRect(0, 0, 1, 1);
    EXPECT_GT(root->revision(), r1);
    auto r2 = root->revision();
    // Moving an object changes its parent's tree, not its own inside.
    auto inside = child->treeRevision();
    // A move leaves the child's own content as it was, so its treeRevision stays put while the
    // revision of the root above it rises.
    child->setY(3);
    EXPECT_EQ(child->treeRevision(), inside);
    EXPECT_GT(root->revision(), r2);
}

TEST(Events, ListenersRunInOrderAndCanBeRemovedWhileRunning) {
    auto obj = named("obj");
    std::vector<int> calls;
    // Declared before the first listener, which captures it by reference; the real id is filled in
    // once the second listener is registered.
    ListenerId second = 0;
    obj->addEventListener("ping", [&](Event&) {
        calls.push_back(1);
        obj->removeEventListener(second);  // the next one must not run any more
        obj->addEventListener("ping", [&](Event&) { calls.push_back(9); });  // waits for the next event
    });
    second = obj->addEventListener("ping", [&](Event&) { calls.push_back(2); });
    auto third = obj->addEventListener("ping", [&](Event&) { calls.push_back(3); });
    Event e("ping");
    obj->dispatchEvent(e);
    // 2 is missing because it was removed before its turn, and 9 because it was added while this
    // event was already being delivered.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_TRUE(obj->removeEventListener(third));
    EXPECT_FALSE(obj->removeEventListener(third));
}

TEST(Events, MouseEventsBubbleUpToTheRoot) {
    auto root = named("root");
    auto mid = named("mid");
    auto leaf = named("leaf");
    root->addChild(mid);
    mid->addChild(leaf);
    std::vector<std::string> seen;
    for (auto* o : {root.get(), mid.get(), leaf.get()}) {
        o->addEventListener<MouseEvent>(MouseEvent::CLICK, [&seen, o](MouseEvent& e) {
            // The star marks the object the event was sent to; target stays the leaf on the way up
            // while currentTarget changes.
            seen.push_back(o->name() + (e.target() == e.currentTarget() ? "*" : ""));
        });
    }
    MouseEvent click(MouseEvent::CLICK);
    leaf->dispatchEvent(click);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf*", "mid", "root"}));

    seen.clear();
    // Stopping at mid keeps the event from root, but mid's recording listener is still heard.
    mid->addEventListener(MouseEvent::CLICK, [](Event& e) { e.stopPropagation(); });
    MouseEvent again(MouseEvent::CLICK);
    leaf->dispatchEvent(again);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf*", "mid"}));

    // Events that do not bubble stay on the target.
    seen.clear();
    // The second argument turns bubbling off, so root's listener must stay silent.
    MouseEvent roll(MouseEvent::ROLL_OVER, false);
    leaf->addEventListener(MouseEvent::ROLL_OVER, [&](Event&) { seen.push_back("roll"); });
    root->addEventListener(MouseEvent::ROLL_OVER, [&](Event&) { seen.push_back("root roll"); });
    leaf->dispatchEvent(roll);
    EXPECT_EQ(seen, (std::vector<std::string>{"roll"}));
}

TEST(Events, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    auto obj = named("obj");
    bool after = false;
    obj->addEventListener("x", [](Event&) { throw std::runtime_error("boom"); });
    obj->addEventListener("x", [&](Event&) { after = true; });
    // Put in place before the dispatch, because the exception is caught and logged inside
    // dispatchEvent and never reaches the caller.
    TraceCapture capture;
    Event e("x");
    obj->dispatchEvent(e);
    EXPECT_TRUE(after);
    EXPECT_TRUE(capture.contains("boom"));
}

TEST(Events, StageEventsReachTheWholeSubtree) {
    auto stage = std::make_shared<TestStage>();
    auto holder = named("holder");
    auto inner = named("inner");
    holder->addChild(inner);
    std::vector<std::string> log;
    for (auto* o : {holder.get(), inner.get()}) {
        o->addEventListener(Event::ADDED_TO_STAGE, [&log, o](Event&) {
            // A question mark is added when the object is not on stage at the moment of the call,
            // so the expected log also proves the timing.
            log.push_back("+" + o->name() + (o->onStage() ? "" : "?"));
        });
        o->addEventListener(Event::REMOVED_FROM_STAGE, [&log, o](Event&) {
            log.push_back("-" + o->name() + (o->onStage() ? "" : "?"));
        });
    }
    EXPECT_FALSE(inner->onStage());
    stage->addChild(holder);
    EXPECT_EQ(inner->stage(), stage.get());
    stage->removeChild(holder.get());
    EXPECT_FALSE(inner->onStage());
    // Removal events come while the objects are still on the stage.
    EXPECT_EQ(log, (std::vector<std::string>{"+holder", "+inner", "-holder", "-inner"}));
}

TEST(Events, FrameEventsReachListenersOnAndOffTheStage) {
    auto offStage = named("off");
    int count = 0;
    auto id = offStage->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++count; });
    EventDispatcher::broadcastEnterFrame();
    EventDispatcher::broadcastEnterFrame();
    offStage->removeEventListener(id);
    EventDispatcher::broadcastEnterFrame();
    EXPECT_EQ(count, 2);

    // An object destroyed by another listener during the broadcast is not called.
    auto doomed = named("doomed");
    int doomedCalls = 0;
    auto killer = named("killer");
    // This listener is registered before doomed's own and so runs first. Resetting the pointer
    // drops the last reference, and the broadcast must then skip the listener of the destroyed
    // object.
    killer->addEventListener(Event::ENTER_FRAME, [&](Event&) { doomed.reset(); });
    doomed->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++doomedCalls; });
    EventDispatcher::broadcastEnterFrame();
    EXPECT_EQ(doomedCalls, 0);
}
