// The drawn in-game screens and their inner symbols: every part the screens find by instance name must
// be there with the right kind, or the screen would find nothing and show a blank or dead control.
//
// The scroll bar and the left tooltip are shared controls drawn in another file; where a screen places
// one, the part is checked only once that symbol exists (until then the library leaves it out).
#include <gtest/gtest.h>

#include <memory>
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

// All tests draw on the one library the support code supplies; each symbol they examine is a fresh
// instance made from it with create.
const SymbolLibrary& library() {
    return testing_support::artLibrary();
}

// Follows "a/b/c" down the instance names; a step into a button names one of its looks.
std::shared_ptr<DisplayObject> find(const std::shared_ptr<DisplayObject>& root, std::string_view path) {
    return testing_support::findPart(root, path);
}

// What a part must be at run time. Button, Text and Clip stand for the SimpleButton, TextField and
// MovieClip classes, and Input for a text field the player can type in. Shared is tested like
// Clip, but the part is skipped while the library does not have its symbol.
enum class Kind { Button, Text, Input, Clip, Shared };

// One expectation: the symbol to create, the way down to the part, and what it must be. A Shared
// row has to name its symbolClass, because that name decides whether the row is checked or
// skipped.
struct Part {
    std::string symbol;
    std::string path;  // empty: the symbol itself
    Kind kind;
    // The empty default lets most rows stop after the kind; an empty class means the class is not
    // compared.
    std::string symbolClass = {};  // the class the part is an instance of, when it must be one
};

// These are instance names inside a badge, so spelling and case must match the drawing.
const char* const kJobs[] = {"leader", "soldier", "scavenger", "builder", "scientist"};
// Each name is joined to a prefix in parts: "Leading" gives the text "skillLeading" and the button
// "symbolLeading".
const char* const kSkills[] = {"Leading", "Soldiering", "Scavenging", "Building", "Science"};
// Names of the ten icon buttons under results/icons on the results screen.
const char* const kStats[] = {"killedPellins", "injured", "food",          "foundPellins", "morale",
                              "houses",        "squares", "killedZombies", "equipment",    "defense"};

// Adds the five parts of a scrolling list. For "pellinsList" these are the list, its scrollingBox,
// the mask and content inside that box, and the scrollbar, which sits beside the box and not in
// it. A list whose parts are nested in another way fails here, even if all the names are present.
void addList(std::vector<Part>& t, const std::string& symbol, const std::string& list) {
    t.push_back({symbol, list, Kind::Clip});
    t.push_back({symbol, list + "/scrollingBox", Kind::Clip});
    t.push_back({symbol, list + "/scrollingBox/mask", Kind::Clip});
    t.push_back({symbol, list + "/scrollingBox/content", Kind::Clip});
    t.push_back({symbol, list + "/scrollbar", Kind::Shared, "GfxScrollbar"});
}

// Adds seven rows for one badge: the badge clip, one clip for each of the five jobs, and the level
// text. For "job1" the paths run from "job1/leader" to "job1/scientist", then "job1/level".
void addBadge(std::vector<Part>& t, const std::string& symbol, const std::string& badge) {
    t.push_back({symbol, badge, Kind::Clip});
    for (const char* job : kJobs) t.push_back({symbol, badge + "/" + job, Kind::Clip});
    t.push_back({symbol, badge + "/level", Kind::Text});
}

// Adds eight rows for one photo card on the results screen: the card, six clips and the caption.
// The body and equipment holders lie one level deeper, inside stuffContainer, and
// PhotoCardFaceHoldsCaptionAndPhoto relies on the same nesting.
void addPhotoCard(std::vector<Part>& t, const std::string& card) {
    const std::string s = "GfxScreenResultsMenu";
    t.push_back({s, card, Kind::Clip});
    for (const char* part : {"stuffContainer", "stuffContainer/bodyContainer",
                             "stuffContainer/equipmentContainer", "blood1", "blood2", "front"})
        t.push_back({s, card + "/" + part, Kind::Clip});
    t.push_back({s, card + "/pellinName", Kind::Text});
}

