// The survivor card: what it shows for the living, the away and the dead, the name the player types
// into it, and the map keeping still while it is up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Event.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/gui/Polaroid.h"
#include "tolvane2/gui/pellins/PellinBody.h"
#include "tolvane2/gui/pellins/PellinEditorMenu.h"
#include "tolvane2/gui/play/PlayFixture.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/mission/MissionAwayScout.h"
#include "tolvane2/mission/MissionPostGuard.h"

namespace {

using namespace play_testing;
namespace Keyboard = platform::display::Keyboard;
using tolvane2::fort::EquipType;
using tolvane2::gui::pellins::PellinEditorMenu;
using tolvane2::mission::MissionAwayScout;
using tolvane2::mission::MissionPostGuard;

// Unlike the square panel's tests, these start with the city already in place, so a test only adds
// survivors. The helpers read the card's drawn looks and drive the name field through the stage,
// as a player's keyboard would.
class SurvivorCard : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        city();
    }
    PellinEditorMenu& card() { return *gui().pellinEditorMenu; }
    TextField& nameField() { return *card().nameField(); }
    // Searches the looks of the status button for symbols of one class. A button has separate
    // drawings for its looks, so the same symbol turns up once in each, three in all.
    std::vector<std::shared_ptr<DisplayObjectContainer>> statusSymbols() {
        std::vector<std::shared_ptr<DisplayObjectContainer>> out;
        for (const auto& found : tolvane2::Utils::buttonClasses(
                 card().statusButton(),
                 [](const DisplayObject& o) { return o.symbolClass() == PellinEditorMenu::STATUS_CLASS; })) {
            out.push_back(std::dynamic_pointer_cast<DisplayObjectContainer>(found));
        }
        return out;
    }
    // Which status icons the up look shows, as "dead", "mission" or "".
    std::string icons() {
        // The count is checked with EXPECT because ASSERT cannot be used in a function that
        // returns a value. With no symbol at all, "?" is returned, which no row expects. Both
        // icons at once would give "deadmission", which matches no row either.
        auto status = statusSymbols();
        EXPECT_EQ(status.size(), 3u) << "one status symbol in each look";
        if (status.empty()) return "?";
        std::string shown;
        if (status.front()->getChildByName("dead")->visible()) shown += "dead";
        if (status.front()->getChildByName("mission")->visible()) shown += "mission";
        return shown;
    }
    // Call this only when a status symbol exists, since front() needs a non-empty list. The table
    // below calls it just for rows that show the mission icon.
    std::string days() {
        auto status = statusSymbols();
        return status.front()
            ->getChildAs<DisplayObjectContainer>("mission")
            ->getChildAs<TextField>("days")
            ->text();
    }
    // Reads the name from the drawn up look and not from the survivor, so a row that was not
    // redrawn after a renaming is noticed.
    static std::string rowName(const PellinsListItem& item) {
        auto up = std::dynamic_pointer_cast<DisplayObjectContainer>(item.originalButton->upState());
        return up->getChildAs<DisplayObjectContainer>("inner")->getChildAs<TextField>("pellinName")->text();
    }
    // The player puts the caret in the name field, empties it and types.
    void retype(const std::string& typed) {
        // The field needs the focus before it can take keys. Caret position 1000 lies beyond any
        // name used here, and 60 backspaces are more than the longest of them, so the field is
        // empty before typing starts. With an empty string it simply stays empty and focused.
        stage_.stage().setFocus(&nameField());
        nameField().setCaretIndex(1000);
        for (int i = 0; i < 60; ++i) stage_.key(Keyboard::BACKSPACE);
        stage_.type(typed);
    }
    // A click on the bare map beside the screens takes the focus away.
    void clickAway() {
        stage_.stage().setFocus(nullptr);
        stage_.pumpFrames(1);
    }
};

