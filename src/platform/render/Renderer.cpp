/*
 * Walks a display tree from a root object and composites it onto a cairo image surface, carrying
 * the matrix and colour transform down from parent to child. An object is painted directly, or,
 * when it has filters, a mask or certain blend modes, its subtree is first drawn into an
 * off-screen layer that is then laid on the target. Rasters, tints, bounds and layers stay in
 * caches reached through the objects or their shared art, so drawing const objects still updates
 * them. Revision numbers decide whether a cached picture still holds, so a change that raises no
 * revision would not show. The frame entry point also remembers what it last drew and skips an
 * identical request.
 */
#include "platform/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/Art.h"
#include "platform/display/Log.h"
#include "platform/render/Pixels.h"
#include "platform/render/Raster.h"
#include "platform/text/TextLayout.h"

namespace platform::render {

using display::BitmapData;
using display::BlendMode;
using display::ColorTransform;
using display::DisplayObject;
using display::Matrix;
using display::Rect;

// Rounds to the nearest 1/1024, so 0.7503 becomes 768/1024 = 0.75. The lower limit of 1/1024 keeps
// the result above zero, because drawContent divides by it.
double quantiseScale(double s) {
    return std::max(1.0 / 1024, std::floor(s * 1024 + 0.5) / 1024);
}

// The returned raster belongs to the cache, so callers must not free it. Null covers empty bounds,
// oversized content and a surface that could not be created; drawContent rules out the empty case
// first and treats the others alike by drawing directly.
Raster* rasterFor(const DisplayObject& obj, double sx, double sy, bool* made) {
    if (made) *made = false;
    Rect b = obj.contentBounds();
    if (b.isEmpty()) return nullptr;
    // The limit is on area, not on either side: 3000 by 2000 units at scale 1 is 6,000,000 pixels,
    // above 4,194,304, and is refused.
    if (b.width * sx * b.height * sy > kMaxRasterPixels) return nullptr;
    const display::Art* art = obj.sharedArt();
    RasterCache& cache = art ? art->rasters() : obj.renderCache().content;
    // Art shared between objects is looked up under the fixed revision 0, while an object's own
    // content uses its revision, so a changed drawing misses the old raster.
    std::uint64_t rev = art ? 0 : obj.contentRevision();
    if (Raster* r = cache.find(sx, sy, rev)) return r;
    static std::uint64_t serials = 0;
    Raster r;
    r.scaleX = sx;
    r.scaleY = sy;
    r.revision = rev;
    r.serial = ++serials;
    // One spare pixel around for the antialiased edge.
    r.originX = static_cast<int>(std::floor(b.x * sx)) - 1;
    r.originY = static_cast<int>(std::floor(b.y * sy)) - 1;
    // The size is measured from the already widened origin. With b.x = 10.3, a right edge of 30.3
    // and scale 1, the origin is 9 and the width is 31 + 1 - 9 = 23 pixels.
    int w = static_cast<int>(std::ceil(b.right() * sx)) + 1 - r.originX;
    int h = static_cast<int>(std::ceil(b.bottom() * sy)) + 1 - r.originY;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, w), std::max(1, h));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_t* cr = cairo_create(s);
    // Cairo applies the later call to the coordinates first: content is scaled, then shifted so
    // that the raster's origin falls on pixel (0, 0).
    cairo_translate(cr, -r.originX, -r.originY);
    cairo_scale(cr, sx, sy);
    obj.drawContent(cr, {sx, sy});
    cairo_destroy(cr);
    cairo_surface_flush(s);
    r.surface.reset(s);
    if (made) *made = true;
    return &cache.insert(std::move(r));
}

namespace {

// Clip stays in device coordinates even when the surface is a layer; only ox and oy turn device
// positions into surface pixels. Copies share the same cairo context.
struct Target {
    cairo_t* cr = nullptr;
    int ox = 0;  // device position of the surface's pixel (0, 0)
    int oy = 0;
    Rect clip;  // device rectangle still drawable
};

// Replaces the context's matrix instead of multiplying into it, so the caller has to save and
// restore around it. With ox = 250, device x 300 lands on surface pixel 50.
void setDeviceMatrix(cairo_t* cr, const Target& t, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx - t.ox, m.ty - t.oy);
    cairo_set_matrix(cr, &cm);
}