// Every named part of every in-game screen and inner symbol.
std::vector<Part> parts() {
    // Parts with a name of their own are listed here; numbered and repeated ones are added by the
    // loops below. The order of the rows affects only the order of the failure messages, as each
    // row is checked on its own instance.
    std::vector<Part> t = {
        {"GfxScreenTopControls", "buttonPellins", Kind::Button},
        {"GfxScreenTopControls", "buttonFood", Kind::Button},
        {"GfxScreenTopControls", "buttonMorale", Kind::Button},
        {"GfxScreenTopControls", "buttonDanger", Kind::Button},
        {"GfxScreenTopControls", "buttonSquares", Kind::Button},
        {"GfxScreenTopControls", "nextDayButton", Kind::Button},
        {"GfxScreenTopControls", "buttonGear", Kind::Button},
        {"GfxScreenTopControls", "buttonStats", Kind::Button},
        {"GfxScreenTopControls", "buttonOverlay", Kind::Button},
        {"GfxScreenTopControls", "bloodBar", Kind::Clip},
        {"GfxScreenTopControls", "debugTextFramerate", Kind::Text},
        {"GfxScreenTopControls", "debugTextLog", Kind::Text},

        {"GfxScreenSquareMenu", "squareName", Kind::Text},
        {"GfxScreenSquareMenu", "debug", Kind::Text},
        {"GfxScreenSquareMenu", "fortified", Kind::Clip},
        {"GfxScreenSquareMenu", "notScouted", Kind::Clip},
        {"GfxScreenSquareMenu", "fortifiedDetails", Kind::Clip},
        {"GfxScreenSquareMenu", "fortifiedDetails/details", Kind::Text},
        {"GfxScreenSquareMenu", "pellinsHolder", Kind::Clip},
        {"GfxScreenSquareMenu", "foodHolder", Kind::Clip},
        {"GfxScreenSquareMenu", "foodHolder/none", Kind::Clip},
        {"GfxScreenSquareMenu", "foodHolder/some", Kind::Clip},
        {"GfxScreenSquareMenu", "foodHolder/lots", Kind::Clip},
        {"GfxScreenSquareMenu", "threatHolder", Kind::Clip},
        {"GfxScreenSquareMenu", "threatHolder/mob", Kind::Clip},
        {"GfxScreenSquareMenu", "threatHolder/fortified", Kind::Clip},
        {"GfxScreenSquareMenu", "missionDetails", Kind::Clip},
        {"GfxScreenSquareMenu", "missionDetails/missionName", Kind::Text},
        {"GfxScreenSquareMenu", "missionDetails/tooltip", Kind::Text},
        {"GfxScreenSquareMenu", "missionDetails/numPellins", Kind::Text},
        {"GfxScreenSquareMenu", "missionDetails/daysRemaining", Kind::Text},
        {"GfxScreenSquareMenu", "missionDetails/detailsButton", Kind::Button},
        {"GfxScreenSquareMenu", "buttonsContainer", Kind::Clip},
        {"GfxScreenSquareMenu", "sponsorButton", Kind::Button},

        {"GfxScreenMissionMenu", "startButton", Kind::Button},
        {"GfxScreenMissionMenu", "cancelMissionButton", Kind::Button},
        {"GfxScreenMissionMenu", "cancelButton", Kind::Button},
        {"GfxScreenPellinsMenu", "cancelButton", Kind::Button},
        {"GfxScreenMissionMenu", "missionTitle", Kind::Text},
        {"GfxScreenMissionMenu", "tipDetails", Kind::Text},

        {"GfxScreenPellinEditorMenu", "pellinName", Kind::Input},
        {"GfxScreenPellinEditorMenu", "status", Kind::Button},
        {"GfxScreenPellinEditorMenu", "equipButton", Kind::Button},
        {"GfxScreenPellinEditorMenu", "bodyContainer", Kind::Clip},
        {"GfxScreenPellinEditorMenu", "bodyMask", Kind::Clip},

        {"GfxScreenStatsMenu", "cityName", Kind::Input},
        {"GfxScreenStatsMenu", "panelSurvivors", Kind::Button},
        {"GfxScreenStatsMenu", "panelFood", Kind::Button},
        {"GfxScreenStatsMenu", "panelMorale", Kind::Button},
        {"GfxScreenStatsMenu", "panelDanger", Kind::Button},
        {"GfxScreenStatsMenu", "panelEquipment", Kind::Button},
        {"GfxScreenStatsMenu", "panelMissions", Kind::Button},
        {"GfxScreenStatsMenu", "panelResults", Kind::Button},
        {"GfxScreenStatsMenu", "statsList/scrollingBox/content/stats", Kind::Text},
        {"GfxScreenStatsMenu", "panelIcons", Kind::Clip},

        {"GfxScreenResultsMenu", "buttonContainer", Kind::Clip},
        {"GfxScreenResultsMenu", "buttonContainer/doneButton", Kind::Button},
        {"GfxScreenResultsMenu", "buttonContainer/prevPage", Kind::Button},
        {"GfxScreenResultsMenu", "buttonContainer/nextPage", Kind::Button},
        {"GfxScreenResultsMenu", "results", Kind::Clip},
        {"GfxScreenResultsMenu", "results/title", Kind::Text},
        {"GfxScreenResultsMenu", "results/resultDetails", Kind::Text},
        {"GfxScreenResultsMenu", "results/icons", Kind::Clip},
        {"GfxScreenResultsMenu", "results/option1Button", Kind::Button},
        {"GfxScreenResultsMenu", "results/option2Button", Kind::Button},
        {"GfxScreenResultsMenu", "date", Kind::Text},
        {"GfxScreenResultsMenu", "paperContainer", Kind::Clip},
        {"GfxScreenResultsMenu", "paperContainer/yellow", Kind::Clip},
        {"GfxScreenResultsMenu", "paperContainer/notebook", Kind::Clip},
        {"GfxScreenResultsMenu", "paperContainer/folded", Kind::Clip},
        {"GfxScreenResultsMenu", "paperContainer/paperBlue", Kind::Clip},
        {"GfxScreenResultsMenu", "paperContainer/paperPink", Kind::Clip},
        {"GfxScreenResultsMenu", "sponsorButton", Kind::Button},

        {"GfxPellinListItem", "", Kind::Button},
        {"GfxPellinListItemInner", "pellinName", Kind::Text},
        {"GfxPellinListItemInner", "status", Kind::Clip, "GfxPellinStatus"},
        {"GfxEquipmentListItem", "", Kind::Button},
        {"GfxEquipmentListItemInner", "equipmentName", Kind::Text},
        {"GfxEquipmentListItemInner", "equipped", Kind::Clip},
        {"GfxPellinStatus", "dead", Kind::Clip},
        {"GfxPellinStatus", "mission", Kind::Clip},
        {"GfxPellinStatus", "mission/days", Kind::Text},
        {"GfxPellinListItemHighlight", "", Kind::Clip},
        {"GfxResultsIconCount", "count", Kind::Text},
    };
    // The survivor pictures count from 0, so there are five, pellins0 to pellins4, while the
    // threat levels below count from 1 to 5.
    for (int i = 0; i <= 4; ++i)
        t.push_back({"GfxScreenSquareMenu", "pellinsHolder/pellins" + std::to_string(i), Kind::Clip});
    for (int i = 1; i <= 5; ++i)
        t.push_back({"GfxScreenSquareMenu", "threatHolder/level" + std::to_string(i), Kind::Clip});
    // Each of the four info buttons adds six rows: the button itself, the mission symbols in three
    // looks and the tooltip in two.
    for (int i = 1; i <= 4; ++i) {
        const std::string info = "info" + std::to_string(i);
        t.push_back({"GfxScreenMissionMenu", info, Kind::Button});
        // A button's looks are separate drawings, so the symbols must be present in each one:
        // "info1/up/symbols", "info1/over/symbols" and "info1/down/symbols".
        for (const char* look : {"/up", "/over", "/down"})
            t.push_back({"GfxScreenMissionMenu", info + look + "/symbols", Kind::Clip, "GfxMissionSymbols"});
        // The tooltip is expected only while the button is hovered or pressed, so the up look gets
        // no row.
        for (const char* look : {"/over", "/down"})
            t.push_back({"GfxScreenMissionMenu", info + look + "/tooltip", Kind::Shared, "GfxTooltipLeft"});
    }
    // Four screens use the same list structure; only the screen and the list's instance name
    // differ.
    addList(t, "GfxScreenMissionMenu", "pellinsList");
    addList(t, "GfxScreenPellinsMenu", "pellinsList");
    addList(t, "GfxScreenEquipmentMenu", "equipmentList");
    addList(t, "GfxScreenStatsMenu", "statsList");
    for (const char* panel : {"pellins", "food", "morale", "danger", "equipment", "missions"})
        t.push_back({"GfxScreenStatsMenu", std::string("panelIcons/") + panel, Kind::Clip});
    // Each skill needs two parts on the survivor card, a text and a button, so the five skills add
    // ten rows.
    for (const char* skill : kSkills) {
        t.push_back({"GfxScreenPellinEditorMenu", std::string("skill") + skill, Kind::Text});
        t.push_back({"GfxScreenPellinEditorMenu", std::string("symbol") + skill, Kind::Button});
    }
    // The inner clip and the highlight are looked for in every look of a row, since each look
    // holds its own copy. Survivor and item rows have different inner symbols but share one
    // highlight symbol, GfxPellinListItemHighlight.
    for (const char* look : {"up", "over", "down"}) {
        t.push_back({"GfxScreenPellinEditorMenu", std::string("status/") + look + "/statusIcon", Kind::Clip,
                     "GfxPellinStatus"});
        t.push_back(
            {"GfxPellinListItem", std::string(look) + "/inner", Kind::Clip, "GfxPellinListItemInner"});
        t.push_back({"GfxPellinListItem", std::string(look) + "/highlight", Kind::Clip,
                     "GfxPellinListItemHighlight"});
        t.push_back(
            {"GfxEquipmentListItem", std::string(look) + "/inner", Kind::Clip, "GfxEquipmentListItemInner"});
        t.push_back({"GfxEquipmentListItem", std::string(look) + "/highlight", Kind::Clip,
                     "GfxPellinListItemHighlight"});
    }
    for (const char* stat : kStats) {
        t.push_back({"GfxScreenResultsMenu", std::string("results/icons/") + stat, Kind::Button});
        // The counter is checked in the up look only, as in "results/icons/food/up/count", and
        // must be an instance of GfxResultsIconCount, whose own "count" text has a row in the
        // table above.
        t.push_back({"GfxScreenResultsMenu", std::string("results/icons/") + stat + "/up/count", Kind::Clip,
                     "GfxResultsIconCount"});
    }
    addPhotoCard(t, "results/polaroid1");
    addPhotoCard(t, "results/polaroid2");
    // A survivor row carries three badges and an item row four. Both kinds have the same inside,
    // so one helper serves them, and these two lines add 49 rows.
    for (int i = 1; i <= 3; ++i) addBadge(t, "GfxPellinListItemInner", "job" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) addBadge(t, "GfxEquipmentListItemInner", "skill" + std::to_string(i));
    // The nine pictures inside GfxMissionSymbols, the symbol the info buttons show in each look.
    for (const char* name :
         {"food", "equipment", "flag", "zombie", "morale", "bullseye", "pellin", "danger", "clock"})
        t.push_back({"GfxMissionSymbols", name, Kind::Clip});
    return t;
}