// What the status shows, and whether he may be equipped, for each thing a survivor can be doing.
TEST_F(SurvivorCard, StatusTooltipGreyAndEquipFollowWhatHeIsDoing) {
    struct Case {
        const char* what;
        // The setup runs inside the loop, so a row's survivor, mission and change of day come into
        // being only at its turn. All rows share one colony and the day is not set back, which
        // works because each mission starts before its own row moves the day on.
        std::function<PellinPtr()> make;
        std::string icons;
        std::string tooltip;
        bool grey;
        bool canEquip;
    };
    const std::vector<Case> cases{
        {"idle at the fort", [&] { return survivor({}, "Ida Home"); }, "", "", false, true},
        {"on a mission not yet started",
         [&] {
             auto p = survivor({}, "Una Waiting");
             // The mission is filled and added to the colony by hand instead of through started().
             // Its crew is assigned but it is not under way, so the card must treat him as idle.
             auto m = std::make_shared<MissionAwayScout>(map().getMapsquare(5, 5));
             m->replacePellins({p});
             fort().missions.push_back(m);
             return p;
         },
         "", "", false, true},
        {"scouting since today",
         [&] {
             auto p = survivor({}, "Sid Today");
             started<MissionAwayScout>(map().getMapsquare(3, 4), {p});
             return p;
         },
         "mission", "Scouting", false, true},
        {"scouting since an earlier day",
         [&] {
             auto p = survivor({}, "Ed Earlier");
             started<MissionAwayScout>(map().getMapsquare(4, 3), {p});
             // Moving the day on after the start makes the mission one day old. That is the sole
             // difference from the row before, and it takes away the right to equip him.
             ++fort().day;
             return p;
         },
         "mission", "Scouting", false, false},
        {"on guard, which never ends",
         [&] {
             auto p = survivor({}, "Gus Guard");
             started<MissionPostGuard>(police, {p});
             // The guard is a day old as well, yet may still be equipped. Age alone therefore does
             // not decide it.
             ++fort().day;
             return p;
         },
         "mission", "守卫要塞", false, true},
        {"dead, his name in the cause",
         [&] {
             auto p = survivor({}, "Dan <b>Bold</b>");
             p->dead = true;
             // The placeholder is replaced by his name, and the tags in that name must come out as
             // plain text: the tooltip reads "Dan <b>Bold</b> fell".
             p->howDied = "[CasualName] fell";
             return p;
         },
         "dead", "Dan <b>Bold</b> fell", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = c.make();
        card().showPellin(p);
        EXPECT_TRUE(card().showing());
        EXPECT_EQ(icons(), c.icons);
        if (c.icons == "mission") {
            EXPECT_EQ(days(), p->mission()->daysToGoDisplay());
        }
        EXPECT_EQ(card().statusTooltip(), c.tooltip);
        EXPECT_EQ(grey(*card().gfx()), c.grey);
        EXPECT_EQ(card().equipButton()->enabled(), c.canEquip);
        EXPECT_FALSE(card().statusButton()->showsHandCursor()) << "the status is only read";
    }
}

TEST_F(SurvivorCard, SkillValuesShowInLevelsWithOneDecimalTheItemIncluded) {
    // Skills are stored in tenths of a level: 37 shows as "3.7", 100 as "10.0" and 0 as "0.0".
    auto p = survivor({{Pellin::SKILL_LEADING, 37},
                       {Pellin::SKILL_SOLDIERING, 40},
                       {Pellin::SKILL_SCAVENGING, 100},
                       {Pellin::SKILL_BUILDING, 0},
                       {Pellin::SKILL_SCIENCE, 5}});
    // The kit must be given before the card is shown. It lifts science from 5 to 15, which is why
    // the table expects "1.5" and not "0.5".
    give(p, EquipType::MEDICAL_KIT);
    card().showPellin(p);
    const std::vector<std::pair<std::string, std::string>> shown{
        {Pellin::SKILL_LEADING, "3.7"},     {Pellin::SKILL_SOLDIERING, "4.0"},
        {Pellin::SKILL_SCAVENGING, "10.0"}, {Pellin::SKILL_BUILDING, "0.0"},
        {Pellin::SKILL_SCIENCE, "1.5"},
    };
    for (const auto& [skill, text] : shown) EXPECT_EQ(card().skillField(skill)->text(), text) << skill;
}

// The portrait reaches the card only as one snapshot inside the photo, and a new survivor replaces it.
TEST_F(SurvivorCard, ThePortraitIsOneSnapshotOfTheSurvivorShown) {
    auto ann = survivor({}, "Ann Woman", false);
    auto bob = survivor({}, "Bob Man", true);
    card().showPellin(ann);
    ASSERT_EQ(card().bodyContainer()->numChildren(), 1u);
    // The figure itself is kept off the stage and holds the survivor last drawn, while the
    // container holds just the picture taken of it. One child after the second survivor means that
    // the old picture was removed.
    EXPECT_EQ(card().pellinBody().pellin(), ann);
    EXPECT_FALSE(card().pellinBody().onStage()) << "never on the stage itself";
    card().showPellin(bob);
    EXPECT_EQ(card().bodyContainer()->numChildren(), 1u);
    EXPECT_EQ(card().pellinBody().pellin(), bob);
    card().showPellin(nullptr);
    EXPECT_EQ(card().pellinBody().pellin(), bob) << "none changes nothing on the card";
    EXPECT_EQ(nameField().text(), "Bob Man");
}

// Typing goes through the platform's text input, the IME's commits included; only the letters,
// the blank, the hyphen, the apostrophe, the full stop and the double quote are taken, at most 25
// characters, and the name becomes his when the field loses the focus.
TEST_F(SurvivorCard, RenamingKeepsToTheAllowedCharactersAndTwentyFiveOfThem) {
    struct Case {
        const char* what;
        std::string typed;
        std::string first, nick, last;
    };
    // The first word becomes the first name, a quoted word the nickname and the rest the last
    // name, so "Mary-Jo O'Neil Jr." gives "O'Neil Jr." as the last. In the third row the refused
    // characters drop out but the blank stays, leaving "Bo Ray". Thirty letters without a blank
    // are cut to 25 and all go into the first name.
    const std::vector<Case> cases{
        {"given name, nickname and family name", "Ann \"Ace\" Lee", "Ann", "Ace", "Lee"},
        {"hyphen, apostrophe and full stop", "Mary-Jo O'Neil Jr.", "Mary-Jo", "", "O'Neil Jr."},
        {"digits, signs and Chinese refused", "Bo3!李 #Ray_", "Bo", "", "Ray"},
        {"cut at twenty-five", std::string(30, 'z'), std::string(25, 'z'), "", ""},
    };
    auto p = survivor({}, "Old Name");
    auto& roster = *gui().pellinsMenu;
    roster.show();
    // Opening the roster also opens the card on its first row, and he is the only survivor. The
    // renaming below depends on that.
    ASSERT_EQ(card().pellin(), p);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        retype(c.typed);
        clickAway();
        // value_or makes an absent part equal to an empty one, so the table can write "" for both.
        EXPECT_EQ(p->firstName.value_or(""), c.first);
        EXPECT_EQ(p->nickName.value_or(""), c.nick);
        EXPECT_EQ(p->lastName.value_or(""), c.last);
        EXPECT_EQ(rowName(*roster.pellinsList->itemFor(p.get())), p->pellinName()) << "his row follows";
    }
}

