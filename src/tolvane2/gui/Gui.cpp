/*
 * Builds the interface from a table of screens and then passes the game's requests on to them. The
 * constructor runs the build function of each entry, which fills a field of the root, and only
 * then creates the layers; the first arrival on the stage scales, resets and registers the stage
 * listeners. From then on addMenu and removeMenu move a screen into or out of its layer and bring
 * the backdrop up to date. The overrides towards the end hand the rules' calls to the screen that
 * holds the state, some of them together with the HeadlessUi part.
 */
#include "tolvane2/gui/Gui.h"

#include <type_traits>

#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/sound/SoundPlayer.h"
#include "tolvane2/gui/ConfigMenu.h"
#include "tolvane2/gui/EndMenu.h"
#include "tolvane2/gui/FadeoutMenu.h"
#include "tolvane2/gui/MissionMenu.h"
#include "tolvane2/gui/NoticeMenu.h"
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

namespace tolvane2::gui {

using platform::display::DisplayObjectContainer;
using platform::display::Event;

namespace {

Gui::ContainerPtr layer(DisplayObjectContainer& parent, const char* name) {
    auto container = std::make_shared<DisplayObjectContainer>();
    container->setName(name);
    parent.addChild(container);
    return container;
}

// Empty rather than null: a null list means that the drawn interface holds no child for the entry,
// while the backdrop does have one and merely looks up no parts in it.
const PartList NO_PARTS;

using MenuPtr = std::shared_ptr<Menu>;

// Takes the screen class out of the type of a Gui field, so that a table entry names just the
// field and the class cannot disagree with it.
template <class Field>
struct ScreenOf;
template <class T>
struct ScreenOf<std::shared_ptr<T> Gui::*> {
    using type = T;
};

// A screen built on its child of the drawn interface, with the parts its class looks up there.
template <auto Field>
ScreenEntry screen(const char* name) {
    using T = typename ScreenOf<decltype(Field)>::type;
    // The field is a template argument, so the lambda captures nothing and converts to the plain
    // function pointer that ScreenEntry::build is.
    return {name, &T::PARTS, [](Gui& gui, const Gui::ContainerPtr& art) -> MenuPtr {
                gui.*Field = std::make_shared<T>(art);
                if constexpr (std::is_base_of_v<Menu, T>) {
                    return gui.*Field;
                } else {
                    return nullptr;
                }
            }};
}

// A screen that brings its own art later in the start-up.
template <auto Field>
ScreenEntry ownArt(const char* name) {
    using T = typename ScreenOf<decltype(Field)>::type;
    // The null list makes the constructor pass null art instead of logging a missing child.
    return {name, nullptr, [](Gui& gui, const Gui::ContainerPtr&) -> MenuPtr {
                gui.*Field = std::make_shared<T>();
                return gui.*Field;
            }};
}

}  // namespace

// The order here is the order of building, which later screens rely on (a screen may reach an
// earlier one through the root while it is built), and the order every screen fits the stage in.
const std::vector<ScreenEntry>& Gui::screens() {
    // Built on the first call and kept for the whole run, so references to the table and the part
    // lists it points to stay valid.
    static const std::vector<ScreenEntry> ENTRIES{
        screen<&Gui::splashMenu>("splashMenu"),
        screen<&Gui::mainMenu>("mainMenu"),
        screen<&Gui::loadMenu>("loadMenu"),
        screen<&Gui::startMenu>("startMenu"),
        screen<&Gui::scoreMenu>("scoreMenu"),
        screen<&Gui::fadeoutMenu>("fadeoutMenu"),
        screen<&Gui::noticeMenu>("noticeMenu"),
        screen<&Gui::configMenu>("configMenu"),
        screen<&Gui::squareMenu>("squareMenu"),
        screen<&Gui::missionMenu>("missionMenu"),
        screen<&Gui::pellinsMenu>("pellinsMenu"),
        screen<&Gui::resultsMenu>("resultsMenu"),
        screen<&Gui::statsMenu>("statsMenu"),
        screen<&Gui::creditsMenu>("creditsMenu"),
        screen<&Gui::equipmentMenu>("equipmentMenu"),
        screen<&Gui::pellinEditorMenu>("pellinEditorMenu"),
        screen<&Gui::tutorialMenu>("tutorialMenu"),
        screen<&Gui::topControls>("topControls"),
        // The backdrop is no screen: it stands in a layer of its own and takes no clicks.
        {"cityBg", &NO_PARTS,
         [](Gui& gui, const ContainerPtr& art) -> MenuPtr {
             // The field keeps the backdrop alive once it has left the drawn interface; it has no
             // parent until showOrHideCityBg puts it into its layer.
             gui.cityBg = art;
             if (art->parent()) art->parent()->removeChild(art.get());
             art->setMouseChildren(false);
             return nullptr;
         }},
        ownArt<&Gui::zombieAttackMenu>("zombieAttackMenu"),
        ownArt<&Gui::endMenu>("endMenu"),
    };
    return ENTRIES;
}

const std::vector<ScreenArt>& Gui::screenArt() {
    static const std::vector<ScreenArt> ART = [] {
        std::vector<ScreenArt> out;
        for (const auto& entry : screens()) {
            // Leaves out zombieAttackMenu and endMenu, whose lists are null; the backdrop stays in
            // with its empty list.
            if (entry.parts) out.push_back({entry.field, entry.parts});
        }
        return out;
    }();
    return ART;
}

Gui::Gui() {
    setName("gui");
    auto art = platform::symbols::SymbolLibrary::shared().createAs<DisplayObjectContainer>(GFX_CLASS);
    if (!art) {
        // With the empty clip in its place, each lookup below logs its own missing child and the
        // screens are still built.
        Utils::logError("No drawn interface ", GFX_CLASS);
        art = std::make_shared<platform::display::MovieClip>();
    }
    // Each screen takes its own child out of the drawn interface; a missing one is logged and the
    // screen is built on an empty clip, so the game still runs.
    auto take = [&art](const char* name) -> ContainerPtr {
        auto child = art->getChildAs<DisplayObjectContainer>(name);
        if (!child) {
            Utils::logError("Missing screen art ", name);
            child = std::make_shared<platform::display::MovieClip>();
            child->setName(name);
        }
        return child;
    };
    // The layers do not exist yet while this loop runs, so a screen must not call addMenu from its
    // constructor. Entries that return null stay out of menus_ and are therefore not fitted by
    // setScale.
    for (const auto& entry : screens()) {
        if (auto menu = entry.build(*this, entry.parts ? take(entry.field) : nullptr)) menus_.push_back(menu);
    }

    // The order of these calls is the drawing order, as a child added later stands above the
    // earlier ones; tutorialContainer has to stay last to keep the pop-up boxes over the screens.
    guiInner = layer(*this, "guiInner");
    mapContainer = layer(*guiInner, "mapContainer");
    topControlsContainer = layer(*guiInner, "topControlsContainer");
    cityBgContainer = layer(*guiInner, "cityBgContainer");
    menuContainer = layer(*guiInner, "menuContainer");
    tutorialContainer = layer(*guiInner, "tutorialContainer");

    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { addedToStage(); });
}

