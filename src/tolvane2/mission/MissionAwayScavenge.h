#pragma once
// The one-day away mission that brings back food from a square's stock and, with a chance, one item;
// otherwise the colony's morale may rise.
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/mission/MissionAway.h"

namespace tolvane2::mission {

class MissionAwayScavenge : public MissionAway {
  public:
    explicit MissionAwayScavenge(SquarePtr square);

    // Set at the finish.
    int numFoodFound = 0;
    // The morale actually gained at the finish.
    int moraleChange = 0;
    fort::EquipmentPtr foundEquipment;

    bool canExecute() override;
    // The food the crew now assigned would bring back.
    int numFoodToFind() const;
    // Percent, 0..95.
    int chanceOfEquipment() const;
    std::vector<MissionFigure> screenFigures() const override;

  protected:
    void subclassFinish() override;

  private:
    void rollForItem();
    void addTexts();
};

}  // namespace tolvane2::mission