// Extra device pixels drawn around a layer's visible part, so small scrolls reuse it.
constexpr double kLayerSlack = 128;

// Lives for a single render or drawInto call. visit decides how an object is drawn, contents
// paints it with its children, and layer comes back to contents with a new Target for its
// off-screen surface.
class Composer {
  public:
    Composer(double baseScale, const Matrix& globalToDevice, RenderStats& stats)
        : baseScale_(baseScale), globalToDevice_(globalToDevice), stats_(stats) {}

    void visit(const DisplayObject& obj, const Matrix& parentM, const ColorTransform& parentCT, Target& t) {
        // Masks and hidden objects are skipped, except the one mask that renderMask is drawing at
        // the moment. The exception goes by address, so a hidden child inside that mask is still
        // skipped.
        if (&obj != drawingMask_ && (!obj.visible() || obj.isMask())) return;
        Matrix m = parentM * obj.innerMatrix();
        ColorTransform own = obj.colorTransform();
        // Alpha is folded into the multiplier before combining with the parent: alpha 0.5 on a
        // multiplier of 0.8 gives 0.4.
        own.alphaMultiplier *= obj.alpha();
        ColorTransform ct = parentCT.concat(own);
        // A positive alpha offset can make pixels visible even at multiplier 0, so both must be
        // spent before the subtree is dropped.
        if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) return;
        // Cairo puts a context into an error state when given a matrix without an inverse, and
        // later drawing on it would then be ignored.
        if (!m.invertible()) return;
        const auto& bounds = boundsOf(obj);
        // The margin is kept for scale 1 and enlarged here; a margin of 10 at base scale 2 grows
        // the box by 21 pixels on each side, one of them for antialiasing.
        Rect dev = m.transformRect(bounds.local)
                       .inflated(bounds.margin * baseScale_ + 1, bounds.margin * baseScale_ + 1);
        if (!dev.intersects(t.clip)) return;
        // An erasing object with children needs a layer because the erase operator reaches only
        // its own content. Its children choose their operators from their own blend modes and
        // would otherwise be painted instead of erasing.
        bool needsLayer = !obj.filters().empty() || obj.blendMode() == BlendMode::Layer || obj.mask() ||
                          (obj.blendMode() == BlendMode::Erase && obj.numDisplayChildren() > 0);
        if (needsLayer) {
            layer(obj, m, ct, t);
            return;
        }
        withScroll(obj, m, t, [&](Target& inner) {
            contents(obj, m, ct, inner,
                     obj.blendMode() == BlendMode::Erase ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
        });
    }

    // The object's own content and children, without its own placement (drawInto, layers).
    void contents(const DisplayObject& obj, const Matrix& m, const ColorTransform& ct, Target& t,
                  cairo_operator_t op) {
        // Own content goes below the children, which follow in index order. The operator is not
        // handed on to them.
        drawContent(obj, m, ct, t, op);
        for (std::size_t i = 0; i < obj.numDisplayChildren(); ++i)
            if (const DisplayObject* child = obj.displayChildAt(i)) visit(*child, m, ct, t);
    }

    template <class F>
    void withScroll(const DisplayObject& obj, const Matrix& m, Target& t, F&& fn) {
        const auto& sr = obj.scrollRect();
        if (!sr) {
            fn(t);
            return;
        }
        // Narrowing a copy leaves the caller's clip as it was for the siblings drawn afterwards.
        Target inner = t;
        // For a rotated object this is only the enclosing upright box, used to cull. The cairo
        // clip set below follows the real edges.
        inner.clip = t.clip.intersected(m.transformRect(*sr));
        if (inner.clip.isEmpty()) return;
        cairo_save(t.cr);
        setDeviceMatrix(t.cr, t, m);
        cairo_rectangle(t.cr, sr->x, sr->y, sr->width, sr->height);
        // Cairo stores path points already transformed, so resetting the matrix here does not move
        // the rectangle.
        cairo_identity_matrix(t.cr);
        cairo_clip(t.cr);
        fn(inner);
        cairo_restore(t.cr);
    }

