#pragma once
// Drawn content shared by every instance of a symbol part (the SVG art of a group). It is immutable
// once made, so the renderer keeps one raster per scale for all instances that show it.
#include <memory>

#include "platform/display/Geometry.h"

typedef struct _cairo cairo_t;

namespace platform::render {
class RasterCache;
}

namespace platform::display {

class Art {
  public:
    Art();
    virtual ~Art();
    Art(const Art&) = delete;
    Art& operator=(const Art&) = delete;

    // The drawn extent in the owner's local coordinates; empty when nothing is drawn.
    virtual Rect bounds() const = 0;
    // Draws in local coordinates onto a context whose matrix already maps them to pixels.
    virtual void draw(cairo_t* cr) const = 0;

    // Renderer-owned rasters of this art.
    render::RasterCache& rasters() const { return *rasters_; }

  private:
    std::unique_ptr<render::RasterCache> rasters_;
};

}  // namespace platform::display
