#include "platform/render/ObjectCache.h"

#include <cairo.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace platform::render {
namespace {
std::uint64_t useCounter = 0;

// The caches that hold at least one raster. A plain set: caches come and go with their objects, and
// the budget walks them only once a frame.
std::unordered_set<RasterCache*>& holding() {
    static auto* caches = new std::unordered_set<RasterCache*>();
    return *caches;
}

std::size_t surfaceBytes(const Surface& s) {
    if (!s) return 0;
    return static_cast<std::size_t>(cairo_image_surface_get_stride(s.get())) *
           static_cast<std::size_t>(cairo_image_surface_get_height(s.get()));
}

std::size_t rasterBytes(const Raster& r) {
    std::size_t bytes = surfaceBytes(r.surface);
    for (const auto& t : r.tints) bytes += surfaceBytes(t.surface);
    return bytes;
}
}  // namespace

RasterCache::~RasterCache() {
    holding().erase(this);
}

void RasterCache::clear() {
    entries_.clear();
    holding().erase(this);
}

std::uint64_t RasterCache::useMark() {
    return useCounter + 1;
}

std::size_t RasterCache::totalBytes() {
    std::size_t total = 0;
    for (const RasterCache* cache : holding())
        for (const auto& r : cache->entries_) total += rasterBytes(r);
    return total;
}

void RasterCache::trim(std::size_t budget, std::uint64_t keepFrom) {
    struct Candidate {
        std::uint64_t lastUse;
        std::uint64_t serial;
        RasterCache* cache;
        std::size_t bytes;
    };
    std::vector<Candidate> old;
    std::size_t total = 0;
    for (RasterCache* cache : holding()) {
        for (const auto& r : cache->entries_) {
            const std::size_t bytes = rasterBytes(r);
            total += bytes;
            if (r.lastUse < keepFrom) old.push_back({r.lastUse, r.serial, cache, bytes});
        }
    }
    if (total <= budget) return;
    std::sort(old.begin(), old.end(),
              [](const Candidate& a, const Candidate& b) { return a.lastUse < b.lastUse; });
    std::size_t freed = 0;
    for (const auto& c : old) {
        if (total <= budget) break;
        std::erase_if(c.cache->entries_, [&](const Raster& r) { return r.serial == c.serial; });
        if (c.cache->entries_.empty()) holding().erase(c.cache);
        total -= c.bytes;
        freed += c.bytes;
    }
#if defined(__GLIBC__)
    // Rasters smaller than the allocator's own threshold sit amid the heap; what they leave is handed
    // back to the system now and then, or the process would stay as large as its largest drag.
    static std::size_t freedSinceHandedBack = 0;
    freedSinceHandedBack += freed;
    if (freedSinceHandedBack >= kBudgetBytes / 2) {
        malloc_trim(0);
        freedSinceHandedBack = 0;
    }
#endif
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
    holding().insert(this);
    return entries_.back();
}

}  // namespace platform::render