  private:
    // Gives the subtree's box in the object's own coordinates and how far filters reach beyond it.
    // Hidden children count too, so the box may be larger than what is drawn. The reference points
    // into the object's cache and is refreshed when the tree revision differs.
    const ObjectCache::Bounds& boundsOf(const DisplayObject& obj) {
        auto& b = obj.renderCache().bounds;
        if (b.valid && b.treeRevision == obj.treeRevision()) return b;
        // A scroll rectangle cuts off everything outside it, so children and their margins need no
        // measuring.
        Rect local = obj.scrollRect() ? *obj.scrollRect() : obj.contentBounds();
        double margin = 0;
        if (!obj.scrollRect()) {
            for (std::size_t i = 0; i < obj.numDisplayChildren(); ++i) {
                const DisplayObject* child = obj.displayChildAt(i);
                if (!child) continue;
                const auto& cb = boundsOf(*child);
                local = local.united(child->innerMatrix().transformRect(cb.local));
                margin = std::max(margin, cb.margin);
            }
        }
        // Own filters act on the already filtered children, so reaches add up: children with
        // margins 4 and 10 under a filter reaching 6 give 10 + 6 = 16.
        for (const auto& f : obj.filters()) margin += filterMargin(f, 1);
        b.valid = true;
        b.treeRevision = obj.treeRevision();
        b.local = local;
        b.margin = margin;
        return b;
    }

    // Returns a surface owned by the cache. A raster keeps several tints, since objects sharing
    // art may differ in colour; bitmap content keeps one per object. Without a raster, bmp must
    // not be null.
    cairo_surface_t* tinted(const DisplayObject& obj, const BitmapData* bmp, Raster* raster,
                            cairo_surface_t* src, const ColorTransform& ct) {
        if (raster) {
            for (auto& t : raster->tints) {
                if (t.transform == ct) {
                    t.lastUse = ++uses_;
                    return t.surface.get();
                }
            }
            // Making room before adding holds a raster to four tints; the one with the lowest
            // lastUse goes.
            if (raster->tints.size() >= 4) {
                auto oldest =
                    std::min_element(raster->tints.begin(), raster->tints.end(),
                                     [](const auto& a, const auto& b) { return a.lastUse < b.lastUse; });
                raster->tints.erase(oldest);
            }
            raster->tints.push_back({ct, Surface(colorTransformedCopy(src, ct)), ++uses_});
            return raster->tints.back().surface.get();
        }
        auto& cache = obj.renderCache().tinted;
        // A tint is remade when the object shows another bitmap, the bitmap's pixels got a new
        // revision, or the transform differs.
        if (!cache.surface || cache.source != bmp || cache.sourceRevision != bmp->revision() ||
            !(cache.transform == ct)) {
            cache.source = bmp;
            cache.sourceRevision = bmp->revision();
            cache.transform = ct;
            cache.surface.reset(colorTransformedCopy(src, ct));
        }
        return cache.surface.get();
    }

