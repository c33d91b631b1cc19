// The interface root on a headless stage: its five layers and what sits in each, raising and hiding
// screens, the city backdrop behind the front-end screens, the two pop-up boxes on top, the state
// after start-up and after a reset, the registry of screens and the fit to a wider window.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/services/Trace.h"
#include "platform/symbols/SymbolLibrary.h"
#include "support/HeadlessStage.h"
#include "support/Reset.h"
#include "support/Screens.h"
#include "tolvane2/Config.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/ConfigMenu.h"
#include "tolvane2/gui/EndMenu.h"
#include "tolvane2/gui/FadeoutMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/MissionMenu.h"
#include "tolvane2/gui/NoticeMenu.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/ResultsMenu.h"
#include "tolvane2/gui/ScoreMenu.h"
#include "tolvane2/gui/SquareMenu.h"
#include "tolvane2/gui/StatsMenu.h"
#include "tolvane2/gui/TopControls.h"
#include "tolvane2/gui/TutorialMenu.h"
#include "tolvane2/gui/ZombieAttackMenu.h"
#include "tolvane2/gui/main/CreditsMenu.h"
#include "tolvane2/gui/main/LoadMenu.h"
#include "tolvane2/gui/main/MainMenu.h"
#include "tolvane2/gui/main/SplashMenu.h"
#include "tolvane2/gui/main/StartMenu.h"
#include "tolvane2/gui/pellins/EquipmentMenu.h"
#include "tolvane2/gui/pellins/PellinEditorMenu.h"
#include "tolvane2/gui/pellins/PellinsMenu.h"
#include "tolvane2/map/Map.h"

namespace {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Event;
using platform::display::EventDispatcher;
using tolvane2::Config;
using tolvane2::game::Context;
using tolvane2::gui::Gui;
using tolvane2::gui::Menu;

// The fade's cover where it hides the screen completely.
constexpr std::uint32_t kCover = 0x0b0612;

using Children = std::vector<const DisplayObject*>;
// The layers' children, bottom layer first.
using Layers = std::vector<Children>;

// Raw pointers are taken on purpose: two results are equal only when the very same objects stand
// in the same order, the bottom one first. They own nothing, so they may be compared only while
// the fixture or the root still holds the objects. An empty container gives an empty list.
Children childrenOf(const DisplayObjectContainer& container) {
    Children out;
    for (const auto& child : container.children()) out.push_back(child.get());
    return out;
}
// The top child is the last one in the list. An empty layer gives null, because back() on an empty
// container is undefined.
const DisplayObject* topOf(const DisplayObjectContainer& layer) {
    return layer.numChildren() == 0 ? nullptr : layer.children().back().get();
}

// The interface root, built as the game builds it, standing on a window of the given size.
template <int Width = 800, int Height = 600>
class InterfaceOnStage : public testing::Test {
  protected:
    // The order matters. The base root is published in Config and put on the stage first, then the
    // interface is built, and only then can it be read from Context::gui. Adding it to a root that
    // already stands on the stage is what brings it onto the stage, so each test begins after that
    // arrival.
    void SetUp() override {
        Config::tolvaneBase = root;
        window.stage().addChild(root);
        testing_support::buildInterface();
        gui = Context::gui;
        root->addChild(gui);
    }
    // Config's fields are static and outlive the fixture, so they are put back by hand. Without
    // that the next test would start with this one's root and, after the wide-window test, with
    // its stage size.
    void TearDown() override {
        root->removeChildren();
        window.stage().removeChild(root.get());
        gui.reset();
        testing_support::resetGame();
        Config::tolvaneBase.reset();
        Config::stageSize = {};
    }

