#include <gtest/gtest.h>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/render/HitTest.h"

using namespace platform::display;
using platform::render::hitTest;

namespace {

// An isometric diamond 242 x 132 centred on (cx, cy), in its own container.
std::shared_ptr<DisplayObjectContainer> diamond(const std::string& name, double cx, double cy) {
    auto c = std::make_shared<DisplayObjectContainer>();
    c->setName(name);
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(0x886644);
    g.moveTo(cx, cy - 66);
    g.lineTo(cx + 121, cy);
    g.lineTo(cx, cy + 66);
    g.lineTo(cx - 121, cy);
    g.endFill();
    c->addChild(s);
    return c;
}

std::string hitName(const DisplayObject& root, double x, double y) {
    auto hit = hitTest(root, x, y);
    return hit ? hit->name() : "<none>";
}

}  // namespace

TEST(HitTest, OverlappingDiamondsPickTheDrawnPixels) {
    auto root = std::make_shared<DisplayObjectContainer>();
    root->setMouseEnabled(false);
    // The second diamond is drawn on top, overlapping the first by more than a quarter of a cell.
    auto lower = diamond("lower", 200, 200);
    auto upper = diamond("upper", 300, 250);
    root->addChild(lower);
    root->addChild(upper);
    struct Case {
        double x, y;
        const char* expected;
    } cases[] = {
        {250, 225, "upper"},  // both opaque: the one on top wins
        {260, 215, "upper"},  {230, 230, "upper"},
        {200, 200, "lower"},  // inside the upper diamond's box, but in its transparent corner
        {210, 205, "lower"},  {185, 215, "lower"},
        {290, 240, "upper"},                         // only the upper one is drawn here
        {380, 250, "upper"},  {318, 187, "<none>"},  // inside both boxes, on no drawn pixel
        {182, 265, "<none>"}, {10, 10, "<none>"},
    };
    for (const auto& c : cases) EXPECT_EQ(hitName(*root, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(HitTest, MouseFlagsDecideWhoTakesTheEvent) {
    auto root = std::make_shared<DisplayObjectContainer>();
    root->setName("root");
    auto below = diamond("below", 200, 200);
    auto over = diamond("over", 200, 200);
    root->addChild(below);
    root->addChild(over);
    EXPECT_EQ(hitName(*root, 200, 200), "over");
    over->setMouseEnabled(false);  // deaf: the point falls through
    EXPECT_EQ(hitName(*root, 200, 200), "below");
    over->setMouseEnabled(true);
    over->setVisible(false);
    EXPECT_EQ(hitName(*root, 200, 200), "below");
    over->setVisible(true);

    // A container that keeps its children from the mouse takes their events itself.
    auto group = std::make_shared<DisplayObjectContainer>();
    group->setName("group");
    group->addChild(diamond("inner", 500, 200));
    root->addChild(group);
    EXPECT_EQ(hitName(*root, 500, 200), "inner");
    group->setMouseChildren(false);
    EXPECT_EQ(hitName(*root, 500, 200), "group");
    group->setMouseEnabled(false);  // the fog's way: the point falls through to what lies beneath
    EXPECT_EQ(hitName(*root, 500, 200), "<none>");
    root->addChildAt(diamond("ground", 500, 200), 0);
    EXPECT_EQ(hitName(*root, 500, 200), "ground");
}

TEST(HitTest, ButtonsAreHitThroughTheirHitLook) {
    auto root = std::make_shared<DisplayObjectContainer>();
    root->setMouseEnabled(false);
    auto button =
        std::make_shared<SimpleButton>(diamond("up", 100, 100), nullptr, nullptr, diamond("hit", 400, 100));
    button->setName("button");
    root->addChild(button);
    EXPECT_EQ(hitName(*root, 100, 100), "<none>");  // the up look is drawn but does not take hits
    EXPECT_EQ(hitName(*root, 400, 100), "button");  // the hit look is never drawn but does
}

TEST(HitTest, ScrollRectAndMaskLimitHits) {
    auto root = std::make_shared<DisplayObjectContainer>();
    root->setMouseEnabled(false);
    auto d = diamond("d", 200, 200);
    root->addChild(d);
    d->setScrollRect(Rect{150, 150, 50, 100});  // only the left-hand part, shifted to (0, 0)
    EXPECT_EQ(hitName(*root, 40, 50), "d");     // content (190, 200)
    EXPECT_EQ(hitName(*root, 60, 50), "<none>");
    d->setScrollRect(std::nullopt);
    auto mask = diamond("mask", 250, 200);
    root->addChild(mask);
    d->setMask(mask);
    EXPECT_EQ(hitName(*root, 120, 200), "<none>");  // outside the mask
    EXPECT_EQ(hitName(*root, 200, 200), "d");       // the mask itself is never a target
}
