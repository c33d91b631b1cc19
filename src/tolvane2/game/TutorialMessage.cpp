#include "tolvane2/game/TutorialMessage.h"

namespace tolvane2::game {

const TutorialMessage TutorialMessage::TUTORIAL_WELCOME{"Welcome"};
const TutorialMessage TutorialMessage::TUTORIAL_MAP{"The Map"};
const TutorialMessage TutorialMessage::TUTORIAL_DANGER{"Danger"};
const TutorialMessage TutorialMessage::TUTORIAL_WINNING{"Winning"};
const TutorialMessage TutorialMessage::TUTORIAL_MORALE{"Morale"};
const TutorialMessage TutorialMessage::TUTORIAL_SCOUTING{"Scouting"};
const TutorialMessage TutorialMessage::TUTORIAL_RECRUIT{"Recruiting"};
const TutorialMessage TutorialMessage::TUTORIAL_SCAVENGING{"Scavenging"};
const TutorialMessage TutorialMessage::TUTORIAL_KILLING{"Killing Zombies"};
const TutorialMessage TutorialMessage::TUTORIAL_FORTIFYING{"Fortifying"};
const TutorialMessage TutorialMessage::TUTORIAL_DEFENSES{"Defenses"};
const TutorialMessage TutorialMessage::TUTORIAL_USELESS_SQUARE{"Useless Buildings"};
const TutorialMessage TutorialMessage::TUTORIAL_FARM{"Farms"};
const TutorialMessage TutorialMessage::TUTORIAL_HOUSES{"Houses"};
const TutorialMessage TutorialMessage::TUTORIAL_TECH{"Research"};

}  // namespace tolvane2::game
