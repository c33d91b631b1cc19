#pragma once
// What the analytics and portal clients would have sent, kept on the player's own disk instead: no
// client here reaches the network. One readable line a call, appended to outbox.log in the game's
// data folder ("<client> <call> <fields...>"), so a player or a test can see what was reported.
// Keys are never written; a line holds only what the call itself carries.
#include <string>
#include <vector>

namespace platform::services {

class Outbox {
  public:
    // Appends one line for the client. A write that fails is traced once and the game plays on.
    static void append(const std::string& client, const std::string& call,
                       const std::vector<std::string>& fields = {});
    // The record's file: outbox.log in the data folder unless a test chose another.
    static std::string path();
    // Empty puts the default back.
    static void setPath(const std::string& file);
    // One field as it is written: line breaks and other control characters become "\xNN", blanks
    // "\x20", so a field never splits a line or runs into the next field.
    static std::string escape(const std::string& field);
};

}  // namespace platform::services
