#pragma once
// One square of the city: a building or open ground on one grid cell (two for a two-cell building),
// what it still holds, its state towards the colony and its number. It is also the square's node in
// the map's display; its only child is its drawing.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "tolvane2/map/MapSquareType.h"

namespace tolvane2::mission {
class Mission;
}

namespace tolvane2::map {

class MapSquare;
class MapSquareGraphics;
using SquarePtr = std::shared_ptr<MapSquare>;
using SquareList = std::vector<SquarePtr>;

// A grid cell; prints as a point does in log lines.
struct GridPoint {
    int x = 0;
    int y = 0;
    bool operator==(const GridPoint&) const = default;
    std::string toString() const { return "(x=" + std::to_string(x) + ", y=" + std::to_string(y) + ")"; }
};

class MapSquare : public platform::display::DisplayObjectContainer {
  public:
    static constexpr int WIDTH = 242;
    static constexpr int HEIGHT = 132;
    // More zombies than this count as a heavily infested square.
    static constexpr int EVIL_GLOW_THRESHOLD = 7;
    // A safe-until day meaning "for ever".
    static constexpr int PERMASAFE_DAY = 999;

    // Makes a square (the fort must be running when squareId is 0: it takes the next number).
    // Unless loading, the type fills in the starting contents with seeded draws.
    static SquarePtr create(int xIndex, int yIndex, const MapSquareType* type, bool loading = false,
                            int numZombies = 0, int numFood = 0, int numPellins = 0, int numEquipment = 0,
                            bool isFortified = false, bool isScouted = false, bool hasZombieMob = false,
                            int safeUntilDay = 0, int squareId = 0);
    ~MapSquare() override;

    SquarePtr self() { return std::static_pointer_cast<MapSquare>(shared_from_this()); }

    // ---- Stored values ----
    int xIndex = 0;
    int yIndex = 0;
    int numFood = 0;
    int numPellins = 0;
    int numEquipment = 0;
    // Last day on which the square is safe; PERMASAFE_DAY for always.
    int safeUntilDay = 0;
    int squareId = 0;

    const MapSquareType* type() const { return type_; }
    // Redraws the square.
    void setType(const MapSquareType* type);
    int numZombies() const { return numZombies_; }
    // Never below 0.
    void setNumZombies(int value);
    bool isFortified() const { return isFortified_; }
    // Fortifying empties the square of zombies, survivors and food (items stay), drives off the
    // horde and marks it scouted; it keeps the fort's list of fortified squares in step.
    void setFortified(bool value);
    bool isScouted() const { return isScouted_; }
    // Once the map has loaded, uncovers this square and its neighbours.
    void setScouted(bool value);
    bool hasZombieMob() const { return hasZombieMob_; }
    // The fort keeps at most one horde square; refusals and mismatches are logged.
    void setHasZombieMob(bool value);
    bool hiddenUnderFog() const { return hiddenUnderFog_; }
    void setHiddenUnderFog(bool value);
    bool isPermasafe() const { return safeUntilDay == PERMASAFE_DAY; }
    // Off keeps the square safe through today only.
    void setPermasafe(bool value);

    const std::shared_ptr<MapSquareGraphics>& gfx() const { return gfx_; }

    // ---- Cells ----
    GridPoint coords() const { return {xIndex, yIndex}; }
    GridPoint secondCoords() const;
    bool doubleSize() const;
    // Display positions of the first and second cell (isometric: half a cell's size per step).
    static platform::display::Point locationOf(GridPoint cell);
    platform::display::Point location() const { return locationOf(coords()); }
    platform::display::Point secondLocation() const { return locationOf(secondCoords()); }

    // ---- Neighbours and distances ----
    std::string squareName() const;
    bool adjacentTo(const MapSquare& other) const;
    bool kittycornerTo(const MapSquare& other) const;
    // Edge neighbours among the map's squares (forest ring included), shuffled once; built when the
    // map finishes loading. Before that: logged and empty.
    const SquareList& adjacentSquares();
    // Corner neighbours, in the map's order.
    const SquareList& kittycornerSquares();
    // The fortified edge neighbours, most endangered first.
    SquareList adjacentSquaresFortified();
    // Builds both neighbour lists from the map's squares (the map does this when it finishes loading).
    void buildNeighbourLists();
    // Drops the neighbour lists, so that squares that list each other can be freed with their map.
    void clearNeighbourLists();

    // Grid steps between the nearest cells of the two squares; 99 for no square (logged).
    int distanceTo(const MapSquare* other) const;
    SquarePtr closestFortSquare() const;
    // 0 when fortified; 99 when there is no fort square to measure from.
    int distanceFromFort() const;
    SquarePtr closestScoutedSquare() const;
    int distanceFromVisible() const;

    // ---- The colony's view of the square ----
    // The first unfinished mission of the fort on this square, or none.
    std::shared_ptr<mission::Mission> mission() const;
    bool isDefences() const;
    bool isFinalDefenses() const;
    bool isEndangeredFortSquare();
    // How endangered the square is; may be negative.
    int surroundingThreatDanger();
    // Whether the square lies in a pocket of unfortified squares enclosed by the fort.
    bool surroundedByFort();
    // A mission is on it, or it is safe through today.
    bool isSafe() const;
    // "mob", "fortified", "level1" .. "level5".
    std::string threatLevelCategory() const;
    // "none", "some", "lots".
    std::string foodLevelText() const;

    // ---- Drawing (the drawing itself fills these in) ----
    void updateGraphics();
    void drawFortWalls();

    std::string toString() const;

  protected:
    MapSquare(int xIndex, int yIndex, const MapSquareType* type);

  private:
    void attachGraphics();
    // One of the neighbour lists, built first when the map has loaded; `asked` names it in the error.
    const SquareList& builtNeighbours(const SquareList& list, const char* asked);

    const MapSquareType* type_ = nullptr;
    int numZombies_ = 0;
    bool isFortified_ = false;
    bool isScouted_ = false;
    bool hasZombieMob_ = false;
    bool hiddenUnderFog_ = true;
    std::shared_ptr<MapSquareGraphics> gfx_;
    bool neighboursBuilt_ = false;
    SquareList adjacent_;
    SquareList kittycorner_;
};

}  // namespace tolvane2::map
