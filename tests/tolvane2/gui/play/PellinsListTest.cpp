// The survivor list of the roster and of the mission screen: its order, its filter, the crew it picks,
// its rows and the roster screen around it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/gui/pellins/PellinEditorMenu.h"
#include "tolvane2/gui/play/PlayFixture.h"

namespace {

using namespace play_testing;
using tolvane2::fort::EquipType;

// A mission with the suited skills and limits a case needs.
class ListMission : public Mission {
  public:
    // With the defaults the mission needs one survivor, does not insist on the suited skill and
    // has minimum level 1, so most cases name just the skills.
    ListMission(SquarePtr square, std::vector<std::string> skills, bool onlySuited = false, int level = 1,
                int crew = 1)
        : Mission(std::move(square)), level_(level) {
        bestPellinSkills = std::move(skills);
        onlyAllowBestSkill = onlySuited;
        minPellinsRequired = crew;
    }
    int minLevel() const override { return level_; }
    std::string classname() const override { return "ListMission"; }

  private:
    int level_;
};

// Tests run on the screens of PlayFixture with the city already built, so a case adds just
// survivors and missions. Missions under test mostly stand on (3,3); those that keep people away
// stand on (6,6), so the two kinds do not share a square.
class SurvivorList : public PlayFixture {
  protected:
    void SetUp() override {
        // The base comes first: it makes the colony, the stage and the interface, and city() fills
        // that colony's map.
        PlayFixture::SetUp();
        city();
    }
    // Gives the names in the list's own order, so comparing the result with a vector checks the
    // sorting as well as who is listed.
    std::vector<std::string> names(const PellinsList& list) {
        std::vector<std::string> out;
        for (const auto& p : list.pellins()) out.push_back(p->pellinName());
        return out;
    }
    std::vector<std::string> names(const PellinList& pellins) {
        std::vector<std::string> out;
        for (const auto& p : pellins) out.push_back(p->pellinName());
        return out;
    }
    std::shared_ptr<ListMission> listMission(std::vector<std::string> skills, bool onlySuited = false,
                                             int level = 1, int crew = 1) {
        // The mission is neither registered with the fort nor started here; a case that needs that
        // passes it to started(). The square is looked up at the call, so it belongs to the colony
        // of that moment.
        return std::make_shared<ListMission>(map().getMapsquare(3, 3), std::move(skills), onlySuited, level,
                                             crew);
    }
    // A started mission elsewhere that keeps its crew busy.
    void busy(const PellinList& crew) {
        auto m = std::make_shared<ListMission>(map().getMapsquare(6, 6), std::vector<std::string>{});
        // Nothing in these tests ends a day, so a crew sent off for three days stays away until
        // the test is over.
        m->maxDaysRequired = 3;
        started(m, crew);
    }
    void started(const std::shared_ptr<Mission>& m, const PellinList& crew) {
        // The crew goes in before start(), so the mission starts with its people already in place.
        // Registering it with the fort keeps it among the running missions after busy() has
        // returned.
        m->replacePellins(crew);
        fort().missions.push_back(m);
        m->start();
    }
    // A row's button has three separate drawings: look 0 is up, 1 is over and any other number is
    // down. A change made to one does not show in the others, which is why some tests go through
    // all three.
    std::shared_ptr<DisplayObjectContainer> inner(const PellinsListItem& item, int look = 0) {
        const auto& drawn = item.originalButton;
        auto state = look == 0 ? drawn->upState() : look == 1 ? drawn->overState() : drawn->downState();
        return std::dynamic_pointer_cast<DisplayObjectContainer>(state)->getChildAs<DisplayObjectContainer>(
            "inner");
    }
    // The badges that show, first slot first, as "job:level".
    std::vector<std::string> badges(const PellinsListItem& item) {
        std::vector<std::string> out;
        for (int slot = 1; slot <= 3; ++slot) {
            auto badge = inner(item)->getChildAs<DisplayObjectContainer>("job" + std::to_string(slot));
            // Unused slots are hidden, not removed, so a survivor with two shown skills gives two
            // entries and one with none gives an empty vector.
            if (!badge->visible()) continue;
            std::string shown;
            // A badge holds the job icons side by side and shows the one that applies; the level
            // text lies among them and is left out by name. Two icons showing at once would run
            // together, as in "leadersoldier:2", and fail the comparison.
            for (const auto& child : badge->children()) {
                if (child->visible() && child->name() != "level") shown += child->name();
            }
            out.push_back(shown + ":" + badge->getChildAs<TextField>("level")->text());
        }
        return out;
    }
    bool statusShows(const PellinsListItem& item, const char* icon) {
        return inner(item)->getChildAs<DisplayObjectContainer>("status")->getChildByName(icon)->visible();
    }
    // The highlight lies beside "inner" in the look, not within it, so it is looked up in the
    // state itself.
    double highlight(const PellinsListItem& item, int look) {
        const auto& drawn = item.originalButton;
        auto state = look == 0 ? drawn->upState() : look == 1 ? drawn->overState() : drawn->downState();
        return std::dynamic_pointer_cast<DisplayObjectContainer>(state)->getChildByName("highlight")->alpha();
    }
};

TEST(SurvivorListArt, TheRosterScreenAndTheRowAreDrawn) {
    auto& lib = platform::symbols::SymbolLibrary::shared();
    tolvane2::gui::Parts screen(lib.createAs<DisplayObjectContainer>("GfxScreenPellinsMenu"),
                                tolvane2::gui::pellins::PellinsMenu::PARTS, "pellinsMenu");
    EXPECT_TRUE(screen.missing().empty());
    // The row's symbol has to come out as a button, because the helpers above read its up, over
    // and down states.
    EXPECT_TRUE(lib.createAs<SimpleButton>(PellinsListItem::GFX_CLASS));
}

// The cases set the sort keys against each other: the survivor who should come later often has the
// higher skill or the earlier name, so a list sorted by a lesser key fails.
TEST_F(SurvivorList, SortsByTheKeysInTheirOrder) {
    struct Case {
        const char* what;
        // Makes the survivors; gives the mission to fill the crew list for, or none for the roster.
        std::function<MissionPtr()> make;
        std::vector<std::string> order;
    };
    // The lambdas just describe the survivors. They run inside the loop, after the new colony
    // exists, so nobody is made in a colony that is then replaced.
    const Case cases[] = {
        {"the living before the dead",
         [this] {
             // Ann has both the higher skill and the earlier name, so nothing but her death can
             // put her second.
             survivor({{Pellin::SKILL_SOLDIERING, 90}}, "Ann Dead")->dead = true;
             survivor({}, "Bea Alive");
             return MissionPtr{};
         },
         {"Bea Alive", "Ann Dead"}},
        {"the available before the busy",
         [this] {
             busy({survivor({{Pellin::SKILL_SOLDIERING, 90}}, "Ann Busy")});
             survivor({}, "Bea Idle");
             return listMission({Pellin::SKILL_SOLDIERING});
         },
         {"Bea Idle", "Ann Busy"}},
        {"the crew of a started mission before the rest",
         [this] {
             // By strength Dee's 90 would come before Cal's 10; belonging to the mission's crew
             // outranks that.
             auto weak = survivor({{Pellin::SKILL_SOLDIERING, 10}}, "Cal Crew");
             survivor({{Pellin::SKILL_SOLDIERING, 90}}, "Dee Strong");
             auto m = listMission({Pellin::SKILL_SOLDIERING});
             started(m, {weak});
             return MissionPtr(m);
         },
         {"Cal Crew", "Dee Strong"}},
        {"the strongest in the mission's skill, items counted",
         [this] {
             survivor({{Pellin::SKILL_SOLDIERING, 40}}, "Ann Forty");
             // Bare skills would give 40 before 35, so Bea leads only if the pistol counts and
             // adds more than 5. Cid's 90 is in leading and does nothing for a soldiering mission.
             auto armed = survivor({{Pellin::SKILL_SOLDIERING, 35}}, "Bea Pistol");
             give(armed, EquipType::PISTOL);
             survivor({{Pellin::SKILL_LEADING, 90}}, "Cid Leader");
             return listMission({Pellin::SKILL_SOLDIERING});
         },
         {"Bea Pistol", "Ann Forty", "Cid Leader"}},
        {"the least skilled first where the suited skill is none",
         [this] {
             survivor({{Pellin::SKILL_SCIENCE, 55}}, "Ann Five");
             survivor({{Pellin::SKILL_SCIENCE, 15}}, "Bea One");
             survivor({}, "Cid None");
             return listMission({Pellin::SKILL_NONE});
         },
         {"Cid None", "Bea One", "Ann Five"}},
        {"best-skill groups in skill order, the unskilled last",
         [this] {
             // With 20 points each the five skilled survivors differ only in the skill itself. The
             // expected order is the exact reverse of both the names and the order of making, so
             // neither can pass for the skill order.
             survivor({}, "Ann Nobody");
             survivor({{Pellin::SKILL_SCIENCE, 20}}, "Bea Science");
             survivor({{Pellin::SKILL_BUILDING, 20}}, "Cid Builder");
             survivor({{Pellin::SKILL_SCAVENGING, 20}}, "Dee Scavenger");
             survivor({{Pellin::SKILL_SOLDIERING, 20}}, "Eve Soldier");
             survivor({{Pellin::SKILL_LEADING, 20}}, "Fay Leader");
             return MissionPtr{};
         },
         {"Fay Leader", "Eve Soldier", "Dee Scavenger", "Cid Builder", "Bea Science", "Ann Nobody"}},
        {"in a group the lowest level first, then names without their quotes",
         [this] {
             survivor({{Pellin::SKILL_SOLDIERING, 50}}, "Aaron Five");
             // Without the quote marks the names compare as "Al Zed Ray" and "al Young", and Y
             // comes before Z. With the marks kept, or with capitals sorted before small letters,
             // Al would come first.
             survivor({{Pellin::SKILL_SOLDIERING, 20}}, "Al \"Zed\" Ray");
             survivor({{Pellin::SKILL_SOLDIERING, 20}}, "al Young");
             return MissionPtr{};
         },
         {"al Young", "Al \"Zed\" Ray", "Aaron Five"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Survivors of one case must not turn up in the next, so the colony is made anew. The
        // interface is then rebuilt, the old one taken off the root before the new one goes on,
        // and the city laid out on the new map.
        newColony(20240521, tolvane2::map::Map::MAPSIZE_8x8);
        testing_support::buildInterface();
        root_->removeChildren();
        root_->addChild(Context::gui);
        city();
        auto m = c.make();
        // No mission means the roster's list, otherwise the crew list of the mission screen. The
        // list is fetched after the rebuild, so it is the one on the new interface.
        PellinsList& list = m ? crewList() : *gui().pellinsMenu->pellinsList;
        list.update(m);
        EXPECT_EQ(names(list), c.order);
        // Rows stand 50 apart in that order.
        for (std::size_t i = 0; i < list.pellins().size(); ++i) {
            EXPECT_DOUBLE_EQ(row(list.pellins()[i], &list).y(), 50.0 * static_cast<double>(i));
        }
    }
}

TEST_F(SurvivorList, PicksACrewOfIdleSurvivorsUpToTheMinimum) {
    auto a = survivor({{Pellin::SKILL_SOLDIERING, 60}}, "Ann A");
    auto b = survivor({{Pellin::SKILL_SOLDIERING, 50}}, "Bea B");
    survivor({{Pellin::SKILL_SOLDIERING, 40}}, "Cid C");
    auto m = listMission({Pellin::SKILL_SOLDIERING}, false, 1, 2);
    crewList().update(m);
    EXPECT_EQ(names(crewList().selectedPellins), (std::vector<std::string>{"Bea B", "Ann A"}))
        << "each pick goes in front";

    // Busy and dead survivors are listed but never picked: the crew stays short.
    busy({a});
    b->dead = true;
    // Three survivors are listed and two are needed, so picking goes ahead, but Cid alone is idle
    // and the crew ends one short. With four needed, below, the three listed are too few and the
    // selection stays empty.
    crewList().update(listMission({Pellin::SKILL_SOLDIERING}, false, 1, 2));
    EXPECT_EQ(names(crewList().selectedPellins), (std::vector<std::string>{"Cid C"}));

    // More needed than listed at all: nobody is picked.
    crewList().update(listMission({Pellin::SKILL_SOLDIERING}, false, 1, 4));
    EXPECT_TRUE(crewList().selectedPellins.empty());
}

TEST_F(SurvivorList, TheSuitedOnlyRuleLeavesOutWhoLacksTheLevel) {
    // A level is ten points of skill: 15 is level 1 and 35 is level 3. Cid's 50 is in leading, so
    // for a building mission he counts as lacking the level.
    auto low = survivor({{Pellin::SKILL_BUILDING, 15}}, "Ann Low");
    survivor({{Pellin::SKILL_BUILDING, 35}}, "Bea High");
    survivor({{Pellin::SKILL_LEADING, 50}}, "Cid Leader");
    auto gone = survivor({}, "Dee Gone");
    gone->dead = true;
    struct Case {
        const char* what;
        int level;
        bool lowInCrew;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {"level 0 lists everybody", 0, false, {"Ann Low", "Bea High", "Cid Leader", "Dee Gone"}},
        {"level 3 lists the able and the dead", 3, false, {"Bea High", "Dee Gone"}},
        {"level 3 keeps the crew already chosen", 3, true, {"Ann Low", "Bea High", "Dee Gone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = listMission({Pellin::SKILL_BUILDING}, true, c.level);
        if (c.lowInCrew) started(m, {low});
        crewList().update(m);
        auto listed = names(crewList());
        // The order is tested elsewhere; sorting by name leaves just the question of who is
        // listed.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, c.listed);
        // The cases share one colony, so Ann has to be released, or she would still be on this
        // mission in a case added after it.
        if (c.lowInCrew) m->cancel();
    }
}

TEST_F(SurvivorList, RowsShowNameStatusBadgesAndGrey) {
    // Five skills compete for three badges: 50, 30 and 20 get them. Building at 12 would be enough
    // for level 1 but is fourth, so it is dropped along with scavenging at 5.
    auto skilled = survivor({{Pellin::SKILL_LEADING, 20},
                             {Pellin::SKILL_SOLDIERING, 50},
                             {Pellin::SKILL_SCIENCE, 30},
                             {Pellin::SKILL_BUILDING, 12},
                             {Pellin::SKILL_SCAVENGING, 5}},
                            "Ann <b>Many</b> & Co");
    // Nine points fall just short of level 1, so this row has a skill and still no badge.
    auto plain = survivor({{Pellin::SKILL_SCAVENGING, 9}}, "Bea None");
    auto gone = survivor({{Pellin::SKILL_SCIENCE, 40}}, "Cid Gone");
    gone->dead = true;
    auto away = survivor({{Pellin::SKILL_BUILDING, 40}}, "Dee Away");
    busy({away});

    crewList().update(listMission({Pellin::SKILL_SOLDIERING}));
    // A name is shown as typed, never read as markup.
    auto name = inner(row(skilled))->getChildAs<TextField>("pellinName");
    EXPECT_EQ(name->text(), "Ann <b>Many</b> & Co");
    EXPECT_EQ(name->htmlText().find("<b>"), std::string::npos);
    EXPECT_EQ(badges(row(skilled)), (std::vector<std::string>{"leader:2", "scientist:3", "soldier:5"}))
        << "the third best first, the best last";
    EXPECT_TRUE(badges(row(plain)).empty()) << "no skill of level 1";

    struct Case {
        const char* what;
        PellinPtr pellin;
        bool dead, onMission, grey, enabled;
    };
    for (const Case& c :
         {Case{"idle", plain, false, false, false, true}, Case{"dead", gone, true, false, true, false},
          Case{"away", away, false, true, true, false}}) {
        SCOPED_TRACE(c.what);
        auto& item = row(c.pellin);
        EXPECT_EQ(statusShows(item, "dead"), c.dead);
        EXPECT_EQ(statusShows(item, "mission"), c.onMission);
        // The grey is set on the drawings one by one, so a row must be checked in its up, over and
        // down looks.
        for (int look = 0; look < 3; ++look) EXPECT_EQ(grey(*inner(item, look)), c.grey) << look;
        EXPECT_EQ(item.enabled(), c.enabled);
    }
    auto days =
        inner(row(away))->getChildAs<DisplayObjectContainer>("status")->getChildAs<DisplayObjectContainer>(
            "mission");
    // The text is compared with the mission's own wording of the days left, so the test does not
    // depend on how that is phrased.
    EXPECT_EQ(days->getChildAs<TextField>("days")->text(), away->mission()->daysToGoDisplay());

    // On the roster the busy are in full colour and can be picked; the dead are grey.
    auto& roster = *gui().pellinsMenu->pellinsList;
    // Updating without a mission fills the list by the roster's rules, where being away does not
    // disable a row.
    roster.update();
    EXPECT_FALSE(grey(*inner(row(away, &roster))));
    EXPECT_TRUE(statusShows(row(away, &roster), "mission"));
    EXPECT_TRUE(row(away, &roster).enabled());
    EXPECT_TRUE(grey(*inner(row(gone, &roster))));
    EXPECT_TRUE(row(gone, &roster).enabled());
}

TEST_F(SurvivorList, HighlightFollowsSelectionAndAvailability) {
    auto picked = survivor({{Pellin::SKILL_SOLDIERING, 50}}, "Ann Picked");
    auto free = survivor({{Pellin::SKILL_SOLDIERING, 10}}, "Bea Free");
    auto gone = survivor({}, "Cid Gone");
    gone->dead = true;
    crewList().update(listMission({Pellin::SKILL_SOLDIERING}));
    // One survivor is needed and Ann is the stronger, so the list picks her by itself. The
    // highlights below mean nothing without that, hence the ASSERT.
    ASSERT_TRUE(crewList().isSelected(picked.get()));
    struct Case {
        PellinPtr pellin;
        double up, over, down;
    };
    // A selected row is fully lit in any look. A free one is dark, faint under the mouse and full
    // when pressed; a dead one stays at 0.33 when pressed, since the press will not select it.
    for (const Case& c : {Case{picked, 1, 1, 1}, Case{free, 0, 0.33, 1}, Case{gone, 0, 0.33, 0.33}}) {
        SCOPED_TRACE(c.pellin->pellinName());
        EXPECT_DOUBLE_EQ(highlight(row(c.pellin), 0), c.up);
        EXPECT_DOUBLE_EQ(highlight(row(c.pellin), 1), c.over);
        EXPECT_DOUBLE_EQ(highlight(row(c.pellin), 2), c.down);
    }
}

TEST_F(SurvivorList, RowsAreKeptFromFillingToFilling) {
    auto ann = survivor({{Pellin::SKILL_SOLDIERING, 20}}, "Ann Kept");
    crewList().update(listMission({Pellin::SKILL_SOLDIERING}));
    auto first = crewList().itemFor(ann.get());
    // The pistol comes between the two fillings, so a kept row must still be drawn again:
    // soldiering 20 goes from level 2 to 3. The badge stays a soldier's although the second
    // mission asks for science.
    give(ann, EquipType::PISTOL);
    crewList().update(listMission({Pellin::SKILL_SCIENCE}));
    EXPECT_EQ(crewList().itemFor(ann.get()), first);
    EXPECT_EQ(badges(*first), (std::vector<std::string>{"soldier:3"})) << "redrawn with the pistol";
}

TEST_F(SurvivorList, ADisabledRowOnlyShowsItsSurvivor) {
    auto picked = survivor({{Pellin::SKILL_SOLDIERING, 50}}, "Ann Picked");
    auto gone = survivor({}, "Cid Gone");
    gone->dead = true;
    auto m = openOffer(map().getMapsquare(3, 4), "MissionAwayFortify");
    ASSERT_TRUE(m);
    // The card is put away and the sounds are cleared after the offer is opened, so what is
    // checked below can come only from the click on the row.
    gui().pellinEditorMenu->hide();
    SoundPlayer::reset();
    clickButton(row(gone));
    EXPECT_EQ(crewList().selectedPellins, PellinList{picked});
    EXPECT_TRUE(gui().pellinEditorMenu->showing()) << "the card comes up";
    EXPECT_EQ(SoundPlayer::played(SoundPlayer::SOUND_CLICK), 0) << "silent";
}

TEST_F(SurvivorList, TheRosterScreenPicksOneSurvivorForTheCard) {
    auto& roster = *gui().pellinsMenu;
    roster.show();
    EXPECT_TRUE(roster.pellinsList->pellins().empty());
    EXPECT_TRUE(roster.pellinsList->selectedPellins.empty());
    EXPECT_FALSE(gui().pellinEditorMenu->showing()) << "nobody to show";
    roster.hide();

    // The survivors arrive while the roster is hidden; show() has to fill the list afresh and
    // select somebody, here the living Ann.
    auto ann = survivor({{Pellin::SKILL_LEADING, 30}}, "Ann First");
    auto gone = survivor({}, "Bea Gone");
    gone->dead = true;
    roster.show();
    EXPECT_EQ(roster.pellinsList->selectedPellins, PellinList{ann});
    EXPECT_DOUBLE_EQ(highlight(row(ann, roster.pellinsList.get()), 0), 1);
    EXPECT_TRUE(gui().pellinEditorMenu->showing());
    EXPECT_TRUE(Context::ui().keyScreenShowing()) << "the map keeps still under the card";

    clickButton(row(gone, roster.pellinsList.get()));
    EXPECT_EQ(roster.pellinsList->selectedPellins, PellinList{gone}) << "the dead can be looked at";
    // The roster holds one selection at a time, so choosing Bea must also put out Ann's highlight.
    EXPECT_DOUBLE_EQ(highlight(row(ann, roster.pellinsList.get()), 0), 0);

    roster.hide();
    EXPECT_FALSE(gui().pellinEditorMenu->showing());
    EXPECT_FALSE(Context::ui().keyScreenShowing());
}

// Besides the top bar's button, the roster has a close button of its own, in sight beside the card,
// and the card goes with the roster.
TEST_F(SurvivorList, TheRosterClosesWithItsOwnCloseButton) {
    // Somebody has to live here, because the card stays down over an empty roster.
    survivor({{Pellin::SKILL_LEADING, 30}}, "Ann First");
    auto& roster = *gui().pellinsMenu;
    roster.show();
    ASSERT_TRUE(gui().pellinEditorMenu->showing());
    ASSERT_TRUE(roster.cancelButton());
    ASSERT_TRUE(stage_.pressButton(*roster.cancelButton())) << "shown and not covered";
    EXPECT_FALSE(roster.showing());
    EXPECT_FALSE(gui().pellinEditorMenu->showing());
    // Opening once more shows that closing by the button leaves the roster usable.
    roster.show();
    EXPECT_TRUE(roster.showing()) << "and it opens again";
}

}  // namespace