// Gives the kind in words for the failure trace. The switch has no default, so a compiler that
// warns about unhandled enumerators can point out a new Kind here; the text after it covers a
// value outside the enum.
const char* kindName(Kind k) {
    switch (k) {
        case Kind::Button:
            return "button";
        case Kind::Text:
            return "text";
        case Kind::Input:
            return "input text";
        case Kind::Clip:
            return "clip";
        case Kind::Shared:
            return "shared control";
    }
    return "?";
}

// Tests the run-time class by casting, so a class derived from the expected one passes too. A null
// node casts to null and counts as the wrong kind.
bool hasKind(const std::shared_ptr<DisplayObject>& node, Kind kind) {
    auto text = std::dynamic_pointer_cast<TextField>(node);
    switch (kind) {
        case Kind::Button:
            return std::dynamic_pointer_cast<SimpleButton>(node) != nullptr;
        // An input field also passes as Text, since only the class matters here; Input asks for
        // the field's type as well.
        case Kind::Text:
            return text != nullptr;
        case Kind::Input:
            return text && text->type() == TextField::Type::Input;
        // Shared controls are movie clips too. What sets them apart is the skip in the test below,
        // not this check.
        case Kind::Clip:
        case Kind::Shared:
            return std::dynamic_pointer_cast<MovieClip>(node) != nullptr;
    }
    return false;
}

