#pragma once
// The equipment list: every item the colony owns, the free ones first, so that one can be given to
// the survivor on the survivor card. Items others hold are greyed, marked and cannot be chosen.
// The list is opened for one survivor and stays his: a choice gives the item to him alone, and the
// card moving on to somebody else closes the list.
#include <memory>
#include <vector>

#include "tolvane2/fort/Pellin.h"
#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"
#include "tolvane2/gui/Scrollbar.h"

namespace tolvane2::gui::pellins {

class EquipmentListItem;

class EquipmentMenu : public Menu {
  public:
    static const PartList PARTS;
    // Rows stand this far apart, the first at the top.
    static constexpr double ROW_SPACING = 55;

    explicit EquipmentMenu(const ClipPtr& clip);
    ~EquipmentMenu() override;

    // Opens the list for the survivor (none: every row disabled), refilled from the fort's items;
    // with the list open, none closes it.
    void toggleEquipping(const fort::PellinPtr& pellin);
    // A row chosen: its item goes to the survivor being equipped and the list closes.
    void equipmentClicked(EquipmentListItem& row);

    // The survivor being equipped, or none.
    const fort::PellinPtr& equippingPellin() const { return equippingPellin_; }
    EquipmentListItem* selectedListItem() const { return selectedListItem_; }
    // The rows in the list, top to bottom.
    std::vector<std::shared_ptr<EquipmentListItem>> rows() const;
    Scrollbar* scrollbar() const { return scrollbar_.get(); }
    // Closes the list without a choice.
    std::shared_ptr<OstrelButton> cancelButton() const { return cancelButton_; }

  protected:
    void updateList();

  private:
    void makeScrollbar();

    Parts parts_;
    fort::PellinPtr equippingPellin_;
    EquipmentListItem* selectedListItem_ = nullptr;
    ClipPtr equipmentContainer_;
    ClipPtr bar_;
    std::unique_ptr<Scrollbar> scrollbar_;
    // Every row ever made, reused by each refill.
    std::vector<std::shared_ptr<EquipmentListItem>> listItems_;
};

}  // namespace tolvane2::gui::pellins
