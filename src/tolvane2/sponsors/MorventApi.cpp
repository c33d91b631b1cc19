/*
 * Records connection, score and medal requests and tracks the one open score browser. Score and
 * medal requests are noted in calls() even while unconnected, but reach the outbox only after init
 * has found both an application id and a key. MorventTools reads the fort, map and player
 * statistics and unlocks the medals they have earned. The noted list, the connected flag and the
 * browser record are shared by the whole program, and clearCalls resets them together.
 */
#include "tolvane2/sponsors/MorventApi.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/services/Outbox.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareType.h"

namespace tolvane2::sponsors {

using platform::display::DisplayObjectContainer;
using platform::services::Outbox;

namespace {

std::vector<std::string>& noted() {
    static std::vector<std::string> calls;
    return calls;
}

bool& isConnected() {
    static bool on = false;
    return on;
}

// The interface is held weakly, so an open browser does not keep it alive. A listener of 0 means
// none is registered.
struct Browser {
    std::shared_ptr<DisplayObjectContainer> panel;
    std::weak_ptr<platform::display::DisplayObject> listenedOn;
    platform::display::ListenerId listener = 0;
};

Browser& browser() {
    static Browser open;
    return open;
}

}  // namespace

void MorventApi::init() {
    Utils::log("Initializing Morvent API");
    noted().push_back("init");
    if (appId.empty() || encryptionKey.empty()) {
        Utils::log("Morvent client off: no application id or key is set");
        return;
    }
    isConnected() = true;
    // The id is the game's public name at the portal; the key stays out of the record.
    Outbox::append("morvent", "connect", {appId});
}

bool MorventApi::connected() {
    return isConnected();
}

void MorventApi::showAd(const ContainerPtr&) {
    // No package, so no advert component: the container stays as the loading screen left it.
    noted().push_back("showAd");
}

void MorventApi::showScores(const std::optional<std::string>& board) {
    const std::string name = board.value_or(ALL_DIFFICULTIES);
    noted().push_back("showScores " + name);
    // Closes an earlier browser first, so there is at most one panel and one mouse listener. This
    // happens even when unconnected.
    hideScores();
    if (!isConnected()) return;
    Outbox::append("morvent", "showScores", {name});
    auto panel = std::make_shared<DisplayObjectContainer>();
    panel->setName("morventScoreBrowser");
    panel->setPosition(50, 50);
    // Without a container as base the panel stays unparented, yet scoreBrowser() still returns it.
    if (auto root = std::dynamic_pointer_cast<DisplayObjectContainer>(Config::tolvaneBase))
        root->addChild(panel);
    auto& open = browser();
    open.panel = panel;
    // Any release of the mouse on the interface closes the browser.
    if (auto gui = Config::guiBase) {
        open.listenedOn = gui;
        open.listener = gui->addEventListener(platform::display::MouseEvent::MOUSE_UP,
                                              [](platform::display::Event&) { hideScores(); });
    }
}

// Does nothing when no browser is open, so callers need not check first. If the interface is
// already gone, lock() gives null and only the stored id is cleared.
void MorventApi::hideScores() {
    auto& open = browser();
    if (auto gui = open.listenedOn.lock(); gui && open.listener) gui->removeEventListener(open.listener);
    open.listener = 0;
    open.listenedOn.reset();
    if (open.panel) {
        // Detached while open.panel still holds it, so the raw pointer stays valid through
        // removeChild.
        if (auto* parent = open.panel->parent()) parent->removeChild(open.panel.get());
        open.panel.reset();
    }
}

MorventApi::ContainerPtr MorventApi::scoreBrowser() {
    return browser().panel;
}

void MorventApi::submitFinalScore(long long score, const std::string& difficulty) {
    // One score goes to two boards: 500 points make one entry for all difficulties and one for the
    // difficulty played, whose browser then opens.
    for (const auto& board : {ALL_DIFFICULTIES, difficulty}) {
        noted().push_back("postScore " + board);
        if (isConnected()) Outbox::append("morvent", "postScore", {board, std::to_string(score)});
    }
    showScores(difficulty);
}

void MorventApi::unlockMedal(const std::string& name) {
    noted().push_back("unlockMedal " + name);
    if (isConnected()) Outbox::append("morvent", "unlockMedal", {name});
}

const std::vector<std::string>& MorventApi::calls() {
    return noted();
}

void MorventApi::clearCalls() {
    hideScores();
    noted().clear();
    isConnected() = false;
}

void MorventTools::submitDaily() {
    const auto fort = game::Context::fort;
    const auto map = game::Context::map;
    if (fort && map) {
        int citySquares = 0;
        for (const auto& square : map->allSquares) {
            if (square && square->type() != map::MapSquareType::outside) ++citySquares;
        }
        // With 40 squares that are not outside, 40 fortified ones unlock the medal. The test for
        // more than 0 stops an empty map from passing as 0 >= 0.
        if (citySquares > 0 && static_cast<int>(fort->fortifiedSquares.size()) >= citySquares)
            MorventApi::unlockMedal(MEDAL_MEGA_CITY);
        // Each fortified big graveyard sends its own unlock; nothing here remembers earlier ones.
        for (const auto& square : fort->fortifiedSquares) {
            if (square && square->type() == map::MapSquareType::bigGraveyard)
                MorventApi::unlockMedal(MEDAL_NECROPOLIS);
        }
    }
    // Checked without a fort or map too. Both limits are inclusive and separate, so 100000 kills
    // unlock both medals.
    const long long kills = game::Player::getStatNumber(game::Player::STAT_CUMULATIVE_ZOMBIES_KILLED);
    if (kills >= 100) MorventApi::unlockMedal(MEDAL_ZED_SLAYER);
    if (kills >= 100000) MorventApi::unlockMedal(MEDAL_MOUNTAIN_OF_BODIES);
    submitGameEndings();
}

void MorventTools::submitGameEndings() {
    // Separate tests, so one call can unlock several medals.
    if (game::Player::hasLostGame()) MorventApi::unlockMedal(MEDAL_BITTER_END);
    if (game::Player::hasWonGame()) MorventApi::unlockMedal(MEDAL_VICTORY);
    if (game::Player::hasWonImpossible()) MorventApi::unlockMedal(MEDAL_IMPOSSIBLE);
    if (game::Player::hasAllFiveEndings()) MorventApi::unlockMedal(MEDAL_COMPLETIONIST);
}

}  // namespace tolvane2::sponsors
