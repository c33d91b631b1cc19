// The equipment list: its order, its rows and badges, giving, swapping and taking back items (pets
// too) from the survivor card, the open mission's figures after each, and the list staying bound to
// the survivor it was opened for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/gui/pellins/EquipmentListItem.h"
#include "tolvane2/gui/pellins/EquipmentMenu.h"
#include "tolvane2/gui/pellins/PellinBody.h"
#include "tolvane2/gui/pellins/PellinEditorMenu.h"
#include "tolvane2/gui/play/PlayFixture.h"

namespace {

using namespace play_testing;
using tolvane2::fort::EquipmentPtr;
using tolvane2::fort::EquipType;
using tolvane2::fort::PellinManager;
using tolvane2::gui::pellins::EquipmentListItem;
using tolvane2::gui::pellins::EquipmentMenu;
using tolvane2::gui::pellins::PellinEditorMenu;

// Drives the equipment list through clicks on the survivor card's equip button and on the list's
// rows, then reads the result from the display tree and from the items. A test creates survivors
// and items, opens a card with openCard, presses equip and clicks a row through choose. Giving an
// item links it both ways, so the tests look at the survivor's equipment() and at the item's
// pellin. The same equip button opens and closes the list, so the number of presses decides the
// state a test ends in.
class EquipmentList : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        city();
    }
    EquipmentMenu& list() { return *gui().equipmentMenu; }
    PellinEditorMenu& card() { return *gui().pellinEditorMenu; }
    // Relies on give() putting the new item at the end of the fort's equipment, so back() is the
    // item just made. Without a holder the item stays free in the store.
    EquipmentPtr item(const EquipType* kind, const std::string& name = "",
                      const PellinPtr& holder = nullptr) {
        give(holder, kind, name);
        return fort().equipment.back();
    }
    // Name, badges and icon are all read from the up state's drawing, whatever state the button
    // itself is in.
    static std::shared_ptr<DisplayObjectContainer> inner(const EquipmentListItem& row) {
        auto up = std::dynamic_pointer_cast<DisplayObjectContainer>(row.originalButton->upState());
        return up->getChildAs<DisplayObjectContainer>("inner");
    }
    static std::string name(const EquipmentListItem& row) {
        return inner(row)->getChildAs<TextField>("equipmentName")->text();
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& row : list().rows()) out.push_back(name(*row));
        return out;
    }
    // The badges that show, first first, as "job:level".
    static std::vector<std::string> badges(const EquipmentListItem& row) {
        std::vector<std::string> out;
        // The art numbers its badge slots from 1. Hidden slots are skipped, so an item with a
        // single skill gives a list of one entry.
        for (int slot = 1; slot <= EquipmentListItem::NUM_BADGES; ++slot) {
            auto badge = inner(row)->getChildAs<DisplayObjectContainer>("skill" + std::to_string(slot));
            if (!badge->visible()) continue;
            std::string shown;
            // The job is the name of whichever picture is visible. Names are joined, so two
            // pictures showing at once give a run-together word that matches no expected badge. A
            // visible "soldier" with the level text "+4.0" becomes "soldier:+4.0".
            for (const auto& child : badge->children()) {
                if (child->visible() && child->name() != "level" && !child->name().empty())
                    shown += child->name();
            }
            out.push_back(shown + ":" + badge->getChildAs<TextField>("level")->text());
        }
        return out;
    }
    // Matches by pointer, not by name, so items that share a name are still told apart. A missing
    // row records a failure and gives null, which callers have to check before using the row.
    std::shared_ptr<EquipmentListItem> rowOf(const EquipmentPtr& e) {
        for (const auto& row : list().rows()) {
            if (row->equipment() == e) return row;
        }
        ADD_FAILURE() << "no row for " << e->equipmentName();
        return nullptr;
    }
    void pressEquip() { clickButton(*card().equipButton()); }
    void choose(const EquipmentPtr& e) {
        auto row = rowOf(e);
        if (row) clickButton(*row);
    }
    // The roster open on the survivor's card.
    void openCard(const PellinPtr& p) {
        // The roster is shown first, then the survivor is selected in it; the selection is what
        // puts him on the card.
        gui().pellinsMenu->show();
        gui().pellinsMenu->pellinsList->selectOnlyPellin(p);
        // A failed ASSERT here leaves only this helper. The calling test is marked failed but runs
        // on.
        ASSERT_EQ(card().pellin(), p);
    }
};

