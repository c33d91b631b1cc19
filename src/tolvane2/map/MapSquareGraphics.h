#pragma once
// The drawing of one square: the art of its type, the darkening of what lies outside the fort, the
// highlight, the danger tint, the mission and status icons, the fort walls and the forest edges; it
// also turns the player's clicks on the square into the square panel and the tutorial tips.
//
// The desktop drawing keeps its art as live layered clips and changes single layers. The mobile
// form (MapSquareGraphicsMobile) redraws the whole square into one bitmap on every change.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"

namespace tolvane2::map {

class MapSquare;

class MapSquareGraphics : public platform::display::DisplayObjectContainer {
  public:
    using ContainerPtr = std::shared_ptr<platform::display::DisplayObjectContainer>;
    using ObjectPtr = std::shared_ptr<platform::display::DisplayObject>;

    // ---- Names the drawing finds in the drawn symbols ----
    static inline const std::string PART_BASE = "base";
    static inline const std::string PART_BUILDING = "building";
    static inline const std::string PART_FORTWALLS = "fortwalls";
    static inline const std::string PART_FORTWALLS_SOUTHWEST = "fortwallsSouthwest";
    static inline const std::string PART_FORTWALLS_SOUTHEAST = "fortwallsSoutheast";
    static inline const std::string WALL_NORTHEAST = "wallNortheast";
    static inline const std::string WALL_NORTHWEST = "wallNorthwest";
    static inline const std::string OUTSIDE_NORTHEAST = "outsideNE";
    static inline const std::string OUTSIDE_NORTHWEST = "outsideNW";
    static inline const std::string ICONS_SYMBOL = "GfxIcons";
    static inline const std::string ICONS_MISSION = "mission";
    static inline const std::string ICONS_ICON_HOLDER = "iconHolder";
    static inline const std::string ICONS_ICONS = "icons";
    static inline const std::string ICONS_DAYS = "days";
    static inline const std::string ICONS_STATS = "stats";
    static inline const std::string ICONS_STATUS_ICONS = "statusIcons";
    static inline const std::string STATUS_UNSCOUTED = "unscouted";
    static inline const std::string STATUS_FOOD = "food";
    static inline const std::string STATUS_PELLINS = "pellins";
    static inline const std::string STATUS_PELLINS_AND_FOOD = "pellinsAndFood";
    // The forest's trees: a two-frame clip, one arrangement per frame.
    static inline const std::string FOREST_TREES_SYMBOL = "SquareOutsideBuilding_90";

    // Zombies from which the overlay tints a square red.
    static constexpr int OVERLAY_RED_ZOMBIES = 15;
    // How far the overlay pulls a square's colours toward its tint.
    static constexpr double OVERLAY_TINT = 0.3;
    // Where the icons of a two-cell square sit, from its first cell.
    static constexpr double ICONS_SHIFT_X = 60;
    static constexpr double ICONS_SHIFT_Y = 20;

    // The desktop drawing, or the bitmap drawing while the mobile form is in use.
    static std::shared_ptr<MapSquareGraphics> create(const std::shared_ptr<MapSquare>& square);
    // Whether squares are drawn in the mobile build's bitmap form (no hover, no fog layer, no key
    // panning). Set from the build kind; tests of the mobile form switch it.
    static bool mobileForm();
    static void setMobileForm(bool mobile);

    ~MapSquareGraphics() override;

    // The square it draws; the square owns the drawing, so this is only a back reference.
    std::shared_ptr<MapSquare> mapsquare() const { return mapsquare_.lock(); }
    // The instance of the type's symbol now shown, or none (desktop).
    const ContainerPtr& gfx() const { return gfx_; }
    // Holds the art and the icons.
    const ContainerPtr& gfxContainer() const { return gfxContainer_; }
    // The icons, made on first need (desktop).
    const ContainerPtr& gfxIcons() const { return icons_.clip; }
    bool mouseIsOver() const { return mouseIsOver_; }
    // Whether the drawing listens for the pointer and shows the hand cursor.
    bool hasMouseHandlers() const { return mouseHandlers_; }
    // Whether the square has been raised above its neighbours out of the stacking order (mobile).
    virtual bool lifted() const { return false; }

    virtual void setMouseHandlers();
    virtual void updateGraphics();
    virtual void setHighlightGlow();
    virtual void setDataOverlay();
    virtual void setIcons();
    virtual void drawFortWalls();

    // The pointer's arrival and departure, and the button's release (the horde marker hands its
    // own on to its square's drawing).
    void rollOver();
    void rollOut();
    void mouseUp();
    // A click that is not the end of a drag: opens or closes the square panel, raises a tip.
    void clicked();

    // Drawn at all: fog switched off, fortified, scouted or uncovered.
    bool outsideFog() const;
    // Whether the overlay tints this square.
    bool showingOverlayColor() const;
    // The square panel shows it, or the day report's shown page lists it.
    bool isHighlighted() const;

  protected:
    explicit MapSquareGraphics(const std::shared_ptr<MapSquare>& square);
    virtual void init();

    // ---- Shared by both forms ----
    // A fresh instance of the type's art, the forest's trees on this drawing's own arrangement.
    ContainerPtr makeArt(const MapSquare& square);
    // The brightness of the building for the highlight, darkening and pointer.
    static double buildingBrightness(bool highlighted, bool darkened, bool pointerOver);
    // Base and building brightness and the building's glow.
    static void applyLook(platform::display::DisplayObjectContainer& art, bool visible, bool highlighted,
                          bool darkened, bool pointerOver);
    // The overlay's tint by danger, or no change when it does not apply.
    platform::display::ColorTransform overlayTransform() const;
    // An instance of the icons with its two parts, which are taken out and put back as needed.
    struct IconsClip {
        ContainerPtr clip;
        ObjectPtr mission;
        ObjectPtr stats;
        static IconsClip make();
        // The mission badge when the square has a mission; the status icon when showStatus and the
        // square still hides something worth showing.
        void fill(const MapSquare& square, bool showStatus) const;
    };
    // Where the icons stand for the square's shape.
    static platform::display::Point iconsPosition(const MapSquare& square);
    // One cell's walls clip with its four parts, which are taken out and put back as needed.
    struct WallClip {
        ContainerPtr clip;
        ObjectPtr wallNortheast, wallNorthwest, outsideNortheast, outsideNorthwest;
        int cellX = 0;
        int cellY = 0;
    };
    // The walls clips of the art: the first cell's, and the second cell's of a two-cell square.
    static std::vector<WallClip> findWalls(platform::display::DisplayObjectContainer& art,
                                           const MapSquare& square);
    // The walls of one cell: a wall on each far edge toward a square on the other side of the fort's
    // edge, a darkened forest edge where a city cell meets the forest.
    static void drawSubsquareWalls(const WallClip& walls, const MapSquare& square);
    bool darkened() const;

  private:
    void addMouseHandlers();
    void removeMouseHandlers();

    std::weak_ptr<MapSquare> mapsquare_;
    ContainerPtr gfx_;
    ContainerPtr gfxContainer_;
    IconsClip icons_;
    std::vector<WallClip> walls_;
    bool mouseIsOver_ = false;
    bool mouseHandlers_ = false;
    std::vector<platform::display::ListenerId> listeners_;
    // The forest's arrangement (1 or 2), drawn once so that redraws keep it; 0 until drawn.
    int forestFrame_ = 0;
};

}  // namespace tolvane2::map