    // The screen in the root's field of that name.
    Menu& screen(const std::string& field) {
        // The list is a temporary, but the returned reference stays valid because the root holds
        // the same screens through its own pointers.
        for (const auto& [name, menu] : allScreens())
            if (name == field) return *menu;
        // ADD_FAILURE is used because the ASSERT macros return without a value, which a function
        // returning a reference cannot do. The test is marked as failed and runs on with the
        // square panel, so a mistyped name in a table shows up as this message.
        ADD_FAILURE() << "no screen " << field;
        return *gui->squareMenu;
    }
    // The names do double duty: the tables below use them to pick a screen, and the wide-window
    // test looks up the drawn art by them, so a name must match the child's name in the layout
    // too. A screen left out of this list is skipped by the loops that check them all.
    std::vector<std::pair<std::string, std::shared_ptr<Menu>>> allScreens() const {
        return {{"splashMenu", gui->splashMenu},
                {"mainMenu", gui->mainMenu},
                {"loadMenu", gui->loadMenu},
                {"startMenu", gui->startMenu},
                {"scoreMenu", gui->scoreMenu},
                {"fadeoutMenu", gui->fadeoutMenu},
                {"noticeMenu", gui->noticeMenu},
                {"configMenu", gui->configMenu},
                {"squareMenu", gui->squareMenu},
                {"missionMenu", gui->missionMenu},
                {"pellinsMenu", gui->pellinsMenu},
                {"resultsMenu", gui->resultsMenu},
                {"statsMenu", gui->statsMenu},
                {"creditsMenu", gui->creditsMenu},
                {"equipmentMenu", gui->equipmentMenu},
                {"pellinEditorMenu", gui->pellinEditorMenu},
                {"tutorialMenu", gui->tutorialMenu},
                {"zombieAttackMenu", gui->zombieAttackMenu},
                {"endMenu", gui->endMenu}};
    }
    // The position in this list is relied on elsewhere: index 3 is the layer of the screens and
    // index 4 the layer of the two boxes, and the raising test writes its expectations to those
    // indices.
    std::vector<std::shared_ptr<DisplayObjectContainer>> layers() const {
        return {gui->mapContainer, gui->topControlsContainer, gui->cityBgContainer, gui->menuContainer,
                gui->tutorialContainer};
    }
    // A snapshot of all the layers at once. Comparing two of them catches an object that came,
    // went, changed its layer or changed its place within one.
    Layers layerContents() const {
        Layers out;
        for (const auto& layer : layers()) out.push_back(childrenOf(*layer));
        return out;
    }
    // This only makes the map the current one in Context. It reaches the interface when the test
    // passes it to setMap.
    std::shared_ptr<tolvane2::map::Map> newMap() {
        Context::map = std::make_shared<tolvane2::map::Map>();
        return Context::map;
    }

