#pragma once
// The title screen. For now a plain title state: the city at dusk with the game's name, the
// version and a line saying that the rest of the screens are still to come.
#include <memory>

#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "tolvane2/gui/Menu.h"

namespace tolvane2::gui::main {

class MainMenu : public Menu {
  public:
    explicit MainMenu(const ClipPtr& clip);

    void fit(const platform::stage::Rect& visible) override;

    std::shared_ptr<platform::display::TextField> version;
    std::shared_ptr<platform::display::TextField> statusText;

  private:
    std::shared_ptr<platform::display::Shape> background_;
};

}  // namespace tolvane2::gui::main
