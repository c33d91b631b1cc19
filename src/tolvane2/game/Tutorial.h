#pragma once
// Whether a tutorial tip may show, and the record of the tips seen in this fort. The tip box itself
// is a screen; the rules raise tips through here.
#include "tolvane2/game/TutorialMessage.h"

namespace tolvane2::game {

class Tutorial {
  public:
    // Nothing while the player's tutorial option is off, or when the tip was seen in this fort and
    // showAgain is off; otherwise the box shows the tip (after the ones before it). It counts as seen
    // from the moment it is on the screen, not while it waits, so a tip asked for again while it
    // waits unseen waits, and shows, twice.
    static void showMessage(const TutorialMessage& tip, bool showAgain = false);
    // False while no fort exists; true while the tutorial option is off; otherwise whether the
    // tip's title is in the fort's list of seen tips.
    static bool hasSeenMessage(const TutorialMessage& tip);
    // Marks the tip seen without showing it, unless it counts as seen already.
    static void skipMessage(const TutorialMessage& tip);
    // The tip's title joins the end of the running fort's seen list, unless it is there.
    static void markSeen(const TutorialMessage& tip);
};

}  // namespace tolvane2::game
