#pragma once
// The cure story line: a scientist, his laboratory and the research of a cure. Holds the hooks and
// keys that missions and the daily events call and test; its own steps give nothing yet.
#include <memory>
#include <string>

#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/Plot.h"
#include "tolvane2/fort/Equipment.h"

namespace tolvane2::map {
class MapSquare;
}

namespace tolvane2::events::plot {

class PlotCure : public Plot {
  public:
    static inline const std::string SCIENTIST_ZOMBIE_DOG_YES = "scientistZombieDogYes";
    static inline const std::string SCIENTIST_ZOMBIE_DOG_NO = "scientistZombieDogNo";
    // Recorded when the zombie mob breaks off a mission while the scientist waits for observations.
    static inline const std::string HORDE_COLLECTED = "scientistHordeCollected";
    // Recorded by the cure ending; from then on no regular zombies spawn.
    static inline const std::string WIN_CURE_RESEARCHED = "scientistWinCureResearched";
    static inline const std::string SCIENTIST_NAME = "勃勒汉涅克博士";
    // The scientist was turned away at the gate; he is a suspect ever after.
    static inline const std::string SCIENTIST_JOINS_NO = "scientistRejected";
    // Recorded each time a laboratory-building mission finishes.
    static inline const std::string BUILT_LAB = "scientistBuiltLab";
    // While held the cure research is on offer.
    static inline const std::string CURE_AVAILABLE = "scientistCureAvailable";
    // Recorded when the laboratory explodes; while held its search is on offer.
    static inline const std::string EXPLORE_AVAILABLE = "scientistExploreAvailable";
    // Recorded whenever the laboratory's search ends.
    static inline const std::string EXPLORED_LAB = "scientistExploredLab";
    // Recorded when the cure is found.
    static inline const std::string SCIENTIST_END = "scientistEnd";

    // The scientist's laboratory: the first fortified laboratory of the fort that is permanently safe;
    // none while there is no fort or no such laboratory.
    static std::shared_ptr<map::MapSquare> lab();

    // Offered the report page on which a dog was lost: a two-answer page about the dog, or none.
    virtual ResultPtr dogDied(const ResultPtr& result, const fort::EquipmentPtr& dog);
    // Whether the scientist waits for observations of the zombie mob.
    virtual bool hordeRequested() const;
};

}  // namespace tolvane2::events::plot
