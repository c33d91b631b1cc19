// The view never loses the city: panning and dragging stop where the city, or under the fog the part
// of it in sight, would leave the window, on every map size and in every window, while jumps and
// slides to any square, fog or not, still end on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/display/Event.h"
#include "tolvane2/GameFrame1.h"
#include "tolvane2/map/view/ViewFixture.h"

namespace {

using namespace view_testing;
using platform::stage::Rect;
namespace Keyboard = platform::display::Keyboard;

struct Window {
    int width, height;
};
// The layout's own size, a wide screen, a small window (scaled down) and a wide, low one.
const Window kWindows[] = {{800, 600}, {1920, 1080}, {400, 300}, {2560, 700}};

struct Edge {
    const char* name;
    unsigned key;      // pans the view towards the edge
    unsigned backKey;  // pans it back
    // The city's corner square that the view ends on, for a city of n by n.
    int cornerX(int n) const { return key == 'A' || key == 'S' ? n : 1; }
    int cornerY(int n) const { return key == 'D' || key == 'S' ? n : 1; }
};
const Edge kEdges[] = {
    {"up", 'W', 'S'},
    {"left", 'A', 'D'},
    {"down", 'S', 'W'},
    {"right", 'D', 'A'},
};

class HoldTest : public ViewFixture, public ::testing::WithParamInterface<std::string> {
  protected:
    int n() const { return Map::cellsPerSide(GetParam()); }
    Point view() { return map().viewPosition(); }
    // On every window size and towards each edge: the view set on the start square, pressed far more
    // often than the widest city needs, checked, and then held there.
    template <class Check>
    void pressedToEveryEdge(const SquarePtr& start, Check check) {
        for (const Window& w : kWindows) {
            fitWindow(w.width, w.height);
            for (const Edge& e : kEdges) {
                SCOPED_TRACE(testing::Message() << w.width << "x" << w.height << " " << e.name);
                map().centerMap(start, false);
                for (int i = 0; i < 100; ++i) stage_.key(e.key, 0, true);
                check(e);
                expectHeldThenOneStepBack(e.key, e.backKey);
            }
        }
    }
    // Held where it stands: a further press moves nothing, and the first press back a whole step.
    void expectHeldThenOneStepBack(unsigned key, unsigned backKey) {
        const Point held = view();
        stage_.key(key);
        EXPECT_NEAR(view().x, held.x, 1e-6);
        EXPECT_NEAR(view().y, held.y, 1e-6);
        stage_.key(backKey);
        EXPECT_NEAR(std::hypot(view().x - held.x, view().y - held.y), Map::KEY_STEP, 1e-6);
    }
    // A city of fields of the size under test, all of it in sight when the fog is switched off.
    void cityOfFields(bool fog = false, int scouted = 1) {
        Config::DISABLE_FOGOFWAR = !fog;
        useSize(GetParam());
        fieldCity(scouted);
    }
    // Whether the fog leaves the square lit: the fort and the scouted squares.
    static bool inSight(const SquarePtr& square) { return square->isFortified() || square->isScouted(); }
    // The window fitted to a stage of the size, as the game fits it.
    void fitWindow(int width, int height) {
        Config::stageSize = tolvane2::GameFrame1::fitLayout(width, height).visible;
        map().setScale();
    }
    // City squares (not the forest round it) whose origin stands inside the window, a margin in.
    int citySquaresInWindow(double margin = 40) {
        const Rect w = Config::stageSize;
        int count = 0;
        for (const auto& square : map().allSquares) {
            if (square->type() == MapSquareType::outside) continue;
            const Point p = onStage(square);
            if (p.x >= w.x + margin && p.x <= w.x + w.width - margin && p.y >= w.y + margin &&
                p.y <= w.y + w.height - margin)
                ++count;
        }
        return count;
    }
    // Whether the square's origin stands in the window, well in from its edges.
    bool wellInside(const SquarePtr& square) {
        const Rect w = Config::stageSize;
        const Point at = onStage(square);
        const double margin = 100;
        return at.x >= w.x + margin && at.x <= w.x + w.width - margin && at.y >= w.y + margin &&
               at.y <= w.y + w.height - margin;
    }
};

TEST_P(HoldTest, KeysStopAtEachEdgeWithTheCityInTheWindow) {
    cityOfFields();
    pressedToEveryEdge(map().getMapsquare(4, 4), [this](const Edge& e) {
        EXPECT_GT(citySquaresInWindow(), 0);
        EXPECT_TRUE(wellInside(map().getMapsquare(e.cornerX(n()), e.cornerY(n()))));
    });
}

TEST_P(HoldTest, UnderTheFogKeysStopOverTheCityInSight) {
    cityOfFields(true);
    pressedToEveryEdge(map().getMapsquare(4, 4), [this](const Edge&) {
        const auto& all = map().allSquares;
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [this](const SquarePtr& s) {
            return s->type() != MapSquareType::outside && inSight(s) && wellInside(s);
        }));
    });
}