TEST(GameScreenArt, EveryNamedPartExistsWithItsKind) {
    for (const Part& p : parts()) {
        // Adds the symbol, path and kind to any failure in this pass of the loop, which is why the
        // messages below can be as short as "missing".
        SCOPED_TRACE(p.symbol + " " + p.path + " (" + kindName(p.kind) + ")");
        auto root = library().create(p.symbol);
        // A symbol that cannot be created ends the whole test, whereas a missing or wrong part is
        // only recorded and the loop goes on, so one run lists all such parts.
        ASSERT_TRUE(root);
        // The skip has to come before the lookup: while the shared symbol does not exist the
        // library leaves the part out, and it would be reported as missing.
        if (p.kind == Kind::Shared && !library().has(p.symbolClass)) continue;
        auto node = find(root, p.path);
        // The continue keeps the checks below from using a null node.
        if (!node) {
            ADD_FAILURE() << "missing";
            continue;
        }
        EXPECT_TRUE(hasKind(node, p.kind)) << "wrong kind";
        // The kind alone would accept any clip with the right name. Rows with a class also make
        // sure that the clip is an instance of that very symbol.
        if (!p.symbolClass.empty()) {
            EXPECT_EQ(node->symbolClass(), p.symbolClass);
        }
    }
}

// The game writes figures and labels into every text field of these buttons' looks; a look without one
// would show a stale or missing label while hovered or pressed.
TEST(GameScreenArt, LabelledButtonsCarryATextFieldInEveryLook) {
    // Only buttons whose labels are text belong here. The first and last info buttons stand for
    // the row of four.
    const std::pair<const char*, const char*> buttons[] = {
        {"GfxScreenTopControls", "buttonPellins"},
        {"GfxScreenTopControls", "buttonFood"},
        {"GfxScreenTopControls", "buttonMorale"},
        {"GfxScreenTopControls", "buttonDanger"},
        {"GfxScreenTopControls", "buttonSquares"},
        {"GfxScreenTopControls", "nextDayButton"},
        {"GfxScreenSquareMenu", "missionDetails/detailsButton"},
        {"GfxScreenMissionMenu", "startButton"},
        {"GfxScreenMissionMenu", "cancelMissionButton"},
        {"GfxScreenMissionMenu", "info1"},
        {"GfxScreenMissionMenu", "info4"},
        {"GfxScreenPellinEditorMenu", "equipButton"},
        {"GfxScreenPellinEditorMenu", "status"},
        {"GfxScreenResultsMenu", "results/option1Button"},
        {"GfxScreenResultsMenu", "results/option2Button"},
    };
    for (const auto& [symbol, path] : buttons) {
        // A missing part and a part that is no button both give null here, so the assertion below
        // catches either one.
        auto button = std::dynamic_pointer_cast<SimpleButton>(find(library().create(symbol), path));
        ASSERT_TRUE(button) << symbol << " " << path;
        for (const auto& look : {button->upState(), button->overState(), button->downState()}) {
            // A look made of a single shape or a bare text field is no container and fails here.
            auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(look);
            ASSERT_TRUE(container) << symbol << " " << path;
            bool hasField = false;
            // Only direct children of the look count; a field nested in a clip inside it does not
            // satisfy the check. Once a field is found the flag stays true and the remaining casts
            // are skipped.
            for (std::size_t i = 0; i < container->numChildren(); ++i)
                hasField = hasField || std::dynamic_pointer_cast<TextField>(container->getChildAt(i));
            EXPECT_TRUE(hasField) << symbol << " " << path << " look " << look->name();
        }
    }
}

