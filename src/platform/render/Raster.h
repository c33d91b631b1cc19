#pragma once
// Rasterising one object's drawn content (internal to the renderer and hit testing).
#include "platform/display/DisplayObject.h"
#include "platform/render/ObjectCache.h"

namespace platform::render {

// Contents bigger than this many device pixels are drawn directly each time instead of cached.
inline constexpr double kMaxRasterPixels = 4.0 * 1024 * 1024;

// The cached raster of the object's content at the scale, made when missing; none for empty or
// oversized content. `made` is set when it was rasterised afresh.
Raster* rasterFor(const display::DisplayObject& object, double scaleX, double scaleY, bool* made = nullptr);

// Snaps a scale so that float noise does not make new rasters.
double quantiseScale(double s);

}  // namespace platform::render
