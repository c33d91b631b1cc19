#pragma once
// The story keys and names that the story missions test and record and that the story lines do not
// carry yet. They belong to the story lines; until then the missions read them from here.
#include <memory>
#include <string>

namespace tolvane2::map {
class MapSquare;
}

namespace tolvane2::mission::story {

namespace cure {
// A laboratory-building mission finished.
inline const std::string BUILT_LAB = "scientistBuiltLab";
// The cure research is on offer.
inline const std::string CURE_AVAILABLE = "scientistCureAvailable";
// The laboratory exploded and its search is on offer.
inline const std::string EXPLORE_AVAILABLE = "scientistExploreAvailable";
inline const std::string EXPLORED_LAB = "scientistExploredLab";
inline const std::string SCIENTIST_END = "scientistEnd";

// The scientist's laboratory: the first fortified laboratory of the fort that is permanently safe;
// none while there is no fort or no such laboratory.
std::shared_ptr<map::MapSquare> lab();
}  // namespace cure

namespace gangs {
inline const std::string WAR_AVAILABLE = "gangsWarAvailable";
inline const std::string RESCUE_AVAILABLE = "gangsRescueAvailable";
inline const std::string RESCUE_COMPLETE = "gangsRescueComplete";
inline const std::string GANGS_END = "gangsEnd";
// The gang ending was shown.
inline const std::string WIN_DEFEATED_GANG = "gangsWinDefeatedGang";
inline const std::string DEFECTOR_NAME = "Brannock";
}  // namespace gangs

namespace airport {
inline const std::string FIXING_READY = "airportFixingReady";
inline const std::string AIRPORT_END = "airportEnd";
// The helicopter ending was shown.
inline const std::string WIN_FIXED_HELICOPTER = "airportWinFixedHelicopter";
}  // namespace airport

namespace embrace {
// A church-building mission finished.
inline const std::string BUILD_CHURCH = "embraceBuildChurch";
}  // namespace embrace

}  // namespace tolvane2::mission::story
