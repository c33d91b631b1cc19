#pragma once
// The running game as whole-game tests compare it after every night: two games that agree here
// play on alike.
#include <string>

namespace testing_support {

// The game as a saved document (dated at the epoch), the day report's pages (titles and texts), the
// order of every square's neighbours and the generator's seed and position, one item a line.
std::string snapshot();

// The first line where two snapshots part, with the line before it for where it is, each side under
// its name; empty when they agree.
std::string firstDifference(const std::string& a, const std::string& b, const std::string& nameA = "played",
                            const std::string& nameB = "loaded");

}  // namespace testing_support
