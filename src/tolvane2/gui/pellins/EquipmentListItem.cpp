/*
 * Builds an item's row and writes the item into it. EquipmentMenu makes a row with create and
 * calls setEquipment at each refill, so one row may hold a different item each time and must
 * overwrite what the last one left. The button has a separate drawing for each of its looks, and
 * the name, picture and badges go into all of them. A press runs clicked, which hands the row to
 * the menu and then lights it.
 */
#include "tolvane2/gui/pellins/EquipmentListItem.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/pellins/EquipmentMenu.h"

namespace tolvane2::gui::pellins {

using fort::Pellin;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::SimpleButton;
using platform::display::TextField;

namespace {

std::shared_ptr<DisplayObjectContainer> child(const std::shared_ptr<DisplayObject>& parent,
                                              const std::string& name) {
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(parent);
    return container ? container->getChildAs<DisplayObjectContainer>(name) : nullptr;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The order up, over, down is fixed, because setHighlight matches its opacities to it by position.
// Without a drawn button the list is empty and the loops over it do nothing.
std::vector<std::shared_ptr<DisplayObject>> looks(const OstrelButton::ButtonPtr& drawn) {
    if (!drawn) return {};
    return {drawn->upState(), drawn->overState(), drawn->downState()};
}

}  // namespace

std::shared_ptr<EquipmentListItem> EquipmentListItem::create() {
    auto row = std::make_shared<EquipmentListItem>();
    auto drawn = platform::symbols::SymbolLibrary::shared().createAs<SimpleButton>(GFX_CLASS);
    if (!drawn) {
        Utils::logError("No drawn item row ", GFX_CLASS);
        drawn = std::make_shared<SimpleButton>();
    }
    // The row owns its click function: it may only point back at the row, never hold it.
    EquipmentListItem* self = row.get();
    OstrelButton::replaceButton(
        drawn, [self] { self->clicked(); }, std::nullopt, true, row, false);
    return row;
}

std::string EquipmentListItem::bonusText(int bonus) {
    // Ten points make one level, and dividing by 10.0 keeps the fraction: 15 gives 1.5 where
    // whole-number division would give 1. A negative bonus brings its own minus sign.
    return (bonus > 0 ? "+" : "") + Utils::roundNumber(bonus / 10.0, 1);
}

void EquipmentListItem::setEquipment(const fort::EquipmentPtr& equipment) {
    equipment_ = equipment;
    // Without an item or its type the row keeps its last drawing and its enabled state.
    if (!equipment_ || !equipment_->type) return;
    const fort::EquipType& type = *equipment_->type;
    const bool held = equipment_->equipped();

    // The badges: the skills it helps in skill order, as many as there are badges.
    std::vector<std::pair<std::string, int>> bonuses;
    for (const auto& skill : Pellin::SKILLS) {
        if (static_cast<int>(bonuses.size()) >= NUM_BADGES) break;
        const int bonus = type.getBonus(skill);
        // A negative bonus takes a badge too. With five skills affected, the fifth in skill order
        // gets none.
        if (bonus != 0) bonuses.emplace_back(skill, bonus);
    }

    for (const auto& look : looks(originalButton)) {
        auto inner = child(look, "inner");
        if (!inner) continue;
        if (auto name = inner->getChildAs<TextField>("equipmentName")) {
            name->setText(equipment_->equipmentNameWithSpecies());
        }
        if (auto mark = inner->getChildByName("equipped")) mark->setVisible(held);
        if (auto icon = child(inner, "icon"))
            Utils::toggleChildVisibility(icon, "equip" + std::string(type.identifier));
        for (int slot = 0; slot < NUM_BADGES; ++slot) {
            auto badge = child(inner, "skill" + std::to_string(slot + 1));
            if (!badge) continue;
            // Rows are reused, so badges beyond this item's bonuses must be hidden: with two
            // bonuses, skill1 and skill2 are filled, skill3 and skill4 hidden.
            if (slot >= static_cast<int>(bonuses.size())) {
                badge->setVisible(false);
                continue;
            }
            const auto& [skill, bonus] = bonuses[static_cast<std::size_t>(slot)];
            badge->setVisible(true);
            Utils::toggleChildVisibility(badge, lower(Pellin::getJobName(skill)));
            if (auto level = badge->getChildAs<TextField>("level")) {
                level->setVisible(true);
                level->setText(bonusText(bonus));
            }
        }
        inner->setColorTransform(held ? DISABLED_COLOR : platform::display::ColorTransform{});
    }

    auto gui = game::Context::gui;
    // Relies on the menu setting its survivor before it refills the rows.
    const bool equipping = gui && gui->equipmentMenu && gui->equipmentMenu->equippingPellin();
    enabled(equipping && !held);
    // A held item's face is grey already; a second grey over the whole row would wash its name out.
    if (held) setColorTransform(platform::display::ColorTransform{});
    // Comes after enabled, because the pressed look's opacity depends on it.
    setHighlight(false);
}

void EquipmentListItem::setHighlight(bool selected) {
    const bool active = enabled();
    // In the order up, over, down, a chosen row has 1, 1, 1; an enabled row not chosen 0, 0.33, 1;
    // a disabled one 0, 0.33, 0.33.
    const double alphas[3] = {selected ? 1.0 : 0.0, selected ? 1.0 : 0.33, selected || active ? 1.0 : 0.33};
    int i = 0;
    for (const auto& look : looks(originalButton)) {
        auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(look);
        if (auto highlight = container ? container->getChildByName("highlight") : nullptr)
            highlight->setAlpha(alphas[i]);
        ++i;
    }
}

void EquipmentListItem::clicked() {
    if (auto gui = game::Context::gui) {
        gui->equipmentMenu->equipmentClicked(*this);
    }
    // The menu puts out the row chosen before but leaves lighting the new one to this line.
    setHighlight(true);
}

}  // namespace tolvane2::gui::pellins