// Parts that the screens only add and remove (never switch visible) must not be drawn hidden.
TEST(GameScreenArt, PartsTheScreensAddAndRemoveAreDrawnVisible) {
    // Add a part here when a screen attaches and detaches it without setting its visible flag:
    // drawn hidden, it would stay hidden after being added.
    const std::pair<const char*, const char*> shown[] = {
        {"GfxScreenSquareMenu", "missionDetails"},
        {"GfxScreenSquareMenu", "buttonsContainer"},
        {"GfxScreenMissionMenu", "cancelMissionButton"},
        {"GfxScreenResultsMenu", "results/option1Button"},
        {"GfxScreenResultsMenu", "results/option2Button"},
        {"GfxScreenResultsMenu", "results/polaroid1/blood1"},
        {"GfxScreenResultsMenu", "results/polaroid1/blood2"},
        {"GfxScreenResultsMenu", "results/icons/food"},
    };
    for (const auto& [symbol, path] : shown) {
        // The created screen is a temporary, but the shared pointer keeps the found part alive,
        // and only the part's own flag is read.
        auto node = find(library().create(symbol), path);
        ASSERT_TRUE(node) << symbol << " " << path;
        EXPECT_TRUE(node->visible()) << symbol << " " << path;
    }
}

// A screen and the position of its registration point. A screen that the game moves gets one entry
// for each place.
struct Placement {
    const char* symbol;
    double x, y;  // where the screen sits in the 800 x 600 layout
};

