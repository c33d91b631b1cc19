/*
 * Keeps the city's squares in a grid and shows them in a window that can be dragged, stepped by
 * key or slid. Squares come in through addSquare; loadComplete then closes the city with a ring of
 * outside squares, builds the neighbour lists and puts up the view, and much of the view code
 * waits for its doneLoading flag. Fort walls and fog are only marked as due: a frame listener
 * draws them once per frame and removes itself when nothing slides. Scrolling moves the scroll
 * rectangle, not the squares, and drags and keys are held back so that the lit part of the city
 * stays in reach.
 */
#include "tolvane2/map/Map.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/render/Renderer.h"
#include "platform/stage/Stage.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/Ui.h"
#include "tolvane2/map/LiveFigures.h"
#include "tolvane2/map/MapSquareGraphics.h"
#include "tolvane2/sponsors/SponsorManager.h"

namespace tolvane2::map {

using game::Context;
using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::BlendMode;
using platform::display::DisplayObjectContainer;
using platform::display::Event;
using platform::display::Filter;
using platform::display::KeyboardEvent;
using platform::display::Matrix;
using platform::display::MouseEvent;
using platform::display::Point;
using platform::display::Rect;
namespace Keyboard = platform::display::Keyboard;

const std::vector<std::string> Map::MAPSIZES{MAPSIZE_8x8, MAPSIZE_10x10, MAPSIZE_12x12, MAPSIZE_16x16};

namespace {

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

Map::Map() {
    buildView();
}

Map::~Map() {
    // Neighbour lists hold their squares; dropping them lets the squares go with the map.
    for (const auto& square : allSquares) {
        if (square) square->clearNeighbourLists();
    }
}

int Map::cellsPerSide(const std::string& mapsize) {
    if (mapsize == MAPSIZE_8x8) return 8;
    if (mapsize == MAPSIZE_10x10) return 10;
    if (mapsize == MAPSIZE_12x12) return 12;
    if (mapsize == MAPSIZE_16x16) return 16;
    return 10;
}

int Map::squaresWide() {
    auto fort = Context::fort;
    if (!fort) {
        // The callers go on with 10 cells a side; allocateGrid would then keep that size, so the
        // fort has to be set before the first square is added.
        Utils::logError(Utils::makeError("can't get squares wide before fort is set."));
        return 10;
    }
    if (std::find(MAPSIZES.begin(), MAPSIZES.end(), fort->mapsize) == MAPSIZES.end()) {
        Utils::logError("Unknown mapsize: " + fort->mapsize);
        return 10;
    }
    return cellsPerSide(fort->mapsize);
}

std::string Map::getMapsize(const std::optional<std::string>& text) {
    if (!text) return MAPSIZE_10x10;
    const std::string wanted = lowerCase(*text);
    for (const auto& label : MAPSIZES) {
        // Case is ignored, but the answer is the label's own spelling, which squaresWide and
        // cellsPerSide compare exactly.
        if (lowerCase(label) == wanted) return label;
    }
    Utils::logError("unknown size: " + wanted + ", returning average.");
    return MAPSIZE_10x10;
}

void Map::allocateGrid() {
    if (gridAllocated_) return;
    n_ = squaresWide();
    // The city takes 1 to n_ on each axis, with 0 and n_ + 1 left for the ring. Ten cells a side
    // make 12 * 12 = 144 entries, stored row by row.
    squares_.assign(static_cast<std::size_t>((n_ + 2) * (n_ + 2)), nullptr);
    gridAllocated_ = true;
}

bool Map::addSquare(const SquarePtr& square) {
    if (!square) {
        Utils::logError("Tried to add a null square to the map");
        return false;
    }
    allocateGrid();
    const GridPoint first = square->coords();
    const GridPoint second = square->secondCoords();
    bool takesSecond = square->doubleSize();

    // The ring counts as inside the grid, since loadComplete adds its squares through this same
    // method.
    if (!inGrid(first.x, first.y)) {
        Utils::logError("square is outside the map, ignoring it: " + square->toString());
        forgetRefused(square);
        return false;
    }
    // Column n_ + 1 belongs to the ring and passes the range check below, so the overhang needs a
    // test of its own. The square is kept with its first cell alone, which leaves the ring cell
    // free.
    if (square->type()->squaresWide > 1 && first.x == n_) {
        Utils::logError("Doublewide square is hanging off the edge: " + square->toString());
        takesSecond = false;
    }
    if (takesSecond && !inGrid(second.x, second.y)) {
        Utils::logError("square reaches outside the map, ignoring it: " + square->toString());
        forgetRefused(square);
        return false;
    }
    // Nothing already placed is ever moved out: evicting a two-cell square would leave it in its
    // other cell, out of the list but still referenced.
    for (const GridPoint& p :
         takesSecond ? std::vector<GridPoint>{first, second} : std::vector<GridPoint>{first}) {
        // Both cells are looked at before either is written, so a refused square leaves no trace
        // in the grid.
        const SquarePtr& old = cell(p.x, p.y);
        if (old) {
            Utils::logError("there is already a square at " + toText(p.x) + "," + toText(p.y) + " (" +
                                toText(old->squareId) + "), ignoring the new one (" +
                                toText(square->squareId) + ")",
                            old, square);
            // The same square offered twice stays where it is.
            if (old != square) forgetRefused(square);
            return false;
        }
    }
    cell(first.x, first.y) = square;
    if (takesSecond) cell(second.x, second.y) = square;
    // A two-cell square fills two grid entries but is listed once, so loops over allSquares meet
    // it a single time.
    allSquares.push_back(square);
    return true;
}

void Map::forgetRefused(const SquarePtr& square) {
    // A square that is not on the map can neither belong to the fort nor hold its horde.
    if (square->isFortified()) square->setFortified(false);
    auto fort = Context::fort;
    // The flag is cleared only if this very square is the one the fort holds as the horde's.
    if (fort && fort->zombieMobSquare == square) square->setHasZombieMob(false);
}

SquarePtr Map::getMapsquare(int x, int y) {
    allocateGrid();
    // Off the grid gives null rather than an error, which lets callers pass any computed cell,
    // such as the one under the pointer.
    if (!inGrid(x, y)) return nullptr;
    return cell(x, y);
}

GridPoint Map::centerPoint() const {
    // Works before the grid exists by asking the fort for the size. For 10 cells the centre is (6,
    // 6), for 8 it is (5, 5).
    const int n = gridAllocated_ ? n_ : squaresWide();
    return {n / 2 + 1, n / 2 + 1};
}

SquarePtr Map::firstPoliceStation() {
    // Found by position alone: the square at the centre is returned whatever its type, or null if
    // nothing was placed there.
    const GridPoint c = centerPoint();
    return getMapsquare(c.x, c.y);
}

void Map::loadComplete() {
    allocateGrid();
    for (int y = 0; y <= n_ + 1; ++y) {
        for (int x = 0; x <= n_ + 1; ++x) {
            // Only the border cells: with ten cells a side that is 144 - 100 = 44 outside squares.
            // This has to come before the neighbour lists, so that edge squares find the ring
            // beside them.
            if (x == 0 || y == 0 || x == n_ + 1 || y == n_ + 1) {
                addSquare(MapSquare::create(x, y, MapSquareType::outside));
            }
        }
    }
    // Raised before the calls below, because update and updateFogOfWar return at once while it is
    // false.
    doneLoading = true;
    // Every shuffled neighbour list is made now, in list order, so that the night's draws never
    // depend on which squares the player happened to look at during the day.
    for (const auto& square : allSquares) square->buildNeighbourLists();
    calculateHiddenUnderFog();
    stackSquares();
    update();
    recalculateFortWalls();
    setMobIndicator();
    const GridPoint c = centerPoint();
    // One cell before the centre on the x axis: for ten cells a side the view opens on (5, 6). No
    // slide, so the position holds from the first picture.
    centerMap(getMapsquare(c.x - 1, c.y), false);
    // If no shared pointer holds the map, the lock gives null and the interface is simply not told
    // of it.
    if (auto self = std::static_pointer_cast<Map>(weak_from_this().lock())) Context::ui().setMap(self);
    sponsors::SponsorManager::submitDaily();
    updateFogOfWar();
    // A finished map shows whole at once, not a frame later.
    flushRedraws();
}

void Map::update() {
    if (!doneLoading) return;
    for (const auto& square : allSquares) square->updateGraphics();
}

void Map::calculateHiddenUnderFog() {
    for (const auto& square : allSquares) {
        // A seen square uncovers itself and its neighbours at the sides and corners. Nothing is
        // ever hidden again here, so the method can be run repeatedly.
        if (!square->isScouted() && !square->isFortified()) continue;
        square->setHiddenUnderFog(false);
        for (const auto& near : square->adjacentSquares()) near->setHiddenUnderFog(false);
        for (const auto& near : square->kittycornerSquares()) near->setHiddenUnderFog(false);
    }
}

void Map::recalculateFortWalls() {
    // Several changes within one frame cost a single drawing of the walls.
    wallsPending_ = true;
    markRedraw();
}

void Map::refreshAllDataOverlays() {
    for (const auto& square : allSquares) {
        if (square->gfx()) square->gfx()->setDataOverlay();
    }
}

SquareList Map::unfortifiedSquares() const {
    SquareList list;
    for (const auto& square : allSquares) {
        if (!square->isFortified()) list.push_back(square);
    }
    return list;
}

SquareList Map::fortAdjacentSquares() const {
    SquareList list;
    for (const auto& square : allSquares) {
        if (!square->isFortified() && square->distanceFromFort() == 1) list.push_back(square);
    }
    return list;
}

SquareList Map::attackingSquares() const {
    SquareList list;
    for (const auto& square : fortAdjacentSquares()) {
        // These touch the fort, while zombifiedSquares asks for a distance above 1, so no square
        // is in both lists.
        if (square->numZombies() > 0 && !square->type()->isPlotSquare()) list.push_back(square);
    }
    return list;
}

SquareList Map::zombifiedSquares() const {
    SquareList list;
    for (const auto& square : allSquares) {
        if (square->isFortified() || square->numZombies() <= 0 || square->type()->isPlotSquare()) continue;
        // A square with a mission on it is left out.
        if (square->mission()) continue;
        if (square->distanceFromFort() > 1) list.push_back(square);
    }
    return list;
}

SquareList Map::spawnSquares(int minDistance, int maxDistance, bool isMob) const {
    SquareList list;
    const int maxZombies = live::maxZombiesPerSquare();
    for (const auto& square : allSquares) {
        // The ring is in allSquares like the rest and has to be passed over by its type.
        if (square->type() == MapSquareType::outside || square->isFortified()) continue;
        if (square->mission() || square->type()->isPlotSquare() || square->isSafe()) continue;
        // A full square can take no more zombies, but a horde may still be placed on one.
        if (!isMob && square->numZombies() >= maxZombies) continue;
        // Zero means no limit on that side: 2 and 0 accept any distance from 2 up, 2 and 4 accept
        // 2, 3 and 4.
        if (minDistance != 0 || maxDistance != 0) {
            const int distance = square->distanceFromFort();
            if (minDistance != 0 && distance < minDistance) continue;
            if (maxDistance != 0 && distance > maxDistance) continue;
        }
        if (square->surroundedByFort()) continue;
        list.push_back(square);
    }
    return list;
}

SquareList& Map::sortSquaresByDanger(SquareList& squares) {
    // Nothing changes while sorting, so each square's standing is worked out once.
    struct Keyed {
        SquarePtr square;
        bool finalDefence;
        bool safe;
        int danger;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(squares.size());
    for (const auto& square : squares) {
        keyed.push_back(
            {square, square->isFinalDefenses(), square->isSafe(), square->surroundingThreatDanger()});
    }
    // Ordinary squares come first, then the safe ones, then the final defences; within each group
    // the greater danger leads. Ordinary squares of danger 3 and 8, a safe one of 9 and a final
    // defence of 10 come out as 8, 3, 9, 10. Equals keep the order they came in.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.finalDefence != b.finalDefence) return b.finalDefence;
        if (a.safe != b.safe) return b.safe;
        return a.danger > b.danger;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) squares[i] = std::move(keyed[i].square);
    return squares;
}

SquarePtr Map::randomSquare(const std::optional<std::string>& which) const {
    // The choice comes as text: "true" draws from the fort, "false" from outside it, and anything
    // else or nothing from the whole list, ring included.
    if (which && *which == "true") {
        auto fort = Context::fort;
        return fort ? Utils::pickRandom(fort->fortifiedSquares) : nullptr;
    }
    if (which && *which == "false") return Utils::pickRandom(unfortifiedSquares());
    return Utils::pickRandom(allSquares);
}

// ---- View ----

void Map::buildView() {
    setName("map");
    backdrop_ = std::make_shared<platform::display::Shape>();
    backdrop_->setName("backdrop");
    // Children are drawn in the order they are added: backdrop, squares, fog and then the horde
    // marker, which therefore stays visible above the fog.
    addChild(backdrop_);
    squaresContainer_ = std::make_shared<DisplayObjectContainer>();
    squaresContainer_->setName("squaresContainer");
    rawSquaresContainer_ = std::make_shared<DisplayObjectContainer>();
    rawSquaresContainer_->setName("rawSquaresContainer");
    squaresContainer_->addChild(rawSquaresContainer_);
    addChild(squaresContainer_);
    fogOfWarContainer_ = std::make_shared<DisplayObjectContainer>();
    fogOfWarContainer_->setName("fogOfWarContainer");
    // Clicks go through the fog to the squares under it.
    fogOfWarContainer_->setMouseEnabled(false);
    fogOfWarContainer_->setMouseChildren(false);
    addChild(fogOfWarContainer_);
    mobIndicatorHolder_ = std::make_shared<DisplayObjectContainer>();
    mobIndicatorHolder_->setName("mobIndicatorHolder");
    addChild(mobIndicatorHolder_);

    mobIndicator_ = platform::symbols::SymbolLibrary::shared().create(MOB_INDICATOR_SYMBOL);
    if (auto marker = std::dynamic_pointer_cast<DisplayObjectContainer>(mobIndicator_)) {
        // The marker behaves as part of the horde's square.
        marker->setMouseChildren(false);
        marker->setButtonMode(true);
        marker->addEventListener(MouseEvent::MOUSE_UP, [this](Event&) {
            // A drag that ends over the marker also sends a mouse up; without this test it would
            // open the horde's square.
            if (!draggingNotClicking) markerEvent(MouseEvent::MOUSE_UP);
        });
        marker->addEventListener(MouseEvent::ROLL_OVER,
                                 [this](Event&) { markerEvent(MouseEvent::ROLL_OVER); });
        marker->addEventListener(MouseEvent::ROLL_OUT, [this](Event&) { markerEvent(MouseEvent::ROLL_OUT); });
    }

    addEventListener<MouseEvent>(MouseEvent::MOUSE_DOWN, [this](MouseEvent& e) { mouseDown(e); });
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { listenOnStage(); });
    // Tried at once in case the stage is already known; otherwise the listener above does it when
    // the map is put on one.
    listenOnStage();
    // Comes last because it draws on the backdrop and sets the scroll rectangle.
    setScale();
}

void Map::listenOnStage() {
    // Once per run (once per stage): the listeners act on whichever map the game context holds.
    static std::weak_ptr<platform::display::DisplayObject> listened;
    auto* stage = Context::stage();
    if (!stage) return;
    auto current = listened.lock();
    // A weak pointer is kept, so a stage that has gone no longer matches and the next one gets its
    // own listeners.
    if (current.get() == stage) return;
    listened = stage->weak_from_this();
    // These capture no map but look up the current one, so they stay valid when a map is replaced.
    Context::addStageEventListener(MouseEvent::MOUSE_UP, [](Event&) { stageMouseUp(); });
    Context::addStageEventListener(KeyboardEvent::KEY_DOWN, [](Event& e) {
        if (auto* key = e.as<KeyboardEvent>()) stageKeyDown(*key);
    });
}

void Map::stageMouseUp() {
    auto map = Context::map;
    if (!map) return;
    // Heard on the stage because the button may be let go outside the map. draggingNotClicking is
    // left as it is, since a square or the marker may still have to tell a click from a drag; the
    // next press resets it.
    map->mouseIsDown_ = false;
    if (map->moveListener_) {
        map->removeEventListener(map->moveListener_);
        map->moveListener_ = 0;
    }
}

void Map::stageKeyDown(KeyboardEvent& event) {
    auto map = Context::map;
    if (!map || MapSquareGraphics::mobileForm()) return;
    if (!map->onStage() || Context::ui().keyScreenShowing()) return;
    const double step = event.shiftKey ? KEY_STEP_SHIFT : KEY_STEP;
    switch (event.keyCode) {
        case 'W':
        case Keyboard::UP:
            // Up moves the picture down, which brings the ground above the window into sight; the
            // other keys work the same way.
            map->moveView(0, step);
            break;
        case 'A':
        case Keyboard::LEFT:
            map->moveView(step, 0);
            break;
        case 'S':
        case Keyboard::DOWN:
            map->moveView(0, -step);
            break;
        case 'D':
        case Keyboard::RIGHT:
            map->moveView(-step, 0);
            break;
        default:
            break;
    }
}

void Map::mouseDown(MouseEvent& event) {
    mouseIsDown_ = true;
    draggingNotClicking = false;
    pressPoint_ = {event.stageX, event.stageY};
    lastPoint_ = pressPoint_;
    // Movement is listened to only while a press lasts, and a second press without a release in
    // between adds no second listener.
    if (!moveListener_) {
        moveListener_ =
            addEventListener<MouseEvent>(MouseEvent::MOUSE_MOVE, [this](MouseEvent& e) { mouseMove(e); });
    }
}

void Map::mouseMove(MouseEvent& event) {
    if (!mouseIsDown_) return;
    const Point at{event.stageX, event.stageY};
    // The map follows the pointer from the first pixel; the threshold only decides whether the
    // gesture still counts as a click.
    if (!draggingNotClicking &&
        std::abs(at.x - pressPoint_.x) + std::abs(at.y - pressPoint_.y) > DRAG_THRESHOLD) {
        draggingNotClicking = true;
    }
    moveView(at.x - lastPoint_.x, at.y - lastPoint_.y);
    // Taken over also when the view was held at its edge, so the map follows at once when the
    // pointer turns back instead of first making up the lost way.
    lastPoint_ = at;
}

void Map::setScale() {
    platform::stage::Rect visible = Config::stageSize;
    // Until the root has measured the stage, the layout is what shows.
    if (visible.width <= 0 || visible.height <= 0) visible = Config::GUI_SIZE;
    // Resizing keeps the corner the window looks at and changes only its size.
    const Point at = viewPosition();
    setScrollRect(Rect{at.x, at.y, visible.width, visible.height});
    setPosition(visible.x, visible.y);
    // A press anywhere in the window starts a drag, also where no square is drawn.
    backdrop_->graphics().clear();
    backdrop_->graphics().beginFill(0x000000);
    backdrop_->graphics().drawRect(0, 0, visible.width, visible.height);
    backdrop_->graphics().endFill();
    // The backdrop lies inside the scrolled picture, so it has to be put at the window's corner to
    // fill it; shiftWindow does the same after each move.
    backdrop_->setPosition(at.x, at.y);
    // Another window size may have put the city out of it.
    if (doneLoading && n_ > 0) holdView(cellsInSight());
}

Point Map::viewPosition() const {
    const auto& window = scrollRect();
    return window ? Point{window->x, window->y} : Point{};
}

void Map::moveView(double dx, double dy) {
    // Before loading ends there is no city to hold on to, so the move goes through as asked.
    if (!doneLoading || n_ <= 0) {
        shiftWindow(dx, dy);
        return;
    }
    const auto cells = cellsInSight();
    // Measured before the move, as this decides which of the two rules below applies.
    const double before = distanceFromSight(cells);
    shiftWindow(dx, dy);
    // A point held on the edge of the ground counts as on it, whatever the rounding.
    if (before <= 1e-9) {
        holdView(cells);
        // The view may run past the edge for a moment within this call; holdView pulls it back by
        // just the excess, so a drag along the edge still slides sideways.
        return;
    }
    // Centred on a square in the fog: the view may come back towards the city in sight, never go
    // further out.
    if (distanceFromSight(cells) > before + 1e-9) shiftWindow(-dx, -dy);
}

void Map::shiftWindow(double dx, double dy) {
    Rect window = scrollRect().value_or(Rect{});
    // A move of 30 to the right lowers the window's x by 30, and the ground then appears 30
    // further right.
    window.x -= dx;
    window.y -= dy;
    setScrollRect(window);
    backdrop_->setPosition(window.x, window.y);
}

Rect Map::heldArea() const {
    // The window less a wide border: a square whose origin stands in it shows whole, with the city
    // around it.
    platform::stage::Rect visible = Config::stageSize;
    if (visible.width <= 0 || visible.height <= 0) visible = Config::GUI_SIZE;
    // The border takes at most a quarter from each side: a window 400 wide loses no more than 100
    // left and right, so at least 200 remains and the clamp in moveIntoSight gets a valid range.
    const double mx = std::min(HOLD_BORDER, visible.width / 4),
                 my = std::min(HOLD_BORDER, visible.height / 4);
    return {visible.x + mx, visible.y + my, visible.width - 2 * mx, visible.height - 2 * my};
}

std::vector<GridPoint> Map::cellsInSight() const {
    // What the fog leaves lit: the fort and the scouted squares (those beside them lie under its dark
    // border, hardly to be seen).
    std::vector<GridPoint> cells, city;
    for (const auto& square : allSquares) {
        // The ring is no part of the city; counting it would let the view drift out into the
        // forest.
        if (square->type() == MapSquareType::outside) continue;
        const bool seen = Config::DISABLE_FOGOFWAR || square->isFortified() || square->isScouted();
        auto add = [&square](std::vector<GridPoint>& list) {
            list.push_back(square->coords());
            if (square->doubleSize()) list.push_back(square->secondCoords());
        };
        add(city);
        if (seen) add(cells);
    }
    // With nothing fortified or scouted yet the whole city counts, so the view still has something
    // to be held to.
    return cells.empty() ? city : cells;
}

namespace {

Point fromGrid(GridPoint cell) {
    // The x axis runs down to the left and y down to the right. With half sizes of 121 and 66,
    // cell (3, 5) stands at (2 * 121, 8 * 66) = (242, 528).
    return {(cell.y - cell.x) * MapSquare::WIDTH / 2.0, (cell.x + cell.y) * MapSquare::HEIGHT / 2.0};
}

}  // namespace

Point Map::moveIntoSight(const std::vector<GridPoint>& cells) const {
    const auto area = heldArea();
    Point best{};
    double bestLength = std::numeric_limits<double>::infinity();
    for (const GridPoint& c : cells) {
        // Stage positions depend on the scroll rectangle, so the result is good only until the
        // next shiftWindow; callers ask again after a move.
        const Point at = rawSquaresContainer_->localToGlobal(fromGrid(c));
        // The shortest way into the area on each axis: a point at x = 50 before an area starting
        // at 100 needs 50, one already inside needs 0.
        const Point move{std::clamp(at.x, area.x, area.x + area.width) - at.x,
                         std::clamp(at.y, area.y, area.y + area.height) - at.y};
        const double length = std::hypot(move.x, move.y);
        // One cell inside the area is enough, so the search ends with no move at all.
        if (length == 0) return {};
        if (length < bestLength) {
            bestLength = length;
            best = move;
        }
    }
    // The nearest cell's move wins. No cells would also give zero, and the callers deal with that
    // case themselves.
    return best;
}

double Map::distanceFromSight(const std::vector<GridPoint>& cells) const {
    // Zero lets moveView treat the view as in sight, and holdView then leaves it alone.
    if (cells.empty()) return 0;
    const Point move = moveIntoSight(cells);
    return std::hypot(move.x, move.y);
}

void Map::holdView(const std::vector<GridPoint>& cells) {
    if (cells.empty()) return;
    const Point move = moveIntoSight(cells);
    if (move.x != 0 || move.y != 0) shiftWindow(move.x, move.y);
}

Point Map::squareOnStage(const MapSquare& square) const {
    return rawSquaresContainer_->localToGlobal(square.location());
}

SquarePtr Map::getSquareUnderPoint(Point stagePoint) {
    // The exact inverse of the projection: a cell's origin stands at ((y - x) * 121, (x + y) * 66),
    // and its ground diamond reaches half a cell along each grid axis.
    const Point local = rawSquaresContainer_->globalToLocal(stagePoint);
    const double across = local.x / (MapSquare::WIDTH / 2.0);  // y - x
    const double down = local.y / (MapSquare::HEIGHT / 2.0);   // x + y
    // The point (242, 528) gives across 2 and down 8, hence x = 3 and y = 5. Rounding goes through
    // floor because a cast cuts towards zero: -0.1 would become 0 and count as the ring's cell
    // instead of lying off the grid.
    const int x = static_cast<int>(std::floor((down - across) / 2 + 0.5));
    const int y = static_cast<int>(std::floor((down + across) / 2 + 0.5));
    return getMapsquare(x, y);
}

void Map::centerMap(const SquarePtr& square, bool slide) {
    if (!square) {
        Utils::logError("Tried to center map on a null square");
        return;
    }
    if (!slide) {
        const Point at = squareOnStage(*square);
        // Moved directly and not through moveView, so a square deep in the fog can be centred too.
        shiftWindow(CENTERED_SQUARE_POS_BASE.x - at.x, CENTERED_SQUARE_POS_BASE.y - at.y);
        return;
    }
    slidingToSquare_ = square;
    sliding_ = true;
    // Starting from rest also applies when a new target is given in the middle of a slide.
    slidingPixelsPerFrame_ = 0;
    markRedraw();
}

void Map::slideStep() {
    // The target is held weakly, so a slide does not keep a dropped square alive; it ends here
    // instead.
    auto target = slidingToSquare_.lock();
    if (!target) {
        Utils::logError("sliding square was null");
        sliding_ = false;
        slidingPixelsPerFrame_ = 0;
        return;
    }
    // The speed grows by the same amount each frame up to its limit, and the rest of the way is
    // measured anew, so a drag during the slide does not lead it astray.
    slidingPixelsPerFrame_ = std::min(slidingPixelsPerFrame_ + SLIDE_ACCELERATION, SLIDE_MAX_SPEED);
    const Point at = squareOnStage(*target);
    const double dx = CENTERED_SQUARE_POS_BASE.x - at.x, dy = CENTERED_SQUARE_POS_BASE.y - at.y;
    const double length = std::hypot(dx, dy);
    // The last step covers just what is left; a full step would overshoot and swing about the
    // target. A view already centred, with length 0, ends here too and does not reach the division
    // below.
    if (length < slidingPixelsPerFrame_) {
        shiftWindow(dx, dy);
        slidingToSquare_.reset();
        sliding_ = false;
        slidingPixelsPerFrame_ = 0;
        return;
    }
    // The step is cut to the speed along the straight line: a way of (30, 40) is 50 long, and at
    // speed 10 it moves by (6, 8).
    shiftWindow(dx * slidingPixelsPerFrame_ / length, dy * slidingPixelsPerFrame_ / length);
}

// ---- Work done once per frame ----

void Map::markRedraw() {
    // One listener serves walls, fog and slide together; further requests find it already there.
    if (frameListener_ == 0)
        frameListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { onFrame(); });
}

