#pragma once
// Pixels: BitmapData is an ARGB image (a Cairo image surface, premultiplied inside); Bitmap shows one
// in the display tree. Colours in and out are 0xAARRGGBB with straight (not premultiplied) alpha.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform::display {

class BitmapData {
  public:
    // Sizes are 1..8192 pixels a side; anything else is a logged error and gives an empty (invalid)
    // bitmap. An opaque bitmap keeps alpha 255 everywhere.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    bool valid() const { return surface_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }

    // Outside the bitmap: 0.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rect& rect, std::uint32_t argb);
    std::shared_ptr<BitmapData> clone() const;
    // Writes a PNG; false (logged) on failure.
    bool writePng(const std::string& path) const;
    // Reads a PNG; none (logged) on failure.
    static std::shared_ptr<BitmapData> readPng(const std::string& path);

    // Direct pixel access for the platform (premultiplied ARGB32, native endian rows).
    cairo_surface_t* surface() const { return surface_; }
    unsigned char* data() const;
    int stride() const;
    // Call after changing pixels through data() or Cairo.
    void markChanged();
    std::uint64_t revision() const { return revision_; }
    // Bumped by every change of any bitmap, so the renderer notices pixels it shows changing.
    static std::uint64_t anyRevision();

  private:
    BitmapData() = default;
    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    cairo_surface_t* surface_ = nullptr;
    std::uint64_t revision_ = 0;
};

class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false);

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    // Smoothing filters the pixels when the bitmap is scaled or rotated.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v);

    Rect contentBounds() const override;
    void drawContent(cairo_t* cr, const RenderContext& ctx) const override;
    bool hitTestContent(double localX, double localY) const override;
    const BitmapData* rasterContent() const override {
        return data_ && data_->valid() ? data_.get() : nullptr;
    }

  private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_ = false;
};

}  // namespace platform::display
