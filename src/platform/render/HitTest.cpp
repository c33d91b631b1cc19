/*
 * Finds what lies under a point by walking the display tree, carrying the accumulated matrix down
 * and mapping the point into local coordinates at each object. Two walks share the clip tests:
 * find looks for an object that takes the mouse and passes a pixel hit to resolve, while pixelsAt
 * only answers whether something is drawn there. Masks make the walks recursive, since a mask is
 * itself tested through hitsPixels.
 */
#include "platform/render/HitTest.h"

#include <cairo.h>

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/render/Raster.h"

namespace platform::render {

using display::DisplayObject;
using display::Matrix;
using display::Point;

bool contentPixelHit(const DisplayObject& obj, double lx, double ly) {
    display::Rect b = obj.contentBounds();
    if (!b.contains(lx, ly)) return false;
    if (Raster* r = rasterFor(obj, 1, 1)) {
        // floor rather than a plain cast keeps negative coordinates on the right pixel: lx = -2.5
        // with originX = -4 gives -3 + 4 = 1, while a cast would round to -2 and read pixel 2.
        int px = static_cast<int>(std::floor(lx)) - r->originX,
            py = static_cast<int>(std::floor(ly)) - r->originY;
        cairo_surface_t* s = r->surface.get();
        if (px < 0 || py < 0 || px >= cairo_image_surface_get_width(s) ||
            py >= cairo_image_surface_get_height(s))
            return false;
        const unsigned char* row = cairo_image_surface_get_data(s) +
                                   static_cast<std::ptrdiff_t>(py) * cairo_image_surface_get_stride(s);
        return (reinterpret_cast<const std::uint32_t*>(row)[px] >> 24) > kHitAlphaThreshold;
    }
    // Too big to keep as pixels: draw just the pixel under the point.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    // Shifts the content so that the pixel holding the point lands on (0, 0), the only one this
    // surface has.
    cairo_translate(cr, -std::floor(lx), -std::floor(ly));
    obj.drawContent(cr, {1, 1});
    cairo_destroy(cr);
    cairo_surface_flush(s);
    std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s));
    cairo_surface_destroy(s);
    return (p >> 24) > kHitAlphaThreshold;
}

namespace {

bool pixelsAt(const DisplayObject& obj, const Matrix& parentM, Point g, bool isRoot);

// The scroll rectangle is tested in the object's own coordinates but the mask in global ones,
// because a mask has its own place in the tree and need not share the object's matrix.
bool passesClips(const DisplayObject& obj, const Matrix& m, Point g, Point local) {
    (void)m;
    if (const auto& sr = obj.scrollRect(); sr && !sr->contains(local.x, local.y)) return false;
    if (const auto& mask = obj.mask(); mask && !hitsPixels(*mask, g.x, g.y)) return false;
    return true;
}

// isRoot lifts the visibility and mask checks for the object the walk starts from, as a mask would
// otherwise reject itself. Its descendants are still checked.
bool pixelsAt(const DisplayObject& obj, const Matrix& parentM, Point g, bool isRoot) {
    if (!isRoot && (!obj.visible() || obj.isMask())) return false;
    Matrix m = parentM * obj.innerMatrix();
    // A matrix squashed flat, such as one with scale 0, has no inverse and so no local point to
    // test.
    if (!m.invertible()) return false;
    Point local = m.inverted().apply(g);
    if (!passesClips(obj, m, g, local)) return false;
    if (auto* button = dynamic_cast<const display::SimpleButton*>(&obj)) {
        const DisplayObject* look = button->hitLook();
        return look && pixelsAt(*look, m, g, true);
    }
    for (std::size_t i = obj.numDisplayChildren(); i-- > 0;) {
        const DisplayObject* child = obj.displayChildAt(i);
        if (child && pixelsAt(*child, m, g, false)) return true;
    }
    return obj.hitTestContent(local.x, local.y);
}

// The object that takes events for a hit on `hit`, or none when the point falls through.
const DisplayObject* resolve(const DisplayObject& hit, const DisplayObject& root) {
    const DisplayObject* t = &hit;
    while (t && !t->isInteractive()) {
        if (t == &root) return nullptr;
        t = t->owner();
    }
    if (!t) return nullptr;
    if (t != &root) {
        // Climbs on to the root instead of stopping at the first match, so the outermost container
        // with mouseChildren off wins, and only that one is then asked for mouseEnabled.
        for (const DisplayObject* a = t->owner(); a; a = a->owner()) {
            auto* c = dynamic_cast<const display::DisplayObjectContainer*>(a);
            if (c && !c->mouseChildren()) t = a;
            if (a == &root) break;
        }
    }
    return t->mouseEnabled() ? t : nullptr;
}

// `captured`: a container above keeps its children from the mouse and takes their events.
const DisplayObject* find(const DisplayObject& obj, const Matrix& parentM, Point g, const DisplayObject& root,
                          bool captured) {
    if (!obj.visible() || obj.isMask()) return nullptr;
    auto* container = dynamic_cast<const display::DisplayObjectContainer*>(&obj);
    // Nothing inside a deaf container that keeps its children from the mouse can take the pointer.
    if (container && !container->mouseChildren() && !container->mouseEnabled() && !captured) return nullptr;
    Matrix m = parentM * obj.innerMatrix();
    if (!m.invertible()) return nullptr;
    Point local = m.inverted().apply(g);
    if (!passesClips(obj, m, g, local)) return nullptr;
    if (auto* button = dynamic_cast<const display::SimpleButton*>(&obj)) {
        const DisplayObject* look = button->hitLook();
        if (look && pixelsAt(*look, m, g, true)) return resolve(obj, root);
        return nullptr;
    }
    for (std::size_t i = obj.numDisplayChildren(); i-- > 0;) {
        const DisplayObject* child = obj.displayChildAt(i);
        if (!child) continue;
        // Null means either no pixel here or a hit that nobody takes; in both cases the next child
        // below gets its turn, which is how a point falls through.
        if (const DisplayObject* r =
                find(*child, m, g, root, captured || (container && !container->mouseChildren())))
            return r;
    }
    if (obj.hitTestContent(local.x, local.y)) return resolve(obj, root);
    return nullptr;
}

}  // namespace

std::shared_ptr<DisplayObject> hitTest(const DisplayObject& root, double x, double y) {
    const DisplayObject* r = find(root, Matrix{}, Point{x, y}, root, false);
    if (!r) return nullptr;
    // lock() gives null for an object that no shared_ptr owns.
    return std::const_pointer_cast<DisplayObject>(r->weak_from_this().lock());
}

bool hitsPixels(const DisplayObject& object, double globalX, double globalY) {
    Matrix parent;
    if (const DisplayObject* owner = object.owner()) parent = owner->concatenatedMatrix();
    return pixelsAt(object, parent, Point{globalX, globalY}, true);
}

}  // namespace platform::render
