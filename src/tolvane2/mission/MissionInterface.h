#pragma once
// The few things missions ask of the screens: refreshing the top bar after a change of the colony's
// figures and whether the mission screen is open. Gathered here so that the mission code reaches the
// interface in one way.
namespace tolvane2::mission::ui {

void refreshTopBar();
bool missionScreenShowing();

}  // namespace tolvane2::mission::ui
