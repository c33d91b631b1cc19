/*
 * Defines the two shared answer texts, each holding a single Chinese line.
 */
#include "tolvane2/events/plot/PlotTexts.h"

namespace tolvane2::events::plot::texts {

const Lines TARGET_GONE{
    {"太晚了, [Name]已经不在我们中间了. 这件事再也办不成了."},
};

const Lines CANNOT_AFFORD{
    {"我们翻遍了仓库, 可东西早就不够了. 这件事只好作罢."},
};

}  // namespace tolvane2::events::plot::texts
