#pragma once
// What the renderer keeps between frames for one display object or one piece of shared art:
// rasters of drawn content per scale, colour-transformed copies, the last filtered layer, and the
// subtree's bounds. Everything is keyed by revisions, so a stale entry is never used.
#include <cstdint>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform::render {

// Owns a Cairo image surface.
class Surface {
  public:
    Surface() = default;
    explicit Surface(cairo_surface_t* s) : s_(s) {}
    ~Surface();
    Surface(Surface&& o) noexcept : s_(o.s_) { o.s_ = nullptr; }
    Surface& operator=(Surface&& o) noexcept;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    cairo_surface_t* get() const { return s_; }
    explicit operator bool() const { return s_ != nullptr; }
    void reset(cairo_surface_t* s = nullptr);

  private:
    cairo_surface_t* s_ = nullptr;
};

// A colour-transformed copy of some pixels.
struct TintedCopy {
    display::ColorTransform transform;
    Surface surface;
    std::uint64_t lastUse = 0;
};

// Content drawn at one scale: surface pixel (0, 0) shows the local point (originX / scaleX,
// originY / scaleY).
struct Raster {
    Surface surface;
    double scaleX = 1;
    double scaleY = 1;
    int originX = 0;
    int originY = 0;
    std::uint64_t revision = 0;
    std::uint64_t serial = 0;  // unique per raster made, for caches of derived copies
    std::uint64_t lastUse = 0;
    std::vector<TintedCopy> tints;  // shared by every instance that shows this raster
};

// The rasters of one object or one piece of art. Every cache that holds any is known to the budget
// below, so that the rasters of all objects together stay within one bound: a window dragged
// through many sizes draws everything at a new scale each time, and the scales no longer shown must
// not pile up.
class RasterCache {
  public:
    static constexpr std::size_t kMaxEntries = 4;
    // The bytes all rasters (with their coloured copies) may take together; the rasters used by the
    // frame just drawn are kept whatever they take, the least recently used others go first.
    static constexpr std::size_t kBudgetBytes = 32u << 20;

    RasterCache() = default;
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    Raster* find(double scaleX, double scaleY, std::uint64_t revision);
    // Keeps at most kMaxEntries, dropping the least recently used.
    Raster& insert(Raster raster);
    void clear();
    std::size_t size() const { return entries_.size(); }

    // A mark of the present moment: rasters used from now on count as newer.
    static std::uint64_t useMark();
    // Drops the least recently used rasters, of every cache, until all kept take at most `budget`
    // bytes; rasters used at or after `keepFrom` stay.
    static void trim(std::size_t budget, std::uint64_t keepFrom);
    // The bytes of every raster kept, with their coloured copies.
    static std::size_t totalBytes();

  private:
    std::vector<Raster> entries_;
};

class ObjectCache {
  public:
    RasterCache content;

    // A colour-transformed copy of a bitmap shown by this object.
    struct Tinted {
        const void* source = nullptr;
        std::uint64_t sourceRevision = 0;
        display::ColorTransform transform;
        Surface surface;
    } tinted;

    // The last composed layer (subtree drawn into its own surface, filters applied).
    struct Layer {
        bool valid = false;
        std::uint64_t treeRevision = 0;
        std::uint64_t bitmapRevision = 0;
        double a = 1, b = 0, c = 0, d = 1, fracX = 0, fracY = 0;  // device matrix but its whole pixels
        display::ColorTransform transform;
        int relX = 0, relY = 0, width = 0, height = 0;  // layer rectangle relative to the whole pixels
        Surface surface;
    } layer;

    // Local bounds of the subtree for culling, and the widest filter margin inside it.
    struct Bounds {
        bool valid = false;
        std::uint64_t treeRevision = 0;
        display::Rect local;
        double margin = 0;
    } bounds;
};

}  // namespace platform::render