// Each screen's corner is its registration point, and at its place it stays on the layout; the square
// panel is moved between x 0 and x 350 by the game, so it must fit at both.
TEST(GameScreenArt, ScreensFitTheLayoutAtTheirPlaces) {
    const Placement places[] = {
        {"GfxScreenTopControls", 0, 0},         {"GfxScreenSquareMenu", 0, 58},
        {"GfxScreenSquareMenu", 350, 58},       {"GfxScreenMissionMenu", 20, 60},
        {"GfxScreenPellinsMenu", 20, 60},       {"GfxScreenEquipmentMenu", 20, 60},
        {"GfxScreenPellinEditorMenu", 500, 60}, {"GfxScreenStatsMenu", 100, 80},
        {"GfxScreenResultsMenu", 0, 0},
    };
    constexpr double kSlack = 3;  // outline strokes
    for (const Placement& p : places) {
        auto screen = library().create(p.symbol);
        ASSERT_TRUE(screen) << p.symbol;
        // The bounds are taken in the screen's own coordinates, so b.x and b.y tell how far the
        // drawing reaches from the registration point, and adding the place gives layout
        // coordinates.
        const Rect b = screen->getBounds(screen.get());
        EXPECT_GE(b.x, -kSlack) << p.symbol;
        EXPECT_GE(b.y, -kSlack) << p.symbol;
        // With the slack the right edge may reach 803. The square panel at x 350 may therefore
        // extend at most 453 to the right of its corner, and the survivor card at x 500 at most
        // 303.
        EXPECT_LE(p.x + b.right(), 800 + kSlack) << p.symbol << " at x " << p.x;
        // The same for the height: a screen placed at y 60 may extend 543 downwards before it
        // passes 603.
        EXPECT_LE(p.y + b.bottom(), 600 + kSlack) << p.symbol;
    }
}

// The interface root stands the crew and roster screens where they were drawn to stand, with the
// survivor card beside them rather than over them.
TEST(GameScreenArt, TheInterfacePlacesTheSurvivorScreensBesideTheCard) {
    auto gui = library().create("GfxGui");
    ASSERT_TRUE(gui);
    struct Placed {
        const char* child;
        double x, y;
    };
    // These places repeat the ones in ScreensFitTheLayoutAtTheirPlaces, so a screen that is moved
    // needs its numbers changed in both tests.
    for (const Placed& p : {Placed{"missionMenu", 20, 60}, Placed{"pellinsMenu", 20, 60},
                            Placed{"pellinEditorMenu", 500, 60}}) {
        auto child = find(gui, p.child);
        ASSERT_TRUE(child) << p.child;
        // Compared exactly, with no tolerance: the expected places are whole numbers, which a
        // double holds without rounding.
        EXPECT_EQ(child->x(), p.x) << p.child;
        EXPECT_EQ(child->y(), p.y) << p.child;
    }
}

