#pragma once
// The city of the running game: an N by N grid of city cells inside a one-cell forest ring, the list
// of every square, and the questions the rest of the game asks about squares. It is also the city's
// view on screen.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Shape.h"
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
    // reach outside the grid or onto a taken cell is refused (logged), and leaves the fort and the
    // horde if it held them; the answer says which.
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
    // Every square redraws its walls; many changes in one frame redraw them once, at the next frame.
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

    // ---- View: the city on screen through a window the size of the visible stage ----
    // Where centerMap brings a square's origin, in layout coordinates.
    static constexpr platform::display::Point CENTERED_SQUARE_POS_BASE{580, 250};
    // Pointer travel (across plus down) beyond which a press becomes a drag instead of a click.
    static constexpr double DRAG_THRESHOLD = 10;
    static constexpr double KEY_STEP = 50;
    static constexpr double KEY_STEP_SHIFT = 250;
    // The slide speeds up by this much each frame, up to the most.
    static constexpr int SLIDE_ACCELERATION = 5;
    static constexpr int SLIDE_MAX_SPEED = 45;
    // How far in from the window's edges the view holds the city in sight.
    static constexpr double HOLD_BORDER = 150;
    // The fog is drawn at this fraction of the map's size and shown enlarged: its edges are blurred
    // anyway, and the small picture rebuilds quickly.
    static constexpr double FOG_RESOLUTION = 0.25;
    static constexpr double FOG_BLUR = 30;
    static inline const std::string FOG_HOLE_SYMBOL = "GfxFogOfWarMask";
    static inline const std::string MOB_INDICATOR_SYMBOL = "GfxMobIndicatorGraphics";

    // While set, releasing the mouse over a square is not a click: the press became a drag. It keeps
    // its value until the next press.
    bool draggingNotClicking = false;

    // Brings the square's origin to the focus point, at once or sliding there frame by frame.
    void centerMap(const SquarePtr& square, bool slide = true);
    // Shows the horde marker on the horde's square, or hides it.
    void setMobIndicator();
    // Redraws the fog from the scouted and fortified squares, once at the next frame however many
    // squares changed; the square is not needed.
    void updateFogOfWar(const SquarePtr& square = nullptr);
    // Fits the window to the visible stage, keeping the part of the city shown.
    void setScale();
    // The square under a point of the stage, or none.
    SquarePtr getSquareUnderPoint(platform::display::Point stagePoint);
    // Moves the content by (dx, dy) on screen, as far as the city stays in sight: a fortified or
    // scouted city square (any city square while the fog is switched off) keeps its origin in the
    // window, HOLD_BORDER or a quarter of the window in from its edges; after centring on a square
    // away from them, only moves that bring them no further away are made.
    void moveView(double dx, double dy);
    // The top left corner of the part of the map shown.
    platform::display::Point viewPosition() const;
    // Does the redraws waiting for the next frame (fog, walls) now.
    void flushRedraws();
    // Puts a square that was lifted above the others back where the row and column order puts it.
    void putBackInStackingOrder(const SquarePtr& square);

    bool mouseIsDown() const { return mouseIsDown_; }
    SquarePtr slidingToSquare() const { return slidingToSquare_.lock(); }
    int slidingPixelsPerFrame() const { return slidingPixelsPerFrame_; }

    // ---- Layers, bottom to top ----
    const std::shared_ptr<platform::display::DisplayObjectContainer>& squaresContainer() const {
        return squaresContainer_;
    }
    // Holds every square node.
    const std::shared_ptr<platform::display::DisplayObjectContainer>& rawSquaresContainer() const {
        return rawSquaresContainer_;
    }
    // The fog of war; takes no mouse events.
    const std::shared_ptr<platform::display::DisplayObjectContainer>& fogOfWarContainer() const {
        return fogOfWarContainer_;
    }
    const std::shared_ptr<platform::display::DisplayObjectContainer>& mobIndicatorHolder() const {
        return mobIndicatorHolder_;
    }
    const std::shared_ptr<platform::display::DisplayObject>& mobIndicator() const { return mobIndicator_; }
    // The fog shown, or none before it is first drawn (and while the fog is switched off).
    const std::shared_ptr<platform::display::Bitmap>& fogOfWar() const { return fogOfWar_; }
    // The fog's holes: one per scouted or fortified cell.
    const std::shared_ptr<platform::display::DisplayObjectContainer>& fogMask() const { return fogMask_; }

    // Cells per side of the allocated city (0 before the grid exists).
    int gridCellsPerSide() const { return n_; }

  private:
    void allocateGrid();
    // Takes a square the map refused out of the fort's fortified squares and its horde record.
    void forgetRefused(const SquarePtr& square);
    SquarePtr& cell(int x, int y) { return squares_[static_cast<std::size_t>(y * (n_ + 2) + x)]; }
    bool inGrid(int x, int y) const { return x >= 0 && y >= 0 && x <= n_ + 1 && y <= n_ + 1; }
    void stackSquares();
    // Where a square goes in the stacking order: its last cell, row by row.
    int stackingKey(const MapSquare& square) const;

    void buildView();
    void listenOnStage();
    static void stageMouseUp();
    static void stageKeyDown(platform::display::KeyboardEvent& event);
    void mouseDown(platform::display::MouseEvent& event);
    void mouseMove(platform::display::MouseEvent& event);
    void markRedraw();
    void onFrame();
    void slideStep();
    void shiftWindow(double dx, double dy);
    // Brings the nearest of the cells into the held part of the window.
    void holdView(const std::vector<GridPoint>& cells);
    platform::display::Rect heldArea() const;
    std::vector<GridPoint> cellsInSight() const;
    // The content's move that brings the nearest of the cells' origins into the held area.
    platform::display::Point moveIntoSight(const std::vector<GridPoint>& cells) const;
    double distanceFromSight(const std::vector<GridPoint>& cells) const;
    void stopFrames();
    void drawFogOfWar();
    void dropFogOfWar();
    platform::display::Point squareOnStage(const MapSquare& square) const;
    void markerEvent(const char* type);

    // (N + 2) by (N + 2) cells, row by row; a two-cell square is held by both its cells.
    std::vector<SquarePtr> squares_;
    int n_ = 0;
    bool gridAllocated_ = false;

    // ---- View ----
    std::shared_ptr<platform::display::Shape> backdrop_;
    std::shared_ptr<platform::display::DisplayObjectContainer> squaresContainer_;
    std::shared_ptr<platform::display::DisplayObjectContainer> rawSquaresContainer_;
    std::shared_ptr<platform::display::DisplayObjectContainer> fogOfWarContainer_;
    std::shared_ptr<platform::display::DisplayObjectContainer> mobIndicatorHolder_;
    std::shared_ptr<platform::display::DisplayObject> mobIndicator_;
    std::shared_ptr<platform::display::Bitmap> fogOfWar_;
    std::shared_ptr<platform::display::DisplayObjectContainer> fogSource_;
    std::shared_ptr<platform::display::DisplayObjectContainer> fogMask_;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> fogHoles_;

    bool mouseIsDown_ = false;
    platform::display::Point pressPoint_;
    platform::display::Point lastPoint_;
    platform::display::ListenerId moveListener_ = 0;

    std::weak_ptr<MapSquare> slidingToSquare_;
    bool sliding_ = false;
    int slidingPixelsPerFrame_ = 0;
    platform::display::ListenerId frameListener_ = 0;
    bool fogPending_ = false;
    bool wallsPending_ = false;
};

using MapPtr = std::shared_ptr<Map>;

}  // namespace tolvane2::map
