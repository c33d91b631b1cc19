#pragma once
// A farmer on a farm: extra food every day (counted by the fort with the day's production) and a
// point of scavenging for the farmer every day advance.
#include "tolvane2/mission/MissionPost.h"

namespace tolvane2::mission {

class MissionPostFarm : public MissionPost {
  public:
    explicit MissionPostFarm(SquarePtr square);

    // What one farmer adds a day: 2 with Pesticides, else 1.
    static int foodPerFarmer();
    // The post's extra food: a farmer's, while someone alive is on it, started or not.
    int bonusFood() const override;
    std::vector<MissionFigure> screenFigures() const override;
    void advance() override;
};

}  // namespace tolvane2::mission
