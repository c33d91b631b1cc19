/*
 * Records drawing calls as a list of paths, each with its own fill, line style and commands, and
 * later replays them into a Cairo context or measures them. The shape helpers all feed add(),
 * which gets the open path from current(), moves the pen and reports the change to the owner. A
 * style call only closes the open path; the next command starts a new one with the styles then in
 * force, so recorded paths keep their look.
 */
#include "platform/display/Graphics.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

#include "platform/display/DisplayObject.h"

namespace platform::display {
namespace {

void setColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
    // Cairo takes channels from 0 to 1, so 0xFF8000 becomes 1, about 0.5 and 0.
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          std::clamp(alpha, 0.0, 1.0));
}

// Bezier constant for a quarter circle.
constexpr double kKappa = 0.5522847498307936;

}  // namespace

void Graphics::changed() {
    // A recorder without an owner works the same but notifies nobody.
    if (owner_) owner_->invalidateContent();
}

void Graphics::clear() {
    paths_.clear();
    open_ = false;
    filling_ = false;
    lineWidth_ = 0;
    penX_ = penY_ = 0;
    changed();
}

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
    filling_ = true;
    fillColor_ = rgb;
    fillAlpha_ = alpha;
    open_ = false;
}

void Graphics::endFill() {
    filling_ = false;
    open_ = false;
}

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha) {
    // A NaN, infinite or negative thickness is stored as 0, which draw() and bounds() read as no
    // line.
    lineWidth_ = std::isfinite(thickness) && thickness > 0 ? thickness : 0;
    lineColor_ = rgb;
    lineAlpha_ = alpha;
    open_ = false;
}

Graphics::Path& Graphics::current() {
    if (!open_) {
        Path p;
        p.fill = filling_;
        p.fillColor = fillColor_;
        p.fillAlpha = fillAlpha_;
        p.lineWidth = lineWidth_;
        p.lineColor = lineColor_;
        p.lineAlpha = lineAlpha_;
        // Starting at the pen lets a lineTo straight after a style change continue from where the
        // previous path stopped.
        p.cmds.push_back({Op::Move, {penX_, penY_, 0, 0, 0, 0}});
        paths_.push_back(std::move(p));
        open_ = true;
    }
    return paths_.back();
}

void Graphics::add(Op op, std::initializer_list<double> v) {
    Cmd cmd{op, {0, 0, 0, 0, 0, 0}};
    std::size_t i = 0;
    // Cmd has six slots, so callers must pass at most six values.
    for (double d : v) cmd.v[i++] = std::isfinite(d) ? d : 0;
    Path& p = current();
    // Successive moves collapse into one, so a moveTo replaces the Move that current() has just
    // put in. A path of moves alone therefore stays at one command, which draw() and bounds()
    // skip.
    if (op == Op::Move && !p.cmds.empty() && p.cmds.back().op == Op::Move)
        p.cmds.back() = cmd;
    else
        p.cmds.push_back(cmd);
    // Close carries no point and leaves the pen where it was.
    if (op == Op::Move || op == Op::Line) {
        penX_ = cmd.v[0];
        penY_ = cmd.v[1];
    } else if (op == Op::Curve) {
        penX_ = cmd.v[4];
        penY_ = cmd.v[5];
    }
    changed();
}

void Graphics::moveTo(double x, double y) {
    add(Op::Move, {x, y});
}
void Graphics::lineTo(double x, double y) {
    add(Op::Line, {x, y});
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    // The quadratic as the equivalent cubic.
    double x0 = penX_, y0 = penY_;
    // Each cubic control point lies two thirds of the way from its end point to the quadratic one:
    // for x from 0 through 30 to 60 they are 20 and 40.
    add(Op::Curve, {x0 + 2.0 / 3.0 * (cx - x0), y0 + 2.0 / 3.0 * (cy - y0), x + 2.0 / 3.0 * (cx - x),
                    y + 2.0 / 3.0 * (cy - y), x, y});
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    add(Op::Curve, {c1x, c1y, c2x, c2y, x, y});
}

