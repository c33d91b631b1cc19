#pragma once
// How the missions' report texts are kept: each candidate is one line of a table, in a coarse and a
// mild wording where it has two (the player's harsh-language option picks one when it is added),
// with "{0}", "{1}", ... where a value is spliced in.
#include <string>
#include <string_view>
#include <vector>

#include "tolvane2/fort/Pellin.h"

namespace tolvane2::events {
class Result;
}

namespace tolvane2::mission::texts {

struct Line {
    // The text; also the mild one unless `mild` is given.
    std::string_view coarse;
    std::string_view mild = {};
    // Only offered under the harsh-language option.
    bool coarseOnly = false;
};
using Lines = std::vector<Line>;

// A line offered only to players who chose the harsh language.
inline Line coarseOnly(std::string_view text) {
    return Line{text, {}, true};
}

// The wording the player's option picks, values spliced in; empty for a coarse-only line when the
// option is off.
std::string wording(const Line& line, const std::vector<std::string>& values = {});
// Adds each line the option keeps as a candidate of the page, tags filled for `pellin` (the page's
// mentioned survivor when none is given).
void addLines(events::Result& result, const Lines& lines, const std::vector<std::string>& values = {},
              const fort::PellinPtr& pellin = nullptr);
// A name or other value from data, made safe to splice into a text before its tags are filled.
std::string spliced(const std::string& value);

}  // namespace tolvane2::mission::texts