void Map::stopFrames() {
    if (frameListener_ != 0) removeEventListener(frameListener_);
    frameListener_ = 0;
}

void Map::onFrame() {
    // Compared by address with the map in the game context. Without this a replaced map would go
    // on drawing for as long as something held it.
    if (Context::map.get() != this) {
        // This map has been replaced: nothing of it is shown or slid any more.
        slidingToSquare_.reset();
        sliding_ = false;
        slidingPixelsPerFrame_ = 0;
        fogPending_ = false;
        wallsPending_ = false;
        stopFrames();
        return;
    }
    // Sliding comes first, so the view has moved before the pending drawing is done.
    if (sliding_) slideStep();
    flushRedraws();
    // Pending drawings were finished just above, so only a slide still needs the next frame.
    if (!sliding_) stopFrames();
}

void Map::flushRedraws() {
    if (wallsPending_) {
        wallsPending_ = false;
        // Each square's walls are drawn again, as a change to the fort can open or close a side on
        // its neighbours.
        for (const auto& square : allSquares) square->drawFortWalls();
    }
    if (fogPending_) {
        fogPending_ = false;
        drawFogOfWar();
    }
}

// ---- Stacking ----

int Map::stackingKey(const MapSquare& square) const {
    // A two-cell square is stacked by its second cell, so that it covers what stands behind either
    // of its cells.
    GridPoint last = square.secondCoords();
    // A square that kept only its first cell stacks there.
    if (!inGrid(last.x, last.y) ||
        squares_[static_cast<std::size_t>(last.y * (n_ + 2) + last.x)].get() != &square) {
        last = square.coords();
    }
    // Row by row, later ones in front: with ten cells a side (3, 5) gives 5 * 12 + 3 = 63 and (2,
    // 6) gives 74, so the second covers the first.
    return last.y * (n_ + 2) + last.x;
}

