#pragma once
// Composes the display tree into a bitmap.
//
// Each drawn content is rasterised once per scale and reused (symbol art shares its rasters between
// instances); colour transforms act on straight colour (un-premultiply, transform, clamp,
// re-premultiply) and the changed copy is kept beside its raster; filters, masks, Layer and Erase blending
// draw the subtree into a layer, which is reused while the subtree and its placement on whole pixels stay the
// same (a layer is drawn with a margin around what shows, so small scrolls reuse it too). Blur sizes are in
// the root's units (the layout), scaled with the root-to-target matrix; wide blurs run at half resolution,
// and an erasing layer keeps only its coverage.
#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"

namespace platform::render {

struct RenderStats {
    int objectsDrawn = 0;  // contents painted
    int rasterised = 0;    // contents rasterised afresh
    int layersComposed = 0;
    int layersReused = 0;
};

class Renderer {
  public:
    // Draws root (with its own placement) into target through rootToTarget, over the background
    // colour (0xAARRGGBB). Does nothing and gives false when nothing changed since the last call
    // for the same target, matrix and background; force draws all the same.
    bool render(const display::DisplayObject& root, display::BitmapData& target,
                const display::Matrix& rootToTarget = {}, std::uint32_t background = 0xFF000000,
                bool force = false);
    // Whether render would draw.
    bool needsRedraw(const display::DisplayObject& root, const display::BitmapData& target,
                     const display::Matrix& rootToTarget = {}, std::uint32_t background = 0xFF000000) const;

    const RenderStats& lastStats() const { return stats_; }

  private:
    struct Key {
        const void* root = nullptr;
        const void* target = nullptr;
        std::uint64_t revision = 0;
        std::uint64_t bitmaps = 0;
        display::Matrix matrix;
        std::uint32_t background = 0;
        bool valid = false;
    };
    Key keyFor(const display::DisplayObject& root, const display::BitmapData& target,
               const display::Matrix& m, std::uint32_t background) const;
    Key last_;
    RenderStats stats_;
};

// Draws source into target through matrix, as the source would look on its own: its own placement,
// colour transform, alpha, filters, blend mode, mask and visibility are not applied (its children's
// are). Used for snapshots.
void drawInto(display::BitmapData& target, const display::DisplayObject& source,
              const display::Matrix& matrix);

// A bitmap of the source's local rectangle `bounds` (rounded out to whole pixels), transparent or
// filled with the background colour (0xAARRGGBB) first. None (logged) for an empty rectangle.
std::shared_ptr<display::BitmapData> snapshot(const display::DisplayObject& source,
                                              const display::Rect& bounds, bool transparent = true,
                                              std::uint32_t background = 0);

// Renders root as the stage would show it, at scale 1, into a new width x height bitmap, and writes
// it as PNG. False (logged) on failure.
bool writePng(const display::DisplayObject& root, int width, int height, const std::string& path,
              std::uint32_t background = 0xFF000000);

}  // namespace platform::render
