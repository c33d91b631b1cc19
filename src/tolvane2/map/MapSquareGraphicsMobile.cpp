/*
 * Draws a square as one flat bitmap, rebuilt from scratch on each change. The overridden drawing
 * methods lead to updateAllGraphics(), which gathers either fog or art, icons and walls in a
 * temporary container, using the base class helpers, and adds a snapshot of it. Passing between
 * hidden and visible also moves the square in the stacking order. init() draws nothing, and
 * setMouseHandlers() has no effect before the first redraw.
 */
#include "tolvane2/map/MapSquareGraphicsMobile.h"

#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"

namespace tolvane2::map {

using game::Context;
using platform::display::DisplayObjectContainer;
using platform::display::Event;
using platform::display::MouseEvent;

void MapSquareGraphicsMobile::init() {
    // Stays registered while the square is hidden as well; clicked() turns away the squares that
    // must not react.
    addEventListener(MouseEvent::MOUSE_UP, [this](Event&) { mouseUp(); });
    addChild(gfxContainer());
}

void MapSquareGraphicsMobile::setMouseHandlers() {
    if (drawn_ && outsideFog() != drawnVisible_) updateAllGraphics();
}

void MapSquareGraphicsMobile::lift(MapSquare& square) {
    auto* parent = square.parent();
    // Without a parent lifted_ stays false, so the next redraw of the hidden square tries again.
    if (!parent) return;
    parent->moveToTop(&square);
    lifted_ = true;
}

void MapSquareGraphicsMobile::putBack(const std::shared_ptr<MapSquare>& square) {
    lifted_ = false;
    // Other squares may have been lifted and put back meanwhile, so a remembered index would be
    // stale: the square goes back to where the map's row and column order puts it.
    if (Context::map) Context::map->putBackInStackingOrder(square);
}

void MapSquareGraphicsMobile::updateAllGraphics() {
    if (!Context::map || !Context::map->doneLoading) return;
    auto square = mapsquare();
    if (!square) return;
    // Made once and shared by every mobile square: each redraw places them into its own snapshot.
    static const IconsClip ICONS = IconsClip::make();
    static const auto FOG_CLIP = platform::symbols::SymbolLibrary::shared().create(FOG_SYMBOL);
    // A second instance is needed because a display object can stand in just one place, while both
    // cells of a hidden two-cell square need fog.
    static const auto FOG_CLIP_DOUBLEWIDE = platform::symbols::SymbolLibrary::shared().create(FOG_SYMBOL);

    removeChildren();
    drawn_ = true;
    drawnVisible_ = outsideFog();
    auto container = std::make_shared<DisplayObjectContainer>();
    double margin = 0;
    if (!outsideFog()) {
        if (FOG_CLIP) {
            FOG_CLIP->setPosition(0, 0);
            container->addChild(FOG_CLIP);
        }
        if (square->doubleSize() && FOG_CLIP_DOUBLEWIDE) {
            const auto first = square->location(), second = square->secondLocation();
            // Positions are relative to the first cell: with the first at (100, 60) and the second
            // at (160, 80), the fog goes to (60, 20).
            FOG_CLIP_DOUBLEWIDE->setPosition(second.x - first.x, second.y - first.y);
            container->addChild(FOG_CLIP_DOUBLEWIDE);
        }
        if (!lifted_) lift(*square);
        margin = FOG_MARGIN;
    } else {
        if (lifted_) putBack(square);
        auto art = makeArt(*square);
        if (art) {
            const bool highlighted = isHighlighted();
            container->addChild(art);
            applyLook(*art, true, highlighted, darkened(), false);
            if (square->type() != MapSquareType::outside && ICONS.clip) {
                // The holder carries the offset, which leaves the shared icons clip itself
                // unshifted for the next square.
                auto holder = std::make_shared<DisplayObjectContainer>();
                const auto at = iconsPosition(*square);
                holder->setPosition(at.x, at.y);
                ICONS.fill(*square, true);
                holder->addChild(ICONS.clip);
                container->addChild(holder);
            }
            art->setColorTransform(overlayTransform());
            for (const auto& walls : findWalls(*art, *square)) drawSubsquareWalls(walls, *square);
            if (highlighted) margin = HIGHLIGHT_MARGIN;
        }
    }
    snapshotMargin_ = margin;
    // An empty container, for instance when the type's symbol could not be made, leaves the
    // drawing without a child.
    if (container->numChildren() == 0) return;
    addChild(Utils::bitmapize(container, margin));
}

}  // namespace tolvane2::map
