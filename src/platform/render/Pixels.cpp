/*
 * Blurs, recolours and filters Cairo image surfaces by working on their raw bytes. applyFilter
 * derives the radii, blurs either the pixels or a copy of their alpha through boxBlur, and lays a
 * glow or shadow under the object. boxBlur picks the channel count, then full or half resolution,
 * and ends in row and column passes. Colour pixels are premultiplied, so the colour transform
 * divides by alpha first and multiplies back afterwards. Code that touches a surface's bytes
 * flushes it before and marks it dirty after, as Cairo requires for direct access.
 */
#include "platform/render/Pixels.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace platform::render {
namespace {

// Bounds the work whatever the filter asks for: quality 0 still blurs once, quality 15 blurs three
// times.
int passesOf(const display::Filter& f) {
    return std::clamp(f.quality, 1, 3);
}

// Running-sum box filter along rows: each value becomes the mean of the 2r+1 values around it,
// values beyond the ends counting as 0 (transparent).
template <int C>
void blurRows(std::uint8_t* data, int width, int height, std::size_t stride, int r) {
    if (r <= 0) return;
    const float inv = 1.0f / float(2 * r + 1);
    // The row is overwritten from left to right while the trailing edge still needs values up to r
    // pixels back, so the sums read from this untouched copy.
    std::vector<std::uint8_t> line(static_cast<std::size_t>(width) * C);
    // Where the window's leading edge runs off the row, and where its trailing edge enters it.
    const int addEnd = std::max(0, width - r - 1);
    // With width 10 and r = 2, addEnd is 7 and removeStart is 2: pixels 0-1 only add, 2-6 add and
    // remove, 7-9 only remove. The first two loops can then go without bounds checks.
    const int removeStart = std::min(width, r);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = data + y * stride;
        std::memcpy(line.data(), row, line.size());
        const std::uint8_t* src = line.data();
        std::uint32_t sum[C] = {};
        // Fills the window for x = 0, whose left half lies off the row; a row shorter than r is
        // summed whole.
        for (int i = 0; i <= std::min(r, width - 1); ++i)
            for (int c = 0; c < C; ++c) sum[c] += src[i * C + c];
        auto emit = [&](int x) {
            for (int c = 0; c < C; ++c)
                row[x * C + c] = static_cast<std::uint8_t>(float(sum[c]) * inv + 0.5f);
        };
        int x = 0;
        const int both = std::min(addEnd, width);
        for (; x < std::min(removeStart, both); ++x) {
            emit(x);
            for (int c = 0; c < C; ++c) sum[c] += src[(x + r + 1) * C + c];
        }
        for (; x < both; ++x) {
            emit(x);
            // The difference may be negative and wraps when added to the unsigned sum, but the
            // true sum is never below 0, so the result comes out right.
            for (int c = 0; c < C; ++c) sum[c] += src[(x + r + 1) * C + c] - src[(x - r) * C + c];
        }
        // Keeps both checks because a window wider than the row can reach this loop before
        // anything is due to leave: with width 3 and r = 5 all three pixels are handled here.
        for (; x < width; ++x) {
            emit(x);
            if (x + r + 1 < width)
                for (int c = 0; c < C; ++c) sum[c] += src[(x + r + 1) * C + c];
            if (x - r >= 0)
                for (int c = 0; c < C; ++c) sum[c] -= src[(x - r) * C + c];
        }
    }
}

// The same along columns, a whole row at a time so memory is read in order.
void blurColumns(std::uint8_t* data, std::size_t rowBytes, int height, std::size_t stride, int r) {
    if (r <= 0) return;
    const float inv = 1.0f / float(2 * r + 1);
    std::vector<std::uint8_t> copy(rowBytes * height);
    for (int y = 0; y < height; ++y) std::memcpy(copy.data() + rowBytes * y, data + y * stride, rowBytes);
    std::vector<std::uint32_t> sums(rowBytes, 0);
    for (int i = 0; i <= std::min(r, height - 1); ++i) {
        const std::uint8_t* src = copy.data() + rowBytes * i;
        for (std::size_t k = 0; k < rowBytes; ++k) sums[k] += src[k];
    }
    for (int y = 0; y < height; ++y) {
        std::uint8_t* dst = data + y * stride;
        for (std::size_t k = 0; k < rowBytes; ++k)
            dst[k] = static_cast<std::uint8_t>(float(sums[k]) * inv + 0.5f);
        // The sums move on only after row y is written: row y + r + 1 enters and row y - r leaves,
        // each only if it exists.
        int in = y + r + 1, gone = y - r;
        if (in < height) {
            const std::uint8_t* src = copy.data() + rowBytes * in;
            for (std::size_t k = 0; k < rowBytes; ++k) sums[k] += src[k];
        }
        if (gone >= 0) {
            const std::uint8_t* src = copy.data() + rowBytes * gone;
            for (std::size_t k = 0; k < rowBytes; ++k) sums[k] -= src[k];
        }
    }
}

