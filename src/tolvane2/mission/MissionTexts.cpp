/*
 * Turns a stored line into the text a player sees, by choosing its wording and then filling in the
 * values, and puts the results on a report page.
 */
#include "tolvane2/mission/MissionTexts.h"

#include "tolvane2/events/Result.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/TextManager.h"

namespace tolvane2::mission::texts {

std::string wording(const Line& line, const std::vector<std::string>& values) {
    const bool harsh = game::Player::harshLanguage();
    if (line.coarseOnly && !harsh) return "";
    std::string_view chosen = !harsh && !line.mild.empty() ? line.mild : line.coarse;
    std::string out;
    out.reserve(chosen.size());
    // Only one digit fits between the braces, so {0} to {9} are filled and {10} is copied as it
    // stands. An index past the values drops out with nothing in its place. Spliced values are not
    // scanned again, so braces inside them stay.
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (chosen[i] == '{' && i + 2 < chosen.size() && chosen[i + 2] == '}' && chosen[i + 1] >= '0' &&
            chosen[i + 1] <= '9') {
            auto index = static_cast<std::size_t>(chosen[i + 1] - '0');
            if (index < values.size()) out += values[index];
            i += 2;
            continue;
        }
        out += chosen[i];
    }
    return out;
}

void addLines(events::Result& result, const Lines& lines, const std::vector<std::string>& values,
              const fort::PellinPtr& pellin) {
    for (const auto& line : lines) {
        std::string text = wording(line, values);
        if (!text.empty()) result.addText(text, pellin);
    }
}

std::string spliced(const std::string& value) {
    return game::TextManager::escape(value);
}

}  // namespace tolvane2::mission::texts
