#include "tolvane2/gui/ResultsMenu.h"

namespace tolvane2::gui {

ResultsMenu::ResultsMenu(const ClipPtr& clip) : Menu(clip) {
    setName("resultsMenu");
    greyOutButtons();
}

}  // namespace tolvane2::gui