    // Members are destroyed in reverse order, so the interface and its root go before the window
    // they stood on. The trace is first and therefore already exists when SetUp builds the
    // interface, which lets a test look for errors from the building as well.
    platform::services::TraceCapture trace;
    testing_support::HeadlessStage window{Width, Height};
    std::shared_ptr<DisplayObjectContainer> root = std::make_shared<DisplayObjectContainer>();
    std::shared_ptr<Gui> gui;
};

using GuiTest = InterfaceOnStage<>;

// The order of these calls decides the expected lists: the square panel is shown before the title
// screen and the tutorial box before the message box, so in both layers the later one ends on top.
TEST_F(GuiTest, FiveLayersInOrderAndEachObjectInItsOwn) {
    auto map = newMap();
    gui->setMap(map);
    gui->squareMenu->show();
    gui->mainMenu->show();
    gui->tutorialMenu->show();
    Context::showNotice("仓库漏水了。");

    // The root itself has a single child, and the five layers are the children of that inner
    // container.
    EXPECT_EQ(childrenOf(*gui), Children{gui->guiInner.get()});
    Children five;
    for (const auto& layer : layers()) five.push_back(layer.get());
    EXPECT_EQ(childrenOf(*gui->guiInner), five);

    // This table checks one object at a time, so a failure names the object that sits in the wrong
    // layer. The full comparison after it also catches anything extra and a wrong order.
    const struct {
        const char* what;
        std::shared_ptr<DisplayObject> object;
        std::shared_ptr<DisplayObjectContainer> layer;
    } cases[] = {
        {"map", map, gui->mapContainer},
        {"top bar", gui->topControls, gui->topControlsContainer},
        {"backdrop", gui->cityBg, gui->cityBgContainer},
        {"square panel", gui->squareMenu, gui->menuContainer},
        {"title screen", gui->mainMenu, gui->menuContainer},
        {"tutorial box", gui->tutorialMenu, gui->tutorialContainer},
        {"message box", gui->noticeMenu, gui->tutorialContainer},
    };
    for (const auto& c : cases) EXPECT_EQ(c.object->parent(), c.layer.get()) << c.what;
    // Nothing here showed the top bar or the backdrop directly: the bar comes with setMap and the
    // backdrop with the title screen.
    const Layers expected{{map.get()},
                          {gui->topControls.get()},
                          {gui->cityBg.get()},
                          {gui->squareMenu.get(), gui->mainMenu.get()},
                          {gui->tutorialMenu.get(), gui->noticeMenu.get()}};
    EXPECT_EQ(layerContents(), expected);
    EXPECT_FALSE(trace.contains("ERROR")) << trace.text();
}

// Each case starts from the same five shown screens and makes one call. A raise may change the
// order inside its own layer and nothing else.
TEST_F(GuiTest, ShowingAShownScreenOnlyRaisesItAndHidingAHiddenOneChangesNothing) {
    enum class Op { Show, ShowOnTop, Hide };
    const struct {
        // The two lists are read only when changes is true, so the other rows leave them empty.
        const char* field;
        Op op;
        bool changes;  // false: everything stays as it was
        std::vector<std::string> screensAfter;
        std::vector<std::string> boxesAfter;
    } cases[] = {
        {"squareMenu",
         Op::Show,
         true,
         {"mainMenu", "statsMenu", "squareMenu"},
         {"tutorialMenu", "noticeMenu"}},
        {"mainMenu", Op::Show, true, {"squareMenu", "statsMenu", "mainMenu"}, {"tutorialMenu", "noticeMenu"}},
        {"squareMenu",
         Op::ShowOnTop,
         true,
         {"mainMenu", "statsMenu", "squareMenu"},
         {"tutorialMenu", "noticeMenu"}},
        {"tutorialMenu",
         Op::Show,
         true,
         {"squareMenu", "mainMenu", "statsMenu"},
         {"noticeMenu", "tutorialMenu"}},
        {"statsMenu", Op::Show, false, {}, {}},
        {"noticeMenu", Op::ShowOnTop, false, {}, {}},
        {"pellinsMenu", Op::Hide, false, {}, {}},
        {"loadMenu", Op::Hide, false, {}, {}},
        {"configMenu", Op::Hide, false, {}, {}},
    };
    auto map = newMap();
    gui->setMap(map);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        gui->reset();
        // The reset takes the map away, so it has to be set again for each case.
        gui->setMap(map);
        // This order is the starting point of the table: square panel, title, statistics from the
        // bottom up, and the message box above the tutorial box. Showing squareMenu therefore
        // gives mainMenu, statsMenu, squareMenu, while showing statsMenu, already on top, changes
        // nothing.
        for (const char* field : {"squareMenu", "mainMenu", "statsMenu", "tutorialMenu", "noticeMenu"})
            screen(field).show();
        // The expectation begins as the state before the call. For a raise only layers 3 and 4 are
        // rewritten, so the map, the top bar and the backdrop must still be where they were.
        Layers expected = layerContents();
        if (c.changes) {
            expected[3].clear();
            for (const auto& field : c.screensAfter) expected[3].push_back(&screen(field));
            expected[4].clear();
            for (const auto& field : c.boxesAfter) expected[4].push_back(&screen(field));
        }
        Menu& target = screen(c.field);
        switch (c.op) {
            case Op::Show:
                target.show();
                break;
            case Op::ShowOnTop:
                target.showOnTop();
                break;
            case Op::Hide:
                target.hide();
                break;
        }
        EXPECT_EQ(layerContents(), expected);
    }
}

