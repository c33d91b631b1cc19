// The drawn symbols the game makes by class name, and the instance names its code finds their parts
// by. A missing symbol or name must fail here rather than show as a blank square or screen.
//
// The map pieces also share one registration point: (0, 0) is the centre of the ground diamond of
// a square's first cell (242 by 132, corners at (0,-66), (121,0), (0,66) and (-121,0)); a second
// cell lies at (-121, 66) for a square two cells wide and at (121, 66) for one two cells tall.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/symbols/SymbolLibrary.h"
#include "support/Art.h"

namespace {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::Rect;
using platform::display::SimpleButton;
using platform::display::TextField;
using platform::symbols::SymbolLibrary;

const SymbolLibrary& library() {
    return testing_support::artLibrary();
}

// Follows "a/b/c" down the instance names; a step into a button names one of its looks.
std::shared_ptr<DisplayObject> find(const std::shared_ptr<DisplayObject>& root, std::string_view path) {
    return testing_support::findPart(root, path);
}

enum class Cells { One, Wide, Tall };

struct SquareArt {
    const char* symbol;
    Cells cells;
};

// One row per square type.
const SquareArt kSquares[] = {
    {"GfxSquareMall", Cells::Tall},
    {"GfxSquareAllmart", Cells::Wide},
    {"GfxSquareHospital", Cells::One},
    {"GfxSquareLaboratory", Cells::One},
    {"GfxSquarePolice", Cells::One},
    {"GfxSquareChurch", Cells::One},
    {"GfxSquareApartment", Cells::One},
    {"GfxSquareBurbs", Cells::One},
    {"GfxSquareConvenience", Cells::One},
    {"GfxSquareGas", Cells::One},
    {"GfxSquareMcnoodles", Cells::One},
    {"GfxSquareMotel", Cells::One},
    {"GfxSquareOffice", Cells::One},
    {"GfxSquareTrailerpark", Cells::One},
    {"GfxSquareWarehouse", Cells::One},
    {"GfxSquareGraveyard", Cells::One},
    {"GfxSquarePark", Cells::One},
    {"GfxSquareField", Cells::One},
    {"GfxSquareFarm", Cells::One},
    {"GfxSquareFarmTall", Cells::Tall},
    {"GfxSquareRubble", Cells::One},
    {"GfxSquareParking", Cells::One},
    {"GfxSquareSchool", Cells::One},
    {"GfxSquareBar", Cells::One},
    {"GfxSquarePawnshop", Cells::One},
    {"GfxSquareGrocery", Cells::One},
    {"GfxSquareDrivein", Cells::One},
    {"GfxSquareMallDefenses", Cells::Tall},
    {"GfxSquareAllmartDefenses", Cells::Wide},
    {"GfxSquareSubway", Cells::One},
    {"GfxSquareCityhall", Cells::Wide},
    {"GfxSquarePortal", Cells::Wide},
    {"GfxSquareAirportFixed", Cells::Tall},
    {"GfxSquareAirport", Cells::Tall},
    {"GfxSquareOutside", Cells::One},
};

const char* const kWallParts[] = {"wallNortheast", "wallNorthwest", "outsideNE", "outsideNW"};

TEST(SymbolFiles, EveryFileLoadsWithoutError) {
    std::ostringstream errors;
    for (const auto& e : library().loadErrors()) errors << e << "\n";
    EXPECT_TRUE(library().loadErrors().empty()) << errors.str();
}

TEST(SymbolFiles, EverySquareTypeHasItsArt) {
    EXPECT_EQ(std::size(kSquares), 35u);
    for (const auto& sq : kSquares) EXPECT_TRUE(library().has(sq.symbol)) << sq.symbol;
}

class SquareSymbol : public ::testing::TestWithParam<SquareArt> {};

TEST_P(SquareSymbol, HasTheLayersAndWallsTheMapDrawsInto) {
    const SquareArt sq = GetParam();
    auto art = library().create(sq.symbol);
    ASSERT_TRUE(art) << sq.symbol;
    EXPECT_EQ(art->symbolClass(), sq.symbol);
    EXPECT_TRUE(find(art, "building")) << sq.symbol << " building";

    std::vector<std::string> walls = {"fortwalls"};
    if (sq.cells == Cells::Wide) walls.push_back("fortwallsSouthwest");
    if (sq.cells == Cells::Tall) walls.push_back("fortwallsSoutheast");
    for (const auto& clip : walls) {
        for (const char* part : kWallParts) {
            EXPECT_TRUE(find(art, clip + "/" + part)) << sq.symbol << " " << clip << "/" << part;
        }
    }
    // The second cell's walls belong to the side the square extends to, and only there.
    EXPECT_EQ(find(art, "fortwallsSouthwest") != nullptr, sq.cells == Cells::Wide) << sq.symbol;
    EXPECT_EQ(find(art, "fortwallsSoutheast") != nullptr, sq.cells == Cells::Tall) << sq.symbol;
}

TEST_P(SquareSymbol, GroundSitsOnTheSharedRegistrationPoint) {
    const SquareArt sq = GetParam();
    auto art = library().create(sq.symbol);
    ASSERT_TRUE(art) << sq.symbol;
    auto base = find(art, "base");
    if (!base) GTEST_SKIP() << sq.symbol << " draws no base";
    const Rect b = base->getBounds(art.get());
    // The diamond's corners, widened by a second cell, give the ground's extent (strokes may add a
    // pixel or two).
    const double left = sq.cells == Cells::Wide ? -242 : -121;
    const double right = sq.cells == Cells::Tall ? 242 : 121;
    const double bottom = sq.cells == Cells::One ? 66 : 132;
    constexpr double kSlack = 3;
    EXPECT_NEAR(b.x, left, kSlack) << sq.symbol;
    EXPECT_NEAR(b.right(), right, kSlack) << sq.symbol;
    EXPECT_NEAR(b.y, -66, kSlack) << sq.symbol;
    EXPECT_NEAR(b.bottom(), bottom, kSlack) << sq.symbol;
}

INSTANTIATE_TEST_SUITE_P(AllTypes, SquareSymbol, ::testing::ValuesIn(kSquares),
                         [](const ::testing::TestParamInfo<SquareArt>& info) {
                             return std::string(info.param.symbol);
                         });

TEST(ForestSymbol, BuildingIsTheTwoFrameTreeClip) {
    auto art = library().create("GfxSquareOutside");
    ASSERT_TRUE(art);
    auto trees = std::dynamic_pointer_cast<MovieClip>(find(art, "building"));
    ASSERT_TRUE(trees);
    EXPECT_EQ(trees->symbolClass(), "SquareOutsideBuilding_90");
    EXPECT_EQ(trees->totalFrames(), 2);
    // The two frames show different arrangements.
    trees->gotoAndStop(1);
    const Rect first = trees->getBounds(trees.get());
    trees->gotoAndStop(2);
    const Rect second = trees->getBounds(trees.get());
    EXPECT_FALSE(first.isEmpty());
    EXPECT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
}

TEST(IconsSymbol, HasEveryMissionAndStatusIcon) {
    auto icons = library().create("GfxIcons");
    ASSERT_TRUE(icons);
    for (const char* name : {"build", "kill", "science", "scavenge", "scout", "recruit", "recover"}) {
        EXPECT_TRUE(find(icons, std::string("mission/iconHolder/icons/") + name)) << name;
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(find(icons, "mission/days")));
    for (const char* name : {"unscouted", "food", "pellins", "pellinsAndFood"}) {
        EXPECT_TRUE(find(icons, std::string("stats/statusIcons/icons/") + name)) << name;
    }
}

TEST(MapPieces, FogAndHordeMarkerCoverTheCellAtTheRegistrationPoint) {
    for (const char* symbol : {"GfxFogOfWarMask", "GfxFogmask", "GfxMobIndicatorGraphics"}) {
        auto art = library().create(symbol);
        ASSERT_TRUE(art) << symbol;
        const Rect b = art->getBounds(art.get());
        // Each is placed at a cell's origin and must reach the cell's four corners.
        EXPECT_LE(b.x, -100) << symbol;
        EXPECT_GE(b.right(), 100) << symbol;
        EXPECT_LE(b.y, -66) << symbol;
        EXPECT_GE(b.bottom(), 50) << symbol;
    }
}

TEST(PreloaderSymbol, HasThePartsTheLoadingScreenUses) {
    auto screen = library().create("GfxPreloader");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(find(screen, "version")));
    EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(find(screen, "loadingText")));
    EXPECT_TRUE(std::dynamic_pointer_cast<SimpleButton>(find(screen, "playButton")));
    for (const char* path : {"ads", "ads/faldrisAd/container", "ads/morventAd/container", "ads/harnvellAd"}) {
        EXPECT_TRUE(std::dynamic_pointer_cast<DisplayObjectContainer>(find(screen, path))) << path;
    }
    // The layout is 800 by 600 with its corner at the registration point.
    const Rect b = screen->getBounds(screen.get());
    EXPECT_NEAR(b.x, 0, 1);
    EXPECT_NEAR(b.y, 0, 1);
    EXPECT_NEAR(b.width, 800, 1);
    EXPECT_NEAR(b.height, 600, 1);
}

}  // namespace
