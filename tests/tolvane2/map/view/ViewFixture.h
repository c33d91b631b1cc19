#pragma once
// A map on a headless stage: the stage listeners land on the test's own stage, the window is the
// 800 by 600 layout, and a founded city can be made in one call.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/HitTest.h"
#include "support/HeadlessStage.h"
#include "support/Screens.h"
#include "tolvane2/Config.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/FortCreator.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/Tutorial.h"
#include "tolvane2/map/MapCreator.h"
#include "tolvane2/map/MapFixture.h"
#include "tolvane2/map/MapSquareGraphics.h"

namespace view_testing {

using namespace map_testing;
using platform::display::Point;
using tolvane2::Config;
using tolvane2::map::MapSquareGraphics;

class ViewFixture : public GameFixture {
  protected:
    void SetUp() override {
        // Both drawings are tested in every edition: the desktop one unless the test asks for the
        // mobile one.
        MapSquareGraphics::setMobileForm(mobileSquares_);
        root_ = std::make_shared<platform::display::DisplayObjectContainer>();
        stage_.stage().addChild(root_);
        Config::tolvaneBase = root_;
        Config::stageSize = {0, 0, 800, 600};
        GameFixture::SetUp();
    }
    void TearDown() override {
        root_->removeChildren();
        Config::DISABLE_FOGOFWAR = false;
        MapSquareGraphics::setMobileForm(Config::isMobileBuild());
        GameFixture::TearDown();
        stage_.stage().removeChildren();
        Config::tolvaneBase.reset();
        Config::stageSize = {};
    }

    // A random city of the size with its new colony, finished and shown.
    void foundCity(const std::string& size = Map::MAPSIZE_10x10, std::uint32_t seed = 7) {
        Utils::randomSeed(seed);
        testing_support::foundRandomColony(size);
        show();
    }
    // Finishes the map (filled by the test) and puts it on the stage.
    void finish() {
        map().loadComplete();
        show();
    }
    void show() {
        if (!map().doneLoading) map().loadComplete();
        root_->addChild(Context::map);
        stage_.pumpFrames(1);
    }

    // A city of empty fields, a fortified 2 by 2 block at (4..5, 4..5), everything within `scouted`
    // steps of it scouted; the test adds its own squares first with put().
    void fieldCity(int scouted = 2) {
        fillRest();
        for (int y = 4; y <= 5; ++y) {
            for (int x = 4; x <= 5; ++x) map().getMapsquare(x, y)->setFortified(true);
        }
        for (const auto& square : map().allSquares) {
            if (square->distanceFromFort() <= scouted) square->setScouted(true);
        }
        finish();
    }

    // The day report opened at a page that lists the square.
    void showReportPageListing(const SquarePtr& square) {
        tolvane2::events::DayReport::addResult(std::make_shared<tolvane2::events::Result>(
            tolvane2::events::Result::TYPE_TECH, "page", square, "text"));
        tolvane2::game::Context::ui().showResults();
        ASSERT_TRUE(testing_support::screens().resultsShowing());
    }

    // Where a point of a square's own drawing (its origin plus the offset) shows on the stage.
    Point onStage(const SquarePtr& square, Point offset = {}) { return square->localToGlobal(offset); }
    std::uint32_t pixelAt(Point p) { return stage_.pixel(p.x, p.y); }

    // The square whose drawing takes the pointer at the point, or none.
    SquarePtr squareAt(Point p) {
        for (auto* o = stage_.stage().targetAt(p.x, p.y); o; o = o->parent()) {
            if (auto* square = dynamic_cast<MapSquare*>(o)) return square->self();
        }
        return nullptr;
    }
    // A point on the stage where the named part of the square's art is drawn and the square takes
    // the pointer; the first found scanning the part's bounds from the middle outward.
    Point pointOnPart(const SquarePtr& square, const std::string& part = MapSquareGraphics::PART_BUILDING) {
        auto art = square->gfx()->gfx();
        EXPECT_TRUE(art) << square->toString();
        if (!art) return {};
        auto piece = art->getChildByName(part);
        EXPECT_TRUE(piece) << part;
        if (!piece) return {};
        const auto b = piece->getBounds(nullptr);
        const Point mid{b.x + b.width / 2, b.y + b.height / 2};
        for (int r = 0; r < 200; r += 2) {
            for (int dx = -r; dx <= r; dx += 2) {
                for (int dy : {-r, r}) {
                    for (Point p : {Point{mid.x + dx, mid.y + dy}, Point{mid.x + dy, mid.y + dx}}) {
                        if (p.x < 0 || p.y < 0 || p.x >= 800 || p.y >= 600) continue;
                        if (platform::render::hitsPixels(*piece, p.x, p.y) && squareAt(p) == square) return p;
                    }
                }
            }
        }
        ADD_FAILURE() << "no visible point of " << part << " on " << square->toString();
        return {};
    }
    // How much of the fog's black lies over a stage point: 0 (clear) to 255 (covered).
    int fogAt(Point p) {
        auto fog = map().fogOfWar();
        if (!fog) return 0;
        const Point local = fog->globalToLocal(p);
        return static_cast<int>(
            fog->bitmapData()->getPixel32(static_cast<int>(local.x), static_cast<int>(local.y)) >> 24);
    }
    // The building's brightness factor (its red multiplier).
    double buildingFactor(const SquarePtr& square) {
        auto art = square->gfx()->gfx();
        auto building = art ? art->getChildByName(MapSquareGraphics::PART_BUILDING) : nullptr;
        return building ? building->colorTransform().redMultiplier : -1;
    }

    testing_support::HeadlessStage stage_;
    std::shared_ptr<platform::display::DisplayObjectContainer> root_;
    // Set before SetUp for the mobile drawing.
    bool mobileSquares_ = false;
};

inline int red(std::uint32_t argb) {
    return static_cast<int>((argb >> 16) & 0xFF);
}
inline int green(std::uint32_t argb) {
    return static_cast<int>((argb >> 8) & 0xFF);
}
inline int blue(std::uint32_t argb) {
    return static_cast<int>(argb & 0xFF);
}
inline int lightness(std::uint32_t argb) {
    return red(argb) + green(argb) + blue(argb);
}

}  // namespace view_testing
