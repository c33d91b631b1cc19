/*
 * Builds small display trees in memory and checks the Utils calls that reorder, hide, search and
 * rasterize them. The helpers at the top make named nodes and turn child lists into lists of
 * names, so that one comparison covers both membership and stacking order, where the last child is
 * the topmost. Refused calls are recognized by their trace messages, so a TraceCapture has to
 * exist before the call it observes. DEBUG_MODE is shared by the whole program, and the test that
 * turns it on also turns it off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/services/Trace.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"

using namespace platform::display;
using platform::services::TraceCapture;
using tolvane2::Utils;

namespace {

// The default type can hold children; pass a type for leaves such as text fields.
template <class T = DisplayObjectContainer>
std::shared_ptr<T> named(const std::string& name) {
    auto object = std::make_shared<T>();
    object->setName(name);
    return object;
}

// The rectangle is drawn in the shape's own coordinates: r.x and r.y offset the drawing and leave
// the shape's position alone. The bitmap tests depend on that difference.
std::shared_ptr<Shape> box(const std::string& name, Rect r, std::uint32_t rgb = 0xFF0000) {
    auto shape = named<Shape>(name);
    shape->graphics().beginFill(rgb);
    shape->graphics().drawRect(r.x, r.y, r.width, r.height);
    shape->graphics().endFill();
    return shape;
}

std::vector<std::string> names(const std::vector<std::shared_ptr<DisplayObject>>& list) {
    std::vector<std::string> out;
    // A null entry shows up as "null" in the failed comparison instead of crashing the test.
    for (const auto& o : list) out.push_back(o ? o->name() : "null");
    return out;
}

std::vector<std::string> childNames(const DisplayObjectContainer& c) {
    return names(c.children());
}

TEST(UtilsDisplay, AddRemoveChild) {
    auto parent = named("parent"), inner = named("inner");
    auto a = named("a"), deep = named("deep"), loose = named("loose");
    parent->addChild(a);
    parent->addChild(inner);
    inner->addChild(deep);
    inner->addChild(named("other"));

    TraceCapture trace;
    // Three refusals, each with its own message: no parent, no child, and a parent that can't hold
    // children.
    Utils::addRemoveChild(nullptr, a, true);
    Utils::addRemoveChild(parent, nullptr, true);
    Utils::addRemoveChild(box("shape", {0, 0, 1, 1}), a, true);
    EXPECT_TRUE(trace.contains("ERROR - parent is null during addRemoveChild"));
    EXPECT_TRUE(trace.contains("ERROR - child is null during addRemoveChild"));
    EXPECT_TRUE(trace.contains("ERROR - parent is not a container [object shape]"));

    Utils::addToParent(parent, a);  // already held: to the top
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"inner", "a"}));
    Utils::addToParent(parent, deep);  // held deeper: to the top of its own parent, not moved here
    EXPECT_EQ(childNames(*inner), (std::vector<std::string>{"other", "deep"}));
    EXPECT_EQ(deep->parent(), inner.get());
    // With no parent yet, loose really is added, on top.
    Utils::addToParent(parent, loose);
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"inner", "a", "loose"}));
    Utils::addRemoveChild(parent, deep, false);  // not a direct child: nothing
    EXPECT_EQ(deep->parent(), inner.get());
    Utils::addRemoveChild(parent, a, false);
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"inner", "loose"}));

    Utils::moveChildToTop(inner);
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"loose", "inner"}));
    Utils::removeFromParent(loose);
    // The second removal finds no parent and changes nothing.
    Utils::removeFromParent(loose);
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"inner"}));
    // Cleared so that the message checked next can only come from the null call.
    trace.clear();
    Utils::removeFromParent(nullptr);
    EXPECT_TRUE(trace.contains("ERROR - couldn't remove null clip from parent."));
    Utils::clearChildren(inner);
    EXPECT_EQ(inner->numChildren(), 0u);
}

TEST(UtilsDisplay, Visibility) {
    auto ads = named("ads");
    for (const char* n : {"faldrisAd", "harnvellAd", "harnvellAd"}) ads->addChild(named(n));
    // Two children share this name and both are shown, so the search doesn't stop at the first
    // match; the child with another name is hidden.
    Utils::toggleChildVisibility(ads, "harnvellAd");
    std::vector<bool> shown;
    for (const auto& c : ads->children()) shown.push_back(c->visible());
    EXPECT_EQ(shown, (std::vector<bool>{false, true, true}));

    tolvane2::Config::DEBUG_MODE = true;
    TraceCapture trace;
    // A name that matches nothing still hides all the children, and leaves a warning rather than
    // an error.
    Utils::toggleChildVisibility(ads, "nobody");
    for (const auto& c : ads->children()) EXPECT_FALSE(c->visible());
    EXPECT_TRUE(trace.contains("Warning, couldn't find child for toggleVisibility nobody"));
    EXPECT_FALSE(trace.contains("ERROR"));
    // A failed EXPECT doesn't leave the test, so this reset is still reached and later tests start
    // with the switch off.
    tolvane2::Config::DEBUG_MODE = false;

    Utils::toggleVisible(ads->getChildAt(0), true);
    EXPECT_TRUE(ads->getChildAt(0)->visible());
    Utils::toggleVisible(nullptr, true);
    EXPECT_TRUE(trace.contains("ERROR - Couldn't toggleAlpha on null object."));
}

TEST(UtilsDisplay, FindClassesWalksDepthFirstAndSkips) {
    auto root = named("root"), panel = named("panel");
    auto clip = named<MovieClip>("clip");
    auto look = named("look");
    // This field sits inside a button's look. The searches below don't list it, because
    // findClasses does not descend into buttons; buttonClasses is the call for that.
    look->addChild(named<TextField>("inButton"));
    auto button = std::make_shared<SimpleButton>(look);
    root->addChild(named<TextField>("first"));
    root->addChild(panel);
    panel->addChild(named<TextField>("second"));
    panel->addChild(button);
    root->addChild(clip);
    clip->addChild(named<TextField>("inClip"));
    root->addChild(box("shape", {0, 0, 2, 2}));

    EXPECT_EQ(names(Utils::findClasses(root, Utils::kindOf<TextField>())),
              (std::vector<std::string>{"first", "second", "inClip"}));
    // The second argument is a kind to skip together with its contents: clip is passed over, so
    // inClip is missing and two fields remain.
    auto fields = Utils::findClasses<TextField>(root, Utils::kindOf<MovieClip>());
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[1]->name(), "second");
    // A container of the kind is collected and not entered, the root included.
    EXPECT_EQ(names(Utils::findClasses(root, Utils::kindOf<DisplayObjectContainer>())),
              (std::vector<std::string>{"root"}));
    // Several kinds may be given and a match with one is enough. The single hit is the button,
    // which was never given a name.
    EXPECT_EQ(names(Utils::findClasses(panel, Utils::kindOf<SimpleButton, Shape>())),
              (std::vector<std::string>{""}));
    EXPECT_EQ(Utils::findClass<TextField>(clip)->name(), "inClip");
    // No match gives null, so callers must check before using the result.
    EXPECT_EQ(Utils::findClass<Bitmap>(root), nullptr);
    EXPECT_TRUE(Utils::findClasses(nullptr, Utils::kindOf<TextField>()).empty());
}

TEST(UtilsDisplay, ButtonLooksAndText) {
    auto lookWith = [](const std::string& name) {
        auto look = named(name);
        look->addChild(named<TextField>(name + "Text"));
        return look;
    };
    auto button =
        std::make_shared<SimpleButton>(lookWith("up"), lookWith("over"), lookWith("down"), lookWith("hit"));
    // The hit look only defines the clickable area, so its text field is not collected. The same
    // goes for setButtonText, which leaves that field empty.
    EXPECT_EQ(names(Utils::buttonClasses(button, Utils::kindOf<TextField>())),
              (std::vector<std::string>{"upText", "overText", "downText"}));
    Utils::setButtonText(button, "继续游戏");
    for (const auto& field : Utils::buttonClasses<TextField>(button)) EXPECT_EQ(field->text(), "继续游戏");
    auto hitText = Utils::findClass<TextField>(button->hitTestState());
    EXPECT_EQ(hitText->text(), "");
    EXPECT_TRUE(Utils::buttonClasses(nullptr, Utils::kindOf<TextField>()).empty());
}

TEST(UtilsDisplay, BitmapizeTakesASnapshotAtTheObjectsPlace) {
    auto shape = box("gfx", {10, 10, 20, 10}, 0xFF0000);
    shape->setPosition(5, 7);
    // The padding of 2 is added on every side: the drawing starts at 10,10, so the bitmap sits at
    // 8,8 and measures 20 + 4 by 10 + 4. The holder takes over the shape's position 5,7, which
    // keeps the picture where it was.
    auto snapshot = Utils::bitmapize(shape, 2);
    EXPECT_EQ(snapshot->x(), 5);
    EXPECT_EQ(snapshot->y(), 7);
    ASSERT_EQ(snapshot->numChildren(), 1u);
    auto bitmap = std::dynamic_pointer_cast<Bitmap>(snapshot->getChildAt(0));
    ASSERT_TRUE(bitmap && bitmap->bitmapData());
    EXPECT_EQ(bitmap->x(), 8);
    EXPECT_EQ(bitmap->y(), 8);
    EXPECT_EQ(bitmap->bitmapData()->width(), 24);
    EXPECT_EQ(bitmap->bitmapData()->height(), 14);
    // The corner lies in the padding, so its alpha is 0. Pixel 12,7 is 20,15 in the shape's
    // coordinates, inside the rectangle.
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(0, 0) >> 24, 0u);
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(12, 7), 0xFFFF0000u);

    // Without transparency the fill colour shows through in the padding.
    auto opaque = Utils::bitmapize(shape, 2, std::nullopt, false, 0xFF0000FF);
    auto opaqueBitmap = std::dynamic_pointer_cast<Bitmap>(opaque->getChildAt(0));
    ASSERT_TRUE(opaqueBitmap);
    EXPECT_EQ(opaqueBitmap->bitmapData()->getPixel32(0, 0), 0xFF0000FFu);

    // Given bounds in the object's own coordinates.
    auto part = Utils::bitmapize(shape, 0, Rect{0, 0, 15, 15});
    auto partBitmap = std::dynamic_pointer_cast<Bitmap>(part->getChildAt(0));
    ASSERT_TRUE(partBitmap);
    // Bounds starting at 0,0 with no padding make pixel and object coordinates equal: 12,12 is
    // inside the rectangle, which starts at 10,10, and 5,5 is outside.
    EXPECT_EQ(partBitmap->bitmapData()->getPixel32(12, 12), 0xFFFF0000u);
    EXPECT_EQ(partBitmap->bitmapData()->getPixel32(5, 5) >> 24, 0u);

    TraceCapture trace;
    auto empty = Utils::bitmapize(named("nothing"));
    // An object with nothing drawn still yields a holder, not null, but one without a bitmap in
    // it.
    EXPECT_EQ(empty->numChildren(), 0u);
    EXPECT_TRUE(trace.contains("ERROR - object is empty."));
}

TEST(UtilsDisplay, ReplaceWithBitmapKeepsPlaceAndName) {
    auto parent = named("parent");
    parent->addChild(named("before"));
    auto gfx = box("gfx", {0, 0, 4, 4});
    parent->addChild(gfx);
    parent->addChild(named("after"));
    TraceCapture trace;
    auto snapshot = Utils::replaceWithBitmap(gfx);
    EXPECT_FALSE(trace.contains("ERROR")) << trace.text();
    // The snapshot takes over the index and the name, so code that finds the child either way
    // keeps working. It ignores the mouse, and the original ends up without a parent.
    EXPECT_EQ(parent->getChildAt(1), snapshot);
    EXPECT_EQ(parent->getChildByName("gfx"), snapshot);
    EXPECT_EQ(snapshot->name(), "gfx");
    EXPECT_FALSE(snapshot->mouseEnabled());
    EXPECT_FALSE(snapshot->mouseChildren());
    EXPECT_EQ(gfx->parent(), nullptr);

    // A second child of the same name: the name keeps leading to the first one.
    auto twin = box("before", {0, 0, 4, 4});
    parent->addChild(twin);
    auto twinSnapshot = Utils::replaceWithBitmap(twin);
    // The lookup by name finds the older "before" at index 0, which triggers the message, yet the
    // snapshot still takes the twin's place at index 3.
    EXPECT_TRUE(trace.contains("ERROR - Not replacing bitmapized gfx in scene because name differs."));
    EXPECT_EQ(parent->getChildAt(3), twinSnapshot);
    EXPECT_NE(parent->getChildByName("before"), twinSnapshot);

    auto row = named("row");
    for (const char* n : {"one", "two"}) row->addChild(box(n, {0, 0, 3, 3}));
    Utils::replaceChildrenWithBitmaps(row);
    // Replacing every child in turn must neither skip one nor change the order.
    EXPECT_EQ(childNames(*row), (std::vector<std::string>{"one", "two"}));
    for (const auto& child : row->children()) {
        auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(child);
        // Stops here on a wrong type, since holder is dereferenced next.
        ASSERT_TRUE(holder);
        EXPECT_TRUE(std::dynamic_pointer_cast<Bitmap>(holder->getChildAt(0)));
    }
}

}  // namespace
