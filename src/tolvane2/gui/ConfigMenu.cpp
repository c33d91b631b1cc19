/*
 * Turns the drawn settings window into live controls and keeps them in step with the state they
 * show. The constructor binds the parts; each show() then reads the player's options, the stage
 * and the debug switches again, so changes made elsewhere appear. Clicks write straight to Player,
 * Config or the stage. The save menu and the debug panel are opened and closed by attaching and
 * detaching them, and opening one takes the other off. Context::fort tells whether a game is
 * running, and with it whether saving and quitting are offered.
 */
#include "tolvane2/gui/ConfigMenu.h"

#include <exception>

#include "platform/host/Host.h"
#include "platform/stage/Stage.h"
#include "tolvane2/Config.h"
#include "tolvane2/GameFrame1.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/Notice.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/Tutorial.h"
#include "tolvane2/game/TutorialMessage.h"
#include "tolvane2/game/Ui.h"
#include "tolvane2/gui/Controls.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/TopControls.h"
#include "tolvane2/gui/main/LoadMenu.h"
#include "tolvane2/map/Map.h"

namespace tolvane2::gui {

using game::Context;
using game::Player;
using platform::stage::DisplayState;

// A slash leads into a clip, so "saveMenu/slot1" is the slot1 inside saveMenu. All ten drawn debug
// buttons are listed, though only seven have a switch, because setDebugButton() must find the
// spare ones to take them away.
const PartList ConfigMenu::PARTS{
    {"music", PartKind::BUTTON},
    {"sound", PartKind::BUTTON},
    {"harshLanguage", PartKind::BUTTON},
    {"tutorial", PartKind::BUTTON},
    {"fullscreen", PartKind::BUTTON},
    {"fullscreenDisabled", PartKind::CLIP},
    {"quitButton", PartKind::BUTTON},
    {"saveButton", PartKind::BUTTON},
    {"debugButton", PartKind::BUTTON},
    {"saveMenu", PartKind::CLIP},
    {"saveMenu/slot1", PartKind::BUTTON},
    {"saveMenu/slot2", PartKind::BUTTON},
    {"saveMenu/slot3", PartKind::BUTTON},
    {"debugMenu", PartKind::CLIP},
    {"debugMenu/button1", PartKind::BUTTON},
    {"debugMenu/button2", PartKind::BUTTON},
    {"debugMenu/button3", PartKind::BUTTON},
    {"debugMenu/button4", PartKind::BUTTON},
    {"debugMenu/button5", PartKind::BUTTON},
    {"debugMenu/button6", PartKind::BUTTON},
    {"debugMenu/button7", PartKind::BUTTON},
    {"debugMenu/button8", PartKind::BUTTON},
    {"debugMenu/button9", PartKind::BUTTON},
    {"debugMenu/button10", PartKind::BUTTON},
};

namespace {

// The top bar owns the debug fields: they follow their switches at once.
void showDebugText() {
    if (auto gui = Context::gui; gui && gui->topControls) gui->topControls->initDebugText();
}

// One debug option as a pair of functions, so the panel can show and change it without knowing
// where it is stored.
struct DebugSwitch {
    const char* label;
    // The button is selected while this reads true; a click stores the new state.
    std::function<bool()> read;
    std::function<void(bool)> write;
};

// The order decides the button: entry 0 goes on button1, entry 6 on button7. setDebugButton() and
// show() index this list up to NUM_DEBUG_SWITCHES without a bounds check, so the constant and the
// number of entries must change together.
const std::vector<DebugSwitch>& debugSwitches() {
    static const std::vector<DebugSwitch> SWITCHES{
        {"Fog of War", [] { return !Config::DISABLE_FOGOFWAR; },
         [](bool on) {
             // The label speaks of fog being on while the flag disables it, so both directions
             // negate: switching on stores false. The map is then told at once, if there is one.
             Config::DISABLE_FOGOFWAR = !on;
             if (Context::map) Context::map->updateFogOfWar();
         }},
        {"Show Framerate", [] { return Config::SHOW_FRAMERATE; },
         [](bool on) {
             Config::SHOW_FRAMERATE = on;
             showDebugText();
         }},
        {"Show Log", [] { return Config::SHOW_LOG; },
         [](bool on) {
             Config::SHOW_LOG = on;
             showDebugText();
             Utils::log("Toggling show debug log");
         }},
        {"Quick Start", [] { return Config::QUICK_START; }, [](bool on) { Config::QUICK_START = on; }},
        {"Disable Attacks", [] { return Config::DISABLE_ZOMBIE_ATTACKS; },
         [](bool on) { Config::DISABLE_ZOMBIE_ATTACKS = on; }},
        {"Constant Attacks", [] { return Config::CONSTANT_ATTACKS; },
         [](bool on) { Config::CONSTANT_ATTACKS = on; }},
        {"Crazy Easy", [] { return Config::CRAZY_EASY; }, [](bool on) { Config::CRAZY_EASY = on; }},
    };
    return SWITCHES;
}

}  // namespace

ConfigMenu::ConfigMenu(const ClipPtr& clip) : Menu(clip), parts_(clip, PARTS, "configMenu") {
    setName("configMenu");
    // Filled only when empty, so an answer put in before the window is made stays in force.
    if (!fullScreenPossible) fullScreenPossible = [] { return platform::host::Host::fullScreenAvailable(); };
    // A new window still holds its full-screen switch: the first opening asks again.
    initialized = false;

    // Hovering a switch keeps the look of the state it is in.
    music = Controls::toggle(
        parts_.button("music"), Player::music(), [](bool on) { Player::music(on); }, "背景音乐");
    sound = Controls::toggle(
        parts_.button("sound"), Player::sound(), [](bool on) { Player::sound(on); }, "游戏音效");
    harshLanguage = Controls::toggle(
        parts_.button("harshLanguage"), Player::harshLanguage(), [](bool on) { Player::harshLanguage(on); },
        "显示粗口");
    tutorial = Controls::toggle(
        parts_.button("tutorial"), Player::tutorial(),
        [](bool on) {
            Player::tutorial(on);
            // On the title screen there is no fort, so the option is stored and no message is
            // shown.
            if (on && Context::fort) {
                game::Tutorial::showMessage(game::TutorialMessage::TUTORIAL_WELCOME);
                game::Tutorial::showMessage(game::TutorialMessage::TUTORIAL_MAP);
            }
        },
        "游戏指导");
    // The switch flips itself in fullscreenClicked, after the test has run.
    fullscreenToggle = OstrelButton::replaceButton(
        parts_.button("fullscreen"), [this] { fullscreenClicked(); }, "全屏显示", false);
    Utils::removeFromParent(parts_.clip("fullscreenDisabled"));

    saveButton = Controls::labelledButton(parts_.button("saveButton"), "保存游戏", [this] { saveClicked(); });
    quitButton = Controls::labelledButton(parts_.button("quitButton"), "退出游戏", [this] { quitClicked(); });
    debugButton = Controls::labelledButton(parts_.button("debugButton"), "DEBUG", [this] { debugClicked(); });
    // Only taken off the window: the member still holds the button, and show() does not put it
    // back.
    if (!Config::DEBUG_MODE) Utils::removeFromParent(debugButton);

    saveMenu = parts_.clip("saveMenu");
    for (int slot = 1; slot <= 3; ++slot) {
        // The slot number is captured by value, since the loop variable is gone by the time of a
        // click. Slots count from 1 and the array from 0, so slot 3 sits at index 2.
        saveSlots[static_cast<std::size_t>(slot - 1)] = OstrelButton::replaceButton(
            parts_.button("saveMenu/slot" + std::to_string(slot)), [this, slot] { saveSlotClicked(slot); },
            std::nullopt, true, nullptr, false);
    }
    debugMenu = parts_.clip("debugMenu");
    for (int i = 1; i <= NUM_DEBUG_BUTTONS; ++i) setDebugButton(i);
    // Comes last, once the buttons inside both panels have been replaced. The members keep the
    // detached panels alive for later opening.
    closePanels();
}

// Takes the button's number counted from 1. Numbers 8 to 10 lie beyond the switches: their drawn
// buttons are removed and their entries in debugButtons stay null, so users of the array must test
// for null.
void ConfigMenu::setDebugButton(int index) {
    auto drawn = parts_.button("debugMenu/button" + std::to_string(index));
    if (index > NUM_DEBUG_SWITCHES) {
        Utils::removeFromParent(drawn);
        return;
    }
    const DebugSwitch& s = debugSwitches()[static_cast<std::size_t>(index - 1)];
    debugButtons[static_cast<std::size_t>(index - 1)] =
        Controls::toggle(drawn, s.read(), s.write, std::string(s.label), false);
}

// A part that already has a parent is left where it is, so repeated openings do not change the
// drawing order. One that was taken off returns as the topmost child.
void ConfigMenu::place(const std::shared_ptr<platform::display::DisplayObject>& part, bool shown) {
    if (!part) return;
    if (shown) {
        if (!part->parent()) gfx()->addChild(part);
    } else {
        Utils::removeFromParent(part);
    }
}

void ConfigMenu::closePanels() {
    if (saveMenu && saveMenu->parent()) saveMenu->parent()->removeChild(saveMenu.get());
    if (debugMenu && debugMenu->parent()) debugMenu->parent()->removeChild(debugMenu.get());
}

void ConfigMenu::initFullscreen() {
    // Set before asking, so a failed or refused answer is not asked for again on each opening. An
    // exception counts as "not possible".
    initialized = true;
    // Asked, not tried: switching the display to find out would flash the screen.
    bool possible = false;
    try {
        possible = fullScreenPossible && fullScreenPossible();
    } catch (const std::exception& e) {
        Utils::logError("Couldn't ask for full screen", e.what());
    }
    if (!possible) {
        Utils::log("Full screen is not available here; the switch is taken away");
        Utils::removeFromParent(fullscreenToggle);
    }
}

// The full-screen switch takes its state from the stage, not from the last click. Saving and
// quitting are put back or taken off on each opening, because the same window serves the title
// screen and a running game.
void ConfigMenu::show() {
    if (!initialized) initFullscreen();
    if (music) music->selected(Player::music());
    if (sound) sound->selected(Player::sound());
    if (harshLanguage) harshLanguage->selected(Player::harshLanguage());
    if (tutorial) tutorial->selected(Player::tutorial());
    if (fullscreenToggle) fullscreenToggle->selected(fullscreen());
    const bool running = Context::fort != nullptr;
    place(saveButton, running);
    place(quitButton, running);
    for (int i = 0; i < NUM_DEBUG_SWITCHES; ++i) {
        // Null where no live button was made for the switch.
        if (auto& b = debugButtons[static_cast<std::size_t>(i)])
            b->selected(debugSwitches()[static_cast<std::size_t>(i)].read());
    }
    closePanels();
    Menu::show();
}

bool ConfigMenu::fullscreen() {
    auto* stage = Context::stage();
    if (!stage) {
        Utils::log("Couldn't check stage display state", "no stage");
        return false;
    }
    return stage->displayState() == DisplayState::FullScreen;
}

// True means the stage is in the wanted state, including when it already was. Asking for full
// screen while it is on returns early, with neither a switch nor a refit.
bool ConfigMenu::setFullscreen(bool on) {
    auto* stage = Context::stage();
    if (!stage) return false;
    try {
        const bool now = stage->displayState() == DisplayState::FullScreen;
        if (on == now) return true;
        stage->setDisplayState(on ? DisplayState::FullScreen : DisplayState::Normal);
        // With a root of another type the cast gives null and the refit is skipped; the switch
        // still counts as done.
        if (auto root = std::dynamic_pointer_cast<GameFrame1>(Config::tolvaneBase)) root->setScale();
    } catch (const std::exception& e) {
        Utils::logError("Couldn't switch full screen", e.what());
        return false;
    }
    return true;
}

void ConfigMenu::fullscreenClicked() {
    if (!initialized) {
        Utils::logError("Fullscreen not initialized.");
        initFullscreen();
    }
    if (!fullscreenToggle) return;
    // The button flips first and the stage follows. If the switch fails, the button is set back to
    // what the stage really shows, so the two do not drift apart.
    const bool on = fullscreenToggle->toggle();
    if (!setFullscreen(on)) fullscreenToggle->selected(fullscreen());
}

// Only opens: a further click refreshes the slots and leaves the menu up, unlike debugClicked(),
// which closes its panel on the second click.
void ConfigMenu::saveClicked() {
    if (!saveMenu) return;
    // Each slot shows what it holds now; an empty one shows blank.
    main::LoadMenu::setFortButtons(game::SaveManager::loadFortList(), saveMenu);
    if (debugMenu && debugMenu->parent()) debugMenu->parent()->removeChild(debugMenu.get());
    gfx()->addChild(saveMenu);
}

void ConfigMenu::saveSlotClicked(int slot) {
    // The result is kept while the panels and the window close, which happens either way; only a
    // failure brings up a notice.
    const bool saved = game::SaveManager::saveFort(slot);
    closePanels();
    hide();
    // A save that did not reach the storage must never pass for one that did.
    if (!saved) game::Notice::show(game::SaveManager::saveFailedNotice(slot), false);
}

void ConfigMenu::quitClicked() {
    // The reset is handed over as a callback instead of being run here, so the scene decides when
    // the game is torn down.
    Context::ui().showScene([] { Context::resetGame(); });
}

void ConfigMenu::debugClicked() {
    if (!debugMenu) return;
    if (debugMenuShowing()) {
        debugMenu->parent()->removeChild(debugMenu.get());
        return;
    }
    if (saveMenu && saveMenu->parent()) saveMenu->parent()->removeChild(saveMenu.get());
    gfx()->addChild(debugMenu);
}

// Read from the parent link instead of a separate flag, so it stays right whichever method
// attached or detached the menu.
bool ConfigMenu::saveMenuShowing() const {
    return saveMenu && saveMenu->parent() != nullptr;
}

bool ConfigMenu::debugMenuShowing() const {
    return debugMenu && debugMenu->parent() != nullptr;
}

}  // namespace tolvane2::gui
