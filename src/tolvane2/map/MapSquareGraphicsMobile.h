#pragma once
// The mobile build's drawing of a square: the whole square redrawn into one bitmap on every change,
// with no hover, no hand cursor and the fog drawn by the squares themselves (there is no fog layer).
// A hidden square is lifted above its neighbours so that its fog covers their edges; once uncovered
// it goes back to its place in the map's stacking order.
#include <memory>

#include "tolvane2/map/MapSquareGraphics.h"

namespace tolvane2::map {

class MapSquareGraphicsMobile : public MapSquareGraphics {
  public:
    static inline const std::string FOG_SYMBOL = "GfxFogmask";
    // Snapshot margins: the fog's soft rim, and the highlight's glow.
    static constexpr double FOG_MARGIN = 50;
    static constexpr double HIGHLIGHT_MARGIN = 10;

    // No pointer handling to change; a square whose fog has lifted (or fallen) since its last
    // snapshot is drawn again, so that uncovered squares show at once.
    void setMouseHandlers() override;
    void updateGraphics() override { updateAllGraphics(); }
    void setHighlightGlow() override { updateAllGraphics(); }
    void setDataOverlay() override { updateAllGraphics(); }
    void setIcons() override { updateAllGraphics(); }
    void drawFortWalls() override { updateAllGraphics(); }

    // Redraws the square into a fresh snapshot, the drawing's only child.
    void updateAllGraphics();
    // Whether the square stands above its neighbours (while hidden).
    bool lifted() const override { return lifted_; }
    // The margin around the bounds of the last snapshot.
    double snapshotMargin() const { return snapshotMargin_; }

  protected:
    friend class MapSquareGraphics;
    explicit MapSquareGraphicsMobile(const std::shared_ptr<MapSquare>& square) : MapSquareGraphics(square) {}
    void init() override;

  private:
    void lift(MapSquare& square);
    void putBack(const std::shared_ptr<MapSquare>& square);

    bool lifted_ = false;
    double snapshotMargin_ = 0;
    // Whether a snapshot has been made, and whether it showed the square or its fog.
    bool drawn_ = false;
    bool drawnVisible_ = false;
};

}  // namespace tolvane2::map
