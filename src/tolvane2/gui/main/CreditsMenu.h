#pragma once
// The credits screen above the title screen: the team's own work, the software and fonts the game
// is built with, each row opening its page, and a sub-panel of further names. It closes through its
// drawn cancel button.
#include <memory>
#include <string>

#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"

namespace tolvane2::gui::main {

class CreditsMenu : public Menu {
  public:
    static const PartList PARTS;
    static inline const std::string PLAYTESTERS_LABEL = "汉化名单";
    static constexpr const char* LINK_GROUP = "credits";

    explicit CreditsMenu(const ClipPtr& clip);

    // Opens with the sub-panel closed.
    void show() override;

    bool subPanelShowing() const;
    std::shared_ptr<platform::display::DisplayObjectContainer> playtestersSubmenu;

  private:
    void showSubPanel(bool on);

    Parts parts_;
};

}  // namespace tolvane2::gui::main
