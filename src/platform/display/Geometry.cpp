/*
 * Combines rectangles edge by edge and composes, inverts and applies affine matrices, returning
 * results by value without changing an operand.
 */
#include "platform/display/Geometry.h"

#include <numbers>

namespace platform::display {

Rect Rect::united(const Rect& o) const {
    // Without this, uniting {10, 10, 5, 5} with a default Rect would stretch to {0, 0, 15, 15}.
    if (o.isEmpty()) return *this;
    if (isEmpty()) return o;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
}

Rect Rect::intersected(const Rect& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

Matrix Matrix::rotationDegrees(double degrees) {
    double rad = degrees * std::numbers::pi / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
    return {cs, sn, -sn, cs, 0, 0};
}

Matrix Matrix::operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Matrix Matrix::inverted() const {
    double det = determinant();
    // The limit matches invertible(), which tells a real identity from this fallback.
    if (std::abs(det) <= 1e-12) return {};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is the old one sent through the inverse linear part and negated: scale 2 with tx
    // 10 gives scale 0.5 with tx -5, so 14 maps back to 2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Matrix::transformRect(const Rect& r) const {
    if (r.isEmpty()) return {};
    // Rotation or skew can make any corner the extreme one, so two would not do.
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                  apply({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

}  // namespace platform::display
