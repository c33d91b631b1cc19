/*
 * Keeps pixels in a Cairo image surface and shows them in the display tree. Colours are converted
 * between straight and premultiplied alpha as they pass through getPixel32() and setPixel32(),
 * while fillRect() leaves that to Cairo. Changes to the pixels end in markChanged(), which draws a
 * new revision from one counter shared by all bitmaps. A bitmap whose surface could not be made
 * stays empty, and the code using the surface checks for that first.
 */
#include "platform/display/Bitmap.h"

#include <cairo.h>

#include <cmath>

#include "platform/display/Log.h"
#include "platform/render/HitTest.h"
#include "platform/render/Pixels.h"

namespace platform::display {
namespace {

std::uint64_t bitmapRevisionCounter = 1;
constexpr int kMaxSide = 8192;

// Scales each channel by alpha, rounded to nearest: 0x80FF0000 has alpha 128, red gives (255 * 128
// + 127) / 255 = 128, and the result is 0x80800000.
std::uint32_t premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    auto ch = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (ch((argb >> 16) & 0xFF) << 16) | (ch((argb >> 8) & 0xFF) << 8) | ch(argb & 0xFF);
}

// The way back is exact only where alpha leaves enough steps: at alpha 1 a channel of 100 was
// stored as 0 and returns as 0. Alpha 0 returns early because it would divide by zero, and the cap
// at 255 covers channels larger than their alpha.
std::uint32_t unpremultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto ch = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (ch((p >> 16) & 0xFF) << 16) | (ch((p >> 8) & 0xFF) << 8) | ch(p & 0xFF);
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : transparent_(transparent) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        logError("BitmapData: invalid size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through the surface's status, not through a null pointer, and the
    // error surface is released like any other.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        logError("BitmapData: could not make a " + std::to_string(width) + "x" + std::to_string(height) +
                 " surface");
        cairo_surface_destroy(s);
        return;
    }
    // Set only after success, so an invalid bitmap has size 0x0 along with its null surface.
    surface_ = s;
    width_ = width;
    height_ = height;
    fillRect({0, 0, double(width), double(height)}, fillColor);
}

BitmapData::~BitmapData() {
    if (surface_) cairo_surface_destroy(surface_);
}

unsigned char* BitmapData::data() const {
    if (!surface_) return nullptr;
    // Cairo may hold back drawing; the flush brings it into memory before the bytes are touched
    // directly.
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

int BitmapData::stride() const {
    return surface_ ? cairo_image_surface_get_stride(surface_) : 0;
}

void BitmapData::markChanged() {
    // Tells Cairo that the memory was written behind its back, so it drops anything it cached from
    // the old pixels.
    if (surface_) cairo_surface_mark_dirty(surface_);
    revision_ = ++bitmapRevisionCounter;
}

std::uint64_t BitmapData::anyRevision() {
    return bitmapRevisionCounter;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Rows are stride() bytes apart, which may exceed width * 4, so the row is found in bytes
    // before it is read as 32-bit pixels.
    auto* row = reinterpret_cast<const std::uint32_t*>(data() + static_cast<std::ptrdiff_t>(y) * stride());
    return unpremultiply(row[x]);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Keeps an opaque bitmap opaque: 0x00123456 is stored as 0xFF123456.
    if (!transparent_) argb |= 0xFF000000u;
    auto* row = reinterpret_cast<std::uint32_t*>(data() + static_cast<std::ptrdiff_t>(y) * stride());
    row[x] = premultiply(argb);
    markChanged();
}

void BitmapData::fillRect(const Rect& rect, std::uint32_t argb) {
    if (!surface_) return;
    if (!transparent_) argb |= 0xFF000000u;
    cairo_t* cr = cairo_create(surface_);
    // SOURCE replaces the old pixels, alpha included; the default operator would blend, and
    // filling with 0 would then clear nothing.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                          (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
    // Whole pixels keep the edges free of antialiasing: x 2.7 with width 3.2 fills four columns
    // from column 2.
    cairo_rectangle(cr, std::floor(rect.x), std::floor(rect.y), std::ceil(rect.width),
                    std::ceil(rect.height));
    cairo_fill(cr);
    cairo_destroy(cr);
    markChanged();
}

// The copy has its own surface and its own revision. Cloning an invalid bitmap gives an invalid
// bitmap, not null.
std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto copy = std::shared_ptr<BitmapData>(new BitmapData(width_, height_, transparent_, 0));
    if (!surface_ || !copy->surface_) return copy;
    render::copyPixels(copy->surface_, surface_);
    copy->markChanged();
    return copy;
}

bool BitmapData::writePng(const std::string& path) const {
    if (!surface_) {
        logError("writePng: empty bitmap for " + path);
        return false;
    }
    cairo_status_t st = cairo_surface_write_to_png(surface_, path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        logError("writePng: could not write " + path + ": " + cairo_status_to_string(st));
        return false;
    }
    return true;
}

std::shared_ptr<BitmapData> BitmapData::readPng(const std::string& path) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        logError("readPng: could not read " + path + ": " +
                 cairo_status_to_string(cairo_surface_status(png)));
        cairo_surface_destroy(png);
        return nullptr;
    }
    int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    // Only RGB24 counts as opaque; every other format is taken to have alpha.
    bool transparent = cairo_image_surface_get_format(png) != CAIRO_FORMAT_RGB24;
    // The constructor's size limit holds here too, so a PNG with a side over 8192 ends as null
    // below.
    auto bmp = std::make_shared<BitmapData>(w, h, transparent, 0);
    if (bmp->valid()) {
        render::copyPixels(bmp->surface_, png);
        bmp->markChanged();
    }
    cairo_surface_destroy(png);
    return bmp->valid() ? bmp : nullptr;
}

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing)
    : data_(std::move(data)), smoothing_(smoothing) {}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    // Compares pointers, not pixels: another BitmapData with the same picture still counts as a
    // change.
    if (data == data_) return;
    data_ = std::move(data);
    invalidateContent();
}

void Bitmap::setSmoothing(bool v) {
    if (v == smoothing_) return;
    smoothing_ = v;
    invalidateContent();
}

Rect Bitmap::contentBounds() const {
    if (!data_ || !data_->valid()) return {};
    return {0, 0, double(data_->width()), double(data_->height())};
}

void Bitmap::drawContent(cairo_t* cr, const RenderContext&) const {
    if (!data_ || !data_->valid()) return;
    cairo_set_source_surface(cr, data_->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing_ ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
}

bool Bitmap::hitTestContent(double localX, double localY) const {
    if (!data_ || !data_->valid()) return false;
    // Rounds down, since a plain cast would turn -0.5 into column 0 and hit just outside the edge.
    // getPixel32() gives 0 beyond the bitmap, which is never above a threshold of zero or more.
    int px = static_cast<int>(std::floor(localX)), py = static_cast<int>(std::floor(localY));
    return (data_->getPixel32(px, py) >> 24) > render::kHitAlphaThreshold;
}

}  // namespace platform::display
