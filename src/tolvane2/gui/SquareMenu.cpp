#include "tolvane2/gui/SquareMenu.h"

namespace tolvane2::gui {

SquareMenu::SquareMenu(const ClipPtr& clip) : Menu(clip) {
    setName("squareMenu");
    greyOutButtons();
}

}  // namespace tolvane2::gui
