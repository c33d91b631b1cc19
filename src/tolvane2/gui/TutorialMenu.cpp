#include "tolvane2/gui/TutorialMenu.h"

namespace tolvane2::gui {

TutorialMenu::TutorialMenu(const ClipPtr& clip) : Menu(clip) {
    setName("tutorialMenu");
    greyOutButtons();
}

}  // namespace tolvane2::gui
