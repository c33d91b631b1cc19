#pragma once
// The saved-games screen. For now it keeps the summaries of the four slots it is given and shows
// its drawn art with every button grey; the slots' buttons join with the screen itself.
#include <vector>

#include "tolvane2/game/SaveManagerCookies.h"
#include "tolvane2/gui/Menu.h"

namespace tolvane2::gui::main {

class LoadMenu : public Menu {
  public:
    explicit LoadMenu(const ClipPtr& clip);

    // The summaries of the saved games, slot order, empty slots left out.
    void setForts(const std::vector<game::XmlPtr>& forts);
    const std::vector<game::XmlPtr>& forts() const { return forts_; }
    // How many times the list was filled (start-up, and every return to the title screen).
    int timesFilled() const { return timesFilled_; }

  private:
    std::vector<game::XmlPtr> forts_;
    int timesFilled_ = 0;
};

}  // namespace tolvane2::gui::main
