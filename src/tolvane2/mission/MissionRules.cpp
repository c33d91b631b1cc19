/*
 * Decides whether morale is still kept from a new player. With the tutorial off, hasSeenTip()
 * answers true and morale shows from the first day.
 */
#include "tolvane2/mission/MissionRules.h"

#include <algorithm>
#include <string>

#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/Player.h"

namespace tolvane2::mission::rules {

namespace {

constexpr int SHOW_MORALE_DAY = 10;
constexpr int ATTACK_START_DAY = 4;
const std::string TUTORIAL_MORALE_TITLE = "Morale";

// Every tip counts as seen while the tutorial is off.
bool hasSeenTip(const fort::Fort& fort, const std::string& title) {
    if (!game::Player::tutorial()) return true;
    const auto& seen = fort.seenTutorialMessages;
    return std::find(seen.begin(), seen.end(), title) != seen.end();
}

}  // namespace

bool hideMorale() {
    auto fort = game::Context::fort;
    if (!fort) return true;
    if (hasSeenTip(*fort, TUTORIAL_MORALE_TITLE)) return false;
    if (fort->day >= SHOW_MORALE_DAY) return false;
    // Low morale reveals itself early: on days 5 to 9 a value of 39 is shown, while 40 stays
    // hidden until day 10 or until the tip has been seen.
    if (fort->day > ATTACK_START_DAY && fort->morale() < 40) return false;
    return true;
}

}  // namespace tolvane2::mission::rules
