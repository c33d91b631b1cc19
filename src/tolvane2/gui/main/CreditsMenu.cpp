#include "tolvane2/gui/main/CreditsMenu.h"

namespace tolvane2::gui::main {

CreditsMenu::CreditsMenu(const ClipPtr& clip) : Menu(clip) {
    setName("creditsMenu");
    greyOutButtons();
}

}  // namespace tolvane2::gui::main