void Map::stackSquares() {
    // The same row order as stackingKey. A two-cell square is met twice, and the second addChild
    // moves it up to the place of its second cell.
    for (int y = 0; y <= n_ + 1; ++y) {
        for (int x = 0; x <= n_ + 1; ++x) {
            const SquarePtr square = getMapsquare(x, y);
            if (!square) {
                Utils::logError("square at " + toText(x) + "," + toText(y) +
                                " is null when adding square graphics");
                continue;
            }
            rawSquaresContainer_->addChild(square);
        }
    }
}

void Map::putBackInStackingOrder(const SquarePtr& square) {
    if (!square || square->parent() != rawSquaresContainer_.get()) return;
    // Below the first square that stacks later or is lifted itself (lifted squares all stand on top).
    const int key = stackingKey(*square);
    std::size_t index = 0;
    for (const auto& child : rawSquaresContainer_->children()) {
        // The square itself is not counted, so the index is its place among the others, as
        // setChildIndex expects.
        if (child.get() == square.get()) continue;
        const auto* other = dynamic_cast<const MapSquare*>(child.get());
        // Lifted squares end the search whatever their key; comparing keys alone could put this
        // square among them, above its neighbours.
        if (other && ((other->gfx() && other->gfx()->lifted()) || stackingKey(*other) > key)) break;
        ++index;
    }
    rawSquaresContainer_->setChildIndex(square.get(), index);
}

