#pragma once
// A small vector path recorder, drawn with Cairo: fills (even-odd, so a shape drawn inside another in one
// fill cuts a hole) and strokes of lines, quadratic and cubic curves, rectangles, rounded rectangles, circles
// and ellipses. Colours are 0xRRGGBB with a separate alpha.
#include <cstdint>
#include <vector>

#include "platform/display/Geometry.h"

typedef struct _cairo cairo_t;

namespace platform::display {

class DisplayObject;

class Graphics {
  public:
    explicit Graphics(DisplayObject* owner = nullptr) : owner_(owner) {}

    void clear();
    void beginFill(std::uint32_t rgb, double alpha = 1);
    void endFill();
    // A thickness of 0 or less draws no line from here on.
    void lineStyle(double thickness, std::uint32_t rgb = 0, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double radius);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    bool empty() const { return paths_.empty(); }
    // Extent of fills and strokes (half the line width included).
    Rect bounds() const;
    void draw(cairo_t* cr) const;

  private:
    enum class Op { Move, Line, Curve, Close };
    struct Cmd {
        Op op;
        double v[6];
    };
    struct Path {
        bool fill = false;
        std::uint32_t fillColor = 0;
        double fillAlpha = 1;
        double lineWidth = 0;
        std::uint32_t lineColor = 0;
        double lineAlpha = 1;
        std::vector<Cmd> cmds;
    };
    Path& current();
    void add(Op op, std::initializer_list<double> v);
    void changed();

    DisplayObject* owner_;
    std::vector<Path> paths_;
    bool open_ = false;  // the last path still takes commands
    bool filling_ = false;
    std::uint32_t fillColor_ = 0;
    double fillAlpha_ = 1;
    double lineWidth_ = 0;
    std::uint32_t lineColor_ = 0;
    double lineAlpha_ = 1;
    double penX_ = 0, penY_ = 0;
};

}  // namespace platform::display