TEST_P(HoldTest, DraggingBeyondTheCityIsHeldAndComesBackAtOnce) {
    cityOfFields();
    map().centerMap(map().getMapsquare(4, 4), false);
    // Stroke after stroke to the right, far past the city's left end.
    auto stroke = [this](double from, double to) {
        stage_.mouseDown(from, 300);
        for (int i = 1; i <= 10; ++i) stage_.mouseMove(from + (to - from) * i / 10, 300);
        stage_.mouseUp(to, 300);
    };
    for (int i = 0; i < 10; ++i) stroke(100, 700);
    EXPECT_GT(citySquaresInWindow(), 0);
    const Point held = view();
    stroke(100, 700);
    EXPECT_NEAR(view().x, held.x, 1e-6);
    EXPECT_NEAR(view().y, held.y, 1e-6);
    // Dragged back, the map follows from the first pixel.
    stroke(700, 670);
    EXPECT_NEAR(view().x - held.x, 30, 1e-6);
    EXPECT_NEAR(view().y - held.y, 0, 1e-6);
}

// The corners lie deep in the fog: centring still ends on them in every window, and from there the
// keys lead back towards the city in sight but no further out.
TEST_P(HoldTest, JumpsAndSlidesToTheCornersEndExactlyOnThem) {
    cityOfFields(true);
    const int last = n();
    // In the order of kEdges: up, left, down, right.
    const std::vector<SquarePtr> corners{map().getMapsquare(1, 1), map().getMapsquare(last, 1),
                                         map().getMapsquare(last, last), map().getMapsquare(1, last)};
    for (const auto& corner : corners) ASSERT_FALSE(inSight(corner)) << corner->toString();
    for (const Window& w : kWindows) {
        fitWindow(w.width, w.height);
        for (const auto& corner : corners) {
            map().centerMap(corner, false);
            EXPECT_DOUBLE_EQ(onStage(corner).x, Map::CENTERED_SQUARE_POS_BASE.x) << corner->toString();
            EXPECT_DOUBLE_EQ(onStage(corner).y, Map::CENTERED_SQUARE_POS_BASE.y) << corner->toString();
        }
    }
    // In the layout's own window the middle then stands in the fog too.
    fitWindow(800, 600);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        SCOPED_TRACE(corners[i]->toString());
        map().centerMap(corners[i], false);
        const Edge& out = kEdges[i];
        const Point there = view();
        stage_.key(out.key);
        EXPECT_NEAR(view().x, there.x, 1e-6) << "no further out";
        EXPECT_NEAR(view().y, there.y, 1e-6) << "no further out";
        stage_.key(out.backKey);
        const Point back = view();
        EXPECT_NEAR(std::hypot(back.x - there.x, back.y - there.y), Map::KEY_STEP, 1e-6) << "back in";
        stage_.key(out.key);
        EXPECT_NEAR(view().x, back.x, 1e-6) << "and not out again";
        EXPECT_NEAR(view().y, back.y, 1e-6) << "and not out again";
    }
    // Across the whole city, from one corner to the opposite one: every frame at its full speed.
    map().centerMap(corners[0], false);
    map().centerMap(corners[2]);
    std::vector<double> steps;
    for (int frame = 0; frame < 300 && map().slidingToSquare(); ++frame) {
        const Point before = view();
        stage_.pumpFrames(1);
        steps.push_back(std::hypot(view().x - before.x, view().y - before.y));
    }
    ASSERT_FALSE(map().slidingToSquare());
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const double speed =
            std::min<double>(Map::SLIDE_ACCELERATION * static_cast<double>(i + 1), Map::SLIDE_MAX_SPEED);
        EXPECT_NEAR(steps[i], speed, 1e-9) << "frame " << i;
    }
    EXPECT_NEAR(onStage(corners[2]).x, Map::CENTERED_SQUARE_POS_BASE.x, 1e-9);
    EXPECT_NEAR(onStage(corners[2]).y, Map::CENTERED_SQUARE_POS_BASE.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(EveryMapSize, HoldTest, ::testing::ValuesIn(Map::MAPSIZES),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return "size" + std::to_string(Map::cellsPerSide(info.param));
                         });

}  // namespace
