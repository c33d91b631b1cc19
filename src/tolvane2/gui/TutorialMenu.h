#pragma once
// The tutorial: which tips the player has been shown in this fort. The box that shows a tip's text
// joins later; until then a tip that would show is recorded, in order, and marked seen.
#include <string>
#include <vector>

#include "tolvane2/gui/TutorialMessage.h"

namespace tolvane2::gui {

class TutorialMenu {
  public:
    // Nothing while the player's tutorial option is off, or when the tip was seen in this fort and
    // showAgain is off; otherwise the tip shows (after the ones before it) and is marked seen.
    static void showMessage(const TutorialMessage& tip, bool showAgain = false);
    // False while no fort exists; true while the tutorial option is off; otherwise whether the
    // tip's title is in the fort's list of seen tips.
    static bool hasSeenMessage(const TutorialMessage& tip);

    // The titles of the tips shown so far, oldest first.
    static const std::vector<std::string>& shownTitles();
    // Forgets the tips shown (the title screen's reset does this).
    static void reset();
};

}  // namespace tolvane2::gui
