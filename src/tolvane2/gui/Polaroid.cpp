/*
 * Keeps the drawn card off the screen and shows a flat snapshot of it. Each setter changes the
 * hidden art (body or item, caption, blood) and then renders it again, so a change without that
 * last step is not seen. A report page enters through setResult, which picks one entry by the
 * card's mode and passes it to the survivor or the item setter. Those setters look the entry up in
 * the stored page to decide on the blood, so the page has to be stored first.
 */
#include "tolvane2/gui/Polaroid.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/pellins/PellinBody.h"
#include "tolvane2/gui/pellins/PellinsList.h"
#include "tolvane2/gui/pellins/PellinsMenu.h"

namespace tolvane2::gui {

using platform::display::DisplayObjectContainer;
using platform::display::Event;
using platform::display::MouseEvent;

const PartList Polaroid::PARTS{
    {"stuffContainer", PartKind::CLIP},
    {"stuffContainer/bodyContainer", PartKind::CLIP},
    {"stuffContainer/equipmentContainer", PartKind::CLIP},
    {"blood1", PartKind::CLIP},
    {"blood2", PartKind::CLIP},
    {"pellinName", PartKind::TEXT},
    {"front", PartKind::CLIP},
};

namespace {

// Compares by identity, not by name; a null item counts as not listed.
template <class T>
bool lists(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
    return item && std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

Polaroid::Polaroid(const ClipPtr& card, std::string mode, ClickFunction clickedFunction)
    : mode_(std::move(mode)), clickedFunction_(std::move(clickedFunction)), parts_(card, PARTS, "polaroid") {
    setName("polaroid");
    // The holder is noted before initGfx takes the card out of it. A card that lay in nothing has
    // no home, and show() then does nothing.
    if (card && card->parent()) {
        home_ = std::static_pointer_cast<DisplayObjectContainer>(card->parent()->shared_from_this());
    }
    initGfx(card ? card : std::make_shared<platform::display::MovieClip>());
    caption_ = FittedText(parts_.text("pellinName"));

    // What the art drew in the photo is only a placeholder.
    Utils::clearChildren(parts_.clip("stuffContainer/bodyContainer"));
    Utils::clearChildren(parts_.clip("stuffContainer/equipmentContainer"));
    // Both overlays leave the card but stay owned by the bound parts, from where overlay() puts
    // one of them back.
    Utils::removeFromParent(parts_.clip("blood1"));
    Utils::removeFromParent(parts_.clip("blood2"));

    // A report card may be handed a survivor or an item, so the combined modes get both kinds of
    // content; a picture card gets neither.
    const bool combined = mode_ == MODE_COMBINED_TOP || mode_ == MODE_COMBINED_BOTTOM;
    if (combined || mode_ == MODE_PELLIN) {
        pellinBody_ = std::make_shared<pellins::PellinBody>();
        parts_.clip("stuffContainer/bodyContainer")->addChild(pellinBody_);
    }
    if (combined) {
        equipmentGfx_ =
            platform::symbols::SymbolLibrary::shared().createAs<DisplayObjectContainer>(EQUIPMENT_GFX_CLASS);
        if (!equipmentGfx_) {
            Utils::logError("No drawn items ", EQUIPMENT_GFX_CLASS);
            equipmentGfx_ = std::make_shared<platform::display::MovieClip>();
        }
        parts_.clip("stuffContainer/equipmentContainer")->addChild(equipmentGfx_);
    }

    // initGfx switched the mouse off for the container, so a clickable card has to switch it on
    // again. With the children shut out, the click lands on the card and not on its snapshot.
    if (mode_ != MODE_PICTURE) {
        addEventListener(MouseEvent::CLICK, [this](Event&) { polaroidClicked(); });
        setButtonMode(true);
        setUseHandCursor(true);
        setMouseEnabled(true);
        setMouseChildren(false);
    }
    // The art itself never reaches the screen: only its snapshots do.
    if (gfx_) removeChild(gfx_.get());
}

Polaroid::~Polaroid() = default;

std::string Polaroid::caption() const {
    return parts_.text("pellinName")->text();
}

// Both overlays come off first, so at most one is on the card, and killed wins over hurt.
void Polaroid::overlay(bool killed, bool hurt) {
    auto blood1 = parts_.clip("blood1");
    auto blood2 = parts_.clip("blood2");
    Utils::removeFromParent(blood1);
    Utils::removeFromParent(blood2);
    if (!gfx_) return;
    if (killed) {
        gfx_->addChild(blood1);
    } else if (hurt) {
        gfx_->addChild(blood2);
    }
}

void Polaroid::setPellin(const fort::PellinPtr& pellin) {
    pellin_ = pellin;
    parts_.clip("stuffContainer/bodyContainer")->setVisible(true);
    parts_.clip("stuffContainer/equipmentContainer")->setVisible(false);
    if (pellinBody_) pellinBody_->showPellin(pellin);
    caption_.setText(pellin ? pellin->pellinName() : std::string());
    if (result_) {
        const bool killed = lists(result_->killedPellins, pellin);
        // A survivor listed as both killed and injured gets only the blood of the killed.
        overlay(killed, !killed && lists(result_->injuredPellins, pellin));
    } else {
        overlay(false, false);
    }
    bitmapize();
}

void Polaroid::setEquipment(const fort::EquipmentPtr& equipment) {
    equipment_ = equipment;
    parts_.clip("stuffContainer/equipmentContainer")->setVisible(true);
    parts_.clip("stuffContainer/bodyContainer")->setVisible(false);
    const std::string id = equipment && equipment->type ? std::string(equipment->type->identifier) : "";
    if (equipmentGfx_) Utils::toggleChildVisibility(equipmentGfx_, "equip" + id);
    caption_.setText(equipment ? equipment->equipmentName() : std::string());
    // A lost item gets the overlay of the hurt, since items have no killed state.
    overlay(false, result_ && lists(result_->lostEquipment, equipment));
    bitmapize();
}

void Polaroid::setPicture(const std::shared_ptr<platform::display::DisplayObject>& picture,
                          const std::string& caption) {
    auto body = parts_.clip("stuffContainer/bodyContainer");
    // This also takes out the survivor body the constructor placed in the combined and survivor
    // modes, and setPellin does not put it back.
    Utils::clearChildren(body);
    body->setVisible(true);
    parts_.clip("stuffContainer/equipmentContainer")->setVisible(false);
    if (picture) {
        Utils::removeFromParent(picture);
        picture->setVisible(true);
        body->addChild(picture);
    }
    caption_.setText(caption);
    bitmapize();
}

// With one injured survivor and one found item the entries are survivor, item: the top card takes
// index 0 and moves to -93, the bottom card takes index 1. With the survivor alone the top card
// sits at -43 and the bottom card hides.
void Polaroid::setResult(const events::ResultPtr& result) {
    result_ = result;
    // Both are cleared so that a click cannot act on an entry of the page before.
    pellin_.reset();
    equipment_.reset();
    using Entry = std::variant<fort::PellinPtr, fort::EquipmentPtr>;
    std::vector<Entry> entries;
    if (result) {
        for (const auto& p : result->killedPellins) entries.emplace_back(p);
        for (const auto& p : result->injuredPellins) entries.emplace_back(p);
        for (const auto& e : result->lostEquipment) entries.emplace_back(e);
        for (const auto& p : result->foundPellins) entries.emplace_back(p);
        for (const auto& e : result->foundEquipment) entries.emplace_back(e);
    }
    std::size_t index = 0;
    if (mode_ == MODE_COMBINED_TOP) {
        adjustPrimaryHeight(entries.size());
    } else if (mode_ == MODE_COMBINED_BOTTOM) {
        index = 1;
    } else {
        Utils::logError("setResult on a photo card of mode " + mode_);
    }
    if (index >= entries.size()) {
        hide();
        return;
    }
    if (const auto* p = std::get_if<fort::PellinPtr>(&entries[index])) {
        setPellin(*p);
    } else {
        setEquipment(std::get<fort::EquipmentPtr>(entries[index]));
    }
    show();
}

// The area is the bounds of `front` in the card's own coordinates. The earlier snapshot is
// dropped, so the container holds just the new one.
void Polaroid::bitmapize() {
    if (!gfx_) return;
    const auto face = parts_.clip("front")->getBounds(gfx_.get());
    auto snapshot = Utils::bitmapize(gfx_, 0, face);
    removeChildren();
    addChild(snapshot);
}

void Polaroid::adjustPrimaryHeight(std::size_t count) {
    setY(count <= 1 ? primarySingleY : primaryDoubleY);
}

void Polaroid::polaroidClicked() {
    Utils::log("polaroid clicked", static_cast<bool>(clickedFunction_));
    // A click function given by the screen replaces the roster entirely; it is not run in
    // addition.
    if (clickedFunction_) {
        clickedFunction_();
        return;
    }
    auto gui = game::Context::gui;
    if (!gui || (!pellin_ && !equipment_)) return;
    // The roster opens on its own first survivor; a survivor's photo then puts him on the card.
    gui->pellinsMenu->show();
    if (pellin_) gui->pellinsMenu->pellinsList->selectOnlyPellin(pellin_);
}

// Adding the card again moves it above its siblings, so the order in which cards are shown decides
// which lies on top. The card must already be owned by a shared_ptr, which rules out a call from
// the constructor.
void Polaroid::show() {
    if (auto home = home_.lock()) home->addChild(shared_from_this());
}

void Polaroid::hide() {
    if (auto* holder = parent()) holder->removeChild(this);
}

}  // namespace tolvane2::gui