TEST_F(SurvivorCard, TheLimitCountsCharactersNotBytes) {
    // A name the game gave him may hold anything; typing only adds up to 25 characters in all.
    auto p = survivor({}, "李小龙");
    card().showPellin(p);
    EXPECT_EQ(nameField().text(), "李小龙");
    stage_.stage().setFocus(&nameField());
    // The caret position counts characters too, so 3 is the end of this name. There is room for 25
    // - 3 = 22 more letters. In UTF-8 the three take nine bytes, so a limit in bytes would let in
    // only 16.
    nameField().setCaretIndex(3);
    stage_.type(std::string(30, 'a'));
    EXPECT_EQ(nameField().text(), "李小龙" + std::string(22, 'a'));
}

TEST_F(SurvivorCard, AnImeCommitIsTypingAndEnterPutsTheNameDown) {
    auto p = survivor({}, "Old Name");
    card().showPellin(p);
    retype("");
    // Text still being composed must not reach the field. Only textInput commits it, and the same
    // filter applies there: the second commit is refused whole, leaving "Zed".
    stage_.stage().textEditing("zh");
    EXPECT_EQ(nameField().text(), "") << "still being composed";
    stage_.stage().textInput("Zed");
    stage_.stage().textInput("张三");
    EXPECT_EQ(nameField().text(), "Zed");
    // Enter drops the focus by itself, so the name is put down without clicking away.
    stage_.key(Keyboard::ENTER, 13);
    EXPECT_EQ(p->pellinName(), "Zed");
    EXPECT_EQ(stage_.stage().focus(), nullptr);
}