    void drawContent(const DisplayObject& obj, const Matrix& m, const ColorTransform& ct, Target& t,
                     cairo_operator_t op) {
        const BitmapData* bmp = obj.rasterContent();
        Rect bounds = obj.contentBounds();
        if (bounds.isEmpty()) return;
        double paintAlpha = 1;
        ColorTransform rest = ct;
        // Without an alpha offset the multiplier can be left to the final paint. A fade from 1 to
        // 0.5 then leaves rest unchanged and reuses the same tint. With an offset the whole
        // transform must run per pixel, because the result is clamped after the addition.
        if (ct.alphaOffset == 0) {
            paintAlpha = ct.alphaMultiplier;
            rest.alphaMultiplier = 1;
        }
        paintAlpha = std::clamp(paintAlpha, 0.0, 1.0);
        if (paintAlpha <= 0 && rest.alphaOffset <= 0) return;

        cairo_surface_t* src = nullptr;
        Raster* raster = nullptr;
        Matrix pixelToDevice;
        bool smooth = true;
        if (bmp) {
            src = bmp->surface();
            // A bitmap is its own raster, with one pixel per local unit, so the object's matrix
            // maps it directly.
            pixelToDevice = m;
            smooth = false;
            if (auto* b = dynamic_cast<const display::Bitmap*>(&obj)) smooth = b->smoothing();
        } else {
            // These are the lengths of the transformed unit axes, without rotation: a = 0, b = 2
            // gives sx = 2. Turning an object at constant scale therefore keeps using one raster.
            double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
            // Has to come before quantising, which would lift a vanishing scale to 1/1024.
            if (sx < 1e-6 || sy < 1e-6) return;
            sx = quantiseScale(sx);
            sy = quantiseScale(sy);
            bool made = false;
            raster = rasterFor(obj, sx, sy, &made);
            if (!raster) {
                drawDirect(obj, m, rest, paintAlpha, t, op);
                return;
            }
            if (made) ++stats_.rasterised;
            src = raster->surface.get();
            // Reads from right to left: a raster pixel is moved by the origin, scaled back to
            // local units, then placed by m. With origin -3 and sx = 2, pixel 13 becomes 10, then
            // local 5.
            pixelToDevice =
                m * Matrix::scaling(1 / sx, 1 / sy) * Matrix::translation(raster->originX, raster->originY);
        }
        if (!rest.isIdentity()) src = tinted(obj, bmp, raster, src, rest);
        int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
        const Matrix& p = pixelToDevice;
        cairo_t* cr = t.cr;
        cairo_save(cr);
        cairo_set_operator(cr, op);
        // Whole-pixel placement when the raster maps one to one (within half a pixel over its size).
        bool oneToOne = std::abs(p.b) < 1e-9 && std::abs(p.c) < 1e-9 && std::abs(p.a - 1) * w < 0.5 &&
                        std::abs(p.d - 1) * h < 0.5 && p.a > 0 && p.d > 0;
        // The source pattern does not extend beyond its pixels, so painting covers only its own area
        // (a clip would cost a mask per object once rotated).
        if (oneToOne) {
            // Snapping hides the small error left by quantising. Near scale 1 that is at most
            // 1/2048, about 0.4 pixel across an 800 pixel raster, which stays under the half-pixel
            // limit. A position of 10.6 is drawn at 11.
            double dx = std::floor(p.tx + 0.5) - t.ox, dy = std::floor(p.ty + 0.5) - t.oy;
            cairo_identity_matrix(cr);
            cairo_set_source_surface(cr, src, dx, dy);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        } else {
            setDeviceMatrix(cr, t, p);
            cairo_set_source_surface(cr, src, 0, 0);
            // Rasters are smoothed whenever they are not placed one to one; bitmap content follows
            // its own setting.
            cairo_pattern_set_filter(cairo_get_source(cr),
                                     smooth || !bmp ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
        }
        cairo_paint_with_alpha(cr, paintAlpha);
        cairo_restore(cr);
        ++stats_.objectsDrawn;
    }

    // Content too big to cache: drawn straight into the visible part.
    void drawDirect(const DisplayObject& obj, const Matrix& m, const ColorTransform& rest, double paintAlpha,
                    Target& t, cairo_operator_t op) {
        cairo_t* cr = t.cr;
        cairo_save(cr);
        cairo_identity_matrix(cr);
        // The clip must be set before the group is pushed, as cairo sizes the group to it. The
        // temporary surface then covers the visible part, not the whole oversized content.
        cairo_rectangle(cr, t.clip.x - t.ox, t.clip.y - t.oy, t.clip.width, t.clip.height);
        cairo_clip(cr);
        cairo_push_group(cr);
        setDeviceMatrix(cr, t, m);
        obj.drawContent(cr, {std::hypot(m.a, m.b), std::hypot(m.c, m.d)});
        // Popping also restores the graphics state saved by the push, so whatever drawContent
        // changed on the context is gone.
        cairo_pattern_t* group = cairo_pop_group(cr);
        if (!rest.isIdentity()) {
            cairo_surface_t* gs = nullptr;
            // The colour transform works on pixels in memory, which only an image surface offers.
            if (cairo_pattern_get_surface(group, &gs) == CAIRO_STATUS_SUCCESS &&
                cairo_surface_get_type(gs) == CAIRO_SURFACE_TYPE_IMAGE)
                applyColorTransform(gs, rest);
        }
        cairo_identity_matrix(cr);
        cairo_set_source(cr, group);
        cairo_set_operator(cr, op);
        cairo_paint_with_alpha(cr, paintAlpha);
        // The context holds its own reference to the pattern, so this releases only the one
        // returned by the pop.
        cairo_pattern_destroy(group);
        cairo_restore(cr);
        ++stats_.objectsDrawn;
    }

    // Draws the object's subtree into a cached surface, or reuses the one from before, then lays
    // it on the target with alpha, operator and mask. What is cached excludes those three, so they
    // can change without redrawing the layer.
    void layer(const DisplayObject& obj, const Matrix& m, const ColorTransform& ct, Target& t) {
        ColorTransform inside = ct;
        double compositeAlpha = 1;
        // Fading the finished layer treats the subtree as one picture: two overlapping opaque
        // children at alpha 0.5 do not show through each other.
        if (ct.alphaOffset == 0) {
            compositeAlpha = std::clamp(ct.alphaMultiplier, 0.0, 1.0);
            inside.alphaMultiplier = 1;
        }
        double ownMargin = 0;
        for (const auto& f : obj.filters()) ownMargin += filterMargin(f, baseScale_);
        const auto& bounds = boundsOf(obj);
        Rect full = m.transformRect(bounds.local)
                        .inflated(bounds.margin * baseScale_ + 1, bounds.margin * baseScale_ + 1);
        // Content outside the clip can spread into view through a filter. With a reach of 12 and a
        // clip starting at 0, the layer is needed from -12.
        Rect need = full.intersected(t.clip.inflated(ownMargin, ownMargin));
        if (need.isEmpty()) return;
        // Rounds outwards to whole pixels: 10.2 to 50.7 becomes 10 to 51, a width of 41.
        int x0 = static_cast<int>(std::floor(need.x)), y0 = static_cast<int>(std::floor(need.y));
        int x1 = static_cast<int>(std::ceil(need.right())), y1 = static_cast<int>(std::ceil(need.bottom()));
        int w = x1 - x0, h = y1 - y0;
        if (w <= 0 || h <= 0) return;
        // Splits the position into whole pixels and a fraction from 0 up to 1. A move from 100.25
        // to 103.25 keeps the fraction 0.25, so the same pixels can be shifted by 3. Floor also
        // holds this for negative positions: -0.25 gives -1 and 0.75.
        double ix = std::floor(m.tx), iy = std::floor(m.ty);
        int relX = x0 - int(ix), relY = y0 - int(iy);
        auto& L = obj.renderCache().layer;
        // The cached picture must match in content, matrix, fraction and colour, and must cover
        // the needed rectangle. A layer from -100 with width 400 ends at 300, so a need of -50 to
        // 250 fits, while one reaching 310 is drawn again. The bitmap revision is not tied to one
        // object, so layers without bitmaps are compared with it too.
        bool reuse = L.valid && L.treeRevision == obj.treeRevision() &&
                     L.bitmapRevision == BitmapData::anyRevision() && L.a == m.a && L.b == m.b &&
                     L.c == m.c && L.d == m.d && L.fracX == m.tx - ix && L.fracY == m.ty - iy &&
                     L.transform == inside && relX >= L.relX && relY >= L.relY &&
                     relX + w <= L.relX + L.width && relY + h <= L.relY + L.height;
        if (reuse) {
            ++stats_.layersReused;
        } else {
            // A margin around what is needed now, so a layer that scrolls a little is not drawn again.
            Rect region = need.inflated(kLayerSlack, kLayerSlack).intersected(full);
            int rx0 = static_cast<int>(std::floor(region.x)), ry0 = static_cast<int>(std::floor(region.y));
            int rw = static_cast<int>(std::ceil(region.right())) - rx0;
            int rh = static_cast<int>(std::ceil(region.bottom())) - ry0;
            // The layer must hold at least x0 to x1 and y0 to y1, since that rectangle is
            // composited below.
            rx0 = std::min(rx0, x0);
            ry0 = std::min(ry0, y0);
            rw = std::max(rw, x1 - rx0);
            rh = std::max(rh, y1 - ry0);
            // An erasing layer only needs its coverage.
            bool shapeOnly = obj.blendMode() == BlendMode::Erase;
            cairo_surface_t* s =
                cairo_image_surface_create(shapeOnly ? CAIRO_FORMAT_A8 : CAIRO_FORMAT_ARGB32, rw, rh);
            // Leaving here keeps the cache entry untouched; the object is just not drawn in this
            // pass.
            if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
                cairo_surface_destroy(s);
                return;
            }
            cairo_t* lcr = cairo_create(s);
            // The clip is the whole layer, not the target's clip, so the slack around the visible
            // part is filled as well.
            Target lt{lcr, rx0, ry0, Rect{double(rx0), double(ry0), double(rw), double(rh)}};
            // Goes to contents and not visit, which would apply the object's matrix again and come
            // straight back to this method. Erasing waits until the layer is composited.
            withScroll(obj, m, lt,
                       [&](Target& inner) { contents(obj, m, inside, inner, CAIRO_OPERATOR_OVER); });
            cairo_destroy(lcr);
            // Filters run in list order, each on the result of the one before.
            for (const auto& f : obj.filters()) applyFilter(s, f, baseScale_);
            // The cache takes over the surface and frees the previous one.
            L.surface.reset(s);
            L.valid = true;
            L.treeRevision = obj.treeRevision();
            L.bitmapRevision = BitmapData::anyRevision();
            L.a = m.a;
            L.b = m.b;
            L.c = m.c;
            L.d = m.d;
            L.fracX = m.tx - ix;
            L.fracY = m.ty - iy;
            L.transform = inside;
            // Stored relative to the object's whole-pixel position, so the layer follows when the
            // object moves.
            L.relX = rx0 - int(ix);
            L.relY = ry0 - int(iy);
            L.width = rw;
            L.height = rh;
            ++stats_.layersComposed;
        }
        // Where the cached layer's pixel (0, 0) lands on the target now.
        double lx = ix + L.relX - t.ox, ly = iy + L.relY - t.oy;
        cairo_t* cr = t.cr;
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_operator_t op =
            obj.blendMode() == BlendMode::Erase ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER;
        // Limits painting to the part needed now; the slack stays in the cache.
        cairo_rectangle(cr, x0 - t.ox, y0 - t.oy, w, h);
        cairo_clip(cr);
        // The mask is drawn afresh each time and kept out of the cached layer, so moving it does
        // not force the subtree to be drawn again.
        if (const auto& mask = obj.mask()) {
            Surface maskSurface(renderMask(*mask, x0, y0, w, h));
            cairo_push_group(cr);
            cairo_set_source_surface(cr, L.surface.get(), lx, ly);
            cairo_paint_with_alpha(cr, compositeAlpha);
            // Cairo's mask call takes no alpha of its own, so the alpha is first painted into a
            // group. A composite alpha of 0.5 under mask alpha 0.5 ends at 0.25.
            cairo_pop_group_to_source(cr);
            cairo_set_operator(cr, op);
            if (maskSurface) cairo_mask_surface(cr, maskSurface.get(), x0 - t.ox, y0 - t.oy);
        } else {
            cairo_set_operator(cr, op);
            cairo_set_source_surface(cr, L.surface.get(), lx, ly);
            cairo_paint_with_alpha(cr, compositeAlpha);
        }
        cairo_restore(cr);
    }

