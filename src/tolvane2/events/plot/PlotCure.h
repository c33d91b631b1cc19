#pragma once
// The cure story line: a strange old scientist takes over one of the colony's laboratories and
// locks himself in with his secret research. While he works the colony may give him an assistant, a
// laptop, a dead dog and observations of the zombie mob; strange noises come from his laboratory,
// then it explodes and kills him and his assistant. His notes, searched out of the ruins, make the
// research of the cure possible, and that research wins the game.
//
// Its progress is its story keys; the rest lives in the world: the two story characters (found by
// their roles, living or dead), the scientist's post and his laboratory, safe for good while he
// works in it.
#include <memory>
#include <string>

#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/Plot.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Pellin.h"

namespace tolvane2::map {
class MapSquare;
}
namespace tolvane2::mission {
class Mission;
}

namespace tolvane2::events::plot {

class PlotCure : public Plot {
  public:
    // ---- Story keys ----
    static inline const std::string SCIENTIST_JOINS_YES = "scientistJoined";
    // The scientist was turned away at the gate; he is a suspect ever after.
    static inline const std::string SCIENTIST_JOINS_NO = "scientistRejected";
    // The story is over: the scientist was turned away, or the cure was found.
    static inline const std::string SCIENTIST_END = "scientistEnd";
    static inline const std::string STRANGE_NOISES = "scientistStrangeNoises";
    static inline const std::string LAPTOP_YES = "merchantLaptopBought";
    static inline const std::string LAPTOP_NO = "merchantLaptopRejected";
    static inline const std::string ASSISTANT_YES = "scientistAssistantGiven";
    static inline const std::string ASSISTANT_NO = "scientistAssistantRejected";
    static inline const std::string ASSISTANT_NO_TWICE = "scientistAssistantRejectedTwice";
    // Recorded each time a laboratory-building mission finishes.
    static inline const std::string BUILT_LAB = "scientistBuiltLab";
    static inline const std::string LOTSA_SCIENTISTS = "scientistLotsaScientists";
    static inline const std::string ZOMBIE_TECHS = "scientistZombieTech";
    static inline const std::string HORDE_REQUESTED = "scientistHordeRequested";
    // Recorded when the zombie mob breaks off a mission while the scientist waits for observations.
    static inline const std::string HORDE_COLLECTED = "scientistHordeCollected";
    static inline const std::string ZOMBIE_DOG_YES = "scientistZombieDogYes";
    static inline const std::string ZOMBIE_DOG_NO = "scientistZombieDogNo";
    // Recorded when the laboratory explodes; while held its search is on offer.
    static inline const std::string EXPLORE_AVAILABLE = "scientistExploreAvailable";
    // Recorded whenever the laboratory's search ends.
    static inline const std::string EXPLORED_LAB = "scientistExploredLab";
    // While held the cure research is on offer.
    static inline const std::string CURE_AVAILABLE = "scientistCureAvailable";
    // Recorded by the cure ending; from then on no regular zombies spawn.
    static inline const std::string WIN_CURE_RESEARCHED = "scientistWinCureResearched";

    static inline const std::string SCIENTIST_NAME = "勃勒汉涅克博士";
    static inline const std::string CAUSE_OF_DEATH = "Killed while experimenting";

    // Days the middle step waits after the latest of its keys.
    static constexpr int POINTS_GAP = 4;
    // Points after which the strange noises come.
    static constexpr int POINTS_FOR_NOISES = 3;
    // Days from the noises to the explosion, and from the search to the cure offer.
    static constexpr int END_GAP = 5;
    // The science levels the colony needs before its scientists go and help him.
    static constexpr int HELPING_SCIENCE_LEVELS = 30;
    static constexpr int LAPTOP_PRICE = 20;
    // The samples request comes five days after the zombie mob may first form.
    static constexpr int HORDE_REQUEST_DAY = 30;
    static constexpr int ASSISTANT_ASK_AGAIN_DAYS = 10;
    static constexpr int DOG_MORALE = -10;
    // The scientist's hair: the short cut of the men's looks.
    static inline const std::string SCIENTIST_FACE = "faceold";
    static inline const std::string SCIENTIST_HAIR = "hairshort";
    static inline const std::string SCIENTIST_ACCESSORY = "accessoryglassesround";
    static inline const std::string SCIENTIST_OUTFIT = "scientist";

    // ---- The story's people and places ----
    // The survivor of the role, living or dead; none before he came.
    static fort::PellinPtr scientist();
    static fort::PellinPtr assistant();
    // The scientist's laboratory: the first fortified laboratory of the fort that is safe for good;
    // none while there is no fort or no such laboratory.
    static std::shared_ptr<map::MapSquare> lab();
    // The scientist's post while it runs, or none.
    static std::shared_ptr<mission::Mission> post();

    // ---- Hooks ----
    // Offered the report page on which a dog was lost: a two-answer page about the dog, or none.
    virtual ResultPtr dogDied(const ResultPtr& result, const fort::EquipmentPtr& dog);
    // Whether the scientist waits for observations of the zombie mob.
    virtual bool hordeRequested() const;
    // The offer of the cure research, some days after the laboratory was searched.
    static ResultPtr cureAvailable();

  protected:
    ResultPtr doPlotStart() override;
    ResultPtr doPlotPoints() override;
    ResultPtr doPlotEnd() override;
    Keys plotPointsList() const override;
    bool plotFinished() const override;
    bool pointsStarted() const override;

    // ---- Events ----
    static ResultPtr scientistJoins();
    static ResultPtr lotsaScientists();
    static ResultPtr zombieTechs();
    static ResultPtr buyLaptop();
    static ResultPtr requestHorde();
    static ResultPtr giveAssistant();
    static ResultPtr strangeNoises();
    static ResultPtr exploreAvailable();

    // The keys whose latest one starts the middle step's gap.
    static const Keys& gapList();
};

}  // namespace tolvane2::events::plot
