// The portrait's layers: exactly the survivor's own show, and a hat he wears or holds hides the hair
// and the hat that would poke through it.
#include <set>

#include "ReportFixture.h"
#include "tolvane2/gui/pellins/PellinBody.h"

namespace report_testing {
namespace {

using tolvane2::gui::pellins::PellinBody;

// Draws a series of survivors on one portrait and checks the names of the layers left visible
// against the full expected set. Each case builds a survivor from sex, hair and accessory, adds
// him to the roster, hands him his item if he has one, shows him and then takes the item's holder
// away again. The sets are compared whole, so a layer too many fails just as a missing one does.
class PellinBodyTest : public ReportFixture {};

// Looks at the direct children of the portrait only, and a set drops their drawing order, so the
// cases say which layers show but not which lies on top.
std::set<std::string> visibleLayers(const PellinBody& body) {
    std::set<std::string> out;
    for (const auto& child : body.gfx()->children()) {
        if (child->visible()) out.insert(child->name());
    }
    return out;
}

TEST_F(PellinBodyTest, HatsHideTheHairAndHatsTheyWouldClashWith) {
    struct Case {
        const char* name;
        bool male;
        std::string hair, accessory;
        // Null for a survivor with empty hands; the loop then skips give().
        const EquipType* item;
        std::set<std::string> shown;
    };
    const Case cases[] = {
        {"a listed hair under a hat accessory",
         true,
         "hairlong",
         "accessorycap",
         nullptr,
         {"bodysoldier", "face4", "accessorycap", "handnogrip"}},
        {"a hat item hides hair and hat accessory",
         true,
         "hairlong",
         "accessorycap",
         EquipType::COWBOY_HAT,
         {"bodysoldier", "face4", "equiphatcowboy", "handnogrip"}},
        {"an unlisted hair stays under any hat",
         true,
         "hairshort",
         "accessorybeanie",
         EquipType::TOP_HAT,
         {"bodysoldier", "face4", "hairshort", "equiphattophat", "handnogrip"}},
        {"glasses are no hat",
         true,
         "hairmohawk",
         "accessoryglasses",
         nullptr,
         {"bodysoldier", "face4", "hairmohawk", "accessoryglasses", "handnogrip"}},
        {"a gripped gun takes both gripping hands",
         true,
         "hairspiky",
         "none",
         EquipType::PISTOL,
         {"bodysoldier", "face4", "hairspiky", "equippistol", "handgrip", "handgripunder"}},
        {"binoculars leave the hands empty",
         true,
         "hairlong",
         "accessorybeard",
         EquipType::BINOCULARS,
         {"bodysoldier", "face4", "hairlong", "accessorybeard", "equipbinoculars", "handnogrip"}},
        {"a woman's listed hair under a headband",
         false,
         "femalehairbun",
         "femaleaccessoryheadband",
         nullptr,
         {"femalebodysoldier", "femaleface2", "femaleaccessoryheadband", "femalehandnogrip"}},
        {"a woman's unlisted hair under a hat item",
         false,
         "femalehairbob",
         "femaleaccessorycap",
         EquipType::COWBOY_HAT,
         {"femalebodysoldier", "femaleface2", "femalehairbob", "equiphatcowboy", "femalehandnogrip"}},
        {"a woman grips with her own hands and holds the plain item",
         false,
         "femalehairlong",
         "none",
         EquipType::CHAINSAW,
         {"femalebodysoldier", "femaleface2", "femalehairlong", "equipchainsaw", "femalehandgrip",
          "femalehandgripunder"}},
        {"no hair at all",
         true,
         "none",
         "accessoryheadphones",
         EquipType::DOG_SMALL,
         {"bodysoldier", "face4", "accessoryheadphones", "equipdogsmall", "handnogrip"}},
    };
    // One portrait for all of them, as the cards keep theirs: nobody keeps a layer of the one before.
    PellinBody body;
    // The face is picked by sex to match the expected sets, and the outfit "soldier" must come out
    // as "bodysoldier" for a man and "femalebodysoldier" for a woman.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = std::make_shared<tolvane2::fort::Pellin>(std::string("A B"), c.male, 0, 0, "", false,
                                                          c.male ? "face4" : "femaleface2", c.hair,
                                                          c.accessory, "soldier");
        roster().addPellin(p);
        if (c.item) give(p, c.item);
        body.showPellin(p);
        EXPECT_EQ(visibleLayers(body), c.shown);
        // Frees every item in the colony, so nothing stays assigned to a survivor of an earlier
        // case.
        for (auto& item : fort().equipment) item->pellin = nullptr;
    }
    // None changes nothing.
    body.showPellin(nullptr);
    // The portrait reports no survivor now, yet its layers are still those of the last case, with
    // "accessoryheadphones" and "equipdogsmall" among them. The check below takes the last entry
    // by its place, so a case added at the end moves this expectation with it.
    EXPECT_EQ(body.pellin(), nullptr);
    EXPECT_EQ(visibleLayers(body), cases[std::size(cases) - 1].shown);
}

}  // namespace
}  // namespace report_testing
