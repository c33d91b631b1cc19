#pragma once
// Rules of the day cycle and the tutorial that missions read, gathered so the mission code reads
// them in one way.
namespace tolvane2::mission::rules {

// Whether morale is still hidden from a new player: not once the morale tip has been seen, not from
// day 10, not when morale is below 40 after day 4.
bool hideMorale();

}  // namespace tolvane2::mission::rules
