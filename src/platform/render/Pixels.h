#pragma once
// Pixel operations of the renderer on premultiplied ARGB32 image surfaces.
#include <cstdint>

#include "platform/display/ColorTransform.h"
#include "platform/display/Filters.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform::render {

// Box radius for a blur size in device pixels (a box of 2r+1 pixels).
int blurRadius(double blurSize);
// How far a filter reaches beyond the object, in device pixels at the given scale.
double filterMargin(const display::Filter& filter, double scale);

// In-place box blur of interleaved 8-bit channels (4 for ARGB32, 1 for alpha planes), `passes` times.
// Radii from 6 up are blurred at half resolution.
void boxBlur(std::uint8_t* data, int width, int height, int stride, int channels, int radiusX, int radiusY,
             int passes);

// Every pixel of `target` becomes the one of `source` at the same place, alpha included.
void copyPixels(cairo_surface_t* target, cairo_surface_t* source);

// Applies the transform to every pixel: un-premultiply, transform, clamp, re-premultiply.
void applyColorTransform(cairo_surface_t* surface, const display::ColorTransform& ct);
// A new surface holding a transformed copy.
cairo_surface_t* colorTransformedCopy(cairo_surface_t* source, const display::ColorTransform& ct);

// Applies one filter to a layer surface in place (the surface already has room for its margin).
// An A8 surface holds coverage only (an erasing layer): filters act on that alone.
void applyFilter(cairo_surface_t* surface, const display::Filter& filter, double scale);

}  // namespace platform::render
