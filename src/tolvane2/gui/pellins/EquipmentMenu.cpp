/*
 * Runs the equipment list from opening to choice. toggleEquipping stores the survivor, refills the
 * rows from the fort's items and shows the menu. A pressed row comes back through
 * equipmentClicked, which makes the survivor the item's holder, redraws the card and the open
 * survivor list, and hides the menu. The rows read the stored survivor while they are filled, so
 * it must be set before a refill. The selected row is a bare pointer into the pool of rows and is
 * dropped at the next refill.
 */
#include "tolvane2/gui/pellins/EquipmentMenu.h"

#include <algorithm>
#include <cctype>

#include "tolvane2/Utils.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/MissionMenu.h"
#include "tolvane2/gui/pellins/EquipmentListItem.h"
#include "tolvane2/gui/pellins/PellinEditorMenu.h"
#include "tolvane2/gui/pellins/PellinsList.h"
#include "tolvane2/gui/pellins/PellinsMenu.h"

namespace tolvane2::gui::pellins {

using platform::display::DisplayObjectContainer;

namespace {

// Names as a reader orders them: letters alike whatever their case, then by their exact spelling.
int compareNames(const std::string& a, const std::string& b) {
    // Lower-cased bytes are compared first, so "apple" comes before "Axe" although a capital A has
    // the smaller code. The cast to unsigned char is needed because tolower is undefined for most
    // negative values.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // A name that begins another goes first: "Rope" before "Ropes". Names that differ in case
    // alone are settled by their exact spelling.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

}  // namespace

const PartList EquipmentMenu::PARTS{
    {"equipmentList", PartKind::CLIP},
    {"equipmentList/scrollingBox", PartKind::CLIP},
    {"equipmentList/scrollingBox/mask", PartKind::CLIP},
    {"equipmentList/scrollingBox/content", PartKind::CLIP},
    {"equipmentList/scrollbar", PartKind::CLIP},
    {"cancelButton", PartKind::BUTTON},
};

EquipmentMenu::EquipmentMenu(const ClipPtr& clip) : Menu(clip) {
    setName("equipmentMenu");
    parts_ = Parts(gfx_, PARTS, "equipmentMenu");
    equipmentContainer_ = parts_.clip("equipmentList/scrollingBox/content");
    auto window = parts_.clip("equipmentList/scrollingBox");
    // The art draws the window's shape; only code can make it the window's mask.
    if (!window->mask()) window->setMask(parts_.clip("equipmentList/scrollingBox/mask"));
    Utils::clearChildren(equipmentContainer_);
    bar_ = parts_.clip("equipmentList/scrollbar");
    makeScrollbar();
}

EquipmentMenu::~EquipmentMenu() = default;

void EquipmentMenu::makeScrollbar() {
    // The wheel is heard on the stage: an interface built away from one gets its bar at the first
    // filling.
    if (scrollbar_ || !bar_ || !game::Context::stage()) return;
    scrollbar_ = std::make_unique<Scrollbar>(bar_, equipmentContainer_);
}

std::vector<std::shared_ptr<EquipmentListItem>> EquipmentMenu::rows() const {
    std::vector<std::shared_ptr<EquipmentListItem>> shown;
    for (const auto& child : equipmentContainer_->children()) {
        if (auto row = std::dynamic_pointer_cast<EquipmentListItem>(child)) shown.push_back(row);
    }
    return shown;
}

void EquipmentMenu::toggleEquipping(const fort::PellinPtr& pellin) {
    // An open list given a survivor is refilled for him rather than closed.
    if (showing() && !pellin) {
        hide();
        return;
    }
    equippingPellin_ = pellin;
    updateList();
    show();
}

void EquipmentMenu::updateList() {
    makeScrollbar();
    Utils::clearChildren(equipmentContainer_);
    // Cleared before the pool shrinks below, which may destroy the row it points at.
    selectedListItem_ = nullptr;

    std::vector<fort::EquipmentPtr> items;
    if (auto fort = game::Context::fort) items = fort->equipment;
    struct Keyed {
        fort::EquipmentPtr item;
        bool held;
        std::string name;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    for (auto& item : items) {
        if (!item) continue;
        // Quotes are dropped from the sort key alone, so a quoted name is filed under its first
        // letter; the row takes its own text from the item.
        keyed.push_back({item, item->equipped(), Utils::replaceAll(item->equipmentName(), "\"", "")});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // Free items go ahead of held ones whatever their names. The stable sort leaves items with
        // equal keys in the fort's order.
        if (a.held != b.held) return !a.held;
        return compareNames(a.name, b.name) < 0;
    });

    for (std::size_t i = 0; i < keyed.size(); ++i) {
        // The pool grows just when items outnumber its rows. Row index 2 stands at 2 * 55 = 110.
        if (i >= listItems_.size()) listItems_.push_back(EquipmentListItem::create());
        const auto& row = listItems_[i];
        row->setEquipment(keyed[i].item);
        row->setPosition(0, ROW_SPACING * static_cast<double>(i));
        equipmentContainer_->addChild(row);
    }
    // Rows left over hold no item any more.
    listItems_.resize(keyed.size());
    if (scrollbar_) scrollbar_->resetToTop();
}

void EquipmentMenu::equipmentClicked(EquipmentListItem& row) {
    if (selectedListItem_ && selectedListItem_ != &row) selectedListItem_->setHighlight(false);
    selectedListItem_ = &row;
    const fort::PellinPtr pellin = equippingPellin_;
    if (!pellin || !row.equipment()) return;
    auto gui = game::Context::gui;
    // Only ever to the survivor the list was opened for, and only while the card still shows him.
    if (pellin->dead || (gui && gui->pellinEditorMenu->pellin() != pellin)) {
        Utils::logError("Equipment list no longer bound to the survivor on the card", pellin->toString());
        hide();
        return;
    }
    // Giving out a held item here would take it from its holder.
    if (row.equipment()->equipped()) return;
    // The holder is recorded on the item, in the same field equipClicked clears to take it back.
    row.equipment()->pellin = pellin;
    if (gui) {
        gui->pellinEditorMenu->showPellin(pellin);
        // With both menus open the mission's list is the one redrawn, and its figures are worked
        // out again because they count what survivors carry.
        if (gui->missionMenu->showing()) {
            gui->missionMenu->pellinsList->updatePellin(pellin);
            gui->missionMenu->updateMission();
        } else if (gui->pellinsMenu->showing()) {
            gui->pellinsMenu->pellinsList->updatePellin(pellin);
        }
    }
    hide();
}

}  // namespace tolvane2::gui::pellins