Gui::~Gui() = default;

// Compares addresses, not names. Null gives false, since the constructor puts no null into menus_,
// and so does a menu that another root built.
bool Gui::isRegistered(const Menu* menu) const {
    for (const auto& known : menus_) {
        if (known.get() == menu) return true;
    }
    return false;
}

void Gui::addedToStage() {
    // Only the first arrival fits and resets; a later move of the root keeps what shows.
    if (reachedStage_) return;
    reachedStage_ = true;
    setScale();
    // A message raised while the interface was still being built (a damaged profile) stays, so the
    // player still learns of it; everything else starts empty.
    const bool keepNotice = noticeMenu->showing();
    // The notice is checked before this call because reset empties the tutorial layer it stands
    // in; afterwards it goes straight back into that layer.
    reset();
    if (keepNotice) tutorialContainer->addChild(noticeMenu);
    if (resizeListener_ == 0) {
        // The stage listener is kept outside this object, so it holds a weak pointer: it neither
        // keeps the root alive nor touches one that is gone. This could not be done in the
        // constructor, where weak_from_this is still empty.
        std::weak_ptr<platform::display::DisplayObject> self = weak_from_this();
        resizeListener_ = game::Context::addStageEventListener(Event::RESIZE, [self](Event&) {
            if (auto gui = std::static_pointer_cast<Gui>(self.lock())) gui->setScale();
        });
    }
    if (keyListener_ == 0) {
        std::weak_ptr<platform::display::DisplayObject> self = weak_from_this();
        using platform::display::KeyboardEvent;
        keyListener_ = game::Context::addStageEventListener(KeyboardEvent::KEY_DOWN, [self](Event& e) {
            auto* key = e.as<KeyboardEvent>();
            if (!key || key->keyCode != platform::display::Keyboard::ESCAPE) return;
            if (auto gui = std::static_pointer_cast<Gui>(self.lock())) gui->escapePressed();
        });
    }
}

