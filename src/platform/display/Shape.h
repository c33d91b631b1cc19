#pragma once
// A display object that draws vector paths made in code.
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform::display {

class Shape : public DisplayObject {
  public:
    Shape() : graphics_(this) {}

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    Rect contentBounds() const override { return graphics_.bounds(); }
    void drawContent(cairo_t* cr, const RenderContext& ctx) const override;

  private:
    friend class Graphics;
    Graphics graphics_;
};

}  // namespace platform::display
