/*
 * Gates tutorial tips on the player's option and the running fort's list of seen titles, and hands
 * a tip that passes to the screens. Raising a tip records nothing; markSeen writes its title
 * later, and skipMessage goes straight to that step.
 */
#include "tolvane2/game/Tutorial.h"

#include <algorithm>

#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/Ui.h"

namespace tolvane2::game {

void Tutorial::showMessage(const TutorialMessage& tip, bool showAgain) {
    if (!Player::tutorial()) return;
    if (!showAgain && hasSeenMessage(tip)) return;
    // Seen once the screens have it on show (the box marks it when it opens, not while it waits).
    Context::ui().showTutorialMessage(tip);
}

bool Tutorial::hasSeenMessage(const TutorialMessage& tip) {
    auto fort = Context::fort;
    // Nothing can be recorded without a fort, so a tip raised then passes this check each time.
    if (!fort) return false;
    if (!Player::tutorial()) return true;
    const auto& seen = fort->seenTutorialMessages;
    return std::find(seen.begin(), seen.end(), tip.title) != seen.end();
}

void Tutorial::skipMessage(const TutorialMessage& tip) {
    if (!Context::fort || hasSeenMessage(tip)) return;
    markSeen(tip);
}

void Tutorial::markSeen(const TutorialMessage& tip) {
    auto fort = Context::fort;
    if (!fort) return;
    auto& seen = fort->seenTutorialMessages;
    if (std::find(seen.begin(), seen.end(), tip.title) == seen.end()) seen.push_back(tip.title);
}

}  // namespace tolvane2::game