TEST_F(EquipmentList, FreeItemsFirstThenHeldEachByNameQuotesIgnored) {
    auto ann = survivor({}, "Ann Holder");
    auto bob = survivor({}, "Bob Looker");
    item(EquipType::WRENCH, "", ann);
    item(EquipType::SAW);
    // Compared with its quotes, this name would sort before Lulu, since a quote mark comes before
    // the letters. Without them it is M after L.
    item(EquipType::KITTEN, "\"Mia\"");
    item(EquipType::DOG_SMALL, "Lulu");
    // Ace would lead a purely alphabetical list. Coming fourth shows that held items are grouped
    // last before names are compared.
    item(EquipType::DOG_HAPPY, "Ace", ann);
    openCard(bob);
    pressEquip();
    ASSERT_TRUE(list().showing());
    EXPECT_EQ(list().equippingPellin(), bob);
    // An item given no name goes by its type's name, and the Chinese names sort after the Latin
    // ones within both groups.
    EXPECT_EQ(names(), (std::vector<std::string>{"Lulu the dog", "\"Mia\" the kitten", "锯子", "Ace the dog",
                                                 "扳手"}));
    const auto rows = list().rows();
    // Rows stand 55 apart with no extra gap between free and held items, so the five rows lie at
    // 0, 55, 110, 165 and 220.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_DOUBLE_EQ(rows[i]->y(), 55.0 * static_cast<double>(i));
}

TEST_F(EquipmentList, BadgesFollowTheSkillOrderWithLevelsAdded) {
    struct Case {
        const EquipType* kind;
        std::vector<std::string> badges;
    };
    // Together the cases fix the order leader, soldier, scavenger, builder, scientist, though none
    // shows all five. Levels carry a plus sign and one decimal.
    const std::vector<Case> cases{
        {EquipType::KITTEN, {"leader:+0.5", "scavenger:+0.5", "builder:+0.5", "scientist:+0.5"}},
        {EquipType::DOG_HAPPY, {"leader:+1.0", "soldier:+1.0"}},
        {EquipType::ROCKET_LAUNCHER, {"soldier:+4.0"}},
        {EquipType::CROWBAR, {"soldier:+0.5", "scavenger:+1.5"}},
        {EquipType::TOP_HAT, {"leader:+2.5"}},
    };
    auto p = survivor();
    std::vector<EquipmentPtr> items;
    // The items all get the same name, so only the pointer match in rowOf can find the right row
    // for a case.
    for (const auto& c : cases) items.push_back(item(c.kind, "Pet"));
    openCard(p);
    pressEquip();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        auto row = rowOf(items[i]);
        ASSERT_TRUE(row);
        EXPECT_EQ(badges(*row), c.badges) << c.kind->typeName;
        auto icon = inner(*row)->getChildAs<DisplayObjectContainer>("icon");
        ASSERT_TRUE(icon);
        // Each picture in the icon is checked, not just the expected one, so a second picture left
        // visible fails too.
        for (const auto& picture : icon->children()) {
            EXPECT_EQ(picture->visible(), picture->name() == "equip" + std::string(c.kind->identifier))
                << c.kind->typeName << " " << picture->name();
        }
    }
}

TEST_F(EquipmentList, AHeldItemIsMarkedGreyAndCannotBeChosen) {
    auto ann = survivor({}, "Ann Holder");
    auto bob = survivor({}, "Bob Wants");
    auto pistol = item(EquipType::PISTOL, "", ann);
    openCard(bob);
    pressEquip();
    auto row = rowOf(pistol);
    ASSERT_TRUE(row);
    EXPECT_TRUE(inner(*row)->getChildByName("equipped")->visible());
    EXPECT_TRUE(grey(*inner(*row)));
    EXPECT_FALSE(row->enabled());
    // The click on equip came before this, so the count is cleared to leave only the click on the
    // row.
    SoundPlayer::reset();
    clickButton(*row);
    EXPECT_EQ(pistol->pellin, ann) << "still his";
    EXPECT_EQ(SoundPlayer::played(SoundPlayer::SOUND_CLICK), 0) << "silent";
    EXPECT_TRUE(list().showing());
}

// Equip takes his own item back into the store, where the list offers it again; a choice gives the
// item and closes the list; pressing equip while the list is open only closes it.
TEST_F(EquipmentList, GivingSwappingAndTakingBackOnTheRoster) {
    // The card shows a tenth of the stored skill plus the item's bonus: 20 reads "2.0", "3.0" with
    // the bat and "4.0" with the angry dog.
    auto p = survivor({{Pellin::SKILL_SOLDIERING, 20}}, "Sam Arms");
    auto bat = item(EquipType::BASEBALL_BAT);
    auto dog = item(EquipType::DOG_ANGRY, "Rex");
    openCard(p);
    const auto soldiering = [&] { return card().skillField(Pellin::SKILL_SOLDIERING)->text(); };

    pressEquip();
    choose(bat);
    EXPECT_EQ(p->equipment(), bat);
    EXPECT_FALSE(list().showing());
    EXPECT_EQ(soldiering(), "3.0");

    // A swap: the bat goes back and shows among the free items; the dog is chosen.
    pressEquip();
    // The bat is released by the press itself, before anything is chosen, so the card shows the
    // bare skill while the list is open.
    EXPECT_EQ(bat->pellin, nullptr);
    EXPECT_EQ(soldiering(), "2.0");
    ASSERT_TRUE(rowOf(bat));
    EXPECT_TRUE(rowOf(bat)->enabled());
    choose(dog);
    EXPECT_EQ(p->equipment(), dog);
    EXPECT_EQ(bat->pellin, nullptr);
    EXPECT_EQ(soldiering(), "4.0");
    EXPECT_EQ(card().pellinBody().pellin(), p);

    // Taking back: equip opens the list with the dog in store; equip again closes it, leaving him
    // without an item; a third press opens it again.
    pressEquip();
    EXPECT_TRUE(list().showing());
    EXPECT_EQ(p->equipment(), nullptr);
    pressEquip();
    EXPECT_FALSE(list().showing());
    EXPECT_EQ(p->equipment(), nullptr);
    EXPECT_EQ(soldiering(), "2.0");
    pressEquip();
    EXPECT_TRUE(list().showing());
}

