#pragma once
// Builds and reads what goes into storage: the player profile now; the saved games join later.
#include <vector>

#include "tolvane2/game/SaveManagerCookies.h"

namespace tolvane2::game {

class SaveManager {
  public:
    // The profile (once loaded) and, while a game runs, the game into slot 0. Never throws.
    static void autosave();
    // Saves the profile once it has loaded; failures are logged.
    static void autosavePlayer();
    // Reads the stored profile into Player and marks it loaded; a missing or unreadable one leaves the
    // defaults.
    static void loadPlayer();
    // Writes the running game into a slot.
    static void saveFort(int slot = 0);
    // Summaries of the saved games, slot 0 to 3.
    static std::vector<XmlPtr> loadFortList();

    // The profile as it is written.
    static pugi::xml_document playerXml();

  private:
    static void savePlayer();
};

}  // namespace tolvane2::game
