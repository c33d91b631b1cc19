#pragma once
// The day report: its pages, kept in the order of the report kinds (pages of one kind in the order
// they came), and the page shown. Every part of the game adds its pages here. The screen that shows
// the pages joins with the rest of the interface; until then showing the report opens its first page.
#include <memory>
#include <vector>

#include "tolvane2/events/Result.h"

namespace tolvane2::gui {

class ResultsMenu {
  public:
    // Ignores a missing page and one without text (reading the text picks the candidate shown).
    static void addResult(const events::ResultPtr& result);
    // Empties the report and closes it.
    static void clearResults();
    static const std::vector<events::ResultPtr>& results();

    // Opens the report at its first page, or at the empty page when there is none; nothing while
    // results are switched off, while it shows, while an attack scene waits or an ending is under way.
    static void show();
    static bool showing();
    // The page shown, or none.
    static events::ResultPtr result();
};

}  // namespace tolvane2::gui