// Repeating a box blur brings it close to a Gaussian. Each pass spreads the pixels by another
// radius, so the total reach is radius times passes, the figure filterMargin relies on.
template <int C>
void blurFull(std::uint8_t* data, int width, int height, std::size_t stride, int rx, int ry, int passes) {
    for (int p = 0; p < passes; ++p) {
        blurRows<C>(data, width, height, stride, rx);
        blurColumns(data, static_cast<std::size_t>(width) * C, height, stride, ry);
    }
}

// Wide blurs run at half resolution: a quarter of the work, and the eye cannot tell.
constexpr int kHalfResolutionRadius = 6;

template <int C>
void blurHalf(std::uint8_t* data, int width, int height, std::size_t stride, int rx, int ry, int passes) {
    // Rounds up so that an odd last column or row keeps a sample: width 5 gives 3 samples, the
    // last one averaging column 4 with itself through the min() clamps below.
    int hw = (width + 1) / 2, hh = (height + 1) / 2;
    std::size_t hstride = static_cast<std::size_t>(hw) * C;
    std::vector<std::uint8_t> half(hstride * hh);
    for (int y = 0; y < hh; ++y) {
        const std::uint8_t* r0 = data + std::min(2 * y, height - 1) * stride;
        const std::uint8_t* r1 = data + std::min(2 * y + 1, height - 1) * stride;
        std::uint8_t* out = half.data() + y * hstride;
        for (int x = 0; x < hw; ++x) {
            int x0 = 2 * x * C, x1 = std::min(2 * x + 1, width - 1) * C;
            for (int c = 0; c < C; ++c)
                out[x * C + c] =
                    static_cast<std::uint8_t>((r0[x0 + c] + r0[x1 + c] + r1[x0 + c] + r1[x1 + c] + 2) / 4);
        }
    }
    // Radii are halved rounding up, so 7 becomes 4 and a radius of 1 does not vanish; 0 stays 0
    // and leaves that direction out of the box passes.
    blurFull<C>(half.data(), hw, hh, hstride, (rx + 1) / 2, (ry + 1) / 2, passes);
    // Back to full size, bilinear between the half-size samples (sample i sits at full pixel 2i + 0.5).
    auto place = [](int i, int n, int& lo, int& hi, int& weight) {
        // The position counts in quarters of a sample step. Full pixel 2 gives 3, so it lies
        // between samples 0 and 1 with weight 192 of 256 on the second; pixel 3 gives 5, which is
        // sample 1 with weight 64 on sample 2. Pixel 0 lies before the first sample and just takes
        // its value.
        int twice = 2 * i - 1;  // (i - 0.5) / 2 in halves
        if (twice < 0) {
            lo = hi = 0;
            weight = 0;
            return;
        }
        lo = std::min(twice / 4, n - 1);
        hi = std::min(lo + 1, n - 1);
        weight = (twice % 4) * 64;
    };
    std::vector<int> xs0(width), xs1(width), wxs(width);
    for (int x = 0; x < width; ++x) place(x, hw, xs0[x], xs1[x], wxs[x]);
    for (int y = 0; y < height; ++y) {
        int y0, y1, wy;
        place(y, hh, y0, y1, wy);
        const std::uint8_t* a = half.data() + y0 * hstride;
        const std::uint8_t* b = half.data() + y1 * hstride;
        std::uint8_t* out = data + y * stride;
        for (int x = 0; x < width; ++x) {
            int x0 = xs0[x] * C, x1 = xs1[x] * C, wx = wxs[x];
            for (int c = 0; c < C; ++c) {
                int top = a[x0 + c] * (256 - wx) + a[x1 + c] * wx;
                int bottom = b[x0 + c] * (256 - wx) + b[x1 + c] * wx;
                // Each direction's weights add up to 256, so the product is scaled by 65536;
                // adding 32768 before the shift rounds to nearest.
                out[x * C + c] = static_cast<std::uint8_t>((top * (256 - wy) + bottom * wy + 32768) >> 16);
            }
        }
    }
}

