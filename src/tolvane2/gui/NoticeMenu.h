#pragma once
// The message box: one message and an okay button. The okay of a fatal message sends the player
// back to the title screen; any other okay only closes the box.
#include <memory>
#include <string>

#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "tolvane2/gui/Menu.h"

namespace tolvane2::gui {

class NoticeMenu : public Menu {
  public:
    NoticeMenu();

    void showNotice(const std::string& message, bool isFatalError = false);

    bool isFatalError = false;
    std::shared_ptr<platform::display::TextField> details;
    std::shared_ptr<platform::display::SimpleButton> okayButton;

  protected:
    bool inTopLayer() const override { return true; }

  private:
    void okayClicked();
};

}  // namespace tolvane2::gui