TEST_F(EquipmentList, ADeadSurvivorCannotBeEquipped) {
    auto p = survivor({}, "Gil Gone");
    p->dead = true;
    // A free item is in store, so the list staying shut is due to his death and not to an empty
    // store.
    item(EquipType::SAW);
    openCard(p);
    EXPECT_FALSE(card().equipButton()->enabled());
    pressEquip();
    EXPECT_FALSE(list().showing());
}

TEST_F(EquipmentList, AnEmptyStoreShowsAnEmptyList) {
    auto p = survivor();
    openCard(p);
    pressEquip();
    EXPECT_TRUE(list().showing());
    EXPECT_TRUE(list().rows().empty());
    // Cancel is a second way to close the list, beside pressing equip again.
    ASSERT_TRUE(list().cancelButton());
    clickButton(*list().cancelButton());
    EXPECT_FALSE(list().showing()) << "closed without a choice";
}

TEST_F(EquipmentList, OpenedForNobodyEveryRowIsDisabled) {
    item(EquipType::SAW);
    // Calls the list directly, since the card always has a survivor here. The second call with
    // null must close the list, so having no survivor cannot itself stand for "closed".
    list().toggleEquipping(nullptr);
    ASSERT_TRUE(list().showing());
    ASSERT_EQ(list().rows().size(), 1u);
    EXPECT_FALSE(list().rows().front()->enabled());
    list().toggleEquipping(nullptr);
    EXPECT_FALSE(list().showing());
}

// The list is bound to the survivor it was opened for: the card moving on to another survivor
// closes it, and nobody else gets the item.
TEST_F(EquipmentList, ClickingAnotherSurvivorsRowClosesTheListAndGivesNothing) {
    auto ann = survivor({}, "Ann First");
    auto bob = survivor({}, "Bob Second");
    auto saw = item(EquipType::SAW);
    openCard(ann);
    pressEquip();
    // The row is held from before the list closes, so that it can still be clicked afterwards as a
    // leftover of Ann's list.
    auto row = rowOf(saw);
    ASSERT_TRUE(row);
    clickButton(*gui().pellinsMenu->pellinsList->itemFor(bob.get()));
    EXPECT_EQ(card().pellin(), bob);
    EXPECT_FALSE(list().showing()) << "the list was Ann's";
    clickButton(*row);
    EXPECT_EQ(saw->pellin, nullptr) << "neither Ann nor Bob";

    // Reopened from Bob's card, it is his.
    pressEquip();
    choose(saw);
    EXPECT_EQ(saw->pellin, bob);
}

// On the mission screen every change of item shows at once in the mission's figures.
TEST_F(EquipmentList, AnOpenMissionsFiguresFollowEachChangeOfItem) {
    auto square = map().getMapsquare(3, 4);
    square->setNumZombies(30);
    // He is the only survivor, so the mission can pick nobody else, and the card then shows the
    // very crew member whose item is changed.
    auto p = survivor({{Pellin::SKILL_SOLDIERING, 30}}, "Sol Dier");
    auto pistol = item(EquipType::PISTOL);
    auto dog = item(EquipType::DOG_ANGRY, "Rex");
    auto m = openOffer(square, "MissionAwayClear");
    ASSERT_TRUE(m);
    ASSERT_EQ(m->pellinsClone(), PellinList{p});
    ASSERT_EQ(card().pellin(), p);
    const auto killing = [&] { return label(*missionScreen().infoButton(4)); };
    // Worked out anew at each call, so it follows the item he holds at that moment. The strings
    // saved below are copies and stay as they were.
    const auto expected = [&] { return std::to_string(PellinManager::getKillPower({p})); };
    const std::string bare = killing();
    EXPECT_EQ(bare, expected());

    pressEquip();
    choose(pistol);
    EXPECT_EQ(killing(), expected());
    // Needed beside the check above, which would also pass if the pistol counted neither on the
    // screen nor in the kill power.
    EXPECT_NE(killing(), bare) << "the pistol counts";
    const std::string withPistol = killing();

    pressEquip();  // the pistol back in store
    EXPECT_EQ(p->equipment(), nullptr);
    EXPECT_EQ(killing(), bare) << "taken back, it no longer counts";
    choose(dog);
    EXPECT_EQ(killing(), expected());
    EXPECT_NE(killing(), withPistol) << "the dog counts more";

    // The first press takes the dog back and opens the list, the second closes it, so the figure
    // must return to the bare one.
    pressEquip();
    pressEquip();  // closed without a choice
    EXPECT_EQ(killing(), bare);
    EXPECT_EQ(dog->pellin, nullptr);
}

}  // namespace