// ---- Horde marker ----

void Map::setMobIndicator() {
    // Emptied first, so the marker disappears when the horde is gone; the same marker object is
    // used again for each place.
    mobIndicatorHolder_->removeChildren();
    auto fort = Context::fort;
    const SquarePtr square = fort ? fort->zombieMobSquare : nullptr;
    if (!square || !mobIndicator_) return;
    const Point at = square->location();
    mobIndicator_->setPosition(at.x, at.y);
    mobIndicator_->setVisible(true);
    mobIndicatorHolder_->addChild(mobIndicator_);
}

void Map::markerEvent(const char* type) {
    auto fort = Context::fort;
    const SquarePtr square = fort ? fort->zombieMobSquare : nullptr;
    // As a string it is compared by its text; two plain character pointers would be compared by
    // address.
    const std::string kind = type;
    if (!square || !square->gfx()) {
        Utils::logError(kind == MouseEvent::MOUSE_UP
                            ? "clicked mob indicator when there was no zombie mob square"
                            : "rolled over mob indicator when there was no zombie mob square");
        return;
    }
    if (kind == MouseEvent::MOUSE_UP) {
        square->gfx()->mouseUp();
    } else if (kind == MouseEvent::ROLL_OVER) {
        square->gfx()->rollOver();
    } else {
        square->gfx()->rollOut();
    }
}

