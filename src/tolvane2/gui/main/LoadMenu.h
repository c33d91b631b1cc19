#pragma once
// The load screen: the four save slots, slot 0 being the autosave, each filled one showing its
// city's summary and starting that game when clicked; empty slots are not on the screen at all. It
// also offers a new game. Its slot filling also serves the settings window's save menu.
#include <array>
#include <memory>
#include <vector>

#include "tolvane2/game/SaveManagerCookies.h"
#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"

namespace tolvane2::gui {
class OstrelButton;
}

namespace tolvane2::gui::main {

class LoadMenu : public Menu {
  public:
    using ContainerPtr = std::shared_ptr<platform::display::DisplayObjectContainer>;
    using SlotPtr = std::shared_ptr<platform::display::DisplayObject>;
    static const PartList PARTS;
    // The drawn summary of one saved city inside a slot button's looks.
    static inline const std::string DETAILS_SYMBOL = "FortButtonDetails";
    static inline const std::string AUTOSAVE_PREFIX = "autosave - ";

    // How many slots held a game at the last filling; the title screen's start button reads it.
    static inline int numSavedForts = 0;

    explicit LoadMenu(const ClipPtr& clip);

    // The summaries of the saved games (slot order, empty slots left out) onto this screen's slots.
    void setForts(const std::vector<game::XmlPtr>& forts);
    const std::vector<game::XmlPtr>& forts() const { return forts_; }
    // How many times the list was filled (start-up, and every return to the title screen).
    int timesFilled() const { return timesFilled_; }

    // Fills the children "slot0" to "slot3" of any container: a slot that is a button (the settings
    // window's save menu) always stays and shows its summary or nothing; a slot clip (this screen's)
    // is on the container only while its slot holds a game.
    static void setFortButtons(const std::vector<game::XmlPtr>& forts, const ContainerPtr& container);
    // The date line of a summary: the month, the day and the time, "autosave - " before slot 0's.
    static std::string dateText(int slot, long long dateMs);

    // Back to the title screen.
    void cancelClicked() override;

    std::shared_ptr<OstrelButton> newGameButton;
    std::shared_ptr<OstrelButton> slotButton(int slot) const {
        return slotButtons_.at(static_cast<std::size_t>(slot));
    }
    ContainerPtr slotClip(int slot) const { return slots_.at(static_cast<std::size_t>(slot)); }

  private:
    static void fill(const std::vector<game::XmlPtr>& forts, const ContainerPtr& container,
                     const std::array<SlotPtr, 4>& slots);
    void slotClicked(int slot);
    void newGameClicked();

    Parts parts_;
    std::array<ContainerPtr, 4> slots_;
    std::array<std::shared_ptr<OstrelButton>, 4> slotButtons_;
    std::vector<game::XmlPtr> forts_;
    int timesFilled_ = 0;
};

}  // namespace tolvane2::gui::main