    // Renders the mask over just the rectangle being composited and hands the surface to the
    // caller to free. The mask call reads its alpha, not its colours.
    cairo_surface_t* renderMask(const DisplayObject& mask, int x0, int y0, int w, int h) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* mcr = cairo_create(s);
        Target mt{mcr, x0, y0, Rect{double(x0), double(y0), double(w), double(h)}};
        // The mask is placed through its own owners, not through the object it masks, so it may
        // sit elsewhere in the tree.
        Matrix parent = globalToDevice_;
        if (const DisplayObject* owner = mask.owner()) parent = parent * owner->concatenatedMatrix();
        // A mask's subtree can contain masked objects, which bring us here again, so the outer
        // mask has to be put back afterwards.
        const DisplayObject* saved = drawingMask_;
        drawingMask_ = &mask;
        // Starts from a neutral transform: a fade on the masked object does not also thin the
        // mask.
        visit(mask, parent, ColorTransform{}, mt);
        drawingMask_ = saved;
        cairo_destroy(mcr);
        cairo_surface_flush(s);
        return s;
    }

    // Device pixels per root unit, fixed for the whole pass. Filters are sized by this and not by
    // the object's own scale.
    double baseScale_;
    // Used only for placing masks, whose matrices are worked out from the top of their owner
    // chain.
    Matrix globalToDevice_;
    RenderStats& stats_;
    const DisplayObject* drawingMask_ = nullptr;
    std::uint64_t uses_ = 0;
};