void Gui::escapePressed() {
    // From the top: the pop-up boxes, then the screens, the one shown last first.
    for (const auto& layer : {tutorialContainer, menuContainer}) {
        // Counts down without passing below zero: three children are visited as 2, 1, 0, and an
        // empty layer not at all. The return at the first menu that takes the key also means that
        // a layer changed by the closing is not walked any further.
        for (auto i = layer->numChildren(); i-- > 0;) {
            auto menu = std::dynamic_pointer_cast<Menu>(layer->getChildAt(i));
            if (menu && menu->escapePressed()) return;
        }
    }
}

// The menu must already be owned by a shared_ptr, or shared_from_this throws; the constructor's
// make_shared calls see to that for the root's own screens.
void Gui::addMenu(Menu& menu) {
    auto self = std::static_pointer_cast<Menu>(menu.shared_from_this());
    // Adding what is already there raises it to the top of its layer.
    (menu.inTopLayer() ? tutorialContainer : menuContainer)->addChild(self);
    showOrHideCityBg();
}

void Gui::removeMenu(Menu& menu) {
    // A menu that has no parent or stands elsewhere is left where it is, so hiding a screen twice
    // does no harm.
    auto* holder = menu.parent();
    if (holder == menuContainer.get() || holder == tutorialContainer.get()) holder->removeChild(&menu);
    showOrHideCityBg();
}

// Works the answer out from the five front-end screens each time instead of keeping a flag, so it
// can be called after every change, needed or not.
void Gui::showOrHideCityBg() {
    const bool frontEnd = splashMenu->showing() || mainMenu->showing() || loadMenu->showing() ||
                          startMenu->showing() || scoreMenu->showing();
    if (frontEnd) {
        cityBgContainer->addChild(cityBg);
    } else if (cityBg->parent()) {
        cityBg->parent()->removeChild(cityBg.get());
    }
}

// Detaches the contents only: the layers stay inside guiInner, and the screens live on in their
// fields.
void Gui::clearLayers() {
    for (const auto& container :
         {mapContainer, topControlsContainer, cityBgContainer, menuContainer, tutorialContainer}) {
        Utils::clearChildren(container);
    }
}

// Taking the screens off does not clear what they remember, so state that would outlast the
// emptied layers is reset separately. A showingEnd left true, for instance, would have the rules
// believe that an ending still plays.
void Gui::reset() {
    clearLayers();
    resetScreens();
    zombieAttackMenu->reset();
    endMenu->showingEnd = false;
    tutorialMenu->reset();
    missionMenu->reset();
    pellinsMenu->reset();
}

void Gui::setScale() {
    const auto& visible = Config::stageSize;
    // The two moves cancel out. With a visible area at 20, 10 the root goes to 20, 10 and guiInner
    // to -20, -10, so a child at 100, 100 still lands on 100, 100 while the root clips at the
    // edge. A size of zero leaves the former clip and positions alone.
    if (visible.width > 0 && visible.height > 0) {
        setScrollRect(platform::display::Rect{0, 0, visible.width, visible.height});
        setPosition(visible.x, visible.y);
        guiInner->setPosition(-visible.x, -visible.y);
    }
    for (const auto& menu : menus_) menu->fit(visible);
    if (game::Context::map) game::Context::map->setScale();
}

void Gui::startAnimation() {
    // The local copy holds the map while it is taken out of its parent. Both removals check for a
    // parent first, so a second call changes nothing.
    if (auto map = game::Context::map; map && map->parent()) map->parent()->removeChild(map.get());
    if (topControls->parent()) topControls->parent()->removeChild(topControls.get());
}

// Needs no startAnimation before it: adding a child that is already there just raises it. Without
// a map only the top bar returns.
void Gui::endAnimation() {
    if (auto map = game::Context::map) mapContainer->addChild(map);
    topControlsContainer->addChild(topControls);
}

void Gui::fillSavedGames() {
    loadMenu->setForts(game::SaveManager::loadFortList());
}

