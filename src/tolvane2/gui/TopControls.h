#pragma once
// The top bar: the colony's figures, the data overlay switch and the end-day button. Only the calls
// the rest of the game makes exist so far; the bar itself joins with the rest of the interface.
namespace tolvane2::gui {

class TopControls {
  public:
    // True while the player has the map's combined data overlay switched on.
    static inline bool showingOverlay = false;

    // Refreshes the bar after a change of the colony's figures.
    static void update();
    // How many refreshes were asked for since the start of the run.
    static int numUpdates();
};

}  // namespace tolvane2::gui
