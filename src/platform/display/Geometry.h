#pragma once
// Points, rectangles and 2-D affine matrices in the display tree's coordinates.
// A matrix maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty), the same layout Cairo uses.
#include <algorithm>
#include <cmath>

namespace platform::display {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rect united(const Rect& other) const;
    // The common part, or an empty rectangle.
    Rect intersected(const Rect& other) const;
    bool intersects(const Rect& other) const { return !intersected(other).isEmpty(); }
    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
};

struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    bool operator==(const Matrix&) const = default;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotationDegrees(double degrees);

    // (*this * inner) applies inner first, then *this.
    Matrix operator*(const Matrix& inner) const;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    double determinant() const { return a * d - b * c; }
    bool invertible() const { return std::abs(determinant()) > 1e-12; }
    // The inverse; a singular matrix gives the identity.
    Matrix inverted() const;
    // Bounding box of the transformed rectangle.
    Rect transformRect(const Rect& r) const;
    bool isTranslationOnly() const { return a == 1 && b == 0 && c == 0 && d == 1; }
};

}  // namespace platform::display