TEST_F(GuiTest, TheBackdropStandsExactlyWhileAFrontEndScreenShows) {
    // "+x" shows the screen, "-x" hides it, "reset" is the return to the title state. The root's own
    // show and hide are used, which every screen's show and hide end in.
    const struct {
        std::vector<std::string> steps;
        // The repeated and unmatched steps tell a real check of what shows from a plain counter.
        // With +mainMenu, +mainMenu, -mainMenu a counter would go 1, 2, 1 and keep the backdrop,
        // though no front-end screen is left. With +mainMenu, -loadMenu it would go 1, 0 and drop
        // the backdrop while the title still shows.
        bool backdrop;
    } cases[] = {
        {{}, false},
        {{"+splashMenu"}, true},
        {{"+mainMenu"}, true},
        {{"+loadMenu"}, true},
        {{"+startMenu"}, true},
        {{"+scoreMenu"}, true},
        {{"+mainMenu", "-mainMenu"}, false},
        {{"+splashMenu", "+mainMenu", "-splashMenu"}, true},
        {{"+mainMenu", "+startMenu", "-mainMenu"}, true},
        {{"+mainMenu", "+startMenu", "-mainMenu", "-startMenu"}, false},
        {{"+loadMenu", "+scoreMenu", "-scoreMenu", "+mainMenu", "-loadMenu", "-mainMenu"}, false},
        {{"+mainMenu", "+mainMenu", "-mainMenu"}, false},
        {{"+mainMenu", "-loadMenu"}, true},
        {{"-mainMenu"}, false},
        {{"+mainMenu", "+configMenu", "+creditsMenu", "-configMenu"}, true},
        {{"+mainMenu", "+squareMenu", "-mainMenu"}, false},
        {{"+squareMenu", "+missionMenu", "+pellinsMenu", "+resultsMenu", "+statsMenu"}, false},
        {{"+configMenu", "+creditsMenu", "+equipmentMenu", "+pellinEditorMenu"}, false},
        {{"+tutorialMenu", "+noticeMenu", "+fadeoutMenu", "+zombieAttackMenu", "+endMenu"}, false},
        {{"+startMenu", "reset"}, false},
        {{"+startMenu", "reset", "+scoreMenu"}, true},
    };
    for (const auto& c : cases) {
        std::string sequence;
        for (const auto& step : c.steps) sequence += step + " ";
        SCOPED_TRACE(sequence);
        gui->reset();
        for (const auto& step : c.steps) {
            // The word is tested before the sign because it has none: it would otherwise fall to
            // the last branch and look for a screen called "eset".
            if (step == "reset") {
                gui->reset();
            } else if (step[0] == '+') {
                gui->addMenu(screen(step.substr(1)));
            } else {
                gui->removeMenu(screen(step.substr(1)));
            }
        }
        // The parent shows whether the backdrop itself is in place, and the count shows that
        // nothing else was left in its layer or added twice.
        EXPECT_EQ(gui->cityBg->parent(), c.backdrop ? gui->cityBgContainer.get() : nullptr);
        EXPECT_EQ(gui->cityBgContainer->numChildren(), c.backdrop ? 1u : 0u);
    }
}

TEST_F(GuiTest, TheTwoBoxesDrawAboveARunningFadeTheLastShownOnTop) {
    auto& fade = *gui->fadeoutMenu;
    // The cast gives null if the fade's art is not a clip with a timeline, and the check stops the
    // test before it is used.
    auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(fade.gfx());
    ASSERT_TRUE(clip);
    // A missing label becomes 0, which the next check refuses together with a label on the very
    // first frame.
    const int midpoint = clip->frameOfLabel(tolvane2::gui::FadeoutMenu::MIDPOINT_LABEL).value_or(0);
    ASSERT_GT(midpoint, 1);
    gui->squareMenu->show();
    // The scene change is only handed over here. It runs when the fade reaches its midpoint, so
    // the statistics screen opens while the fade is already up, and the fade has to get above it
    // again.
    fade.showScene([this] { gui->statsMenu->show(); });
    gui->tutorialMenu->show();
    Context::showNotice("有人在敲大门。");
    for (int frame = 1; frame <= midpoint; ++frame) EventDispatcher::broadcastEnterFrame();
    ASSERT_TRUE(gui->statsMenu->showing()) << "the scene change ran at the midpoint";

    // The fade raised itself over what the change opened; the boxes stay above it.
    EXPECT_EQ(topOf(*gui->menuContainer), gui->fadeoutMenu.get());
    // The fade lives in the layer of the screens, so however often it raises itself there, it
    // cannot pass the boxes as long as their whole layer stands higher.
    EXPECT_GT(gui->guiInner->getChildIndex(gui->tutorialContainer.get()),
              gui->guiInner->getChildIndex(gui->menuContainer.get()));
    EXPECT_EQ(childrenOf(*gui->tutorialContainer),
              (Children{gui->tutorialMenu.get(), gui->noticeMenu.get()}));
    // On the window: the fully covered layout shows the cover's colour except where the boxes are.
    EXPECT_EQ(window.pixel(20, 20) & 0xFFFFFF, kCover);
    EXPECT_EQ(window.pixel(780, 580) & 0xFFFFFF, kCover);
    const auto okay = gui->noticeMenu->okayButton->getBounds(nullptr);
    EXPECT_NE(window.pixel(okay.x + 10, okay.y + 20) & 0xFFFFFF, kCover) << "message box under the fade";
    const auto tip = gui->tutorialMenu->getBounds(nullptr);
    EXPECT_NE(window.pixel(tip.x + tip.width / 2, tip.y + tip.height / 2) & 0xFFFFFF, kCover)
        << "tutorial box under the fade";

    // Showing the tutorial box a second time swaps the two, so their order follows the last call
    // and is not fixed.
    gui->tutorialMenu->show();
    EXPECT_EQ(childrenOf(*gui->tutorialContainer),
              (Children{gui->noticeMenu.get(), gui->tutorialMenu.get()}));
}

