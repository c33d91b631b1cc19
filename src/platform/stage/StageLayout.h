#pragma once
// How the fixed 800x600 layout sits in a window of any size: the scale mode and alignment decide the
// scale and the offset, and from them the mapping of window pixels to layout coordinates both ways.
#include <optional>
#include <string>
#include <string_view>

namespace platform::stage {

enum class ScaleMode { NoScale, ShowAll, ExactFit, NoBorder };

// Where the layout stands when it does not fill the window; Center is the empty alignment.
enum class Align { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Reads "noScale", "showAll", "exactFit", "noBorder" in any letter case; anything else gives none.
std::optional<ScaleMode> scaleModeFromString(std::string_view text);
std::string scaleModeName(ScaleMode mode);
// Reads "T", "B", "L", "R", "TL", "TR", "BL", "BR" (in any case and either order) or "" for the centre.
std::optional<Align> alignFromString(std::string_view text);
std::string alignName(Align align);

class StageLayout {
  public:
    static constexpr double kLayoutWidth = 800;
    static constexpr double kLayoutHeight = 600;

    StageLayout() = default;
    StageLayout(int windowWidth, int windowHeight, ScaleMode mode, Align align);

    // A window of 0 pixels (minimised) counts as 1 so the mapping stays finite.
    void setWindowSize(int width, int height);
    void setScaleMode(ScaleMode mode) { mode_ = mode; }
    void setAlign(Align align) { align_ = align; }

    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    ScaleMode scaleMode() const { return mode_; }
    Align align() const { return align_; }

    // Window pixels per layout unit along each axis.
    double scaleX() const;
    double scaleY() const;
    // Window position of the layout's origin.
    double offsetX() const;
    double offsetY() const;

    Point windowToLayout(Point window) const;
    Point layoutToWindow(Point layout) const;
    // The part of layout coordinates that the window shows (may reach beyond 0..800 / 0..600).
    Rect visibleArea() const;

  private:
    int windowWidth_ = 800;
    int windowHeight_ = 600;
    ScaleMode mode_ = ScaleMode::NoScale;
    Align align_ = Align::Center;
};

}  // namespace platform::stage
