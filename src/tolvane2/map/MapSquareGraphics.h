#pragma once
// The drawing of one square: the art of its type, the fog darkening, the highlight, the danger tint,
// the icons and the fort walls. For now it only keeps its square; what it draws comes with the
// square art.
#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace tolvane2::map {

class MapSquare;

class MapSquareGraphics : public platform::display::DisplayObjectContainer {
  public:
    static std::shared_ptr<MapSquareGraphics> create(const std::shared_ptr<MapSquare>& square);
    ~MapSquareGraphics() override = default;

    // The square it draws; the square owns the drawing, so this is only a back reference.
    std::shared_ptr<MapSquare> mapsquare() const { return mapsquare_.lock(); }

    virtual void setMouseHandlers() {}
    virtual void updateGraphics() {}
    virtual void setHighlightGlow() {}
    virtual void setDataOverlay() {}
    virtual void setIcons() {}
    virtual void drawFortWalls() {}

  protected:
    explicit MapSquareGraphics(const std::shared_ptr<MapSquare>& square) : mapsquare_(square) {}

  private:
    std::weak_ptr<MapSquare> mapsquare_;
};

}  // namespace tolvane2::map