TEST_F(GuiTest, NothingShowsOnceTheRootIsBuilt) {
    for (const auto& [field, menu] : allScreens()) EXPECT_FALSE(menu->showing()) << field;
    for (const auto& layer : layers()) EXPECT_EQ(layer->numChildren(), 0u) << layer->name();
    // The top bar and the backdrop are not in the list of screens, so they are checked on their
    // own.
    EXPECT_EQ(gui->topControls->parent(), nullptr);
    EXPECT_EQ(gui->cityBg->parent(), nullptr);
    EXPECT_FALSE(trace.contains("ERROR")) << trace.text();
}

TEST_F(GuiTest, AfterAResetTheMapAndTopBarStayAwayUntilTheNextSetMap) {
    auto map = newMap();
    gui->setMap(map);
    gui->squareMenu->show();
    gui->tutorialMenu->show();
    Context::showNotice("药品不够了。");
    gui->reset();
    for (const auto& layer : layers()) EXPECT_EQ(layer->numChildren(), 0u) << layer->name();

    // What a title screen does before a city is loaded brings neither back.
    gui->mainMenu->show();
    gui->startMenu->show();
    gui->updateTopBar();
    gui->setScale();
    gui->startMenu->hide();
    bool changed = false;
    // The flag is captured by reference, so the change must run while this test is still going.
    // The loop sends two frames more than the whole fade lasts, and the check after it makes sure
    // that the change did run before the layers are judged.
    gui->fadeoutMenu->showScene([&changed] { changed = true; });
    for (int i = 0; i < tolvane2::gui::FadeoutMenu::TOTAL_FRAMES + 2; ++i)
        EventDispatcher::broadcastEnterFrame();
    ASSERT_TRUE(changed);
    EXPECT_EQ(map->parent(), nullptr);
    EXPECT_EQ(gui->topControls->parent(), nullptr);
    EXPECT_EQ(gui->mapContainer->numChildren(), 0u);
    EXPECT_EQ(gui->topControlsContainer->numChildren(), 0u);

    // The old map is still held by the local pointer, so its parent could be checked above. The
    // new one shows that the reset did not block the interface for good.
    auto next = newMap();
    gui->setMap(next);
    EXPECT_EQ(next->parent(), gui->mapContainer.get());
    EXPECT_EQ(gui->topControls->parent(), gui->topControlsContainer.get());
}

TEST_F(GuiTest, AScreenMadeOutsideTheRootStaysHidden) {
    auto stray = std::make_shared<Menu>(std::make_shared<platform::display::MovieClip>());
    const Layers before = layerContents();
    // Toggle belongs here because on a hidden screen it takes the way of showing.
    for (auto open : {&Menu::show, &Menu::showOnTop, &Menu::toggle}) {
        // Cleared for each call, or the message of the call before would satisfy the check.
        trace.clear();
        ((*stray).*open)();
        EXPECT_TRUE(trace.contains("ERROR - Menu no longer attached to gui, not showing.")) << trace.text();
        EXPECT_FALSE(stray->showing());
        EXPECT_EQ(stray->parent(), nullptr);
        EXPECT_EQ(layerContents(), before);
    }
}

// Off until showOnTop stops running the own show of a screen that already shows.
TEST_F(GuiTest, ShowOnTopRunsAScreensOwnShowOnlyWhenItIsHidden) {
    // The splash screen's own show moves on to the title screen; raising a splash that already
    // shows must not run it again.
    gui->addMenu(*gui->splashMenu);
    // Shown second, the square panel covers the splash, so showOnTop has something to raise it
    // over.
    gui->squareMenu->show();
    gui->splashMenu->showOnTop();
    EXPECT_TRUE(gui->splashMenu->showing());
    EXPECT_EQ(topOf(*gui->menuContainer), gui->splashMenu.get());
    // A title screen showing here would mean that the splash's own show had run again.
    EXPECT_FALSE(gui->mainMenu->showing());
}