// Rows are stacked 50 (survivors) and 55 (items) apart inside the list window: a taller or wider row
// would overlap the next one or be cut off by the window.
TEST(GameScreenArt, ListRowsFitTheirSpacingAndWindow) {
    // Ties a row symbol to the list it fills. The spacing is the distance between the tops of two
    // neighbouring rows, so it is also the greatest height a row may have.
    struct ListCase {
        const char* screen;
        const char* list;
        const char* row;
        double spacing;
    };
    const ListCase cases[] = {
        {"GfxScreenMissionMenu", "pellinsList", "GfxPellinListItem", 50},
        {"GfxScreenPellinsMenu", "pellinsList", "GfxPellinListItem", 50},
        {"GfxScreenEquipmentMenu", "equipmentList", "GfxEquipmentListItem", 55},
    };
    for (const auto& c : cases) {
        auto screen = library().create(c.screen);
        auto box = find(screen, std::string(c.list) + "/scrollingBox");
        // The mask is the window through which the rows are seen, and content is the clip that
        // holds them. Both are looked up from the box because they are compared in its
        // coordinates.
        auto mask = find(box, "mask");
        auto content = find(box, "content");
        auto row = library().create(c.row);
        ASSERT_TRUE(box && mask && content && row) << c.screen;
        // The window is measured in the box's coordinates, the same ones content's x and y are
        // given in. The row is measured in its own, so content's x is added to it below.
        const Rect window = mask->getBounds(box.get());
        const Rect r = row->getBounds(row.get());
        // A survivor row 50 high just touches the next one and passes; at 51 it would overlap and
        // fail.
        EXPECT_LE(r.height, c.spacing) << c.row;
        EXPECT_NEAR(content->y(), window.y, 0.5) << c.screen << ": the rows start at the window's top";
        // One unit of tolerance is allowed at each side. With content at x 5 and a row starting at
        // -2, the row's left edge is at 3, so the window may start no further right than 4.
        EXPECT_GE(content->x() + r.x, window.x - 1) << c.screen;
        EXPECT_LE(content->x() + r.right(), window.right() + 1) << c.screen;
    }
}

// The photo card shows only a snapshot of its face's area: the caption, and the corners where the
// portrait and the item are put, must lie inside it.
TEST(GameScreenArt, PhotoCardFaceHoldsCaptionAndPhoto) {
    // One instance of the report serves both cards, since the test only measures and changes
    // nothing.
    auto report = library().create("GfxScreenResultsMenu");
    for (const char* card : {"results/polaroid1", "results/polaroid2"}) {
        auto art = find(report, card);
        ASSERT_TRUE(art) << card;
        // Face and caption are both measured in the card's coordinates, so the card's place or
        // tilt on the report does not affect the comparison.
        const Rect face = find(art, "front")->getBounds(art.get());
        const Rect caption = find(art, "pellinName")->getBounds(art.get());
        EXPECT_GE(caption.x, face.x) << card;
        EXPECT_GE(caption.y, face.y) << card;
        EXPECT_LE(caption.right(), face.right()) << card;
        EXPECT_LE(caption.bottom(), face.bottom()) << card;
        for (const char* holder : {"stuffContainer/bodyContainer", "stuffContainer/equipmentContainer"}) {
            auto node = find(art, holder);
            ASSERT_TRUE(node) << card << " " << holder;
            // The holders sit inside stuffContainer, so their own x and y cannot be compared with
            // the face directly. Taking the holder's origin to global coordinates and back into
            // the card's accounts for every step in between.
            const auto corner = art->globalToLocal(node->localToGlobal({0, 0}));
            // Only the holder's origin, the corner where the picture is put, has to lie on the
            // face; the size of the picture is not checked.
            EXPECT_TRUE(face.contains(corner.x, corner.y)) << card << " " << holder;
        }
    }
}

}  // namespace
