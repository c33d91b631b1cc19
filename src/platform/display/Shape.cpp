/*
 * Replays the shape's recorded paths into Cairo, ignoring the render context.
 */
#include "platform/display/Shape.h"

namespace platform::display {

void Shape::drawContent(cairo_t* cr, const RenderContext&) const {
    graphics_.draw(cr);
}

}  // namespace platform::display