// Off until the root resets only on its first arrival on the stage, not on every later one.
TEST_F(GuiTest, OnlyTheFirstArrivalOnTheStageResetsTheRoot) {
    auto map = newMap();
    gui->setMap(map);
    gui->squareMenu->show();
    gui->tutorialMenu->show();
    const Layers before = layerContents();
    // The movie's root is taken off the stage and put back (a host moving it between holders).
    window.stage().removeChild(root.get());
    // The fixture's own pointer keeps the root alive while it is off the stage. SetUp made the
    // first arrival, so this is the second.
    window.stage().addChild(root);
    // Without this check the unchanged layers would also be found on an interface that never came
    // back.
    ASSERT_TRUE(gui->onStage());
    EXPECT_EQ(layerContents(), before);
}

using WideGuiTest = InterfaceOnStage<1000, 700>;

TEST_F(WideGuiTest, AWiderWindowClipsTheRootToItAndKeepsEveryScreenAtItsLayoutPlace) {
    auto map = newMap();
    gui->setMap(map);
    // The start-up measures the window first, then the stage's resize reaches the root.
    Config::stageSize = window.stage().layout().visibleArea();
    // Negative values mean that the visible area starts to the left of and above the layout's
    // origin. With no such margin the checks below could not tell the window's corner from the
    // layout's.
    ASSERT_LT(Config::stageSize.x, 0);
    ASSERT_LT(Config::stageSize.y, 0);
    Event resize(Event::RESIZE);
    window.stage().dispatchEvent(resize);

    const auto& visible = Config::stageSize;
    ASSERT_TRUE(gui->scrollRect());
    // Only the size follows the window. The rectangle keeps its origin at 0, 0, so the margin is
    // not part of it.
    EXPECT_EQ(*gui->scrollRect(), (platform::display::Rect{0, 0, visible.width, visible.height}));
    // The map fills the whole window.
    const auto mapCorner = map->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(mapCorner.x, visible.x);
    EXPECT_DOUBLE_EQ(mapCorner.y, visible.y);
    ASSERT_TRUE(map->scrollRect());
    EXPECT_DOUBLE_EQ(map->scrollRect()->width, visible.width);
    EXPECT_DOUBLE_EQ(map->scrollRect()->height, visible.height);

    // A fresh copy of the drawn layout gives the expected places, so they come from the art and
    // not from numbers repeated here, and nothing the interface did can have moved them.
    auto drawn = platform::symbols::SymbolLibrary::shared().createAs<DisplayObjectContainer>(Gui::GFX_CLASS);
    ASSERT_TRUE(drawn);
    for (const auto& [field, menu] : allScreens()) {
        auto art = drawn->getChildByName(field);
        if (!art) continue;  // the scenes whose art comes later
        // The qualified call runs the base class's show and passes over a screen's own one, which
        // may do more, as the splash does when it moves on to the title. The screen has to be in
        // its layer for localToGlobal to count the offsets of its parents, and it is hidden again
        // so that the screens are measured one at a time.
        menu->Menu::show();
        const auto corner = menu->localToGlobal({0, 0});
        EXPECT_DOUBLE_EQ(corner.x, art->x()) << field;
        EXPECT_DOUBLE_EQ(corner.y, art->y()) << field;
        menu->Menu::hide();
    }
    // The bar already stands in its layer since setMap, so it needs no showing.
    const auto bar = gui->topControls->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(bar.x, drawn->getChildByName("topControls")->x());
    EXPECT_DOUBLE_EQ(bar.y, drawn->getChildByName("topControls")->y());

    // Nothing of the visible window is clipped away: the fade's cover reaches its corners.
    gui->fadeoutMenu->showScene([] {});
    // The frames stop at the midpoint, where the cover is complete. The pixels have to be read
    // before the fade goes on.
    for (int i = 0; i < tolvane2::gui::FadeoutMenu::MIDPOINT_FRAME; ++i)
        EventDispatcher::broadcastEnterFrame();
    EXPECT_EQ(window.pixel(400, 200) & 0xFFFFFF, kCover);
    EXPECT_EQ(window.pixel(visible.x + 2, visible.y + 2) & 0xFFFFFF, kCover);
    // Both corner points lie two pixels inside the edge. With a visible area from -100 and 1000
    // wide, the columns run from -100 to 899, and the points are at -98 and 897.
    EXPECT_EQ(window.pixel(visible.x + visible.width - 3, visible.y + visible.height - 3) & 0xFFFFFF, kCover);
    // Lets the fade run out, so that none is still going when TearDown takes the interface apart.
    for (int i = 0; i < tolvane2::gui::FadeoutMenu::TOTAL_FRAMES; ++i) EventDispatcher::broadcastEnterFrame();
}

}  // namespace
