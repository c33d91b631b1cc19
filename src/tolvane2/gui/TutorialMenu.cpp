#include "tolvane2/gui/TutorialMenu.h"

#include <algorithm>

#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/Player.h"

namespace tolvane2::gui {

namespace {

std::vector<std::string>& shown() {
    static std::vector<std::string> titles;
    return titles;
}

}  // namespace

void TutorialMenu::showMessage(const TutorialMessage& tip, bool showAgain) {
    if (!game::Player::tutorial()) return;
    if (!showAgain && hasSeenMessage(tip)) return;
    Utils::log("Tutorial tip", tip.title);
    shown().push_back(tip.title);
    if (auto fort = game::Context::fort) {
        auto& seen = fort->seenTutorialMessages;
        if (std::find(seen.begin(), seen.end(), tip.title) == seen.end()) seen.push_back(tip.title);
    }
}

bool TutorialMenu::hasSeenMessage(const TutorialMessage& tip) {
    auto fort = game::Context::fort;
    if (!fort) return false;
    if (!game::Player::tutorial()) return true;
    const auto& seen = fort->seenTutorialMessages;
    return std::find(seen.begin(), seen.end(), tip.title) != seen.end();
}

const std::vector<std::string>& TutorialMenu::shownTitles() {
    return shown();
}

void TutorialMenu::reset() {
    shown().clear();
}

}  // namespace tolvane2::gui