void Graphics::drawRect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    add(Op::Close, {});
    // The last lineTo left the pen at the lower left corner; closing brings Cairo back to the
    // start, and the pen has to agree.
    penX_ = x;
    penY_ = y;
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double radius) {
    // Half the shorter side is the most that fits: a 100 by 20 rectangle asked for radius 15 gets
    // 10.
    double r = std::clamp(radius, 0.0, std::min(std::abs(w), std::abs(h)) / 2);
    if (r <= 0) {
        drawRect(x, y, w, h);
        return;
    }
    // Distance from the rectangle's corner to a control point, about 4.48 for a radius of 10.
    double k = r * (1 - kKappa);
    moveTo(x + r, y);
    lineTo(x + w - r, y);
    cubicCurveTo(x + w - k, y, x + w, y + k, x + w, y + r);
    lineTo(x + w, y + h - r);
    cubicCurveTo(x + w, y + h - k, x + w - k, y + h, x + w - r, y + h);
    lineTo(x + r, y + h);
    cubicCurveTo(x + k, y + h, x, y + h - k, x, y + h - r);
    lineTo(x, y + r);
    cubicCurveTo(x, y + k, x + k, y, x + r, y);
    add(Op::Close, {});
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    double kx = rx * kKappa, ky = ry * kKappa;
    // Four quarter curves run from the rightmost point and end there, so the pen already matches
    // the start when the path closes.
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    add(Op::Close, {});
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

Rect Graphics::bounds() const {
    Rect all;
    for (const auto& p : paths_) {
        // A path with neither fill nor line paints nothing and must not widen the box.
        if (!p.fill && p.lineWidth <= 0) continue;
        bool any = false;
        double l = 0, t = 0, r = 0, b = 0;
        auto addPoint = [&](double x, double y) {
            // The first point seeds the box; starting from zero would always pull in the origin.
            if (!any) {
                l = r = x;
                t = b = y;
                any = true;
            }
            l = std::min(l, x);
            r = std::max(r, x);
            t = std::min(t, y);
            b = std::max(b, y);
        };
        // Control points hold the curve, so their box holds it too.
        for (const auto& c : p.cmds) {
            if (c.op == Op::Move || c.op == Op::Line) addPoint(c.v[0], c.v[1]);
            if (c.op == Op::Curve)
                for (int i = 0; i < 6; i += 2) addPoint(c.v[i], c.v[i + 1]);
        }
        if (p.cmds.size() < 2 || !any) continue;
        double half = p.lineWidth / 2;
        // A line of width 4 from (0, 0) to (10, 0) gives {-2, -2, 14, 4}.
        Rect rect{l - half, t - half, r - l + 2 * half, b - t + 2 * half};
        // A straight horizontal or vertical fill still covers nothing, but a line of width does.
        if (rect.width <= 0 || rect.height <= 0) continue;
        all = all.united(rect);
    }
    return all;
}

void Graphics::draw(cairo_t* cr) const {
    for (const auto& p : paths_) {
        if (p.cmds.size() < 2) continue;
        cairo_new_path(cr);
        for (const auto& c : p.cmds) {
            switch (c.op) {
                case Op::Move:
                    cairo_move_to(cr, c.v[0], c.v[1]);
                    break;
                case Op::Line:
                    cairo_line_to(cr, c.v[0], c.v[1]);
                    break;
                case Op::Curve:
                    cairo_curve_to(cr, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]);
                    break;
                case Op::Close:
                    cairo_close_path(cr);
                    break;
            }
        }
        if (p.fill) {
            setColor(cr, p.fillColor, p.fillAlpha);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            // Preserving the path lets the stroke below reuse it; filling first puts the line on
            // top of the fill's edge.
            cairo_fill_preserve(cr);
        }
        if (p.lineWidth > 0) {
            setColor(cr, p.lineColor, p.lineAlpha);
            cairo_set_line_width(cr, p.lineWidth);
            // Round joins and caps reach no further than half the line width, which is the margin
            // bounds() adds.
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke_preserve(cr);
        }
        // The preserving calls leave the path in the context, where later drawing would pick it
        // up.
        cairo_new_path(cr);
    }
}

}  // namespace platform::display
