/*
 * Keeps a square's own flags in step with the records the fort and the map hold about it, and
 * answers questions of distance, neighbourhood and danger. Squares come from a factory, since much
 * of the code needs a shared pointer to the square itself. The setters work in two modes: while
 * the map is loading they change state and the fort's records, and once it has loaded they also
 * refresh fog, walls and the horde marker. Geometry rests on comparing cells pairwise, so one-cell
 * and two-cell buildings share the same code. Neighbour lists are built once from the map and
 * reused until cleared.
 */
#include "tolvane2/map/MapSquare.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/LiveFigures.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquareGraphics.h"
#include "tolvane2/mission/Mission.h"

namespace tolvane2::map {

using game::Context;

namespace {

// Guards what needs the complete map; squares are created and filled before this turns true, when
// neighbours cannot be looked up yet.
bool mapLoaded() {
    return Context::map && Context::map->doneLoading;
}

// The one or two distinct cells of a square.
int cellsOf(const MapSquare& square, GridPoint out[2]) {
    out[0] = square.coords();
    out[1] = square.secondCoords();
    return out[0] == out[1] ? 1 : 2;
}

// Hands `visit` the distance across and the distance down between each cell of one square and each
// cell of the other, until it answers true; gives whether it did.
template <class Visit>
bool anyCellPair(const MapSquare& a, const MapSquare& b, Visit visit) {
    // Two two-cell buildings give four pairs, two one-cell squares a single one.
    GridPoint mine[2], theirs[2];
    const int nMine = cellsOf(a, mine), nTheirs = cellsOf(b, theirs);
    for (int i = 0; i < nMine; ++i) {
        for (int j = 0; j < nTheirs; ++j) {
            if (visit(std::abs(mine[i].x - theirs[j].x), std::abs(mine[i].y - theirs[j].y))) return true;
        }
    }
    return false;
}

// The nearest other square of the list that `counts`; the first of equally near ones.
template <class Counts>
SquarePtr closestOf(const MapSquare& from, const SquareList& squares, Counts counts) {
    // bestDistance means nothing until best is set, hence the null test first. The strict
    // comparison keeps the earlier square on a tie, so the order of the list decides.
    SquarePtr best;
    int bestDistance = 0;
    for (const auto& square : squares) {
        if (!square || square.get() == &from || !counts(*square)) continue;
        const int d = from.distanceTo(square.get());
        if (!best || d < bestDistance) {
            best = square;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

MapSquare::MapSquare(int x, int y, const MapSquareType* type) : xIndex(x), yIndex(y), type_(type) {}

MapSquare::~MapSquare() = default;

// The order of the steps matters. Counts go in first and fortifying comes after, so a square
// stored as fortified with 5 food ends with 0, while its equipment stays. The horde follows,
// because setHasZombieMob refuses a fortified square.
SquarePtr MapSquare::create(int xIndex, int yIndex, const MapSquareType* type, bool loading, int numZombies,
                            int numFood, int numPellins, int numEquipment, bool isFortified, bool isScouted,
                            bool hasZombieMob, int safeUntilDay, int squareId) {
    if (!type) {
        Utils::logError("null square type for a new square, using rubble.");
        type = MapSquareType::rubble;
    }
    // The shared pointer must exist before any setter runs: self() relies on shared_from_this,
    // which fails inside the constructor.
    SquarePtr square(new MapSquare(xIndex, yIndex, type));
    // Saved counts are taken as they were stored.
    square->numZombies_ = numZombies;
    square->numFood = numFood;
    square->numPellins = numPellins;
    square->numEquipment = numEquipment;
    square->setFortified(isFortified);
    // A fortified square has always been scouted, whatever the caller says.
    square->isScouted_ = isScouted || isFortified;
    if (hasZombieMob) square->setHasZombieMob(true);
    square->safeUntilDay = safeUntilDay;
    // 0 stands for a square without a number yet. A stored number is kept and does not move the
    // fort's counter.
    if (squareId != 0) {
        square->squareId = squareId;
    } else if (auto fort = Context::fort) {
        square->squareId = ++fort->maxSquareId;
    } else {
        Utils::logError("Can't number a new square without a fort", square->coords());
    }
    // A loaded square keeps its stored contents; a new one gets them from its type before the
    // drawing is made.
    if (!loading) type->initSquare(*square);
    square->attachGraphics();
    return square;
}

// Until this has run gfx_ is null, which is why the setters used during creation test it before
// drawing.
void MapSquare::attachGraphics() {
    const auto at = location();
    setPosition(at.x, at.y);
    gfx_ = MapSquareGraphics::create(self());
    addChild(gfx_);
}

// Refusing null here, as create does by substituting rubble, keeps type_ valid for the methods
// that use it without a test. The contents of the square are left as they were.
void MapSquare::setType(const MapSquareType* type) {
    if (!type) {
        Utils::logError("Can't set a null type on", toString());
        return;
    }
    type_ = type;
    updateGraphics();
}

// Taking 5 from a square with 3 leaves 0, so callers may subtract without checking first.
void MapSquare::setNumZombies(int value) {
    numZombies_ = std::max(0, value);
}

// Setting the same value twice does no harm to the fort's list. Giving up a square clears the flag
// and the list entry, but what fortifying removed does not come back and the square remains
// scouted.
void MapSquare::setFortified(bool value) {
    isFortified_ = value;
    if (value) {
        numZombies_ = 0;
        numPellins = 0;
        numFood = 0;
        // Going through the setter, rather than clearing the flag, also releases the fort's
        // reference to the horde square.
        if (hasZombieMob_) {
            Utils::log("Destroyed zombie mob by being fortified over");
            setHasZombieMob(false);
        }
        isScouted_ = true;
    }
    auto fort = Context::fort;
    if (fort) {
        auto& list = fort->fortifiedSquares;
        // Squares are matched by identity. The search result prevents a second entry on a repeated
        // true and makes a false on an unlisted square harmless.
        auto it =
            std::find_if(list.begin(), list.end(), [this](const SquarePtr& s) { return s.get() == this; });
        if (value && it == list.end()) list.push_back(self());
        if (!value && it != list.end()) list.erase(it);
    }
    if (mapLoaded()) {
        Context::map->updateFogOfWar(self());
        Context::map->recalculateFortWalls();
        if (gfx_) gfx_->setHighlightGlow();
        if (fort) {
            // The score is a high-water mark: with a record of 11, a twelfth square raises it to
            // 12, and a later fall to 9 leaves it there. The list was updated above, so the count
            // includes this change.
            const int count = static_cast<int>(fort->fortifiedSquares.size());
            if (count > fort->getScore(fort::Fort::SCORE_MAX_FORTIFIED)) {
                fort->setScore(fort::Fort::SCORE_MAX_FORTIFIED, count);
            }
        }
    }
}

void MapSquare::setScouted(bool value) {
    isScouted_ = value;
    // Before loading ends just the flag is stored, since asking for neighbours would log an error
    // and give an empty list.
    if (!mapLoaded()) return;
    setHiddenUnderFog(false);
    for (const auto& square : adjacentSquares()) square->setHiddenUnderFog(false);
    for (const auto& square : kittycornerSquares()) square->setHiddenUnderFog(false);
    Context::map->updateFogOfWar(self());
    if (gfx_) gfx_->setDataOverlay();
}

// The flag on the square and the fort's zombieMobSquare describe the same fact and must change
// together. Moving a horde therefore means removing it from the old square before adding it to the
// new one; an add while one is registered is cancelled, even on the same square.
void MapSquare::setHasZombieMob(bool value) {
    auto fort = Context::fort;
    if (value) {
        if (fort && fort->zombieMobSquare) {
            Utils::logError("tried to add zombie mob to " + toString() + " but already one on " +
                            fort->zombieMobSquare->toString() + ", cancelling add.");
            return;
        }
        if (isFortified_) {
            Utils::logError("Can't add a zombie mob to a fortified square.");
            return;
        }
        if (fort) fort->zombieMobSquare = self();
        hasZombieMob_ = true;
    } else {
        // On a mismatch this square still loses its flag, but the fort's reference to another
        // square is left untouched.
        if (!fort || fort->zombieMobSquare.get() != this) {
            Utils::logError("removed zombie mob from " + toString() + " but actually one on " +
                            toText(fort ? fort->zombieMobSquare : nullptr) + ", continuing with remove.");
        } else {
            fort->zombieMobSquare = nullptr;
        }
        hasZombieMob_ = false;
    }
    if (mapLoaded()) Context::map->setMobIndicator();
}

void MapSquare::setHiddenUnderFog(bool value) {
    hiddenUnderFog_ = value;
    if (gfx_) gfx_->setMouseHandlers();
}

void MapSquare::setPermasafe(bool value) {
    safeUntilDay = value ? PERMASAFE_DAY : live::today();
}

// The second cell lies one step along x or y: a wide building at (4, 7) also covers (5, 7). A
// one-cell square gives its own cell again, which is how cellsOf recognises it.
GridPoint MapSquare::secondCoords() const {
    return {xIndex + (type_->squaresWide > 1 ? 1 : 0), yIndex + (type_->squaresHigh > 1 ? 1 : 0)};
}

bool MapSquare::doubleSize() const {
    return type_->isDoubleSize();
}

// A step along x moves left and down, a step along y right and down. Cell (2, 5) lands at 3 * 121
// = 363 across and 7 * 66 = 462 down.
platform::display::Point MapSquare::locationOf(GridPoint cell) {
    return {static_cast<double>((cell.y - cell.x) * (WIDTH / 2)),
            static_cast<double>((cell.x + cell.y) * (HEIGHT / 2))};
}

std::string MapSquare::squareName() const {
    return type_->typeName;
}

// One touching pair of cells is enough: a building on (4, 7) and (5, 7) is adjacent to (6, 7)
// through its second cell.
bool MapSquare::adjacentTo(const MapSquare& other) const {
    return &other != this && anyCellPair(*this, other, [](int dx, int dy) { return dx + dy == 1; });
}

// This does not exclude adjacentTo. For a building on (4, 7) and (5, 7), the square at (5, 8) lies
// below one cell and diagonal to the other, so it appears in both neighbour lists.
bool MapSquare::kittycornerTo(const MapSquare& other) const {
    return &other != this && anyCellPair(*this, other, [](int dx, int dy) { return dx == 1 && dy == 1; });
}

const SquareList& MapSquare::adjacentSquares() {
    return builtNeighbours(adjacent_, "adjacentSquares");
}

const SquareList& MapSquare::kittycornerSquares() {
    return builtNeighbours(kittycorner_, "kittycornerSquares");
}

// The list passed in is a reference to a member, so it shows the new contents after
// buildNeighbourLists has filled it. The static empty list exists because the result is a
// reference too and must outlive the call.
const SquareList& MapSquare::builtNeighbours(const SquareList& list, const char* asked) {
    static const SquareList EMPTY;
    if (!neighboursBuilt_) {
        if (!mapLoaded()) {
            Utils::logError(std::string("Can't get ") + asked + " before the map is done loading.");
            return EMPTY;
        }
        buildNeighbourLists();
    }
    return list;
}

// Tests this square against the whole map, so the result is kept. The edge neighbours are shuffled
// here and not on each request, which gives callers the same order until the lists are cleared.
void MapSquare::buildNeighbourLists() {
    adjacent_.clear();
    kittycorner_.clear();
    if (Context::map) {
        for (const auto& square : Context::map->allSquares) {
            if (!square) continue;
            if (adjacentTo(*square)) adjacent_.push_back(square);
            if (kittycornerTo(*square)) kittycorner_.push_back(square);
        }
    }
    Utils::randomizeVector(adjacent_);
    neighboursBuilt_ = true;
}

// The lists hold shared pointers, and two neighbours would otherwise keep each other alive.
// Resetting the flag lets a later request build them again.
void MapSquare::clearNeighbourLists() {
    adjacent_.clear();
    kittycorner_.clear();
    neighboursBuilt_ = false;
}

SquareList MapSquare::adjacentSquaresFortified() {
    SquareList list;
    for (const auto& square : adjacentSquares()) {
        if (square->isFortified()) list.push_back(square);
    }
    return Map::sortSquaresByDanger(list);
}

// Counts steps along the grid, not diagonals. From a building on (4, 7) and (5, 7) to (8, 9) the
// pairs give 6 and 5, so the distance is 5.
int MapSquare::distanceTo(const MapSquare* other) const {
    if (!other) {
        Utils::logError("null square in mapsquare.distanceTo " + toString());
        return 99;
    }
    if (other == this) return 0;
    int best = 0;
    bool first = true;
    anyCellPair(*this, *other, [&](int dx, int dy) {
        if (first || dx + dy < best) best = dx + dy;
        first = false;
        // Answering false keeps anyCellPair going through all pairs, which finding the minimum
        // needs.
        return false;
    });
    return best;
}

// The square itself is never the answer, so for a fortified square this gives another one.
// distanceFromFort tests the flag first for that reason.
SquarePtr MapSquare::closestFortSquare() const {
    auto fort = Context::fort;
    if (!fort) return nullptr;
    return closestOf(*this, fort->fortifiedSquares, [](const MapSquare&) { return true; });
}

int MapSquare::distanceFromFort() const {
    if (isFortified_) return 0;
    auto closest = closestFortSquare();
    return closest ? distanceTo(closest.get()) : 99;
}

SquarePtr MapSquare::closestScoutedSquare() const {
    if (!Context::map) return nullptr;
    return closestOf(*this, Context::map->allSquares, [](const MapSquare& s) { return s.isScouted(); });
}

int MapSquare::distanceFromVisible() const {
    if (isScouted_) return 0;
    auto closest = closestScoutedSquare();
    return closest ? distanceTo(closest.get()) : 99;
}

std::shared_ptr<mission::Mission> MapSquare::mission() const {
    auto fort = Context::fort;
    if (!fort) return nullptr;
    for (const auto& m : fort->missions) {
        if (m && !m->finished && m->square.get() == this) return m;
    }
    return nullptr;
}

bool MapSquare::isDefences() const {
    return type_ == MapSquareType::police || type_ == MapSquareType::mallDefenses ||
           type_ == MapSquareType::allmartDefenses;
}

// Holds while the fort's "defense" group consists of exactly this square; a second member makes it
// false.
bool MapSquare::isFinalDefenses() const {
    if (!isDefences()) return false;
    auto fort = Context::fort;
    if (!fort) return false;
    auto group = fort->squaresWithProperty("defense");
    return group.size() == 1 && group.front().get() == this;
}

// Looks at the neighbours alone and does not test whether this square is fortified itself.
bool MapSquare::isEndangeredFortSquare() {
    const auto& adjacent = adjacentSquares();
    return std::any_of(adjacent.begin(), adjacent.end(),
                       [](const SquarePtr& s) { return !s->isFortified(); });
}

// Adds up the neighbours' zombies, the horde and the defences; the square's own zombies do not
// count. Neighbours with 6 and 10 zombies and a horde heading the count with 50 make 66; being
// fortified and defensive brings it to 41, and one fortified defensive neighbour to 31.
int MapSquare::surroundingThreatDanger() {
    const auto& adjacent = adjacentSquares();
    int danger = 0;
    for (const auto& square : adjacent) danger += square->numZombies();

    auto fort = Context::fort;
    if (fort && fort->zombieMobSquare) {
        // Just the fort square nearest to the horde gets the full 50, and squares adjacent to it
        // get 25. With equal distances the earlier entry in the fort's list is taken.
        auto nearest = fort->zombieMobSquare->closestFortSquare();
        if (nearest.get() == this) {
            danger += 50;
        } else if (nearest && adjacentTo(*nearest)) {
            danger += 25;
        }
    }
    if (isFortified_ && type_->isDefensive()) danger -= 25;
    // The two deductions are independent, so one neighbour can take off 20.
    for (const auto& square : adjacent) {
        if (square->isFortified() && square->type()->isDefensive()) danger -= 10;
        auto m = square->mission();
        if (m && m->isGuardPost()) danger -= 10;
    }
    return danger;
}

// A lone square with fortified neighbours on all sides passes, as does a pocket of two. A pocket
// of three by three fails, because its middle square touches no fort square.
bool MapSquare::surroundedByFort() {
    // Every unfortified square reachable through edge neighbours must touch the fort, and none may
    // touch the forest ring; the order of the walk does not change the answer.
    std::unordered_set<const MapSquare*> visited{this};
    std::vector<MapSquare*> toVisit{this};
    while (!toVisit.empty()) {
        MapSquare* square = toVisit.back();
        toVisit.pop_back();
        const auto& adjacent = square->adjacentSquares();
        // An empty neighbour list also counts as touching no fort, so before the map has loaded
        // the answer is false.
        if (std::none_of(adjacent.begin(), adjacent.end(),
                         [](const SquarePtr& s) { return s->isFortified(); })) {
            return false;
        }
        for (const auto& next : adjacent) {
            if (next->type() == MapSquareType::outside) return false;
            if (next->isFortified() || visited.count(next.get())) continue;
            // Marking a square when it is queued, not when it is taken out, keeps it from being
            // queued twice and guarantees that the walk ends.
            visited.insert(next.get());
            toVisit.push_back(next.get());
        }
    }
    return true;
}

bool MapSquare::isSafe() const {
    return mission() != nullptr || safeUntilDay >= live::today();
}

// The horde and the fort are tested before the count, so they override it. Each limit belongs to
// the higher level: 3 is level1, 4 is level2, 7 is level3, 15 is level4 and 40 is level5.
std::string MapSquare::threatLevelCategory() const {
    if (hasZombieMob_) return "mob";
    if (isFortified_) return "fortified";
    if (numZombies_ < 4) return "level1";
    if (numZombies_ < 7) return "level2";
    if (numZombies_ < 15) return "level3";
    if (numZombies_ < 40) return "level4";
    return "level5";
}

// 14 food is still "some"; 15 is "lots".
std::string MapSquare::foodLevelText() const {
    if (numFood < 1) return "none";
    if (numFood < 15) return "some";
    return "lots";
}

void MapSquare::updateGraphics() {
    if (gfx_) gfx_->updateGraphics();
}

void MapSquare::drawFortWalls() {
    if (gfx_) gfx_->drawFortWalls();
}

// Error messages in the setters and distanceTo use this, so it must work without a fort; mission()
// then gives null.
std::string MapSquare::toString() const {
    return "MapSquare[id=" + toText(squareId) + ",coords=" + coords().toString() +
           ",type=" + type_->typeName + ",threat=" + toText(numZombies_) + ",food=" + toText(numFood) +
           ",pellins=" + toText(numPellins) + ",isScouted=" + toText(isScouted_) +
           ",isFortified=" + toText(isFortified_) + ",hasMob=" + toText(hasZombieMob_) + ",hasMission?" +
           toText(mission() != nullptr) + "]";
}

}  // namespace tolvane2::map
