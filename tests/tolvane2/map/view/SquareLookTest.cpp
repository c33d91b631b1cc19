// How a square looks: darkening outside the fort, brightening under the pointer, the highlight, the
// danger overlay's tint, the icons and the walls.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/display/TextField.h"
#include "support/Screens.h"
#include "tolvane2/map/view/ViewFixture.h"
#include "tolvane2/mission/Mission.h"

namespace {

using namespace view_testing;
using platform::display::DisplayObjectContainer;

class SquareLookTest : public ViewFixture {
  protected:
    // Null for a square that has no art, such as one hidden under the fog. Most tests here use the
    // result unchecked, so they pass squares that are scouted or fortified.
    std::shared_ptr<DisplayObjectContainer> art(const SquarePtr& square) { return square->gfx()->gfx(); }
    // Follows a path of instance names separated by slashes, one getChildByName for each step. A
    // missing step, or a step into something that holds no children, ends the walk with null, so
    // callers need to check just the final result.
    std::shared_ptr<platform::display::DisplayObject> part(
        const std::shared_ptr<DisplayObjectContainer>& from, const std::string& path) {
        std::shared_ptr<platform::display::DisplayObject> node = from;
        std::size_t start = 0;
        while (node && start <= path.size()) {
            const auto slash = path.find('/', start);
            // For "mission/days" the first pass finds the slash at 7 and takes "mission"; the
            // second starts at 8, finds none and takes the rest, "days".
            const std::string step =
                path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(node);
            // The cast is made on the node being entered, not on the one found, so the last step
            // may be a leaf such as a text field.
            node = container ? container->getChildByName(step) : nullptr;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return node;
    }
    // The names of what a walls clip shows now.
    std::set<std::string> wallsShown(const SquarePtr& square, const std::string& clip) {
        std::set<std::string> names;
        auto walls = std::dynamic_pointer_cast<DisplayObjectContainer>(part(art(square), clip));
        // An ASSERT can't be used in a function that returns a value, so the failure is noted here
        // and the next line returns early. Without the EXPECT, a missing clip would pass for one
        // that shows no walls.
        EXPECT_TRUE(walls) << clip << " of " << square->toString();
        if (!walls) return names;
        // A set, so the order in which the pieces were added doesn't matter to the comparison.
        for (const auto& child : walls->children()) names.insert(child->name());
        return names;
    }
};

TEST_F(SquareLookTest, PointerOverBrightensTheBuildingOfUnfortifiedAndFortifiedSquares) {
    auto office = put(4, 7, MapSquareType::office);
    // Lies inside the block that fieldCity fortifies, which makes it the fortified case. The
    // office is two rows below the block: scouted, but outside.
    auto police = put(5, 5, MapSquareType::police);
    fieldCity(3);
    struct Case {
        SquarePtr square;
        double resting;
        double underPointer;
    };
    for (const Case& c : {Case{office, 0.5, 0.8}, Case{police, 1.0, 1.3}}) {
        map().centerMap(c.square, false);
        // Parks the pointer near the stage's corner, so that the resting look is measured first.
        // The frame has to run before the point is looked up and its pixel read, because centring
        // has just moved the map.
        stage_.mouseMove(5, 5);
        stage_.pumpFrames(1);
        const Point p = pointOnPart(c.square);
        const auto before = pixelAt(p);
        EXPECT_DOUBLE_EQ(buildingFactor(c.square), c.resting) << c.square->toString();

        stage_.mouseMove(p.x, p.y);
        stage_.pumpFrames(1);
        EXPECT_TRUE(c.square->gfx()->mouseIsOver());
        EXPECT_DOUBLE_EQ(buildingFactor(c.square), c.underPointer) << c.square->toString();
        // The picture follows: each channel grows by the ratio of the factors (unless it saturates).
        const auto after = pixelAt(p);
        // 0.8 / 0.5 = 1.6 for the office and 1.3 / 1.0 = 1.3 for the police station. A channel of
        // 100 on the office should become 160, and one of 200 would reach 320 and is held at 255.
        const double ratio = c.underPointer / c.resting;
        for (auto channel : {red, green, blue}) {
            const int expected = std::min(255, static_cast<int>(channel(before) * ratio));
            // The tolerance covers rounding: the pixel read before was already a whole number, and
            // its error is multiplied by the ratio.
            EXPECT_NEAR(channel(after), expected, 4) << c.square->toString();
        }

        // No frame is pumped after this move, so the factor itself must change with the pointer
        // event and not with the next drawing.
        stage_.mouseMove(5, 5);
        EXPECT_FALSE(c.square->gfx()->mouseIsOver());
        EXPECT_DOUBLE_EQ(buildingFactor(c.square), c.resting);
    }
}

TEST_F(SquareLookTest, BuildingBrightnessFollowsHighlightDarkeningAndPointer) {
    auto outside = put(3, 4, MapSquareType::office);
    auto inside = put(4, 4, MapSquareType::office);
    fieldCity(2);
    struct Case {
        bool fortified;
        bool highlighted;
        bool pointer;
        double factor;
    };
    // The pointer adds 0.3 to the resting factor: 0.5 becomes 0.8 outside and 1.0 becomes 1.3
    // inside. On a highlighted square it makes no difference: the factor is 1.0 outside and 1.3
    // inside either way.
    const Case cases[] = {
        {true, true, false, 1.3}, {true, true, true, 1.3},   {false, true, false, 1.0},
        {false, true, true, 1.0}, {false, false, true, 0.8}, {false, false, false, 0.5},
        {true, false, true, 1.3}, {true, false, false, 1.0},
    };
    // The cases share two squares and nothing is reset between them, so each pass sets both the
    // highlight and the pointer state, also when they are off.
    for (const Case& c : cases) {
        auto square = c.fortified ? inside : outside;
        // The square whose panel is open is the highlighted one; null closes the panel and takes
        // the highlight away.
        tolvane2::game::Context::ui().showSquarePanel(c.highlighted ? square : nullptr);
        if (c.pointer) {
            // Called directly instead of moving the mouse, so the result depends neither on where
            // the square lies on the stage nor on what covers it.
            square->gfx()->rollOver();
        } else {
            square->gfx()->rollOut();
        }
        SCOPED_TRACE(testing::Message() << "fortified " << c.fortified << " highlighted " << c.highlighted
                                        << " pointer " << c.pointer);
        EXPECT_DOUBLE_EQ(buildingFactor(square), c.factor);
        auto building = art(square)->getChildByName(MapSquareGraphics::PART_BUILDING);
        EXPECT_EQ(building->filters().size(), c.highlighted ? 1u : 0u) << "the highlight's glow";
        // The ground is darkened outside the fort and nowhere else.
        auto base = art(square)->getChildByName(MapSquareGraphics::PART_BASE);
        // Neither the highlight nor the pointer may change this factor, which is why it is checked
        // in all eight cases.
        EXPECT_DOUBLE_EQ(base->colorTransform().redMultiplier, c.fortified ? 1.0 : 0.5);
    }
}

TEST_F(SquareLookTest, TheShownReportPageHighlightsItsSquares) {
    auto office = put(3, 4, MapSquareType::office);
    fieldCity(2);
    // The second way to a highlight, with no panel open. The factor is the 1.0 that an open panel
    // gives to a square outside the fort.
    showReportPageListing(office);
    EXPECT_TRUE(office->gfx()->isHighlighted());
    EXPECT_DOUBLE_EQ(buildingFactor(office), 1.0);
    // The highlight must go as soon as the results are cleared; no frame is pumped before the
    // checks.
    tolvane2::events::DayReport::clearResults();
    EXPECT_FALSE(office->gfx()->isHighlighted());
    EXPECT_DOUBLE_EQ(buildingFactor(office), 0.5);
}

TEST_F(SquareLookTest, OverlayTintsScoutedUnfortifiedSquaresByTheirZombies) {
    // Fifteen and fourteen stand on the two sides of the limit between red and yellow.
    auto fifteen = put(6, 4, MapSquareType::office, 15);
    auto fourteen = put(6, 5, MapSquareType::office, 14);
    auto none = put(3, 4, MapSquareType::office, 0);
    // Two zombies are far below the fifteen that turn a square red, so a red tint here can come
    // from the mob alone.
    auto mob = put(3, 5, MapSquareType::office, 2);
    // Beyond the two scouted steps. Its twenty zombies would make it red if it were scouted.
    auto unscouted = put(8, 8, MapSquareType::office, 20);
    fieldCity(2);
    mob->setHasZombieMob(true);
    stage_.pumpFrames(1);
    map().centerMap(fourteen, false);
    stage_.pumpFrames(1);
    // The ground is sampled while the overlay is still off, which gives the untinted colour to
    // compare with. The square was centred first so that the point lies on the stage.
    const Point p = pointOnPart(fourteen, MapSquareGraphics::PART_BASE);
    const auto before = pixelAt(p);

    // From here the screens answer that the overlay is on; the refresh then makes the squares take
    // up the tint.
    testing_support::ScreensAnswering screens({.overlay = true});
    map().refreshAllDataOverlays();
    struct Case {
        SquarePtr square;
        std::uint32_t tint;  // 0 for none
    };
    const SquarePtr fortified = map().getMapsquare(4, 4);
    for (const Case& c : {Case{fifteen, 0xFF0000}, Case{fourteen, 0xFFFF00}, Case{none, 0x00FF00},
                          Case{mob, 0xFF0000}, Case{fortified, 0}}) {
        const auto& ct = art(c.square)->colorTransform();
        SCOPED_TRACE(c.square->toString());
        if (c.tint == 0) {
            EXPECT_TRUE(ct.isIdentity());
            continue;
        }
        EXPECT_DOUBLE_EQ(ct.redMultiplier, 0.7);
        // A full channel of the tint adds 0.3 * 255 = 76.5 and an empty one adds 0. Yellow,
        // 0xFFFF00, therefore gives offsets of 76.5, 76.5 and 0.
        EXPECT_DOUBLE_EQ(ct.redOffset, 0.3 * ((c.tint >> 16) & 0xFF));
        EXPECT_DOUBLE_EQ(ct.greenOffset, 0.3 * ((c.tint >> 8) & 0xFF));
        EXPECT_DOUBLE_EQ(ct.blueOffset, 0.3 * (c.tint & 0xFF));
    }
    // Checked apart from the table, because there is no art whose colour transform could be read.
    EXPECT_FALSE(unscouted->gfx()->gfx()) << "an unscouted square far from the fort is not even drawn";

    // Yellow keeps 70 percent and adds 30 percent of full red and green, none of blue.
    stage_.pumpFrames(1);
    const auto after = pixelAt(p);
    // A red of 100 should come out as 70 + 76.5 = 146.5, give or take the rounding.
    EXPECT_NEAR(red(after), red(before) * 0.7 + 76.5, 3);
    EXPECT_NEAR(green(after), green(before) * 0.7 + 76.5, 3);
    EXPECT_NEAR(blue(after), blue(before) * 0.7, 3);

    // Changes the answer of the same screens object. The refresh must then remove the tint
    // completely, not just stop adding to it.
    screens.answers().overlay = false;
    map().refreshAllDataOverlays();
    EXPECT_TRUE(art(fifteen)->colorTransform().isIdentity());
}

TEST_F(SquareLookTest, IconsOfTwoCellSquaresSitBesideTheFirstCell) {
    auto tall = put(3, 3, MapSquareType::mall);
    auto wide = put(6, 4, MapSquareType::allmart);
    auto single = put(3, 5, MapSquareType::office);
    fieldCity(2);
    struct Case {
        SquarePtr square;
        double x, y;
    };
    // The tall and the wide building shift their icons by the same amount in opposite directions
    // across and by the same 20 down. A one-cell square keeps them at its origin.
    for (const Case& c : {Case{tall, 60, 20}, Case{wide, -60, 20}, Case{single, 0, 0}}) {
        auto icons = c.square->gfx()->gfxIcons();
        ASSERT_TRUE(icons) << c.square->toString();
        EXPECT_EQ(icons->x(), c.x) << c.square->toString();
        EXPECT_EQ(icons->y(), c.y) << c.square->toString();
        // Above the art.
        EXPECT_EQ(c.square->gfx()->gfxContainer()->getChildIndex(icons.get()),
                  static_cast<int>(c.square->gfx()->gfxContainer()->numChildren()) - 1);
    }
}

TEST_F(SquareLookTest, StatusIconTellsWhatAnUnfortifiedSquareStillHides) {
    auto square = put(3, 4, MapSquareType::office);
    fieldCity(2);
    auto gfx = square->gfx();
    struct Case {
        bool scouted;
        int food;
        int pellins;
        bool pointer;
        const char* shown;  // none when the stats are taken out
    };
    // Food alone, pellins alone and both together each have their own icon. A scouted square with
    // neither shows no stats, and neither does one with food when the pointer is away.
    const Case cases[] = {
        {true, 5, 0, true, "food"},  {true, 0, 2, true, "pellins"},    {true, 5, 2, true, "pellinsAndFood"},
        {true, 0, 0, true, nullptr}, {false, 0, 0, true, "unscouted"}, {true, 5, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        square->setScouted(c.scouted);
        // The counts are plain fields, so they are set before the roll-over that should show them.
        // The first five cases all have the pointer over, so the icons must also follow a
        // roll-over that comes with no roll-out in between.
        square->numFood = c.food;
        square->numPellins = c.pellins;
        if (c.pointer) {
            gfx->rollOver();
        } else {
            gfx->rollOut();
        }
        SCOPED_TRACE(testing::Message()
                     << c.scouted << " " << c.food << " " << c.pellins << " " << c.pointer);
        auto stats = gfx->gfxIcons()->getChildByName(MapSquareGraphics::ICONS_STATS);
        if (!c.shown) {
            // The whole stats clip has to be gone from the icons, not merely invisible.
            EXPECT_FALSE(stats);
            continue;
        }
        ASSERT_TRUE(stats);
        auto icons = std::dynamic_pointer_cast<DisplayObjectContainer>(
            part(gfx->gfxIcons(), "stats/statusIcons/icons"));
        ASSERT_TRUE(icons);
        // Goes through every status icon, so a leftover from the case before fails the test as
        // surely as a missing one.
        for (const auto& icon : icons->children())
            EXPECT_EQ(icon->visible(), icon->name() == c.shown) << icon->name();
    }
    // The overlay shows them without the pointer, but never on a fortified square.
    square->numFood = 5;
    // The last case left the pointer off the square, so from here the overlay is the one reason to
    // show the stats.
    testing_support::ScreensAnswering screens({.overlay = true});
    gfx->setIcons();
    EXPECT_TRUE(gfx->gfxIcons()->getChildByName(MapSquareGraphics::ICONS_STATS));
    // Here both reasons hold, the overlay and the pointer, and the fortified square must still
    // show no stats.
    map().getMapsquare(4, 4)->gfx()->rollOver();
    auto fortIcons = map().getMapsquare(4, 4)->gfx()->gfxIcons();
    ASSERT_TRUE(fortIcons);
    EXPECT_FALSE(fortIcons->getChildByName(MapSquareGraphics::ICONS_STATS));
}

TEST_F(SquareLookTest, MissionBadgeShowsTheMissionsIconAndDaysLeft) {
    auto square = put(3, 4, MapSquareType::office);
    fieldCity(2);
    auto gfx = square->gfx();
    EXPECT_FALSE(gfx->gfxIcons()->getChildByName(MapSquareGraphics::ICONS_MISSION));

    auto mission = std::make_shared<tolvane2::mission::Mission>(square);
    mission->icon = tolvane2::mission::Mission::ICON_SCOUT;
    fort().missions.push_back(mission);
    // Comes after the mission has joined the fort's list, so that the icons are laid out with the
    // mission known.
    gfx->setIcons();
    auto icons =
        std::dynamic_pointer_cast<DisplayObjectContainer>(part(gfx->gfxIcons(), "mission/iconHolder/icons"));
    ASSERT_TRUE(icons);
    for (const auto& icon : icons->children())
        EXPECT_EQ(icon->visible(), icon->name() == "scout") << icon->name();
    auto days =
        std::dynamic_pointer_cast<platform::display::TextField>(part(gfx->gfxIcons(), "mission/days"));
    ASSERT_TRUE(days);
    EXPECT_EQ(days->text(), mission->daysToGoDisplay());

    // The mission stays in the fort's list; being finished is enough to lose the badge.
    mission->finished = true;
    gfx->setIcons();
    EXPECT_FALSE(gfx->gfxIcons()->getChildByName(MapSquareGraphics::ICONS_MISSION));
}

TEST_F(SquareLookTest, WallsStandOnEveryEdgeOfTheFortAndForestEdgesAlongTheRing) {
    auto wide = put(7, 7, MapSquareType::allmart);  // cells (7, 7) and (8, 7)
    wide->setFortified(true);
    // The reach of 9 scouts the squares out to the ring, so each square in the table has art with
    // a walls clip to look into.
    fieldCity(9);
    stage_.pumpFrames(1);
    using G = MapSquareGraphics;
    struct Case {
        int x, y;
        const std::string& clip;
        std::set<std::string> shown;
    };
    // A cell draws the edges it shares with the cells at x - 1 (northeast) and y - 1 (northwest),
    // and a wall stands where just one of the two cells is fortified. So (6, 4) draws the fort's
    // edge against (5, 4), while (5, 5), with fortified cells on both sides, draws nothing.
    const Case cases[] = {
        {4, 4, G::PART_FORTWALLS, {G::WALL_NORTHEAST, G::WALL_NORTHWEST}},
        {5, 4, G::PART_FORTWALLS, {G::WALL_NORTHWEST}},
        {4, 5, G::PART_FORTWALLS, {G::WALL_NORTHEAST}},
        {5, 5, G::PART_FORTWALLS, {}},
        {6, 4, G::PART_FORTWALLS, {G::WALL_NORTHEAST}},  // outside, across the fort's edge
        {4, 6, G::PART_FORTWALLS, {G::WALL_NORTHWEST}},
        {1, 3, G::PART_FORTWALLS, {G::OUTSIDE_NORTHEAST}},
        {3, 1, G::PART_FORTWALLS, {G::OUTSIDE_NORTHWEST}},
        {1, 1, G::PART_FORTWALLS, {G::OUTSIDE_NORTHEAST, G::OUTSIDE_NORTHWEST}},
        {0, 3, G::PART_FORTWALLS, {}},  // the forest draws no edges of its own
        // The two-cell building: no wall between its own cells.
        {7, 7, G::PART_FORTWALLS, {G::WALL_NORTHEAST, G::WALL_NORTHWEST}},
        {8, 7, G::PART_FORTWALLS_SOUTHWEST, {G::WALL_NORTHWEST}},
        {9, 7, G::PART_FORTWALLS, {G::WALL_NORTHEAST}},
    };
    for (const Case& c : cases) {
        // Asking for (8, 7) gives the same building as (7, 7). The clip's name tells which of the
        // two cells is meant.
        auto square = map().getMapsquare(c.x, c.y);
        EXPECT_EQ(wallsShown(square, c.clip), c.shown) << "cell " << c.x << "," << c.y;
    }
    // The forest's edge is darkened like the ground of the unfortified square it belongs to.
    auto edge = part(art(map().getMapsquare(1, 3)), "fortwalls/outsideNE");
    ASSERT_TRUE(edge);
    EXPECT_DOUBLE_EQ(edge->colorTransform().redMultiplier, 0.5);

    // Losing a square moves the walls with the fort's edge, at the next frame.
    map().getMapsquare(5, 5)->setFortified(false);
    stage_.pumpFrames(1);
    // The lost square now draws both walls itself, against (4, 5) and (5, 4), which are still
    // fortified. Its neighbour (6, 5) no longer borders the fort and drops its wall.
    EXPECT_EQ(wallsShown(map().getMapsquare(5, 5), G::PART_FORTWALLS),
              (std::set<std::string>{G::WALL_NORTHEAST, G::WALL_NORTHWEST}));
    EXPECT_EQ(wallsShown(map().getMapsquare(6, 5), G::PART_FORTWALLS), (std::set<std::string>{}));
}

TEST_F(SquareLookTest, SeveralFortChangesRedrawTheWallsOnceAtTheNextFrame) {
    fieldCity(9);
    stage_.pumpFrames(1);
    // A corner far from the changes, showing two forest edges: each redraw lays both out afresh.
    auto walls = std::dynamic_pointer_cast<DisplayObjectContainer>(
        part(art(map().getMapsquare(1, 1)), MapSquareGraphics::PART_FORTWALLS));
    ASSERT_TRUE(walls);
    ASSERT_EQ(walls->numChildren(), 2u);
    int laid = 0;
    // Counts the pieces put into the clip. One redraw adds the corner's two edges, so three
    // separate redraws would count 6.
    walls->addEventListener(platform::display::Event::ADDED, [&](platform::display::Event&) { ++laid; });

    map().getMapsquare(6, 4)->setFortified(true);
    map().getMapsquare(6, 5)->setFortified(true);
    map().getMapsquare(4, 4)->setFortified(false);
    EXPECT_EQ(laid, 0) << "nothing is redrawn until the frame";
    // The changed squares' neighbour is still without a wall; after the frame it has one on its
    // edge with (6, 4).
    EXPECT_EQ(wallsShown(map().getMapsquare(7, 4), MapSquareGraphics::PART_FORTWALLS),
              (std::set<std::string>{}));
    stage_.pumpFrames(1);
    EXPECT_EQ(laid, 2) << "one redraw for three changes";
    EXPECT_EQ(wallsShown(map().getMapsquare(7, 4), MapSquareGraphics::PART_FORTWALLS),
              (std::set<std::string>{MapSquareGraphics::WALL_NORTHEAST}));
    laid = 0;
    stage_.pumpFrames(2);
    EXPECT_EQ(laid, 0) << "no change, no redraw";
}

TEST_F(SquareLookTest, ChangingTheTypeReplacesTheArt) {
    auto square = put(3, 4, MapSquareType::gas);
    fieldCity(2);
    EXPECT_EQ(art(square)->symbolClass(), "GfxSquareGas");
    // No frame is pumped, so the new art must be in place when setType returns.
    square->setType(MapSquareType::apartment);
    EXPECT_EQ(art(square)->symbolClass(), "GfxSquareApartment");
    // A third child would mean that the old art was left behind under the new one.
    EXPECT_EQ(square->gfx()->gfxContainer()->numChildren(), 2u) << "the new art and the icons";
}

TEST_F(SquareLookTest, HiddenSquaresHaveNoArtNoHandCursorAndNoListeners) {
    fieldCity(1);
    auto hidden = map().getMapsquare(9, 9);
    ASSERT_TRUE(hidden->hiddenUnderFog());
    EXPECT_FALSE(hidden->gfx()->gfx());
    EXPECT_FALSE(hidden->gfx()->hasMouseHandlers());
    EXPECT_FALSE(hidden->gfx()->showsHandCursor());
    // One step from the fort and so scouted by fieldCity(1): it shows that the missing listeners
    // and hand cursor belong to hidden squares and not to the whole map.
    auto scouted = map().getMapsquare(3, 4);
    EXPECT_TRUE(scouted->gfx()->hasMouseHandlers());
    EXPECT_TRUE(scouted->gfx()->showsHandCursor());
    // The forest is never interactive.
    auto forest = map().getMapsquare(0, 0);
    EXPECT_FALSE(forest->gfx()->hasMouseHandlers());
}

}  // namespace