template <int C>
void blurAny(std::uint8_t* data, int width, int height, std::size_t stride, int rx, int ry, int passes) {
    // One wide radius is enough to send both directions to half resolution; surfaces under 4
    // pixels on a side stay at full size.
    if (std::max(rx, ry) >= kHalfResolutionRadius && width >= 4 && height >= 4)
        blurHalf<C>(data, width, height, stride, rx, ry, passes);
    else
        blurFull<C>(data, width, height, stride, rx, ry, passes);
}

// Clamps while still a double, since converting an out-of-range value to a byte is undefined: 300
// gives 255 and -20 gives 0.
std::uint8_t clampByte(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::floor(v + 0.5), 0.0, 255.0));
}

}  // namespace

// Turns a blur's full width into the radius of a 2r + 1 window: size 4 gives 2, a window of 5.
// Sizes under 1, infinities and NaN give 0, meaning no blur.
int blurRadius(double blurSize) {
    if (!std::isfinite(blurSize) || blurSize <= 0) return 0;
    return std::min(255, static_cast<int>(std::floor(blurSize / 2 + 0.5)));
}

// How far the filter can paint beyond the object, taken alike for all sides. Blur 8 at scale 1 and
// quality 2 gives 4 * 2 = 8; a drop shadow at distance 4 makes it 8 + 4 + 1 = 13, the extra 1
// covering the offset's rounding to whole pixels.
double filterMargin(const display::Filter& f, double scale) {
    int passes = passesOf(f);
    double m = std::max(blurRadius(f.blurX * scale), blurRadius(f.blurY * scale)) * passes;
    if (f.kind == display::FilterKind::DropShadow) m += std::abs(f.distance) * scale + 1;
    return m;
}

void boxBlur(std::uint8_t* data, int width, int height, int stride, int channels, int rx, int ry,
             int passes) {
    // A single zero radius passes, because the row and column passes each skip themselves when
    // their own radius is 0.
    if (width <= 0 || height <= 0 || (rx <= 0 && ry <= 0)) return;
    if (channels == 4)
        blurAny<4>(data, width, height, static_cast<std::size_t>(stride), rx, ry, passes);
    else
        blurAny<1>(data, width, height, static_cast<std::size_t>(stride), rx, ry, passes);
}

void applyColorTransform(cairo_surface_t* surface, const display::ColorTransform& ct) {
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Straight colour in, straight colour out, per channel.
    std::uint8_t lutR[256], lutG[256], lutB[256], lutA[256];
    // The result for a channel depends only on its own byte, so 256 entries per channel replace
    // floating-point work on each pixel.
    for (int v = 0; v < 256; ++v) {
        lutR[v] = clampByte(v * ct.redMultiplier + ct.redOffset);
        lutG[v] = clampByte(v * ct.greenMultiplier + ct.greenOffset);
        lutB[v] = clampByte(v * ct.blueMultiplier + ct.blueOffset);
        lutA[v] = clampByte(v * ct.alphaMultiplier + ct.alphaOffset);
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // A transparent pixel has no colour to recover and would divide by zero. It still goes
            // through the tables, so a positive alpha offset makes it visible in the offset
            // colour.
            if (a == 0) {
                r = g = b = 0;
            } else if (a != 255) {
                // Stored red 64 at alpha 128 is straight red (16320 + 64) / 128 = 128. A
                // multiplier of 0.5 makes it 64, and multiplying by the unchanged alpha below
                // stores 32.
                r = std::min<std::uint32_t>(255, (r * 255 + a / 2) / a);
                g = std::min<std::uint32_t>(255, (g * 255 + a / 2) / a);
                b = std::min<std::uint32_t>(255, (b * 255 + a / 2) / a);
            }
            std::uint32_t na = lutA[a];
            std::uint32_t nr = lutR[r], ng = lutG[g], nb = lutB[b];
            if (na != 255) {
                nr = (nr * na + 127) / 255;
                ng = (ng * na + 127) / 255;
                nb = (nb * na + 127) / 255;
            }
            row[x] = (na << 24) | (nr << 16) | (ng << 8) | nb;
        }
    }
    cairo_surface_mark_dirty(surface);
}

