// The portrait, the item photos and the day report's drawn parts: every look the game hands out and
// every item kind has its layer, and every part the report looks up is drawn with its kind, so no
// survivor shows half dressed and no control of the report is a stand-in.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/Parts.h"
#include "tolvane2/gui/pellins/PellinBody.h"

namespace {

using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::symbols::SymbolLibrary;
using tolvane2::events::plot::PlotCure;
using tolvane2::fort::EquipType;
using tolvane2::fort::Pellin;
using tolvane2::gui::pellins::PellinBody;

const SymbolLibrary& library() {
    static SymbolLibrary lib;
    static const bool loaded = (lib.loadFolder(SymbolLibrary::defaultFolder()), true);
    (void)loaded;
    return lib;
}

// Every layer name the portrait can be asked for.
std::set<std::string> portraitLayers() {
    std::set<std::string> names;
    for (const auto* looks : {&Pellin::FACES_MALE, &Pellin::FACES_FEMALE, &Pellin::HAIR_MALE,
                              &Pellin::HAIR_FEMALE, &Pellin::ACCESSORIES_MALE, &Pellin::ACCESSORIES_FEMALE}) {
        for (const auto& label : *looks) {
            if (label != "none") names.insert(label);
        }
    }
    // The scientist of the cure story has looks of his own.
    for (const auto* look :
         {&PlotCure::SCIENTIST_FACE, &PlotCure::SCIENTIST_HAIR, &PlotCure::SCIENTIST_ACCESSORY})
        names.insert(*look);
    names.insert(Pellin::EYEPATCH_MALE);
    names.insert(Pellin::EYEPATCH_FEMALE);
    for (const auto& skill : Pellin::SKILLS_PLUS_NONE) {
        std::string outfit = Pellin::getJobName(skill);
        for (auto& c : outfit) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        names.insert(PellinBody::bodyName(outfit, true));
        names.insert(PellinBody::bodyName(outfit, false));
    }
    for (const auto* kind : EquipType::TYPES) names.insert(PellinBody::EQUIP + std::string(kind->identifier));
    for (const auto& hand : {PellinBody::HAND_GRIP, PellinBody::HAND_GRIP_UNDER, PellinBody::HAND_NO_GRIP}) {
        names.insert(hand);
        names.insert(PellinBody::FEMALE + hand);
    }
    return names;
}

TEST(PortraitArt, EveryLookAndItemTheGameHandsOutHasItsLayer) {
    auto portrait = library().createAs<DisplayObjectContainer>(PellinBody::GFX_CLASS);
    ASSERT_TRUE(portrait);
    const auto names = portraitLayers();
    for (const auto& name : names) {
        auto layer = std::dynamic_pointer_cast<MovieClip>(portrait->getChildByName(name));
        EXPECT_TRUE(layer) << name;
    }
    // The hat clash lists name only hair, hat accessories and hat items the portrait draws.
    for (const auto* clashes : {&Pellin::HAIR_COLLISIONS_MALE, &Pellin::HAIR_COLLISIONS_FEMALE}) {
        for (const auto& label : *clashes) {
            const bool drawn =
                portrait->getChildByName(label) || portrait->getChildByName(PellinBody::EQUIP + label);
            EXPECT_TRUE(drawn) << label;
        }
    }
}

TEST(PortraitArt, EveryItemKindHasItsPhoto) {
    auto items = library().createAs<DisplayObjectContainer>("GfxEquipment");
    ASSERT_TRUE(items);
    for (const auto* kind : EquipType::TYPES) {
        const std::string name = "equip" + std::string(kind->identifier);
        auto photo = items->getChildByName(name);
        ASSERT_TRUE(photo) << name;
        const auto box = photo->getBounds(items.get());
        // Inside the photo of the card, which is 120 x 118.
        EXPECT_GE(box.x, -2) << name;
        EXPECT_GE(box.y, -2) << name;
        EXPECT_LE(box.right(), 122) << name;
        EXPECT_LE(box.bottom(), 120) << name;
    }
}

TEST(PortraitArt, TheReportsPartsAreDrawnInTheInterface) {
    auto gui = library().createAs<DisplayObjectContainer>(tolvane2::gui::Gui::GFX_CLASS);
    ASSERT_TRUE(gui);
    bool listed = false;
    for (const auto& screen : tolvane2::gui::Gui::screenArt()) {
        if (std::string(screen.field) != "resultsMenu") continue;
        listed = true;
        auto art = gui->getChildByName(screen.field);
        ASSERT_TRUE(art);
        ASSERT_FALSE(screen.parts->empty());
        for (const auto& part : *screen.parts) {
            EXPECT_TRUE(tolvane2::gui::Parts::isKind(tolvane2::gui::Parts::find(art, part.path), part.kind))
                << part.path;
        }
    }
    EXPECT_TRUE(listed);
}

}  // namespace
