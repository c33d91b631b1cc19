#pragma once
// Filters and blend modes of display objects.
#include <cstdint>

namespace platform::display {

enum class FilterKind { Blur, Glow, DropShadow };

// One filter. Blur sizes are box widths in the object's own pixels; quality is the number of box
// passes (1 to 3; three passes look like a Gaussian). Glow and drop shadow draw a blurred, coloured
// copy of the object's shape beneath it; strength scales that copy's opacity.
struct Filter {
    FilterKind kind = FilterKind::Blur;
    double blurX = 4;
    double blurY = 4;
    int quality = 1;
    std::uint32_t color = 0;  // 0xRRGGBB
    double alpha = 1;
    double strength = 1;
    double distance = 0;  // drop shadow offset, along angle (degrees, clockwise from +x)
    double angle = 45;

    bool operator==(const Filter&) const = default;

    static Filter blur(double blurX, double blurY, int quality = 1) {
        Filter f;
        f.kind = FilterKind::Blur;
        f.blurX = blurX;
        f.blurY = blurY;
        f.quality = quality;
        return f;
    }
    static Filter glow(std::uint32_t color, double alpha = 1, double blurX = 6, double blurY = 6,
                       double strength = 2, int quality = 1) {
        Filter f;
        f.kind = FilterKind::Glow;
        f.color = color;
        f.alpha = alpha;
        f.blurX = blurX;
        f.blurY = blurY;
        f.strength = strength;
        f.quality = quality;
        return f;
    }
    static Filter dropShadow(double distance = 4, double angle = 45, std::uint32_t color = 0,
                             double alpha = 1, double blurX = 4, double blurY = 4, double strength = 1,
                             int quality = 1) {
        Filter f;
        f.kind = FilterKind::DropShadow;
        f.distance = distance;
        f.angle = angle;
        f.color = color;
        f.alpha = alpha;
        f.blurX = blurX;
        f.blurY = blurY;
        f.strength = strength;
        f.quality = quality;
        return f;
    }
};

// Normal draws over what is beneath. Layer draws the object's subtree into its own layer first, so
// Erase children can cut holes into it. Erase removes what is beneath wherever the object is opaque
// (within the nearest Layer ancestor, or the whole target when there is none).
enum class BlendMode { Normal, Layer, Erase };

}  // namespace platform::display
