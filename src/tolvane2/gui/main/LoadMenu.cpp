/*
 * Puts saved-game summaries onto four slots and starts the game whose slot is clicked. setForts,
 * for this screen, and setFortButtons, for any container handed in, both end in fill, which
 * matches a summary to a slot by its saveSlot value. fill also rewrites the static numSavedForts,
 * so the latest filling of either kind decides that count. A click on a slot loads the game inside
 * a scene callback and then hands over to the gui.
 */
#include "tolvane2/gui/main/LoadMenu.h"

#include <ctime>

#include "platform/display/TextField.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/SaveFormat.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/Ui.h"
#include "tolvane2/gui/Controls.h"
#include "tolvane2/gui/FittedText.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/main/MainMenu.h"
#include "tolvane2/gui/main/StartMenu.h"

namespace tolvane2::gui::main {

using platform::display::DisplayObjectContainer;
using platform::display::SimpleButton;
using platform::display::TextField;

const PartList LoadMenu::PARTS{
    {"newGameButton", PartKind::BUTTON},    {"slot0", PartKind::CLIP},
    {"slot0/playButton", PartKind::BUTTON}, {"slot1", PartKind::CLIP},
    {"slot1/playButton", PartKind::BUTTON}, {"slot2", PartKind::CLIP},
    {"slot2/playButton", PartKind::BUTTON}, {"slot3", PartKind::CLIP},
    {"slot3/playButton", PartKind::BUTTON},
};

namespace {

// Must give the same names as PARTS and the containers passed to setFortButtons: 2 gives "slot2".
std::string slotName(int slot) {
    return "slot" + std::to_string(slot);
}

// The text of one child of a summary; free texts come from the save and are shown cut and with
// control characters escaped, never as markup.
std::string field(const game::XmlPtr& summary, const char* name) {
    return game::SaveFormat::shownText(summary->document_element().child_value(name), 80);
}

// A missing or non-numeric element reads as 0, which is also the autosave's slot number, so a
// caller that has to tell the two apart must check that the element exists.
long long number(const game::XmlPtr& summary, const char* name) {
    return summary->document_element().child(name).text().as_llong(0);
}

void setField(DisplayObjectContainer& details, const char* name, const std::string& text) {
    if (auto f = std::dynamic_pointer_cast<TextField>(details.getChildByName(name))) f->setText(text);
}

// A long city name is set smaller than drawn rather than run past its line.
void setCityName(DisplayObjectContainer& details, const std::string& text) {
    auto f = std::dynamic_pointer_cast<TextField>(details.getChildByName("cityName"));
    if (!f) return;
    // Size and position are measured once, on a fresh copy of the art: the field on screen may
    // still carry the reduced size of an earlier long name, and fitting from that would keep later
    // names small. The pair is zero when the symbol or its field is not found.
    static const auto DRAWN = [] {
        auto art = platform::symbols::SymbolLibrary::shared().createAs<DisplayObjectContainer>(
            LoadMenu::DETAILS_SYMBOL);
        auto field = art ? std::dynamic_pointer_cast<TextField>(art->getChildByName("cityName")) : nullptr;
        return field ? std::pair{field->defaultTextFormat().size, field->y()} : std::pair{0.0, 0.0};
    }();
    // Without a drawn size there is nothing to fit from, so the text goes in at the field's
    // present size.
    if (DRAWN.first <= 0) {
        f->setText(text);
        return;
    }
    FittedText(f, DRAWN.first, DRAWN.second).setText(text);
}

}  // namespace

LoadMenu::LoadMenu(const ClipPtr& clip) : Menu(clip), parts_(clip, PARTS, "loadMenu") {
    setName("loadMenu");
    newGameButton =
        Controls::labelledButton(parts_.button("newGameButton"), "新游戏", [this] { newGameClicked(); });
    for (int slot = 0; slot < 4; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        slots_[i] = parts_.clip(slotName(slot));
        // No label of its own (the summary is the label) and never a snapshot: its text changes.
        slotButtons_[i] = OstrelButton::replaceButton(
            parts_.button(slotName(slot) + "/playButton"), [this, slot] { slotClicked(slot); }, std::nullopt,
            true, nullptr, false);
    }
    // With no summaries this takes the slot clips off the screen until setForts brings some;
    // slots_ keeps them alive meanwhile.
    fill({}, clip, {slots_[0], slots_[1], slots_[2], slots_[3]});
}

std::string LoadMenu::dateText(int slot, long long dateMs) {
    // The save counts milliseconds and time_t seconds, so 1500 becomes 1; the rest of the second
    // is dropped.
    const std::time_t seconds = static_cast<std::time_t>(dateMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    tolvane2::Date date;
    // tm counts years from 1900 and months from 0: 124 and 5 become 2024 and 6.
    date.year = local.tm_year + 1900;
    date.month = local.tm_mon + 1;
    date.day = local.tm_mday;
    date.hour = local.tm_hour;
    date.minute = local.tm_min;
    date.second = local.tm_sec;
    const std::string text = Utils::getDateString(date, 0, true, false);
    return slot == 0 ? AUTOSAVE_PREFIX + text : text;
}

void LoadMenu::setForts(const std::vector<game::XmlPtr>& forts) {
    forts_.clear();
    for (const auto& fort : forts) {
        // Null entries are dropped, so an empty forts() means that no summary was handed in.
        if (fort) forts_.push_back(fort);
    }
    ++timesFilled_;
    fill(forts_, gfx(), {slots_[0], slots_[1], slots_[2], slots_[3]});
}

void LoadMenu::setFortButtons(const std::vector<game::XmlPtr>& forts, const ContainerPtr& container) {
    std::array<SlotPtr, 4> slots;
    if (container) {
        for (int slot = 0; slot < 4; ++slot)
            slots[static_cast<std::size_t>(slot)] = container->getChildByName(slotName(slot));
    }
    fill(forts, container, slots);
}

void LoadMenu::fill(const std::vector<game::XmlPtr>& forts, const ContainerPtr& container,
                    const std::array<SlotPtr, 4>& slots) {
    // Reset before the container check, so a null container leaves the count at 0.
    numSavedForts = 0;
    if (!container) return;
    for (int slot = 0; slot < 4; ++slot) {
        const SlotPtr& holder = slots[static_cast<std::size_t>(slot)];
        // A slot the container lacks is skipped, and its game is not counted.
        if (!holder) continue;
        // The first summary that claims the slot.
        game::XmlPtr summary;
        for (const auto& fort : forts) {
            // The element test matters for slot 0: a summary without saveSlot reads as 0 and would
            // otherwise pass for the autosave.
            if (fort && number(fort, "saveSlot") == slot && fort->document_element().child("saveSlot")) {
                summary = fort;
                break;
            }
        }
        if (summary) ++numSavedForts;
        auto button = std::dynamic_pointer_cast<SimpleButton>(holder);
        // A holder that is itself a button stays where it is; a clip comes and goes with its game,
        // and the button is sought inside it.
        if (!button) {
            if (summary) {
                container->addChild(holder);
            } else if (holder->parent() == container.get()) {
                container->removeChild(holder.get());
            }
            if (auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(holder))
                button = std::dynamic_pointer_cast<SimpleButton>(clip->getChildByName("playButton"));
        }
        if (!button) continue;
        auto isDetails = [](const platform::display::DisplayObject& o) {
            return o.symbolClass() == DETAILS_SYMBOL;
        };
        // The details can be drawn in several of the button's looks, so each one found is filled
        // alike.
        for (const auto& found : Utils::buttonClasses(button, isDetails)) {
            auto details = std::dynamic_pointer_cast<DisplayObjectContainer>(found);
            if (!details) continue;
            details->setVisible(summary != nullptr);
            // The hidden fields keep their old texts until a later summary overwrites them.
            if (!summary) continue;
            setCityName(*details, field(summary, "cityName"));
            setField(*details, "date", dateText(slot, number(summary, "date")));
            setField(*details, "day", std::to_string(number(summary, "day")));
            setField(*details, "food", std::to_string(number(summary, "food")));
            setField(*details, "pellins", std::to_string(number(summary, "pellins")));
            setField(*details, "squares", std::to_string(number(summary, "squares")));
        }
    }
}

void LoadMenu::slotClicked(int slot) {
    // The callback captures the slot number alone and reaches this menu through the gui, so it
    // holds no pointer to this.
    game::Context::ui().showScene([slot] {
        const bool loaded = game::SaveManager::loadFort(slot);
        if (auto gui = game::Context::gui) {
            gui->loadMenu->hide();
            // The title screen goes too; a failed load has shown its notice, whose okay leads back.
            if (loaded) gui->newGameStarted();
        }
    });
}

void LoadMenu::newGameClicked() {
    hide();
    if (auto gui = game::Context::gui) gui->startMenu->start();
}

void LoadMenu::cancelClicked() {
    hide();
    if (auto gui = game::Context::gui) gui->mainMenu->show();
}

}  // namespace tolvane2::gui::main
