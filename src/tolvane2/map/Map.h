#pragma once
// The city of the running game: an N by N grid of city cells inside a one-cell forest ring, the list
// of every square, and the questions the rest of the game asks about squares. It is also the city's
// view on screen.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "tolvane2/map/MapSquare.h"

namespace tolvane2::map {

class Map : public platform::display::DisplayObjectContainer {
  public:
    // Map-size labels; also stored values.
    static inline const std::string MAPSIZE_8x8 = "小";
    static inline const std::string MAPSIZE_10x10 = "普通";
    static inline const std::string MAPSIZE_12x12 = "大";
    static inline const std::string MAPSIZE_16x16 = "巨大";
    // Smallest first; a label's position is the size's rank.
    static const std::vector<std::string> MAPSIZES;

    Map();
    ~Map() override;

    // N for the running fort's map size (10 without a fort or for an unknown label, logged).
    static int squaresWide();
    static int squaresHigh() { return squaresWide(); }
    // N for a map-size label; 10 for an unknown one (not logged).
    static int cellsPerSide(const std::string& mapsize);
    // The label equal to the text ignoring case; "普通" for none or no match (the latter logged).
    static std::string getMapsize(const std::optional<std::string>& text);

    // Every square exactly once, in the order added; after loading the forest ring comes last.
    SquareList allSquares;
    // False until the map starts finishing; neighbours, drawing, fog and score wait for it.
    bool doneLoading = false;

    // Places the square in its cell or cells and appends it to allSquares. A square that would
    // reach outside the grid or onto a taken cell is refused (logged); the answer says which.
    bool addSquare(const SquarePtr& square);
    // The square covering the cell, or none (also for any cell outside the grid).
    SquarePtr getMapsquare(int x, int y);
    // The centre cell, where a new fort's police station stands.
    GridPoint centerPoint() const;
    SquarePtr firstPoliceStation();
    // Finishes a filled map: adds the forest ring, builds every neighbour list, lifts the fog.
    void loadComplete();
    void update();
    void calculateHiddenUnderFog();
    void recalculateFortWalls();
    void refreshAllDataOverlays();

    // ---- Square lists (each a fresh scan of allSquares) ----
    SquareList unfortifiedSquares() const;
    SquareList fortAdjacentSquares() const;
    // Those whose zombies attack the fort at night.
    SquareList attackingSquares() const;
    // Those whose zombies drift at night.
    SquareList zombifiedSquares() const;
    // Where new zombies (or the horde, with isMob) may appear; a distance of 0 sets no bound.
    SquareList spawnSquares(int minDistance = 0, int maxDistance = 0, bool isMob = false) const;
    // Sorts in place, most endangered first; the fort's last defence building goes last.
    static SquareList& sortSquaresByDanger(SquareList& squares);
    // "true": a fortified square; "false": an unfortified one; otherwise any square. One seeded pick.
    SquarePtr randomSquare(const std::optional<std::string>& which = std::nullopt) const;

    // ---- View (filled in with the map's drawing) ----
    void centerMap(const SquarePtr& square, bool slide = true);
    void setMobIndicator();
    void updateFogOfWar(const SquarePtr& square = nullptr);
    void setScale();

    // Cells per side of the allocated city (0 before the grid exists).
    int gridCellsPerSide() const { return n_; }

  private:
    void allocateGrid();
    SquarePtr& cell(int x, int y) { return squares_[static_cast<std::size_t>(y * (n_ + 2) + x)]; }
    bool inGrid(int x, int y) const { return x >= 0 && y >= 0 && x <= n_ + 1 && y <= n_ + 1; }
    void stackSquares();

    // (N + 2) by (N + 2) cells, row by row; a two-cell square is held by both its cells.
    std::vector<SquarePtr> squares_;
    int n_ = 0;
    bool gridAllocated_ = false;
};

using MapPtr = std::shared_ptr<Map>;

}  // namespace tolvane2::map
