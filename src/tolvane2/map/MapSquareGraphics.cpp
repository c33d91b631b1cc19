#include "tolvane2/map/MapSquareGraphics.h"

#include "tolvane2/map/MapSquare.h"

namespace tolvane2::map {

std::shared_ptr<MapSquareGraphics> MapSquareGraphics::create(const std::shared_ptr<MapSquare>& square) {
    return std::shared_ptr<MapSquareGraphics>(new MapSquareGraphics(square));
}

}  // namespace tolvane2::map
