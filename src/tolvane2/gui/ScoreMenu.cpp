#include "tolvane2/gui/ScoreMenu.h"

namespace tolvane2::gui {

ScoreMenu::ScoreMenu(const ClipPtr& clip) : Menu(clip) {
    setName("scoreMenu");
    greyOutButtons();
}

}  // namespace tolvane2::gui
