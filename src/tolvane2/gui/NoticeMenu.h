#pragma once
// The message box: one message and an okay button, above every other screen. The okay of a fatal
// message sends the player back to the title screen; any other okay only closes the box.
#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"

namespace tolvane2::gui {

class NoticeMenu : public Menu {
  public:
    static const PartList PARTS;

    explicit NoticeMenu(const ClipPtr& clip);

    // While a message shows, a new one is dropped, unless it is fatal and the one showing is not:
    // then it takes its place, so the player is never left in a game that cannot go on.
    void showNotice(const std::string& message, bool isFatalError = false);

    bool isFatalError = false;
    std::shared_ptr<platform::display::TextField> details;
    std::shared_ptr<OstrelButton> okayButton;

    bool inTopLayer() const override { return true; }
    // Esc answers an ordinary message as its okay button does; after a fatal one the okay button
    // returns to the title, which a key never does.
    bool escapePressed() override;

  private:
    void okayClicked();

    Parts parts_;
};

}  // namespace tolvane2::gui
