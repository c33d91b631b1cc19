#pragma once
// The research topics' button texts and completion texts, and the cure's.
#include <string>
#include <string_view>

#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::mission::texts::research {

struct Topic {
    std::string_view name;
    std::string_view buttonTitle;
    // "{0}": a figure of the topic's effect, where it names one.
    std::string_view buttonTooltip;
    std::string_view actionText;
    // The completion page's one text; "{0}" as in the tooltip.
    Line done;
};

// The texts of the topic with that research name; none for the cure or an unknown name.
const Topic* topic(const std::string& name);

// The cure was found.
extern const Line CURE_FOUND;

}  // namespace tolvane2::mission::texts::research