// The geometric mean of both axes: 2 by 8 gives 4. The absolute value allows for mirrored
// matrices.
double scaleOf(const Matrix& m) {
    return std::sqrt(std::abs(m.determinant()));
}

// The art's text keeps fonts resolved for each scale it was drawn at (see dropScaledFonts); after
// this many new scales they are let go, so a drag through sizes costs one lookup of the fonts
// every few sizes rather than memory without end.
constexpr std::size_t kScalesBeforeFontsDrop = 8;

// Scales are quantised before comparing, so noise does not count as a new one. The ninth distinct
// scale drops the fonts and starts the list again with itself.
void noteScale(double scale) {
    static std::vector<double> seen;
    const double q = quantiseScale(scale);
    if (std::find(seen.begin(), seen.end(), q) != seen.end()) return;
    if (seen.size() >= kScalesBeforeFontsDrop) {
        text::dropScaledFonts();
        seen.clear();
    }
    seen.push_back(q);
}

}  // namespace

// Root and target are stored as bare addresses for comparison and are never followed.
Renderer::Key Renderer::keyFor(const DisplayObject& root, const BitmapData& target, const Matrix& m,
                               std::uint32_t background) const {
    Key k;
    k.root = &root;
    k.target = &target;
    k.revision = root.revision();
    k.bitmaps = BitmapData::anyRevision();
    k.matrix = m;
    k.background = background;
    k.valid = true;
    return k;
}