void copyPixels(cairo_surface_t* target, cairo_surface_t* source) {
    cairo_t* cr = cairo_create(target);
    // SOURCE replaces the target's pixels, alpha included, where the default operator would blend
    // over whatever was there.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

// The source stays unchanged, and the caller owns the returned surface. The copy is ARGB32 because
// applyColorTransform reads 32-bit pixels.
cairo_surface_t* colorTransformedCopy(cairo_surface_t* source, const display::ColorTransform& ct) {
    int w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    copyPixels(copy, source);
    applyColorTransform(copy, ct);
    return copy;
}

// The surface keeps its size and pixels beyond its edge count as transparent, so the caller must
// leave room around the object, as filterMargin measures it, or the blur is cut off.
void applyFilter(cairo_surface_t* surface, const display::Filter& f, double scale) {
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int rx = blurRadius(f.blurX * scale), ry = blurRadius(f.blurY * scale), passes = passesOf(f);
    if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8) {
        // Coverage alone (an erasing layer): blur it, and let a glow or shadow add its own.
        if (f.kind == display::FilterKind::Blur) {
            boxBlur(data, w, h, stride, 1, rx, ry, passes);
        } else {
            std::vector<std::uint8_t> shade(static_cast<std::size_t>(w) * h);
            for (int y = 0; y < h; ++y)
                std::memcpy(shade.data() + static_cast<std::size_t>(y) * w, data + y * stride, w);
            boxBlur(shade.data(), w, h, w, 1, rx, ry, passes);
            double gain = std::max(0.0, f.strength) * std::clamp(f.alpha, 0.0, 1.0);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    std::uint32_t o = data[y * stride + x];
                    std::uint32_t sa =
                        static_cast<std::uint32_t>(std::min(255.0, shade[y * w + x] * gain + 0.5));
                    // Adds the glow only to the share not yet covered: coverage 100 with a glow of
                    // 100 gives 100 + 61 = 161, so the sum never passes 255.
                    data[y * stride + x] = static_cast<std::uint8_t>(
                        std::min<std::uint32_t>(255, o + (sa * (255 - o) + 127) / 255));
                }
        }
        cairo_surface_mark_dirty(surface);
        return;
    }
    if (f.kind == display::FilterKind::Blur) {
        boxBlur(data, w, h, stride, 4, rx, ry, passes);
        cairo_surface_mark_dirty(surface);
        return;
    }
    // Glow and drop shadow: the blurred shape in one colour, beneath the object.
    std::vector<std::uint8_t> shade(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) shade[static_cast<std::size_t>(y) * w + x] = row[x] >> 24;
    }
    boxBlur(shade.data(), w, h, w, 1, rx, ry, passes);
    int dx = 0, dy = 0;
    if (f.kind == display::FilterKind::DropShadow) {
        double rad = f.angle * std::numbers::pi / 180.0;
        dx = static_cast<int>(std::floor(f.distance * scale * std::cos(rad) + 0.5));
        dy = static_cast<int>(std::floor(f.distance * scale * std::sin(rad) + 0.5));
    }
    // Strength may exceed 1 and harden the edge: at strength 2 and alpha 1 a shade of 100 becomes
    // 200, and one of 200 is capped at 255.
    double gain = std::max(0.0, f.strength) * std::clamp(f.alpha, 0.0, 1.0);
    std::uint32_t cr = (f.color >> 16) & 0xFF, cg = (f.color >> 8) & 0xFF, cb = f.color & 0xFF;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        // Looks back from the target pixel to the shade pixel that falls on it, so a positive dy
        // moves the shadow down.
        int sy = y - dy;
        for (int x = 0; x < w; ++x) {
            int sx = x - dx;
            std::uint32_t sa = 0;
            if (sx >= 0 && sy >= 0 && sx < w && sy < h) {
                double v = shade[static_cast<std::size_t>(sy) * w + sx] * gain;
                sa = static_cast<std::uint32_t>(std::min(255.0, v + 0.5));
            }
            if (sa == 0) continue;
            std::uint32_t p = row[x];
            std::uint32_t oa = p >> 24;
            std::uint32_t keep = 255 - oa;  // the object covers the glow where it is opaque
            // Truncates where the alpha below rounds, so the colour added never exceeds the alpha
            // added and the pixel stays validly premultiplied. With oa = 128, sa = 200 and a full
            // channel of 255, the colour gains 99 and the alpha 100.
            auto under = [&](std::uint32_t col) { return (col * sa + 127) / 255 * keep / 255; };
            std::uint32_t na = oa + (sa * keep + 127) / 255;
            std::uint32_t nr = ((p >> 16) & 0xFF) + under(cr);
            std::uint32_t ng = ((p >> 8) & 0xFF) + under(cg);
            std::uint32_t nb = (p & 0xFF) + under(cb);
            row[x] = (std::min<std::uint32_t>(na, 255) << 24) | (std::min<std::uint32_t>(nr, 255) << 16) |
                     (std::min<std::uint32_t>(ng, 255) << 8) | std::min<std::uint32_t>(nb, 255);
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace platform::render
