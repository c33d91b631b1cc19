// Every drawn symbol and every instance name the map's drawing asks for exists in our art.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquareGraphics.h"
#include "tolvane2/map/MapSquareGraphicsMobile.h"
#include "tolvane2/map/MapSquareType.h"
#include "tolvane2/mission/Mission.h"

namespace {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::symbols::SymbolLibrary;
using tolvane2::map::Map;
using tolvane2::map::MapSquareType;
using G = tolvane2::map::MapSquareGraphics;
using tolvane2::mission::Mission;

// Accepts a null parent and returns null for it, so calls can be nested along a path and checked
// once at the end, wherever the path breaks.
std::shared_ptr<DisplayObject> child(const std::shared_ptr<DisplayObject>& parent, const std::string& name) {
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(parent);
    return container ? container->getChildByName(name) : nullptr;
}

TEST(MapSymbols, EverySquareTypesArtHasTheLayersAndWallsTheDrawingUses) {
    // Goes through the game's own list of types, so a type added there is checked without any
    // change here. The trace names the art class that failed.
    for (const MapSquareType* type : MapSquareType::types) {
        SCOPED_TRACE(type->gfxClass);
        auto art = SymbolLibrary::shared().createAs<DisplayObjectContainer>(type->gfxClass);
        ASSERT_TRUE(art);
        EXPECT_TRUE(art->getChildByName(G::PART_BUILDING));
        std::vector<std::string> clips{G::PART_FORTWALLS};
        // A building of two cells needs a second walls clip for its further cell: southwest when
        // it is wide, southeast when it is high. One-cell art needs just the common clip.
        if (type->squaresWide > 1) clips.push_back(G::PART_FORTWALLS_SOUTHWEST);
        if (type->squaresHigh > 1) clips.push_back(G::PART_FORTWALLS_SOUTHEAST);
        for (const auto& clip : clips) {
            auto walls = child(art, clip);
            ASSERT_TRUE(walls) << clip;
            // Each clip must hold all four pieces, the two fort walls and the two forest edges,
            // because which of them show depends on where the square lies and on its neighbours.
            for (const auto& part :
                 {G::WALL_NORTHEAST, G::WALL_NORTHWEST, G::OUTSIDE_NORTHEAST, G::OUTSIDE_NORTHWEST}) {
                EXPECT_TRUE(child(walls, part)) << clip << "/" << part;
            }
        }
    }
}

TEST(MapSymbols, IconsHoldEveryMissionIconTheDaysFieldAndEveryStatusIcon) {
    auto icons = SymbolLibrary::shared().create(G::ICONS_SYMBOL);
    ASSERT_TRUE(icons);
    auto mission = child(icons, G::ICONS_MISSION);
    // Follows icons, mission, icon holder, icons. A break at any of these levels ends in the null
    // that the next line catches.
    auto missionIcons = child(child(mission, G::ICONS_ICON_HOLDER), G::ICONS_ICONS);
    ASSERT_TRUE(missionIcons);
    for (const auto& name :
         {Mission::ICON_BUILD, Mission::ICON_KILL, Mission::ICON_SCIENCE, Mission::ICON_SCAVENGE,
          Mission::ICON_SCOUT, Mission::ICON_RECRUIT, Mission::ICON_RECOVER}) {
        EXPECT_TRUE(child(missionIcons, name)) << name;
    }
    // The cast matters: the badge writes the days left as text, so a plain shape with the right
    // name wouldn't do.
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::display::TextField>(child(mission, G::ICONS_DAYS)));
    auto statusIcons = child(child(child(icons, G::ICONS_STATS), G::ICONS_STATUS_ICONS), G::ICONS_ICONS);
    ASSERT_TRUE(statusIcons);
    // These are the names among which the stats choose one to show; an icon missing from the art
    // would leave the square without its hint.
    for (const auto& name :
         {G::STATUS_UNSCOUTED, G::STATUS_FOOD, G::STATUS_PELLINS, G::STATUS_PELLINS_AND_FOOD}) {
        EXPECT_TRUE(child(statusIcons, name)) << name;
    }
}

TEST(MapSymbols, FogHoleMobileFogAndHordeMarkerExist) {
    // These three stand on their own, so it is enough that the library can create each of them.
    for (const auto& name : {Map::FOG_HOLE_SYMBOL, tolvane2::map::MapSquareGraphicsMobile::FOG_SYMBOL,
                             Map::MOB_INDICATOR_SYMBOL}) {
        EXPECT_TRUE(SymbolLibrary::shared().create(name)) << name;
    }
}

TEST(MapSymbols, ForestBuildingIsTheTwoFrameTreeClip) {
    auto art = SymbolLibrary::shared().create(MapSquareType::outside->gfxClass);
    auto trees = std::dynamic_pointer_cast<platform::display::MovieClip>(child(art, G::PART_BUILDING));
    ASSERT_TRUE(trees);
    // Checks the clip's class as well as its name, so another two-frame clip put in its place is
    // noticed.
    EXPECT_EQ(trees->symbolClass(), G::FOREST_TREES_SYMBOL);
    EXPECT_EQ(trees->totalFrames(), 2);
}

}  // namespace
