#pragma once
// Fills the empty map of a new game with a random city: the colony's start block at the centre,
// the story buildings and two subway stations in fixed zones, every other cell by weighted draws
// under placement rules, and then the city's totals brought near the difficulty's targets. Every
// draw is seeded, so the same generator state gives the same city.
#include <string>

#include "tolvane2/map/MapSquare.h"

namespace tolvane2::map {

class Map;

class MapCreator {
  public:
    // Fills the game context's map, which must be empty, for the running fort.
    static void createRandomMap();

    // The draws for one fill cell: at most this many before the last type drawn is placed anyway.
    static constexpr int MAX_FILL_DRAWS = 100;

    // The last step: brings the city's hidden survivors, zombies and food near the difficulty's
    // targets for the map size.
    static void standardise(Map& map);

  private:
    static SquarePtr build(Map& map, int x, int y, const MapSquareType* type);
    static void fillCell(Map& map, int x, int y);
};

}  // namespace tolvane2::map
