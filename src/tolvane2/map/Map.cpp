#include "tolvane2/map/Map.h"

#include <algorithm>
#include <cctype>

#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/LiveFigures.h"
#include "tolvane2/map/MapSquareGraphics.h"
#include "tolvane2/sponsors/SponsorManager.h"

namespace tolvane2::map {

using game::Context;

const std::vector<std::string> Map::MAPSIZES{MAPSIZE_8x8, MAPSIZE_10x10, MAPSIZE_12x12, MAPSIZE_16x16};

namespace {

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

Map::Map() = default;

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
        if (lowerCase(label) == wanted) return label;
    }
    Utils::logError("unknown size: " + wanted + ", returning average.");
    return MAPSIZE_10x10;
}

void Map::allocateGrid() {
    if (gridAllocated_) return;
    n_ = squaresWide();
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

    if (!inGrid(first.x, first.y)) {
        Utils::logError("square is outside the map, ignoring it: " + square->toString());
        return false;
    }
    if (square->type()->squaresWide > 1 && first.x == n_) {
        Utils::logError("Doublewide square is hanging off the edge: " + square->toString());
        takesSecond = false;
    }
    if (takesSecond && !inGrid(second.x, second.y)) {
        Utils::logError("square reaches outside the map, ignoring it: " + square->toString());
        return false;
    }
    // Nothing already placed is ever moved out: evicting a two-cell square would leave it in its
    // other cell, out of the list but still referenced.
    for (const GridPoint& p :
         takesSecond ? std::vector<GridPoint>{first, second} : std::vector<GridPoint>{first}) {
        const SquarePtr& old = cell(p.x, p.y);
        if (old) {
            Utils::logError("there is already a square at " + toText(p.x) + "," + toText(p.y) + " (" +
                                toText(old->squareId) + "), ignoring the new one (" +
                                toText(square->squareId) + ")",
                            old, square);
            return false;
        }
    }
    cell(first.x, first.y) = square;
    if (takesSecond) cell(second.x, second.y) = square;
    allSquares.push_back(square);
    return true;
}

SquarePtr Map::getMapsquare(int x, int y) {
    allocateGrid();
    if (!inGrid(x, y)) return nullptr;
    return cell(x, y);
}

GridPoint Map::centerPoint() const {
    const int n = gridAllocated_ ? n_ : squaresWide();
    return {n / 2 + 1, n / 2 + 1};
}

SquarePtr Map::firstPoliceStation() {
    const GridPoint c = centerPoint();
    return getMapsquare(c.x, c.y);
}

void Map::loadComplete() {
    allocateGrid();
    for (int y = 0; y <= n_ + 1; ++y) {
        for (int x = 0; x <= n_ + 1; ++x) {
            if (x == 0 || y == 0 || x == n_ + 1 || y == n_ + 1) {
                addSquare(MapSquare::create(x, y, MapSquareType::outside));
            }
        }
    }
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
    centerMap(getMapsquare(c.x - 1, c.y), false);
    // Handing the map to the interface root belongs here once the interface exists.
    sponsors::SponsorManager::submitDaily();
    updateFogOfWar();
}

void Map::update() {
    if (!doneLoading) return;
    for (const auto& square : allSquares) square->updateGraphics();
}

void Map::calculateHiddenUnderFog() {
    for (const auto& square : allSquares) {
        if (!square->isScouted() && !square->isFortified()) continue;
        square->setHiddenUnderFog(false);
        for (const auto& near : square->adjacentSquares()) near->setHiddenUnderFog(false);
        for (const auto& near : square->kittycornerSquares()) near->setHiddenUnderFog(false);
    }
}

void Map::recalculateFortWalls() {
    for (const auto& square : allSquares) square->drawFortWalls();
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
        if (square->numZombies() > 0 && !square->type()->isPlotSquare()) list.push_back(square);
    }
    return list;
}

SquareList Map::zombifiedSquares() const {
    SquareList list;
    for (const auto& square : allSquares) {
        if (square->isFortified() || square->numZombies() <= 0 || square->type()->isPlotSquare()) continue;
        if (square->mission()) continue;
        if (square->distanceFromFort() > 1) list.push_back(square);
    }
    return list;
}

SquareList Map::spawnSquares(int minDistance, int maxDistance, bool isMob) const {
    SquareList list;
    const int maxZombies = live::maxZombiesPerSquare();
    for (const auto& square : allSquares) {
        if (square->type() == MapSquareType::outside || square->isFortified()) continue;
        if (square->mission() || square->type()->isPlotSquare() || square->isSafe()) continue;
        if (!isMob && square->numZombies() >= maxZombies) continue;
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
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.finalDefence != b.finalDefence) return b.finalDefence;
        if (a.safe != b.safe) return b.safe;
        return a.danger > b.danger;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) squares[i] = std::move(keyed[i].square);
    return squares;
}

SquarePtr Map::randomSquare(const std::optional<std::string>& which) const {
    if (which && *which == "true") {
        auto fort = Context::fort;
        return fort ? Utils::pickRandom(fort->fortifiedSquares) : nullptr;
    }
    if (which && *which == "false") return Utils::pickRandom(unfortifiedSquares());
    return Utils::pickRandom(allSquares);
}

// ---- View: the stacking, sliding, fog and horde marker come with the map's drawing ----

void Map::stackSquares() {}

void Map::centerMap(const SquarePtr& square, bool) {
    if (!square) Utils::logError("Tried to center map on a null square");
}

void Map::setMobIndicator() {}

void Map::updateFogOfWar(const SquarePtr&) {}

void Map::setScale() {}

}  // namespace tolvane2::map
