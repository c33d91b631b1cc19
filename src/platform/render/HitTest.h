#pragma once
// Which object takes the pointer: the topmost one whose drawn pixels are opaque under the point.
//
// The search goes from the top of the stacking order down. Invisible objects, masks, points outside
// a scroll rectangle or outside an object's mask are passed over. A button is hit where its hit look
// has pixels. Pixels of a shape or bitmap belong to the nearest container above them; when that
// container (or a container above it with mouseChildren off, which takes the event for everything
// inside it) has mouseEnabled off, the point falls through to whatever lies beneath.
#include <memory>

namespace platform::display {
class DisplayObject;
}

namespace platform::render {

// Pixels with alpha above this (out of 255) count as drawn.
inline constexpr unsigned kHitAlphaThreshold = 8;

// The object that receives mouse events at (x, y) in root's parent coordinates (the stage's layout
// coordinates when root is the stage), or none when nothing takes it there.
std::shared_ptr<display::DisplayObject> hitTest(const display::DisplayObject& root, double x, double y);

// Whether any drawn pixel of the subtree lies under the point (given in root coordinates of the
// object's own owner chain), whatever the mouse flags say. Masks and scroll rectangles still apply.
bool hitsPixels(const display::DisplayObject& object, double globalX, double globalY);

// The default per-pixel test of an object's own content at a local point.
bool contentPixelHit(const display::DisplayObject& object, double localX, double localY);

}  // namespace platform::render
