/*
 * Draws one map square as live layered art and turns pointer events into hover effects, the square
 * panel and tutorial tips. create() picks the form, and init() then sets up pointer handling,
 * which asks updateGraphics() for art when a visible square has none. A redraw runs from
 * updateGraphics() through setHighlightGlow() and setDataOverlay() to setIcons(), and ends with
 * the fort walls. Art, wall clips and icons are kept between redraws, so the wall clips must be
 * dropped whenever the art is replaced. updateGraphics() does nothing until the map has finished
 * loading.
 */
#include "tolvane2/map/MapSquareGraphics.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/services/Random.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/Tutorial.h"
#include "tolvane2/game/Ui.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareGraphicsMobile.h"
#include "tolvane2/mission/Mission.h"

namespace tolvane2::map {

using game::Context;
using game::Tutorial;
using game::TutorialMessage;
using platform::display::ColorTransform;
using platform::display::DisplayObjectContainer;
using platform::display::Event;
using platform::display::Filter;
using platform::display::MouseEvent;

namespace {

// The flag is read from the config on first use and kept from then on. Returning a reference lets
// setMobileForm() overwrite the same variable that mobileForm() reads.
bool& mobileFlag() {
    static bool mobile = Config::isMobileBuild();
    return mobile;
}

bool mapDoneLoading() {
    return Context::map && Context::map->doneLoading;
}

// Passes a null parent through as null, so fill() can chain lookups down several levels and test
// just the final result. In such a chain the shared pointer of the middle level lives until the
// whole expression ends, which keeps the raw pointer taken from it valid.
std::shared_ptr<DisplayObjectContainer> childContainer(const DisplayObjectContainer* parent,
                                                       const std::string& name) {
    return parent ? parent->getChildAs<DisplayObjectContainer>(name) : nullptr;
}

// Takes a part out of its clip, or puts it back at the given place; nothing when already so.
void showPart(DisplayObjectContainer& clip, const MapSquareGraphics::ObjectPtr& part, bool present,
              std::size_t index) {
    if (!part) return;
    const bool there = part->parent() == &clip;
    if (present && !there) {
        // The place is cut to the current child count, as index 1 in an empty clip would lie past
        // the end.
        clip.addChildAt(part, std::min(index, clip.numChildren()));
    } else if (!present && there) {
        clip.removeChild(part.get());
    }
}

}  // namespace

std::shared_ptr<MapSquareGraphics> MapSquareGraphics::create(const std::shared_ptr<MapSquare>& square) {
    std::shared_ptr<MapSquareGraphics> graphics;
    if (mobileForm()) {
        // The constructors are protected and so out of reach of std::make_shared, hence new here;
        // the mobile class names this one as a friend for that purpose.
        graphics.reset(new MapSquareGraphicsMobile(square));
    } else {
        graphics.reset(new MapSquareGraphics(square));
    }
    // init() is virtual and must run after construction; called from the base constructor it would
    // reach the desktop version even for a mobile drawing.
    graphics->init();
    return graphics;
}

bool MapSquareGraphics::mobileForm() {
    return mobileFlag();
}

// Affects drawings made from now on: create() reads the flag once per square, and an existing
// drawing keeps its class.
void MapSquareGraphics::setMobileForm(bool mobile) {
    mobileFlag() = mobile;
}

MapSquareGraphics::MapSquareGraphics(const std::shared_ptr<MapSquare>& square)
    : mapsquare_(square), gfxContainer_(std::make_shared<DisplayObjectContainer>()) {
    setName("gfx");
    gfxContainer_->setName("gfxContainer");
}

MapSquareGraphics::~MapSquareGraphics() = default;

void MapSquareGraphics::init() {
    // May already build the art, which goes into gfxContainer_; the container itself joins this
    // drawing on the next line either way.
    setMouseHandlers();
    addChild(gfxContainer_);
    // The square reacts as one piece: its parts never take the pointer themselves. The renderer
    // keeps every drawn part's raster, so the art is not drawn again while the square stands still.
    setMouseChildren(false);
}

// ---- Visibility and pointer ----

bool MapSquareGraphics::outsideFog() const {
    auto square = mapsquare();
    // A square that no longer exists counts as hidden.
    if (!square) return false;
    return Config::DISABLE_FOGOFWAR || square->isFortified() || square->isScouted() ||
           !square->hiddenUnderFog();
}

bool MapSquareGraphics::darkened() const {
    auto square = mapsquare();
    // With fog switched off no square is darkened, so a square outside the fort then looks as
    // bright as one inside.
    return square && !square->isFortified() && !Config::DISABLE_FOGOFWAR;
}

bool MapSquareGraphics::isHighlighted() const {
    auto square = mapsquare();
    if (!square) return false;
    if (Context::ui().panelSquare() == square) return true;
    // The day report's shown page highlights the squares it lists.
    auto page = Context::ui().shownResult();
    if (!page) return false;
    return std::find(page->squares.begin(), page->squares.end(), square) != page->squares.end();
}

// The tint would reveal how many zombies are there, so the square must be scouted first unless fog
// is switched off. Fortified squares are left in their own colours.
bool MapSquareGraphics::showingOverlayColor() const {
    auto square = mapsquare();
    if (!square) return false;
    return !square->isFortified() && Context::ui().showingOverlay() &&
           (square->isScouted() || Config::DISABLE_FOGOFWAR);
}

// Brings the handlers in line with the square's present state and can be called repeatedly:
// mouseHandlers_ stops a second set of listeners from being added. A visible forest cell gets art
// but no handlers, and a square that turns into forest or falls back into fog loses them.
void MapSquareGraphics::setMouseHandlers() {
    auto square = mapsquare();
    if (!square) return;
    const bool visible = outsideFog();
    // Art that could not be made earlier, for instance because the map was still loading, gets
    // another try here.
    if (visible && !gfx_) updateGraphics();
    if (visible && square->type() != MapSquareType::outside) {
        if (!mouseHandlers_) addMouseHandlers();
    } else if (mouseHandlers_) {
        Utils::logError("removing mousehandlers on", square->coords());
        // Clears the hover state before the listeners go; afterwards no roll-out event would
        // arrive, and mouseIsOver_ would stay set and keep the building bright.
        rollOut();
        removeMouseHandlers();
    }
}

void MapSquareGraphics::addMouseHandlers() {
    // The ids are kept because removeMouseHandlers() needs them to unregister exactly these
    // listeners. The handlers capture this without owning it.
    listeners_.push_back(addEventListener(MouseEvent::ROLL_OVER, [this](Event&) { rollOver(); }));
    listeners_.push_back(addEventListener(MouseEvent::ROLL_OUT, [this](Event&) { rollOut(); }));
    listeners_.push_back(addEventListener(MouseEvent::MOUSE_UP, [this](Event&) { mouseUp(); }));
    setButtonMode(true);
    mouseHandlers_ = true;
}

void MapSquareGraphics::removeMouseHandlers() {
    for (auto id : listeners_) removeEventListener(id);
    listeners_.clear();
    setButtonMode(false);
    mouseHandlers_ = false;
}

void MapSquareGraphics::rollOver() {
    mouseIsOver_ = true;
    setHighlightGlow();
    // setHighlightGlow() reaches setIcons() by way of the overlay when there is art; the direct
    // call still refreshes the icons when there is none.
    setIcons();
}

void MapSquareGraphics::rollOut() {
    mouseIsOver_ = false;
    setHighlightGlow();
    setIcons();
}

void MapSquareGraphics::mouseUp() {
    // The release that ends a drag of the map is not a click.
    if (Context::map && Context::map->draggingNotClicking) return;
    clicked();
}

void MapSquareGraphics::clicked() {
    auto square = mapsquare();
    if (!square) return;
    // The mobile form listens from the start, even on hidden and forest squares, so visibility is
    // checked here as well as in setMouseHandlers().
    if (!outsideFog() || square->type() == MapSquareType::outside) return;
    auto& ui = Context::ui();
    if (ui.missionMenuShowing()) return;
    ui.playClick();
    // A click on the square already shown closes the panel and gives no tip.
    if (ui.panelSquare() == square) {
        ui.showSquarePanel(nullptr);
        return;
    }
    ui.showSquarePanel(square);

    // At most one tip, the first that fits the square.
    const MapSquareType* type = square->type();
    const TutorialMessage* tip = nullptr;
    if (square->isFortified()) {
        if (type == MapSquareType::farm) {
            tip = &TutorialMessage::TUTORIAL_FARM;
        } else if (type == MapSquareType::police) {
            tip = &TutorialMessage::TUTORIAL_DEFENSES;
        } else if (type == MapSquareType::burbs || type == MapSquareType::apartment) {
            tip = &TutorialMessage::TUTORIAL_HOUSES;
        } else if (type == MapSquareType::laboratory) {
            tip = &TutorialMessage::TUTORIAL_TECH;
        } else if (Utils::vectorContains(MapSquareType::uselessUpgradeableTypes, type)) {
            tip = &TutorialMessage::TUTORIAL_USELESS_SQUARE;
        }
    } else if (!square->isScouted()) {
        tip = &TutorialMessage::TUTORIAL_SCOUTING;
    } else if (!square->mission()) {
        // Tips already seen are passed over so that the next one gets its turn: a square with 2
        // pellins and 5 food gives the recruiting tip first and, once that has been seen, the
        // scavenging tip on a later click. A square with a mission gets none of these.
        const bool nextToFort = square->distanceFromFort() == 1;
        if (square->numPellins > 0 && !Tutorial::hasSeenMessage(TutorialMessage::TUTORIAL_RECRUIT)) {
            tip = &TutorialMessage::TUTORIAL_RECRUIT;
        } else if (square->numFood > 0 && !Tutorial::hasSeenMessage(TutorialMessage::TUTORIAL_SCAVENGING)) {
            tip = &TutorialMessage::TUTORIAL_SCAVENGING;
        } else if (square->numZombies() > 0 && nextToFort &&
                   !Tutorial::hasSeenMessage(TutorialMessage::TUTORIAL_KILLING)) {
            tip = &TutorialMessage::TUTORIAL_KILLING;
        } else if (square->numZombies() == 0 && nextToFort) {
            tip = &TutorialMessage::TUTORIAL_FORTIFYING;
        }
    }
    if (tip) Tutorial::showMessage(*tip);
}

// ---- Art ----

MapSquareGraphics::ContainerPtr MapSquareGraphics::makeArt(const MapSquare& square) {
    auto art =
        platform::symbols::SymbolLibrary::shared().createAs<DisplayObjectContainer>(square.type()->gfxClass);
    if (!art) return nullptr;
    if (square.type() == MapSquareType::outside) {
        if (auto trees = art->getChildAs<platform::display::MovieClip>(PART_BUILDING)) {
            // Each forest cell keeps one of the two arrangements; the choice is cosmetic and stays out
            // of the game's seeded draws.
            if (forestFrame_ == 0) forestFrame_ = platform::services::unseededRandom() < 0.5 ? 1 : 2;
            trees->gotoAndStop(forestFrame_);
        }
    }
    return art;
}

void MapSquareGraphics::updateGraphics() {
    if (!mapDoneLoading()) return;
    auto square = mapsquare();
    if (!square || !outsideFog()) return;
    // A changed type shows as a different symbol class. The wall clips belong to the old art, so
    // they go with it, and findWalls() collects new ones below.
    if (gfx_ && gfx_->symbolClass() != square->type()->gfxClass) {
        gfxContainer_->removeChild(gfx_.get());
        gfx_.reset();
        walls_.clear();
    }
    if (!gfx_) {
        gfx_ = makeArt(*square);
        if (!gfx_) return;
        // Index 0 puts the art beneath the icons clip, which may already be in the container after
        // a type change.
        gfxContainer_->addChildAt(gfx_, 0);
        walls_ = findWalls(*gfx_, *square);
    }
    setHighlightGlow();
    drawFortWalls();
}

double MapSquareGraphics::buildingBrightness(bool highlighted, bool darkened, bool pointerOver) {
    if (highlighted) return darkened ? 1.0 : 1.3;
    if (darkened) return pointerOver ? 0.8 : 0.5;
    return pointerOver ? 1.3 : 1.0;
}

// Works on the base and building layers separately, so the overlay's transform, which is set on
// the whole art, does not overwrite it. Either part may be absent from a symbol. The base follows
// fog and darkening alone; highlight and pointer change just the building.
void MapSquareGraphics::applyLook(DisplayObjectContainer& art, bool visible, bool highlighted, bool darkened,
                                  bool pointerOver) {
    auto base = art.getChildByName(PART_BASE);
    auto building = art.getChildByName(PART_BUILDING);
    const ColorTransform half = ColorTransform::brightness(0.5);
    if (!visible) {
        if (base) base->setColorTransform(half);
        if (building) building->setColorTransform(half);
        return;
    }
    if (base) base->setColorTransform(darkened ? half : ColorTransform{});
    if (building) {
        if (highlighted) {
            building->setFilters({Filter::glow(0xFFFFFF, 1, 25, 25, 2, 2)});
        } else {
            // The empty list takes away the glow of an earlier call, as live art keeps its filters
            // between redraws.
            building->setFilters({});
        }
        building->setColorTransform(
            ColorTransform::brightness(buildingBrightness(highlighted, darkened, pointerOver)));
    }
}

void MapSquareGraphics::setHighlightGlow() {
    if (!gfx_) return;
    applyLook(*gfx_, outsideFog(), isHighlighted(), darkened(), mouseIsOver_);
    setDataOverlay();
}

// Each colour channel becomes 0.7 of itself plus 0.3 of the tint. Yellow adds 76.5 to red and
// green and 0 to blue, so a red value of 200 comes out at 216.5. When the overlay does not apply,
// the default transform comes back, and setting that clears an earlier tint.
ColorTransform MapSquareGraphics::overlayTransform() const {
    auto square = mapsquare();
    if (!square || !showingOverlayColor()) return {};
    std::uint32_t tint = 0xFFFF00;
    // The mob test makes a square red even at a low count. Otherwise 15 zombies and more give red,
    // 1 to 14 yellow and 0 green.
    if (square->hasZombieMob() || square->numZombies() >= OVERLAY_RED_ZOMBIES) {
        tint = 0xFF0000;
    } else if (square->numZombies() == 0) {
        tint = 0x00FF00;
    }
    const double keep = 1 - OVERLAY_TINT;
    return {keep,
            keep,
            keep,
            1,
            OVERLAY_TINT * ((tint >> 16) & 0xFF),
            OVERLAY_TINT * ((tint >> 8) & 0xFF),
            OVERLAY_TINT * (tint & 0xFF),
            0};
}

void MapSquareGraphics::setDataOverlay() {
    // Runs first because the tint below waits for an icons clip; a forest cell that never had
    // icons therefore keeps its art untinted.
    setIcons();
    if (!icons_.clip || !gfx_) return;
    gfx_->setColorTransform(overlayTransform());
}

// ---- Icons ----

MapSquareGraphics::IconsClip MapSquareGraphics::IconsClip::make() {
    IconsClip icons;
    icons.clip = platform::symbols::SymbolLibrary::shared().createAs<DisplayObjectContainer>(ICONS_SYMBOL);
    if (!icons.clip) return icons;
    icons.mission = icons.clip->getChildByName(ICONS_MISSION);
    icons.stats = icons.clip->getChildByName(ICONS_STATS);
    icons.clip->setName("icons");
    return icons;
}

// Can be run again on the same clip: showPart() adds or removes the two parts to match the square.
// The mission part goes in at index 0, beneath the status part at the end. The struct holds
// pointers to both, so they survive being taken out.
void MapSquareGraphics::IconsClip::fill(const MapSquare& square, bool showStatus) const {
    if (!clip) return;
    auto mission = square.mission();
    showPart(*clip, this->mission, mission != nullptr, 0);
    if (mission) {
        auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(this->mission);
        auto icons = childContainer(childContainer(holder.get(), ICONS_ICON_HOLDER).get(), ICONS_ICONS);
        if (icons) Utils::toggleChildVisibility(icons, mission->icon);
        if (auto days = holder ? holder->getChildAs<platform::display::TextField>(ICONS_DAYS) : nullptr) {
            days->setText(mission->daysToGoDisplay());
        }
    }

    // What the square still hides, when there is something to tell.
    std::string status;
    if (showStatus && !square.isFortified()) {
        // Not being scouted comes before the contents, so the icon does not give away food or
        // pellins. A scouted square with 5 food and 0 pellins gets the food status; with neither,
        // the status stays empty and the part is removed.
        if (!square.isScouted() && !Config::DISABLE_FOGOFWAR) {
            status = STATUS_UNSCOUTED;
        } else if (square.numFood > 0 && square.numPellins > 0) {
            status = STATUS_PELLINS_AND_FOOD;
        } else if (square.numFood > 0) {
            status = STATUS_FOOD;
        } else if (square.numPellins > 0) {
            status = STATUS_PELLINS;
        }
    }
    showPart(*clip, stats, !status.empty(), clip->numChildren());
    if (!status.empty()) {
        auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(stats);
        auto icons = childContainer(childContainer(holder.get(), ICONS_STATUS_ICONS).get(), ICONS_ICONS);
        if (icons) Utils::toggleChildVisibility(icons, status);
    }
}

// The second cell of a tall square lies to the southeast and that of a wide one to the southwest,
// which is why the horizontal shift changes sign: 60 or -60, with 20 vertically in both cases.
platform::display::Point MapSquareGraphics::iconsPosition(const MapSquare& square) {
    if (square.type()->squaresHigh > 1) return {ICONS_SHIFT_X, ICONS_SHIFT_Y};
    if (square.type()->squaresWide > 1) return {-ICONS_SHIFT_X, ICONS_SHIFT_Y};
    return {0, 0};
}

void MapSquareGraphics::setIcons() {
    auto square = mapsquare();
    if (!square || !outsideFog() || square->type() == MapSquareType::outside) return;
    if (!icons_.clip) {
        icons_ = IconsClip::make();
        if (!icons_.clip) return;
    }
    // A new type may have another shape.
    const auto at = iconsPosition(*square);
    icons_.clip->setPosition(at.x, at.y);
    gfxContainer_->addChild(icons_.clip);
    icons_.fill(*square, mouseIsOver_ || Context::ui().showingOverlay());
}

// ---- Walls ----

std::vector<MapSquareGraphics::WallClip> MapSquareGraphics::findWalls(DisplayObjectContainer& art,
                                                                      const MapSquare& square) {
    // Each entry carries its own cell because the two cells of a large square have different
    // neighbours: a wide square at (4, 7) yields entries for (4, 7) and (5, 7). Clips that the
    // symbol lacks are skipped.
    std::vector<WallClip> walls;
    auto add = [&](const std::string& name, int x, int y) {
        auto clip = art.getChildAs<DisplayObjectContainer>(name);
        if (!clip) return;
        walls.push_back({clip, clip->getChildByName(WALL_NORTHEAST), clip->getChildByName(WALL_NORTHWEST),
                         clip->getChildByName(OUTSIDE_NORTHEAST), clip->getChildByName(OUTSIDE_NORTHWEST), x,
                         y});
    };
    add(PART_FORTWALLS, square.xIndex, square.yIndex);
    if (square.type()->squaresWide > 1) add(PART_FORTWALLS_SOUTHWEST, square.xIndex + 1, square.yIndex);
    if (square.type()->squaresHigh > 1) add(PART_FORTWALLS_SOUTHEAST, square.xIndex, square.yIndex + 1);
    return walls;
}

void MapSquareGraphics::drawSubsquareWalls(const WallClip& walls, const MapSquare& square) {
    // All parts come out first and the ones needed go back in; WallClip holds pointers to them, so
    // they outlive the removal.
    walls.clip->removeChildren();
    if (!Context::map) return;
    const bool forest = square.type() == MapSquareType::outside;
    // Each cell draws only its two far edges; the near ones belong to the neighbours there.
    auto edge = [&](const SquarePtr& neighbour, const ObjectPtr& wall, const ObjectPtr& forestEdge) {
        // No neighbour in this direction means no wall and no forest edge, even for a fortified
        // square.
        if (!neighbour) return;
        if (neighbour->isFortified() != square.isFortified()) {
            if (wall) walls.clip->addChild(wall);
        } else if (!forest && neighbour->type() == MapSquareType::outside && forestEdge) {
            forestEdge->setColorTransform(ColorTransform::brightness(0.5));
            walls.clip->addChild(forestEdge);
        }
    };
    edge(Context::map->getMapsquare(walls.cellX - 1, walls.cellY), walls.wallNortheast,
         walls.outsideNortheast);
    edge(Context::map->getMapsquare(walls.cellX, walls.cellY - 1), walls.wallNorthwest,
         walls.outsideNorthwest);
}

// Has to run again when a neighbour's fort status changes too: the edge between (4, 7) and (5, 7)
// is drawn by (5, 7), so fortifying (4, 7) alters the walls of the square beside it.
void MapSquareGraphics::drawFortWalls() {
    auto square = mapsquare();
    if (!gfx_ || !square) return;
    for (const auto& walls : walls_) drawSubsquareWalls(walls, *square);
}

}  // namespace tolvane2::map
