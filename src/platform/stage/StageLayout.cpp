/*
 * Turns a window size, a scale mode and an alignment into a scale and an offset for each axis, and
 * converts points with them. Nothing derived is cached: the point mappings ask for the offsets,
 * the offsets ask for the scales, and these read the stored size and mode afresh, so a changed
 * setting counts from the next call. The text functions stand apart from this and turn modes and
 * alignments into strings and back.
 */
#include "platform/stage/StageLayout.h"

#include <algorithm>

#include "platform/text/Ascii.h"

namespace platform::stage {
namespace {

bool alignsLeft(Align a) {
    return a == Align::Left || a == Align::TopLeft || a == Align::BottomLeft;
}
bool alignsRight(Align a) {
    return a == Align::Right || a == Align::TopRight || a == Align::BottomRight;
}
bool alignsTop(Align a) {
    return a == Align::Top || a == Align::TopLeft || a == Align::TopRight;
}
bool alignsBottom(Align a) {
    return a == Align::Bottom || a == Align::BottomLeft || a == Align::BottomRight;
}

// Places a span of `content` pixels in `room` pixels: at the start, the end or centred.
double place(double room, double content, bool start, bool end) {
    // Content larger than the room gives a negative offset: 750 in 600 is -75 centred and -150 at
    // the end.
    if (start) return 0;
    if (end) return room - content;
    return (room - content) / 2;
}

}  // namespace

std::optional<ScaleMode> scaleModeFromString(std::string_view text) {
    std::string t = text::lowerAscii(text);
    if (t == "noscale") return ScaleMode::NoScale;
    if (t == "showall") return ScaleMode::ShowAll;
    if (t == "exactfit") return ScaleMode::ExactFit;
    if (t == "noborder") return ScaleMode::NoBorder;
    return std::nullopt;
}

std::string scaleModeName(ScaleMode mode) {
    switch (mode) {
        case ScaleMode::NoScale:
            return "noScale";
        case ScaleMode::ShowAll:
            return "showAll";
        case ScaleMode::ExactFit:
            return "exactFit";
        case ScaleMode::NoBorder:
            return "noBorder";
    }
    return "noScale";
}

std::optional<Align> alignFromString(std::string_view text) {
    std::string t = text::lowerAscii(text);
    bool top = false, bottom = false, left = false, right = false;
    for (char c : t) {
        if (c == 't')
            top = true;
        else if (c == 'b')
            bottom = true;
        else if (c == 'l')
            left = true;
        else if (c == 'r')
            right = true;
        else
            return std::nullopt;
    }
    // Opposite edges cannot both hold. The length test refuses text such as "tll", which sets only
    // top and left.
    if ((top && bottom) || (left && right) || t.size() > 2) return std::nullopt;
    if (top) return left ? Align::TopLeft : right ? Align::TopRight : Align::Top;
    if (bottom) return left ? Align::BottomLeft : right ? Align::BottomRight : Align::Bottom;
    if (left) return Align::Left;
    if (right) return Align::Right;
    return Align::Center;
}

std::string alignName(Align align) {
    switch (align) {
        case Align::Center:
            return "";
        case Align::Top:
            return "T";
        case Align::Bottom:
            return "B";
        case Align::Left:
            return "L";
        case Align::Right:
            return "R";
        case Align::TopLeft:
            return "TL";
        case Align::TopRight:
            return "TR";
        case Align::BottomLeft:
            return "BL";
        case Align::BottomRight:
            return "BR";
    }
    return "";
}

StageLayout::StageLayout(int windowWidth, int windowHeight, ScaleMode mode, Align align)
    : mode_(mode), align_(align) {
    setWindowSize(windowWidth, windowHeight);
}

void StageLayout::setWindowSize(int width, int height) {
    // Negative sizes are raised to 1 too.
    windowWidth_ = std::max(1, width);
    windowHeight_ = std::max(1, height);
}

double StageLayout::scaleX() const {
    double sx = windowWidth_ / kLayoutWidth;
    double sy = windowHeight_ / kLayoutHeight;
    // For a 1000x600 window sx is 1.25 and sy is 1: ShowAll takes 1 and leaves 200 pixels of width
    // spare, NoBorder takes 1.25 and lets 150 of the 750 scaled pixels of height fall outside.
    switch (mode_) {
        case ScaleMode::NoScale:
            return 1;
        case ScaleMode::ShowAll:
            return std::min(sx, sy);
        case ScaleMode::NoBorder:
            return std::max(sx, sy);
        case ScaleMode::ExactFit:
            return sx;
    }
    return 1;
}

double StageLayout::scaleY() const {
    // ExactFit alone stretches the axes apart; the other modes share one scale, which keeps the
    // layout's proportions.
    if (mode_ == ScaleMode::ExactFit) return windowHeight_ / kLayoutHeight;
    return scaleX();
}

double StageLayout::offsetX() const {
    return place(windowWidth_, kLayoutWidth * scaleX(), alignsLeft(align_), alignsRight(align_));
}

double StageLayout::offsetY() const {
    return place(windowHeight_, kLayoutHeight * scaleY(), alignsTop(align_), alignsBottom(align_));
}

Point StageLayout::windowToLayout(Point window) const {
    // Undoes layoutToWindow, so the offset comes off before the division. A centred ShowAll in
    // 2000x1200 has scale 2 and x offset 200, which takes window x 600 to layout x 200.
    return {(window.x - offsetX()) / scaleX(), (window.y - offsetY()) / scaleY()};
}

Point StageLayout::layoutToWindow(Point layout) const {
    return {layout.x * scaleX() + offsetX(), layout.y * scaleY() + offsetY()};
}

Rect StageLayout::visibleArea() const {
    // Centred NoBorder in 1000x600 has y offset -75 and scale 1.25, so the area starts at y 60 and
    // is 480 high.
    Point origin = windowToLayout({0, 0});
    return {origin.x, origin.y, windowWidth_ / scaleX(), windowHeight_ / scaleY()};
}

}  // namespace platform::stage
