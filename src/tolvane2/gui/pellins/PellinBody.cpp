/*
 * Turns a survivor's looks into visible layers of one drawn symbol. showPellin first shows the
 * body and hides all other layers, then switches on face, hair, accessory, item and hands by name,
 * so the body step must stay first. A layer the art lacks is logged and passed over, except for
 * the hands, which are not logged. The clash table for the survivor's sex decides which hair and
 * accessories stay hidden.
 */
#include "tolvane2/gui/pellins/PellinBody.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Equipment.h"

namespace tolvane2::gui::pellins {

using platform::display::DisplayObjectContainer;

namespace {

const std::string NONE = "none";

bool listed(const std::vector<std::string>& list, const std::string& label) {
    return std::find(list.begin(), list.end(), label) != list.end();
}

}  // namespace

PellinBody::PellinBody() {
    setName("pellinBody");
    auto art = platform::symbols::SymbolLibrary::shared().createAs<DisplayObjectContainer>(GFX_CLASS);
    // An empty clip stands in for missing art: the layer lookups then find nothing and showPellin
    // logs instead of failing.
    if (!art) {
        Utils::logError("No drawn portrait ", GFX_CLASS);
        art = std::make_shared<platform::display::MovieClip>();
    }
    initGfx(art);
}

std::string PellinBody::bodyName(const std::string& outfit, bool isMale) {
    return (isMale ? std::string() : FEMALE) + BODY + outfit;
}

std::shared_ptr<platform::display::DisplayObject> PellinBody::layer(const std::string& name) const {
    return gfx_ ? gfx_->getChildByName(name) : nullptr;
}

bool PellinBody::showLayer(const std::string& name) const {
    auto found = layer(name);
    if (found) found->setVisible(true);
    return found != nullptr;
}

void PellinBody::showPellin(const fort::PellinPtr& pellin) {
    pellin_ = pellin;
    if (!pellin || !gfx_) return;
    const auto& p = *pellin;
    const auto& clashes =
        p.isMale ? fort::Pellin::HAIR_COLLISIONS_MALE : fort::Pellin::HAIR_COLLISIONS_FEMALE;
    const auto item = p.equipment();
    const std::string itemId = item && item->type ? std::string(item->type->identifier) : std::string();
    // One table is searched for hair, accessories and items alike. Listed hair with a listed
    // accessory means the hair is hidden; if a listed item is held as well, the accessory is
    // hidden too.
    const bool hatWorn = p.accessory != NONE && listed(clashes, p.accessory);
    const bool hatHeld = !itemId.empty() && listed(clashes, itemId);

    // The body clears whatever the last survivor wore; only this step hides.
    const std::string body = bodyName(p.outfit, p.isMale);
    if (auto found = layer(body)) {
        for (const auto& child : gfx_->children()) child->setVisible(child == found);
    } else {
        Utils::logError("Couldn't find job outfit " + body, p.toString());
    }

    if (!showLayer(p.face)) Utils::logError("Couldn't find face " + p.face, p.toString());

    if (p.hair != NONE) {
        auto hair = layer(p.hair);
        if (!hair) {
            Utils::logError("Couldn't find hair " + p.hair, p.toString());
        } else if (!(listed(clashes, p.hair) && (hatWorn || hatHeld))) {
            hair->setVisible(true);
        }
    }

    if (p.accessory != NONE) {
        auto accessory = layer(p.accessory);
        if (!accessory) {
            Utils::logError("Couldn't find accessory " + p.accessory, p.toString());
        } else if (!(listed(clashes, p.accessory) && hatHeld)) {
            accessory->setVisible(true);
        }
    }

    // For an item id "rope", a woman tries "femaleequiprope" and then "equiprope"; a man tries
    // just the second.
    if (!itemId.empty()) {
        // A woman holds an item her own way where the art draws one.
        const bool shown = (!p.isMale && showLayer(FEMALE + EQUIP + itemId)) || showLayer(EQUIP + itemId);
        if (!shown) Utils::logError("Couldn't find equipment " + item->toString(), p.toString());
    }

    const std::string sex = p.isMale ? std::string() : FEMALE;
    // Holding an item is not enough for the gripping hand: its type decides. The grip is drawn in
    // two layers, the empty hand in one.
    if (item && item->type && item->type->useHoldingHand) {
        showLayer(sex + HAND_GRIP);
        showLayer(sex + HAND_GRIP_UNDER);
    } else {
        showLayer(sex + HAND_NO_GRIP);
    }
}

}  // namespace tolvane2::gui::pellins
