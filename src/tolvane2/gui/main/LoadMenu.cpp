#include "tolvane2/gui/main/LoadMenu.h"

namespace tolvane2::gui::main {

LoadMenu::LoadMenu(const ClipPtr& clip) : Menu(clip) {
    setName("loadMenu");
    greyOutButtons();
}

void LoadMenu::setForts(const std::vector<game::XmlPtr>& forts) {
    forts_.clear();
    for (const auto& fort : forts) {
        if (fort) forts_.push_back(fort);
    }
    ++timesFilled_;
}

}  // namespace tolvane2::gui::main
