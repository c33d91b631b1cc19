#pragma once
// Leaving the city after the constitution or the helicopter win: two to five survivors set out, and
// one day later the running game gives way to the new-game screen, which founds the next city with
// them, their items and the old city's calendar.
#include <optional>
#include <vector>

#include "tolvane2/fort/Equipment.h"
#include "tolvane2/game/GameState.h"
#include "tolvane2/mission/Mission.h"

namespace tolvane2::mission {

class MissionPlotLeave : public Mission {
  public:
    using Departure = game::Departure;

    explicit MissionPlotLeave(SquarePtr square);

    // On the working helipad after the helicopter win, elsewhere after the constitution win; and only
    // while no other colony is leaving.
    bool canShow() const override;

    // A crew has left and its new city is not open yet.
    static bool departurePending();
    // The colony last handed to the new-game screen.
    static const std::optional<Departure>& lastDeparture();

  protected:
    // Starts the move to the new city behind the fade instead of a report.
    void subclassFinish() override;
    bool endsTheGameAtFinish() const override { return true; }
};

}  // namespace tolvane2::mission