// ---- Fog of war ----

void Map::updateFogOfWar(const SquarePtr&) {
    if (!Context::fort || MapSquareGraphics::mobileForm()) return;
    if (Config::DISABLE_FOGOFWAR) {
        dropFogOfWar();
        return;
    }
    if (!doneLoading) return;
    // The whole fog is drawn anew, whichever square changed, and several changes in one frame are
    // drawn together.
    fogPending_ = true;
    markRedraw();
}

void Map::dropFogOfWar() {
    fogPending_ = false;
    // Cleared along with the picture, so that drawFogOfWar builds the parts from scratch if the
    // fog comes back.
    fogOfWar_.reset();
    fogSource_.reset();
    fogMask_.reset();
    fogHoles_.clear();
    fogOfWarContainer_->removeChildren();
}

void Map::drawFogOfWar() {
    if (!Context::fort || MapSquareGraphics::mobileForm()) return;
    if (Config::DISABLE_FOGOFWAR) {
        dropFogOfWar();
        return;
    }
    if (!doneLoading) return;
    // Black over the whole city and its forest ring, with half a cell to spare on each side; the
    // ring's corner cell (0, 0) stands at the map's origin.
    const double width = MapSquare::WIDTH * (n_ + 3), height = MapSquare::HEIGHT * (n_ + 3);
    // For ten cells a side the picture is 13 cells wide and reaches 6.5 cells to the left. The
    // ring's outermost corner there has its origin at 5.5 and its tip at 6, which leaves the spare
    // half cell.
    const double left = -width / 2, top = -MapSquare::HEIGHT;
    if (!fogOfWar_) {
        // The picture is whole pixels, so it may reach a little further than the rectangle.
        auto pixels = std::make_shared<BitmapData>(static_cast<int>(std::ceil(width * FOG_RESOLUTION)),
                                                   static_cast<int>(std::ceil(height * FOG_RESOLUTION)));
        // This tree is never added to the stage: it is only drawn into the bitmap, so the blur is
        // worked out when the fog changes and not for each picture.
        fogSource_ = std::make_shared<DisplayObjectContainer>();
        auto layer = std::make_shared<DisplayObjectContainer>();
        // The layer confines the erasing: the holes below cut through the black cover alone and
        // not through whatever lies beneath it.
        layer->setBlendMode(BlendMode::Layer);
        fogSource_->addChild(layer);
        auto cover = std::make_shared<platform::display::Shape>();
        cover->graphics().beginFill(0x000000);
        cover->graphics().drawRect(left, top, pixels->width() / FOG_RESOLUTION,
                                   pixels->height() / FOG_RESOLUTION);
        cover->graphics().endFill();
        layer->addChild(cover);
        fogMask_ = std::make_shared<DisplayObjectContainer>();
        fogMask_->setName("fogMask");
        fogMask_->setBlendMode(BlendMode::Erase);
        // Set on the container and not on each hole, so neighbouring holes merge before their
        // common edge is softened.
        fogMask_->setFilters({Filter::blur(FOG_BLUR, FOG_BLUR, 3)});
        layer->addChild(fogMask_);
        fogOfWar_ = std::make_shared<Bitmap>(pixels, true);
        fogOfWar_->setName("fogOfWar");
        fogOfWar_->setPosition(left, top);
        // Stretches the reduced picture back to map size. At a resolution of 0.5, for example, it
        // would be drawn at scale 2 and hold a quarter of the pixels.
        fogOfWar_->setScaleX(1 / FOG_RESOLUTION);
        fogOfWar_->setScaleY(1 / FOG_RESOLUTION);
        fogOfWarContainer_->addChild(fogOfWar_);
    }

    // One hole for every scouted or fortified cell.
    fogMask_->removeChildren();
    // Hole clips are kept between drawings: the list grows to the largest number needed so far,
    // and those not used this time stay out of the mask.
    std::size_t used = 0;
    auto hole = [&](Point at) {
        if (used == fogHoles_.size()) {
            auto made = platform::symbols::SymbolLibrary::shared().create(FOG_HOLE_SYMBOL);
            // Without the symbol nothing is cut for this cell and it stays dark.
            if (!made) return;
            fogHoles_.push_back(made);
        }
        const auto& h = fogHoles_[used++];
        h->setPosition(at.x, at.y);
        fogMask_->addChild(h);
    };
    for (const auto& square : allSquares) {
        if (!square->isScouted() && !square->isFortified()) continue;
        hole(square->location());
        // A hole covers one cell, so a two-cell square needs a second.
        if (square->doubleSize()) hole(square->secondLocation());
    }

    const auto& pixels = fogOfWar_->bitmapData();
    if (!pixels || !pixels->valid()) return;
    // Cleared to transparent first: drawing a hole over the old black would leave it black, since
    // transparent pixels cover nothing.
    pixels->fillRect(Rect{0, 0, static_cast<double>(pixels->width()), static_cast<double>(pixels->height())},
                     0);
    // The translation acts first and brings the corner (left, top) to pixel (0, 0), then the scale
    // applies. At 0.5 a point 100 to the right of that corner lands on pixel 50.
    platform::render::drawInto(
        *pixels, *fogSource_,
        Matrix::scaling(FOG_RESOLUTION, FOG_RESOLUTION) * Matrix::translation(-left, -top));
}

}  // namespace tolvane2::map
