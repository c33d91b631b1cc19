/*
 * Defines constructor and destructor where RasterCache is complete, as unique_ptr needs.
 */
#include "platform/display/Art.h"

#include "platform/render/ObjectCache.h"

namespace platform::display {

Art::Art() : rasters_(std::make_unique<render::RasterCache>()) {}
Art::~Art() = default;

}  // namespace platform::display
