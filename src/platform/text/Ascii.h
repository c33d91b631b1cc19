#pragma once
// Letter case for the program's own ASCII words (tag and attribute names, keys, kinds): only A to Z
// change, whatever the process locale, so every other byte, UTF-8 included, stays as it is.
#include <string>
#include <string_view>

namespace platform::text {

inline std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace platform::text
