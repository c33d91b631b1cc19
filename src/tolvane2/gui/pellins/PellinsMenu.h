#pragma once
// The roster: every survivor the colony has had, the dead included, in one list; the one picked is
// shown on the survivor card beside it.
#include <memory>

#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"

namespace tolvane2::gui::pellins {

class PellinsList;

class PellinsMenu : public Menu {
  public:
    static const PartList PARTS;

    explicit PellinsMenu(const ClipPtr& clip);
    ~PellinsMenu() override;

    // The roster's list, renewed by reset.
    std::unique_ptr<PellinsList> pellinsList;

    // Fills the list afresh, shows the screen and picks the first survivor for the card.
    void show() override;
    // Takes the survivor card and the equipment list away with it.
    void hide() override;
    // A fresh list, its rows dropped with the old one.
    void reset();

  private:
    Parts parts_;
};

}  // namespace tolvane2::gui::pellins
