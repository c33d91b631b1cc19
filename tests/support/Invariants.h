#pragma once
// What must hold of a running colony whatever the player did: the checks the soak, the monkey and the
// games played by clicks run after every day, and the reading of the error lines a game wrote.
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// What the checks remember from one day to the next: each square's zombies, by square number.
struct Memory {
    std::map<int, int> zombies;
};

// The invariants of a running colony that hold at the end of any day; each broken one is one text.
// After the night no mission may be left that never started.
std::vector<std::string> checkInvariants(Memory& memory, bool afterNight);

// The message of every "ERROR - " line of a trace, without the prefix.
std::vector<std::string> errorLines(const std::string& trace);

// The allow-list entry (its prefix) that covers an error message, or an empty text.
std::string allowedBy(const std::string& message);

}  // namespace testing_support
