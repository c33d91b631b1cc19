#pragma once
// Settings for the long runs, read from the environment.
#include <cstdlib>

namespace testing_support {

// The setting as a whole number from `least` up (below a hundred million), or the fallback when it
// is unset, empty or anything else.
inline int envNumber(const char* name, int fallback, int least = 0) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end && *end == '\0' && value >= least && value < 100000000 ? static_cast<int>(value) : fallback;
}

}  // namespace testing_support
