#include "tolvane2/gui/pellins/PellinEditorMenu.h"

namespace tolvane2::gui::pellins {

PellinEditorMenu::PellinEditorMenu(const ClipPtr& clip) : Menu(clip) {
    setName("pellinEditorMenu");
    greyOutButtons();
}

}  // namespace tolvane2::gui::pellins
