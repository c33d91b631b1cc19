#pragma once
// The ids and keys of the analytics service and the portals. None is built into the game: each is
// a setting taken from the environment at start-up and empty by default, and a client whose key is
// empty stays off. They are handed to the clients and never logged or written down.
//
//   TOLVANE2_ANALYTICS_GAME_ID, TOLVANE2_ANALYTICS_ACCOUNT_ID, TOLVANE2_ANALYTICS_ACCOUNT_KEY
//   TOLVANE2_FALDRIS_DEVELOPER_KEY, TOLVANE2_FALDRIS_GAME_KEY
//   TOLVANE2_MORVENT_APP_ID, TOLVANE2_MORVENT_KEY
namespace tolvane2::sponsors {

class ServiceSettings {
  public:
    // Reads every setting; one that is not set leaves its value empty.
    static void readFromEnvironment();
};

}  // namespace tolvane2::sponsors