bool Renderer::needsRedraw(const DisplayObject& root, const BitmapData& target, const Matrix& m,
                           std::uint32_t background) const {
    Key k = keyFor(root, target, m, background);
    // Only one earlier frame is remembered, so alternating between two targets redraws each time.
    // A fresh Renderer has no valid key and draws.
    return !(last_.valid && k.root == last_.root && k.target == last_.target &&
             k.revision == last_.revision && k.bitmaps == last_.bitmaps && k.matrix == last_.matrix &&
             k.background == last_.background);
}

bool Renderer::render(const DisplayObject& root, BitmapData& target, const Matrix& rootToTarget,
                      std::uint32_t background, bool force) {
    if (!target.valid()) return false;
    if (!force && !needsRedraw(root, target, rootToTarget, background)) return false;
    // Reset only once drawing is certain, so after a false return lastStats still describes the
    // earlier frame.
    stats_ = {};
    // Taken before drawing, so that trim can tell this frame's rasters from older ones.
    const std::uint64_t frameStart = RasterCache::useMark();
    cairo_t* cr = cairo_create(target.surface());
    // Replaces the old pixels, alpha included; the normal operator would let the last frame show
    // through a translucent background. 0x80FF0000 sets red 1 and alpha 128/255.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, ((background >> 16) & 0xFF) / 255.0, ((background >> 8) & 0xFF) / 255.0,
                          (background & 0xFF) / 255.0, (background >> 24) / 255.0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    Matrix parent = rootToTarget;
    Matrix globalToDevice = rootToTarget;
    if (const DisplayObject* owner = root.owner()) {
        // root is drawn as if its owner chain were the identity.
        globalToDevice = rootToTarget * owner->concatenatedMatrix().inverted();
    }
    noteScale(scaleOf(rootToTarget));
    Composer composer(scaleOf(rootToTarget), globalToDevice, stats_);
    Target t{cr, 0, 0, Rect{0, 0, double(target.width()), double(target.height())}};
    composer.visit(root, parent, ColorTransform{}, t);
    cairo_destroy(cr);
    cairo_surface_flush(target.surface());
    // What this frame drew stays; pictures of scales and screens not drawn lately make room.
    RasterCache::trim(RasterCache::kBudgetBytes, frameStart);
    // Stored only after drawing, so an early return never marks a frame as done.
    last_ = keyFor(root, target, rootToTarget, background);
    return true;
}