void Gui::setMap(const std::shared_ptr<map::Map>& map) {
    if (!map) {
        Utils::logError("Gui.setMap without a map");
        return;
    }
    // Takes the previous map out first, so that the layer holds one map at a time. A null map is
    // refused above this, which leaves the current one standing.
    Utils::clearChildren(mapContainer);
    mapContainer->addChild(map);
    topControlsContainer->addChild(topControls);
    updateTopBar();
}

void Gui::showResults() {
    resultsMenu->show();
}

void Gui::closeResults() {
    resultsMenu->clearResults();
}

Gui::ResultPtr Gui::shownResult() const {
    return resultsMenu->result();
}

bool Gui::resultsShowing() const {
    return resultsMenu->showing();
}

void Gui::showTutorialMessage(const game::TutorialMessage& tip) {
    // Still recorded as the stand-in does, for the tests that read what was shown.
    recordTip(tip);
    // The rules have let it through already; the box marks it seen when it opens.
    tutorialMenu->showOrQueueMessage(tip, true);
}

void Gui::updateTopBar() {
    HeadlessUi::updateTopBar();
    topControls->update();
    squareMenu->refresh();
}

bool Gui::showingOverlay() const {
    return topControls->showingOverlay();
}

Gui::SquarePtr Gui::panelSquare() const {
    return squareMenu->square();
}

void Gui::showSquarePanel(const SquarePtr& square) {
    if (!square) {
        squareMenu->hide();
        return;
    }
    // The square is set before the panel shows, so that it opens on the new square and not on the
    // one before.
    squareMenu->square(square);
    squareMenu->show();
}

bool Gui::squarePanelShowing() const {
    return squareMenu->showing();
}

bool Gui::missionMenuShowing() const {
    return missionMenu->showing();
}

void Gui::openMission(const std::shared_ptr<mission::Mission>& mission) {
    // Without a mission nothing changes, and an open square panel stays open.
    if (!mission) return;
    squareMenu->hide();
    missionMenu->setMission(mission);
    missionMenu->show();
}

bool Gui::keyScreenShowing() const {
    return statsMenu->showing() || pellinEditorMenu->showing();
}

void Gui::playClick() {
    HeadlessUi::playClick();
    game::sound::SoundPlayer::playClick();
}

void Gui::showScene(std::function<void()> midpoint) {
    // No click action is passed on, so FadeoutMenu::showScene also drops one left over from an
    // earlier scene.
    fadeoutMenu->showScene(std::move(midpoint));
}

bool Gui::sceneRunning() const {
    // Stays true after the change has run, until the last frame of the fade.
    return fadeoutMenu->running();
}

void Gui::showNotice(const std::string& notice, bool fatal) {
    noticeMenu->showNotice(notice, fatal);
}

void Gui::returnToTitle() {
    // Has to come first: run after show, it would empty the layer the title screen had just
    // entered.
    reset();
    fillSavedGames();
    mainMenu->show();
}

void Gui::newGameStarted() {
    startMenu->hide();
    mainMenu->hide();
}

void Gui::openNewGame(const std::vector<std::shared_ptr<fort::Pellin>>& pellins,
                      const std::vector<std::shared_ptr<fort::Equipment>>& equipment, int startDay) {
    mainMenu->hide();
    startMenu->start(pellins, equipment, startDay);
}

void Gui::setZombieAttack(game::AttackScene scene) {
    // Reads the scene's fields before the move below gives them away; the other way round the
    // attack screen could get emptied lists.
    zombieAttackMenu->setZombieAttack(scene.attackStrength, scene.defense, scene.defenders, scene.killed,
                                      scene.lostSquares);
    // Still recorded as the stand-in does, for the tests that read what the night handed over.
    HeadlessUi::setZombieAttack(std::move(scene));
}

bool Gui::attackPending() const {
    return zombieAttackMenu->attacking;
}

void Gui::clearAttackPending() {
    zombieAttackMenu->attacking = false;
}

void Gui::showAttackScene() {
    zombieAttackMenu->show();
}

void Gui::showEnding(const std::string& endingId) {
    // Recorded before the ending starts, so the id is listed whichever way showEnd goes on; a
    // repeated ending is listed again.
    endingsPlayed.push_back(endingId);
    endMenu->showEnd(endingId);
}

bool Gui::showingEnd() const {
    return endMenu->showingEnd;
}

void Gui::clearShowingEnd() {
    // Lowers the flag alone; an ending screen that is still up is not taken off by this.
    endMenu->showingEnd = false;
}

}  // namespace tolvane2::gui
