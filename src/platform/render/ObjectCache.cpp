#include "platform/render/ObjectCache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {
std::uint64_t useCounter = 0;
}

Surface::~Surface() {
    reset();
}

Surface& Surface::operator=(Surface&& o) noexcept {
    if (this != &o) {
        reset(o.s_);
        o.s_ = nullptr;
    }
    return *this;
}

void Surface::reset(cairo_surface_t* s) {
    if (s_) cairo_surface_destroy(s_);
    s_ = s;
}

Raster* RasterCache::find(double scaleX, double scaleY, std::uint64_t revision) {
    for (auto& r : entries_) {
        if (r.scaleX == scaleX && r.scaleY == scaleY && r.revision == revision) {
            r.lastUse = ++useCounter;
            return &r;
        }
    }
    return nullptr;
}

Raster& RasterCache::insert(Raster raster) {
    raster.lastUse = ++useCounter;
    // Rasters of an older revision are of no further use.
    std::erase_if(entries_, [&](const Raster& r) { return r.revision != raster.revision; });
    if (entries_.size() >= kMaxEntries) {
        auto oldest =
            std::min_element(entries_.begin(), entries_.end(),
                             [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
        entries_.erase(oldest);
    }
    entries_.push_back(std::move(raster));
    return entries_.back();
}

}  // namespace platform::render