TEST_F(SurvivorCard, ABlankOrUnchangedNameChangesNothing) {
    auto p = survivor({}, "Kim \"Kit\" Cole");
    card().showPellin(p);
    for (const std::string typed : {"   ", "", "Kim \"Kit\" Cole"}) {
        retype(typed);
        clickAway();
        EXPECT_EQ(p->pellinName(), "Kim \"Kit\" Cole") << "[" << typed << "]";
    }
    // This holds because the last row typed the full name. The field is not restored when a blank
    // name is turned down, as the steps below show.
    EXPECT_EQ(nameField().text(), "Kim \"Kit\" Cole");
    retype("   ");
    clickAway();
    EXPECT_EQ(nameField().text(), "   ") << "the field keeps what was typed";
    // Showing the survivor again is what writes his real name back over the blanks.
    card().showPellin(p);
    EXPECT_EQ(nameField().text(), "Kim \"Kit\" Cole");
}

TEST_F(SurvivorCard, ANameSetByTheGameShowsAsItIs) {
    auto p = survivor({}, "<i>Zo&amp;</i>");
    card().showPellin(p);
    EXPECT_EQ(nameField().text(), p->pellinName());
    // The comparison above would also pass if both sides had lost their tags, so this looks for
    // the tag itself.
    EXPECT_NE(nameField().text().find("<i>"), std::string::npos) << "no markup taken from a name";
}

TEST_F(SurvivorCard, TheMapKeepsStillWhileTheCardIsUp) {
    auto p = survivor({}, "Pat Still");
    // The map may have no scroll rectangle yet, in which case an empty one stands in for it on
    // both sides of the comparison.
    const auto before = map().scrollRect().value_or(platform::display::Rect{});
    card().showPellin(p);
    stage_.key(Keyboard::LEFT);
    stage_.key('D', 'd');
    EXPECT_EQ(map().scrollRect().value_or(platform::display::Rect{}).x, before.x);
    card().hide();
    stage_.key(Keyboard::LEFT);
    // The mobile edition has no key panning at all.
    EXPECT_EQ(map().scrollRect().value_or(platform::display::Rect{}).x != before.x, !Config::isMobileBuild())
        << "the keys pan again";
}

// From the roster and from the mission screen a survivor's card opens and can rename him.
TEST_F(SurvivorCard, OpensFromTheRosterAndTheMissionScreen) {
    auto ann = survivor({}, "Ann First");
    auto bob = survivor({{Pellin::SKILL_SOLDIERING, 20}}, "Bob Second");
    gui().pellinsMenu->show();
    EXPECT_EQ(card().pellin(), bob) << "the roster's first row";
    clickButton(*gui().pellinsMenu->pellinsList->itemFor(ann.get()));
    EXPECT_EQ(card().pellin(), ann);
    gui().pellinsMenu->hide();
    EXPECT_FALSE(card().showing());

    // The mission screen brings up a card as soon as it opens, before any row has been clicked.
    auto m = openOffer(map().getMapsquare(3, 4), "MissionAwayFortify");
    ASSERT_TRUE(m);
    EXPECT_TRUE(card().showing());
    clickButton(row(bob));
    EXPECT_EQ(card().pellin(), bob);
    retype("Bob \"Rock\" Second");
    clickAway();
    EXPECT_EQ(bob->nickName.value_or(""), "Rock");
    EXPECT_EQ(rowName(row(bob)), "Bob \"Rock\" Second") << "the crew list follows";
}

// A click on a report's photo of a survivor opens the roster with him alone picked and on the card.
TEST_F(SurvivorCard, APhotoOfASurvivorOpensHisCard) {
    // A second survivor gives the roster another row, so the comparison below can tell Zed alone
    // from everybody.
    survivor({}, "Abe First");
    auto hurt = survivor({}, "Zed Hurt");
    auto art =
        platform::symbols::SymbolLibrary::shared().createAs<DisplayObjectContainer>("GfxScreenResultsMenu");
    auto drawn = std::dynamic_pointer_cast<DisplayObjectContainer>(
        tolvane2::gui::Parts::find(art, "results/polaroid1"));
    ASSERT_TRUE(drawn);
    // The photo is built on the report's art without opening a report. The click is dispatched
    // straight to it, so the photo alone has to open the roster.
    auto photo = std::make_shared<tolvane2::gui::Polaroid>(drawn, tolvane2::gui::Polaroid::MODE_COMBINED_TOP);
    photo->setPellin(hurt);
    platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
    photo->dispatchEvent(click);
    EXPECT_TRUE(gui().pellinsMenu->showing());
    EXPECT_EQ(gui().pellinsMenu->pellinsList->selectedPellins, PellinList{hurt});
    EXPECT_EQ(card().pellin(), hurt);
    EXPECT_TRUE(card().showing());
}

}  // namespace
