// The display-list helpers of Utils: finding, showing, moving and snapshotting parts of drawn symbols.
#include <cmath>
#include <exception>
#include <stdexcept>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "tolvane2/Utils.h"

namespace tolvane2 {
namespace {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

// How an object reads in a log line: its symbol class or, for objects made in code, "object", and
// its instance name.
std::string describe(const DisplayObject& object) {
    std::string kind = object.symbolClass().empty() ? "object" : object.symbolClass();
    return "[" + kind + (object.name().empty() ? "" : " " + object.name()) + "]";
}

std::string describe(const platform::display::Rect& r) {
    return "(x=" + toText(r.x) + ", y=" + toText(r.y) + ", w=" + toText(r.width) + ", h=" + toText(r.height) +
           ")";
}

// Walks depth first and appends matches to out. A match ends the descent on its branch, so a match
// nested inside another is not reported. The skip test comes after the kind test: an object that
// passes both is still collected, and skip closes a container that did not match itself.
void collect(const Utils::DisplayObjectPtr& object, const Utils::KindTest& kind, const Utils::KindTest& skip,
             std::vector<Utils::DisplayObjectPtr>& out) {
    if (!object) return;
    if (kind && kind(*object)) {
        out.push_back(object);
        return;
    }
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(object);
    if (!container) return;
    if (skip && skip(*container)) return;
    // A copy: a kind test is plain code and must not be able to break the walk by changing the tree.
    const auto children = container->children();
    for (const auto& child : children) collect(child, kind, skip, out);
}

}  // namespace

// Each failed check is logged and leaves the tree as it was. Removal acts when the container is
// the child's direct parent and otherwise does nothing, without a log line.
void Utils::addRemoveChild(const DisplayObjectPtr& parent, const DisplayObjectPtr& child, bool adding) {
    if (!parent) {
        logError("parent is null during addRemoveChild");
        return;
    }
    if (!child) {
        logError("child is null during addRemoveChild");
        return;
    }
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(parent);
    if (!container) {
        logError("parent is not a container", describe(*parent));
        return;
    }
    if (!adding) {
        if (child->parent() == container.get()) container->removeChild(child.get());
        return;
    }
    // A child already inside is raised through its own parent rather than added a second time, so
    // one held by a nested container stays there instead of moving up to this one.
    if (container->contains(child.get())) {
        if (auto* own = child->parent()) own->moveToTop(child.get());
        return;
    }
    container->addChild(child);
}

void Utils::addToParent(const DisplayObjectPtr& parent, const DisplayObjectPtr& child) {
    addRemoveChild(parent, child, true);
}

void Utils::moveChildToTop(const DisplayObjectPtr& child) {
    if (child && child->parent()) child->parent()->moveToTop(child.get());
}

void Utils::removeFromParent(const DisplayObjectPtr& child) {
    if (!child) {
        logError("couldn't remove null clip from parent.");
        return;
    }
    if (auto* parent = child->parent()) parent->removeChild(child.get());
}

void Utils::toggleVisible(const DisplayObjectPtr& object, bool visible) {
    if (!object) {
        logError(makeError("Couldn't toggleAlpha on null object."));
        return;
    }
    object->setVisible(visible);
}

// Shows every direct child with this name and hides the rest: with children a, b, b and the name
// b, a is hidden and both b's show. An empty name hides all named children, shows unnamed ones and
// logs no warning.
void Utils::toggleChildVisibility(const ContainerPtr& container, const std::string& name) {
    if (!container) {
        logError("container is null during toggleChildVisibility");
        return;
    }
    bool found = false;
    for (const auto& child : container->children()) {
        const bool shown = child->name() == name;
        found = found || shown;
        child->setVisible(shown);
    }
    if (!found && !name.empty()) log("Warning, couldn't find child for toggleVisibility", name);
}

void Utils::clearChildren(const ContainerPtr& container) {
    if (container) container->removeChildren();
}

std::vector<Utils::DisplayObjectPtr> Utils::findClasses(const DisplayObjectPtr& root, const KindTest& kind,
                                                        const KindTest& skip) {
    std::vector<DisplayObjectPtr> out;
    collect(root, kind, skip, out);
    return out;
}

// Runs the full walk of findClasses and keeps its first match, the root itself if that fits; null
// when nothing matched.
Utils::DisplayObjectPtr Utils::findClass(const DisplayObjectPtr& root, const KindTest& kind,
                                         const KindTest& skip) {
    auto all = findClasses(root, kind, skip);
    return all.empty() ? nullptr : all.front();
}

// The up, over and down looks are walked in that order as separate trees, so an object shared by
// two looks is listed twice. Taking addresses in the loop needs accessors that return references.
std::vector<Utils::DisplayObjectPtr> Utils::buttonClasses(const ButtonPtr& button, const KindTest& kind,
                                                          const KindTest& skip) {
    std::vector<DisplayObjectPtr> out;
    if (!button) return out;
    for (const auto* look : {&button->upState(), &button->overState(), &button->downState()}) {
        collect(*look, kind, skip, out);
    }
    return out;
}

// Writes to the fields of all three looks; changing one alone would let the old text return when
// the button changes its look.
void Utils::setButtonText(const ButtonPtr& button, const std::string& text, const KindTest& skip) {
    for (const auto& field : buttonClasses<platform::display::TextField>(button, skip)) field->setText(text);
}

// Returns a holder in every case, empty after a failure, so replaceWithBitmap can use it without a
// null test. The default bounds are in the object's own coordinates, and the holder takes its x
// and y, so the picture lands where the object stood.
Utils::ContainerPtr Utils::bitmapize(const DisplayObjectPtr& object, double margin,
                                     const std::optional<platform::display::Rect>& givenBounds,
                                     bool transparent, std::uint32_t background) {
    auto holder = std::make_shared<DisplayObjectContainer>();
    if (!object) {
        logError("Failed to bitmapize", "no object");
        return holder;
    }
    holder->setPosition(object->x(), object->y());
    platform::display::Rect bounds = givenBounds ? *givenBounds : object->getBounds(object.get());
    // Tested before the margin is added, which could turn a zero width into a drawable size.
    if (!(bounds.width != 0) || !(bounds.height != 0)) {
        logError("object is empty.");
        return holder;
    }
    bounds = bounds.inflated(margin, margin);
    try {
        auto pixels = platform::render::snapshot(*object, bounds, transparent, background);
        if (!pixels) throw std::runtime_error("no bitmap of that size");
        // With an inflated x of -5.4 the bitmap stands at -6; cutting off the fraction would give
        // -5 and shift the picture right by one pixel.
        auto bitmap = std::make_shared<platform::display::Bitmap>(pixels);
        // The snapshot covers the bounds rounded out to whole pixels, so it stands at that corner.
        bitmap->setPosition(std::floor(bounds.x), std::floor(bounds.y));
        holder->addChild(bitmap);
    } catch (const std::exception& e) {
        logError("Failed to bitmapize", describe(bounds), describe(*object), std::string(e.what()));
    }
    return holder;
}

// The snapshot takes no mouse input, neither itself nor through its children. For an object
// without a parent it is returned detached but already named.
Utils::ContainerPtr Utils::replaceWithBitmap(const DisplayObjectPtr& object) {
    auto snapshot = bitmapize(object);
    snapshot->setMouseEnabled(false);
    snapshot->setMouseChildren(false);
    if (!object) return snapshot;
    auto* parent = object->parent();
    if (!parent) {
        logError("Not replacing bitmapized gfx in scene because it has no parent.", describe(*object));
        snapshot->setName(object->name());
        return snapshot;
    }
    // The parent finds its parts by name: only when that name leads to this object does the name
    // lead to the snapshot afterwards (an object made in code has no name of its own).
    if (object->name().empty() || parent->getChildByName(object->name()).get() != object.get()) {
        logError("Not replacing bitmapized gfx in scene because name differs.");
    }
    parent->replaceChild(object.get(), snapshot);
    snapshot->setName(object->name());
    return snapshot;
}

void Utils::replaceChildrenWithBitmaps(const ContainerPtr& container) {
    if (!container) return;
    // A copy, because each replacement changes the container's child list during the loop. It also
    // shares ownership of the children, keeping each alive while replaceWithBitmap reads its name
    // after the parent has let it go.
    const auto children = container->children();
    for (const auto& child : children) replaceWithBitmap(child);
}

}  // namespace tolvane2
