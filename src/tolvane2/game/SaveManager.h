#pragma once
// Builds and reads what goes into storage: the player profile and the saved games. Slot 0 is the
// autosave, written at the start of every day and once a new game is set up; slots 1 to 3 are the
// player's own saves.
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
    // Writes the running game into a slot; true only when the slot now holds it, read back from the
    // storage. On false the slot keeps what it held.
    static bool saveFort(int slot = 0);
    // Replaces the running game with the one in the slot. The whole save is read and checked first:
    // on false nothing of the running game has changed (the player has been told).
    static bool loadFort(int slot);
    // Summaries of the saved games, slot 0 to 3, each saying the slot it was read from.
    static std::vector<XmlPtr> loadFortList();

    // What the player is told when a save did not reach the storage.
    static std::string saveFailedNotice(int slot);
    static inline const std::string AUTOSAVE_FAILED_NOTICE =
        "自动存档失败：今天的进度没有保存。之前的自动存档仍然完好。";

    // The profile as it is written.
    static pugi::xml_document playerXml();

  private:
    static void savePlayer();
};

}  // namespace tolvane2::game
