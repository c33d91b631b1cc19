#pragma once
// Per-channel colour change of a display object: each channel becomes channel * multiplier + offset,
// clamped to 0..255, on straight (not premultiplied) colour. Multipliers may exceed 1 (brightening).
namespace platform::display {

struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;  // -255..255
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    bool operator==(const ColorTransform&) const = default;
    bool isIdentity() const { return *this == ColorTransform{}; }
    // True when only the alpha multiplier differs from the identity (drawn as plain opacity).
    bool isAlphaOnly() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 &&
               greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    // The transform that applies `inner` first and then this one (a parent's after its child's).
    ColorTransform concat(const ColorTransform& inner) const {
        return {redMultiplier * inner.redMultiplier,
                greenMultiplier * inner.greenMultiplier,
                blueMultiplier * inner.blueMultiplier,
                alphaMultiplier * inner.alphaMultiplier,
                redMultiplier * inner.redOffset + redOffset,
                greenMultiplier * inner.greenOffset + greenOffset,
                blueMultiplier * inner.blueOffset + blueOffset,
                alphaMultiplier * inner.alphaOffset + alphaOffset};
    }
    // Every channel multiplied by m (alpha untouched).
    static ColorTransform brightness(double m) { return {m, m, m, 1, 0, 0, 0, 0}; }
};

}  // namespace platform::display
