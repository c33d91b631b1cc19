#pragma once
// The tutorial's tips. A tip's English title is also the key under which the fort remembers that
// it was seen; two tips share "Danger", so seeing one counts for both. The tips' texts and
// pictures join with the tutorial box.
#include <string>

namespace tolvane2::game {

struct TutorialMessage {
    std::string title;

    static const TutorialMessage TUTORIAL_WELCOME;
    static const TutorialMessage TUTORIAL_MAP;
    static const TutorialMessage TUTORIAL_DANGER;
    static const TutorialMessage TUTORIAL_WINNING;
    static const TutorialMessage TUTORIAL_MORALE;
    static const TutorialMessage TUTORIAL_SCOUTING;
    static const TutorialMessage TUTORIAL_RECRUIT;
    static const TutorialMessage TUTORIAL_SCAVENGING;
    static const TutorialMessage TUTORIAL_KILLING;
    static const TutorialMessage TUTORIAL_FORTIFYING;
    static const TutorialMessage TUTORIAL_DEFENSES;
    static const TutorialMessage TUTORIAL_USELESS_SQUARE;
    static const TutorialMessage TUTORIAL_FARM;
    static const TutorialMessage TUTORIAL_HOUSES;
    static const TutorialMessage TUTORIAL_TECH;
};

}  // namespace tolvane2::game
