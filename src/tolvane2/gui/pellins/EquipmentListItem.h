#pragma once
// One item's row in the equipment list: a live button that names the item (a pet with its species),
// shows a small picture of it, marks it when somebody holds it, and shows up to four badges for the
// skills it helps, each with the levels it adds. Only a free item can be chosen, and only while a
// survivor is being equipped.
#include <memory>

#include "tolvane2/fort/Equipment.h"
#include "tolvane2/gui/OstrelButton.h"

namespace tolvane2::gui::pellins {

class EquipmentListItem : public OstrelButton {
  public:
    static constexpr const char* GFX_CLASS = "GfxEquipmentListItem";
    static constexpr int NUM_BADGES = 4;

    // A row on a fresh drawn row; it stands nowhere until the list adds it.
    static std::shared_ptr<EquipmentListItem> create();

    const fort::EquipmentPtr& equipment() const { return equipment_; }

    // Fills the row for the item, sets whether it can be chosen and puts the highlight off.
    void setEquipment(const fort::EquipmentPtr& equipment);
    // The highlight's opacity in each look, by whether the row is the one chosen.
    void setHighlight(bool selected);

    // The badge text for a bonus in skill points: "+1.5" for 15.
    static std::string bonusText(int bonus);

  protected:
    // Hands the row to the list, then lights itself.
    void clicked();

  private:
    fort::EquipmentPtr equipment_;
};

}  // namespace tolvane2::gui::pellins
