#pragma once
// A preacher in a church or a bartender in a bar: a point of leading every day advance, and now and
// then a point of morale, the more often the better the crew leads.
#include "tolvane2/mission/MissionPost.h"

namespace tolvane2::mission {

class MissionPostLead : public MissionPost {
  public:
    explicit MissionPostLead(SquarePtr square);

    // Not offered while morale is still hidden from a new player.
    bool canShow() const override;
    // Days per point of morale, from the crew's summed leading: 1 from 60, 2 from 30, 3 from 10, else 4.
    int daysPerMorale() const;
    std::vector<MissionFigure> screenFigures() const override;
    void advance() override;
};

}  // namespace tolvane2::mission