// Paints over what the target already holds, without clearing it. Calling contents directly is
// what leaves out the source's own placement and effects, while its scroll rectangle is still
// respected through withScroll.
void drawInto(BitmapData& target, const DisplayObject& source, const Matrix& matrix) {
    if (!target.valid()) return;
    RenderStats stats;
    cairo_t* cr = cairo_create(target.surface());
    // Cancels the source's full placement, so masks found through their owners line up with
    // content drawn by matrix alone.
    Matrix globalToDevice = matrix * source.concatenatedMatrix().inverted();
    Composer composer(scaleOf(matrix), globalToDevice, stats);
    Target t{cr, 0, 0, Rect{0, 0, double(target.width()), double(target.height())}};
    composer.withScroll(source, matrix, t, [&](Target& inner) {
        composer.contents(source, matrix, ColorTransform{}, inner, CAIRO_OPERATOR_OVER);
    });
    cairo_destroy(cr);
    target.markChanged();
}

std::shared_ptr<BitmapData> snapshot(const DisplayObject& source, const Rect& bounds, bool transparent,
                                     std::uint32_t background) {
    // With x = 2.5 and width 10, x0 is 2 and the right edge 12.5 rounds to 13, giving 11 pixels.
    int x0 = static_cast<int>(std::floor(bounds.x)), y0 = static_cast<int>(std::floor(bounds.y));
    int w = static_cast<int>(std::ceil(bounds.right())) - x0,
        h = static_cast<int>(std::ceil(bounds.bottom())) - y0;
    if (bounds.isEmpty() || w <= 0 || h <= 0) {
        display::logError("snapshot: empty bounds for " + source.name());
        return nullptr;
    }
    auto bmp = std::make_shared<BitmapData>(w, h, transparent, transparent ? 0 : background);
    if (!bmp->valid()) return nullptr;
    // Moves the rectangle's rounded corner to pixel (0, 0).
    drawInto(*bmp, source, Matrix::translation(-x0, -y0));
    return bmp;
}

bool writePng(const DisplayObject& root, int width, int height, const std::string& path,
              std::uint32_t background) {
    BitmapData bmp(width, height, true, 0);
    if (!bmp.valid()) return false;
    // A temporary renderer leaves the remembered frame and statistics of others alone.
    Renderer r;
    r.render(root, bmp, Matrix{}, background, true);
    return bmp.writePng(path);
}

}  // namespace platform::render
