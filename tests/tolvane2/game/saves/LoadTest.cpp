/*
 * Checks that loading gives back the game that was saved, and that a damaged document is either
 * repaired with a log entry or refused without touching the running game. The round-trip tests
 * build a small colony, save it, drop it with toTitle() and compare the loaded game with it. The
 * damage tests edit a copy of a good document, store it through SaveManagerCookies so that it is a
 * sound file with bad contents, and load it through SaveManager. The last tests meet or pass the
 * caps on list lengths and size, and put unreadable bytes into a slot.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <functional>
#include <set>

#include "SavesFixture.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/SaveFormat.h"

namespace saves {
namespace {

using tolvane2::game::Player;

class Load : public SavesTest {
  protected:
    // The running game dropped as a return to the title drops it: no fort, a fresh empty map.
    void toTitle() {
        // The squares' neighbour lists and the fort's missions are emptied while map() and fort()
        // still lead to the old game; after the next two lines they could no longer be reached
        // that way.
        for (const auto& s : map().allSquares) s->clearNeighbourLists();
        fort().missions.clear();
        Context::fort.reset();
        Context::map = std::make_shared<Map>();
    }
};

TEST_F(Load, ASavedGameLoadsBackAsItWas) {
    smallColony();
    ASSERT_TRUE(SaveManager::saveFort(2));
    const std::string before = fingerprint(false);
    toTitle();
    // The generator is moved to another place, so the equal fingerprints also show that a loaded
    // game does not depend on the seed in force at the time.
    Utils::randomSeed(99);
    ASSERT_TRUE(SaveManager::loadFort(2));
    EXPECT_EQ(fingerprint(false), before);
    EXPECT_TRUE(map().doneLoading);
    // Loading a slot twice gives the same game.
    toTitle();
    ASSERT_TRUE(SaveManager::loadFort(2));
    EXPECT_EQ(fingerprint(false), before);
}

// Training and defending push a raw skill past 100 while the effective value stays at 100; a save
// must keep the raw value, or a later loss of skill or an item's penalty would show it lowered.
TEST_F(Load, ARawSkillPastOneHundredLoadsBackWhole) {
    smallColony();
    leader->adjustSkill(Pellin::SKILL_SOLDIERING, 135);
    // Leading stood at 55, so 60 more gives a raw 115, of which 100 counts. Soldiering goes from 0
    // to 135.
    leader->adjustSkill(Pellin::SKILL_LEADING, 60);
    ASSERT_TRUE(SaveManager::saveFort(1));
    const std::string before = fingerprint(false);
    toTitle();
    platform::services::TraceCapture trace;
    ASSERT_TRUE(SaveManager::loadFort(1));
    EXPECT_EQ(fingerprint(false), before);
    // leader still points to the survivor of the dropped game, so the loaded one is looked up by
    // role.
    auto ada = std::find_if(roster().allPellins.begin(), roster().allPellins.end(),
                            [](const PellinPtr& p) { return p->npcValue == Pellin::NPC_MAIN_LEADER; });
    ASSERT_NE(ada, roster().allPellins.end());
    EXPECT_EQ((*ada)->getSkillRaw(Pellin::SKILL_SOLDIERING), 135);
    EXPECT_EQ((*ada)->getSkillRaw(Pellin::SKILL_LEADING), 115);
    EXPECT_EQ((*ada)->getSkillValue(Pellin::SKILL_LEADING), 100);
    EXPECT_EQ(trace.text().find("ERROR"), std::string::npos) << trace.text();
}

// The fort lists its squares in the order they were fortified, and the nearest fort square the
// zombies walk to is the first of equals in that list: a loaded fort keeps the order. A save from
// before the order was kept loads its fort in map order, without complaint.
TEST_F(Load, TheFortKeepsTheOrderItsSquaresWereFortifiedIn) {
    smallColony();
    // The farm is fortified again, so that it comes last in the fort's list but before the houses
    // (4, 5) in the map's order; the field at (5, 5) lies next to both.
    const SquarePtr late = map().getMapsquare(5, 4);
    late->setFortified(false);
    late->setFortified(true);
    // Reads the fort anew at each call, so the same lambda serves the game before saving and the
    // one loaded.
    auto ids = [this] {
        std::vector<int> out;
        for (const auto& s : fort().fortifiedSquares) out.push_back(s->squareId);
        return out;
    };
    const std::vector<int> before = ids();
    ASSERT_EQ(before.back(), late->squareId);
    // (5, 4) and (4, 5) are both one step from (5, 5), and the one listed first wins. The farm is
    // last in the fort's list but would come before the houses in map order, so a load that lost
    // the order would answer (5, 4) below.
    const int nearest = map().getMapsquare(5, 5)->closestFortSquare()->squareId;
    ASSERT_EQ(nearest, map().getMapsquare(4, 5)->squareId);
    ASSERT_TRUE(SaveManager::saveFort(1));
    toTitle();
    platform::services::TraceCapture trace;
    ASSERT_TRUE(SaveManager::loadFort(1));
    EXPECT_EQ(ids(), before);
    EXPECT_EQ(map().getMapsquare(5, 5)->closestFortSquare()->squareId, nearest);
    EXPECT_EQ(trace.text().find("ERROR"), std::string::npos) << trace.text();

    XmlPtr old = stored(1);
    ASSERT_TRUE(old);
    // Without this element the document looks like a save from before the order was kept. It is
    // read by SaveFormat alone, which shows the empty list before a game is built from it.
    old->document_element().child("fort").remove_child("fortifiedOrder");
    toTitle();
    auto game = tolvane2::game::SaveFormat::read(old->document_element(), 1);
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->fortifiedOrder.empty());
    EXPECT_EQ(trace.text().find("ERROR"), std::string::npos) << trace.text();
}

// A strike takes a day off a mission's count, even one that has not run a day yet: the count below
// 0 loads back as it was, so the mission still ends on the day it would have.
TEST_F(Load, AMissionSetBackByAStrikeBelowNoDaysLoadsBackWhole) {
    smallColony();
    scout->daysElapsed = -1;
    ASSERT_TRUE(SaveManager::saveFort(1));
    const std::string before = fingerprint(false);
    toTitle();
    platform::services::TraceCapture trace;
    ASSERT_TRUE(SaveManager::loadFort(1));
    EXPECT_EQ(fingerprint(false), before);
    for (const auto& m : fort().missions) {
        if (m->classname() == "MissionAwayScout") {
            EXPECT_EQ(m->daysElapsed, -1);
        }
    }
    EXPECT_EQ(trace.text().find("ERROR"), std::string::npos) << trace.text();
}

TEST_F(Load, TheGeneratorIsPutBackLastAndLoadingReportsNoScores) {
    smallColony();
    Player::loadComplete();
    fort().setScore(Fort::SCORE_ZOMBIES_KILLED, 500);
    Utils::randomSeed(777);
    Utils::randomPointer(31337);
    ASSERT_TRUE(SaveManager::saveFort(1));
    toTitle();
    // Taken after the score of 500 was set and just before the load, so a change could only be due
    // to loading. Setting the score again while loading must not add to the player's running
    // totals.
    const auto statBefore = Player::getStat("cumulativeZombiesKilled");
    ASSERT_TRUE(SaveManager::loadFort(1));
    // The missions made while loading drew their tips, the city shuffled its neighbours: none of it
    // moves the saved position.
    EXPECT_EQ(Utils::randomSeed(), 777u);
    EXPECT_EQ(Utils::randomPointer(), 31337u);
    EXPECT_EQ(fort().getScore(Fort::SCORE_ZOMBIES_KILLED), 500);
    EXPECT_EQ(Player::getStat("cumulativeZombiesKilled"), statBefore);
}

TEST_F(Load, TheSummaryShownIsTheOneReadFromItsSlot) {
    smallColony();
    ASSERT_TRUE(SaveManager::saveFort(1));
    // The copied document still says slot 1 inside; the summary must go by the slot it was read
    // from, or the list would name slot 1 twice.
    store->objects["Tolvane2_Fort_3"] = store->objects.at("Tolvane2_Fort_1");  // a copied file
    auto list = SaveManager::loadFortList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_STREQ(list[0]->document_element().child_value("saveSlot"), "1");
    EXPECT_STREQ(list[1]->document_element().child_value("saveSlot"), "3");
}

// ---- Damaged and hostile saves ----

void setText(pugi::xml_node parent, const char* name, const std::string& value) {
    pugi::xml_node node = parent.child(name);
    // A missing element is added, so the same helper can spoil a field or bring in a new one. On
    // an empty node pugixml ignores these calls, so a lookup that finds nothing leaves the
    // document as it was.
    if (!node) node = parent.append_child(name);
    node.text().set(value.c_str());
}
pugi::xml_node pellinNamed(pugi::xml_node data, const std::string& name) {
    for (auto p : data.child("pellins").children("pellin"))
        if (p.child_value("pellinName") == name) return p;
    return {};
}
// The saved type carries a prefix that classname() in a loaded game does not have; callers pass
// the short name here and in missionKind().
pugi::xml_node missionOf(pugi::xml_node data, const std::string& kind) {
    for (auto m : data.child("missions").children("mission"))
        if (std::string(m.child_value("type")) == "tolvane2.mission::" + kind) return m;
    return {};
}
// A square without x or y counts as 0 here, since child_value() gives an empty text and atoi makes
// 0 of it.
pugi::xml_node squareAt(pugi::xml_node data, int x, int y) {
    for (auto s : data.child("squares").children("square"))
        if (std::atoi(s.child_value("x")) == x && std::atoi(s.child_value("y")) == y) return s;
    return {};
}
PellinPtr named(const std::string& name) {
    for (const auto& p : Context::pellinManager->allPellins)
        if (p->pellinName() == name) return p;
    return nullptr;
}
std::shared_ptr<tolvane2::mission::Mission> missionKind(const std::string& kind) {
    for (const auto& m : Context::fort->missions)
        if (m->classname() == kind) return m;
    return nullptr;
}

// One kind of damage and what must come of it. damage edits a private copy of a good save, and
// check runs against the loaded game through Context.
struct Hostile {
    const char* what;
    std::function<void(pugi::xml_node data)> damage;
    // Logged when the damage is found; empty for none.
    const char* logged;
    // None: the save is refused and the running game stays as it was.
    std::function<void()> check;
};

TEST_F(Load, ADamagedOrHostileSaveIsRepairedOrRefusedAndLogged) {
    const Hostile cases[] = {
        {"a square outside the city", [](pugi::xml_node d) { setText(squareAt(d, 2, 2), "x", "40"); },
         "is outside the 8 by 8 city",
         [] { EXPECT_EQ(Context::map->getMapsquare(2, 2)->type(), MapSquareType::rubble); }},
        {"a wide square at the top of an int",
         [](pugi::xml_node d) {
             // The square spans more than one cell, so testing its far edge by adding the width to
             // x would pass the top of an int; it has to be found outside without that sum.
             setText(squareAt(d, 2, 2), "type", "GfxSquareAllmart");
             setText(squareAt(d, 2, 2), "x", "2147483647");
         },
         "is outside the 8 by 8 city",
         [] { EXPECT_EQ(Context::map->getMapsquare(2, 2)->type(), MapSquareType::rubble); }},
        {"a hole in the grid", [](pugi::xml_node d) { d.child("squares").remove_child(squareAt(d, 7, 7)); },
         "filled with rubble",
         [] {
             // A failed ASSERT leaves just this lambda, which keeps the next lines from using a
             // null square and lets the remaining cases run.
             ASSERT_TRUE(Context::map->getMapsquare(7, 7));
             EXPECT_EQ(Context::map->getMapsquare(7, 7)->type(), MapSquareType::rubble);
             // Counts the squares that carry the filler's number. The 1 is the filler itself, so
             // the rubble got a number of its own.
             int sharing = 0;
             for (const auto& s : Context::map->allSquares)
                 sharing += s->squareId == Context::map->getMapsquare(7, 7)->squareId;
             EXPECT_EQ(sharing, 1);
         }},
        {"two squares on one cell",
         [](pugi::xml_node d) {
             // Moving (2, 2) onto (1, 2) does two things: one cell is claimed twice, and (2, 2) is
             // left empty and has to be filled with rubble. From then on squareAt(d, 1, 2) answers
             // with whichever of the two comes first in the document.
             setText(squareAt(d, 2, 2), "x", "1");
             setText(squareAt(d, 1, 2), "type", "GfxSquareMall");
         },
         "lies on a taken cell",
         [] { EXPECT_EQ(Context::map->getMapsquare(2, 2)->type(), MapSquareType::rubble); }},
        {"food that is no number", [](pugi::xml_node d) { setText(d.child("fort"), "food", "lots"); },
         "food is not a number", [] { EXPECT_EQ(Context::fort->numFood(), 0); }},
        {"day 0", [](pugi::xml_node d) { setText(d.child("fort"), "day", "0"); }, "day 0 is outside 1",
         [] { EXPECT_EQ(Context::fort->day, 1); }},
        {"too much food", [](pugi::xml_node d) { setText(d.child("fort"), "food", "5000"); },
         "food 5000 is outside 0 to 999", [] { EXPECT_EQ(Context::fort->numFood(), 999); }},
        {"negative zombies", [](pugi::xml_node d) { setText(squareAt(d, 6, 4), "threat", "-3"); },
         "threat -3 is outside 0 to 999",
         [] { EXPECT_EQ(Context::map->getMapsquare(6, 4)->numZombies(), 0); }},
        {"hidden survivors beyond reason",
         [](pugi::xml_node d) { setText(squareAt(d, 2, 2), "pellins", "1000000"); },
         "pellins 1000000 is outside", [] { EXPECT_EQ(Context::map->getMapsquare(2, 2)->numPellins, 999); }},
        {"a skill beyond any game's reach",
         [](pugi::xml_node d) {
             // The figure is pulled down to the top of its range, here 1,000,000, and not thrown
             // away; food 5000 above becomes 999 in the same way.
             setText(pellinNamed(d, "Survivor 1").child("stats"), "Soldiering", "2000000000");
         },
         "Soldiering 2000000000 is outside 0 to 1000000",
         [] { EXPECT_EQ(named("Survivor 1")->getSkillRaw(Pellin::SKILL_SOLDIERING), 1000000); }},
        {"research past done",
         [](pugi::xml_node d) {
             setText(d.child("fort").child("techList").child("tech"), "progress", "300");
         },
         "progress 300 is outside 0 to 100",
         [] { EXPECT_EQ(Context::fort->techProgress["Fertilizer"], 100); }},
        {"a danger of 250",
         [](pugi::xml_node d) { setText(missionOf(d, "MissionAwayScout"), "dangerSaved", "250"); },
         "danger 250 is outside 0 to 100",
         [] { EXPECT_EQ(missionKind("MissionAwayScout")->dangerSaved, 100); }},
        {"a negative danger",
         [](pugi::xml_node d) { setText(missionOf(d, "MissionAwayScout"), "dangerSaved", "-7.5"); },
         "danger -7.5 is outside", [] { EXPECT_EQ(missionKind("MissionAwayScout")->dangerSaved, -1); }},
        {"a story key from the future",
         [](pugi::xml_node d) { setText(d.child("fort").child("plotList").child("plot"), "day", "99"); },
         "story key day 99 after the game's day 7",
         [] { EXPECT_EQ(Context::fort->plotEventDays["airportScouted"], 7); }},
        {"a story key on day 0",
         [](pugi::xml_node d) { setText(d.child("fort").child("plotList").child("plot"), "day", "0"); },
         "story key day 0 before day 1", [] { EXPECT_FALSE(Context::fort->hasPlot("airportScouted")); }},
        {"two squares with one number",
         [](pugi::xml_node d) {
             setText(squareAt(d, 2, 2), "squareId", squareAt(d, 4, 4).child_value("squareId"));
         },
         "used twice; the later one renumbered",
         [] {
             EXPECT_NE(Context::map->getMapsquare(2, 2)->squareId,
                       Context::map->getMapsquare(4, 4)->squareId);
         }},
        {"two survivors with one number",
         [](pugi::xml_node d) {
             setText(pellinNamed(d, "Survivor 3"), "pellinId",
                     pellinNamed(d, "Survivor 1").child_value("pellinId"));
         },
         "survivor number", [] { EXPECT_NE(named("Survivor 3")->pellinId, named("Survivor 1")->pellinId); }},
        {"two missions with one number",
         [](pugi::xml_node d) {
             // The later mission is dropped here, not renumbered as a square is, so one of the two
             // remains. Survivors name their mission by this number, and after a repeat it no
             // longer says which one is meant.
             setText(missionOf(d, "MissionPostGuard"), "missionId",
                     missionOf(d, "MissionAwayScout").child_value("missionId"));
         },
         "used twice; the later one left out", [] { EXPECT_EQ(Context::fort->missions.size(), 1u); }},
        {"counters below the numbers in use",
         [](pugi::xml_node d) {
             // Each counter is put below numbers already in use. Unless loading raises them, the
             // next new square, survivor or mission would get a number that is taken.
             setText(d.child("fort"), "maxSquareId", "3");
             setText(d.child("fort"), "maxPellinId", "0");
             setText(d.child("fort"), "maxMissionId", "0");
         },
         "counter",
         [] {
             int highest = 0;
             // Squares of the outside ring are left out of the highest number, so the counter is
             // held only against those of the city.
             for (const auto& s : Context::map->allSquares)
                 highest = std::max(highest, s->type() == MapSquareType::outside ? 0 : s->squareId);
             EXPECT_GE(Context::fort->maxSquareId, highest);
             EXPECT_GE(Context::fort->maxPellinId, named("Ada \"Boss\" Lindqvist")->pellinId);
             EXPECT_GE(Context::fort->maxMissionId, 2);
         }},
        {"a square counter just short of the top",
         [](pugi::xml_node d) { setText(d.child("fort"), "maxSquareId", "2147483611"); }, "",
         [] {
             // 2147483647 less the 36 squares of the forest ring round an 8 by 8 city
             std::set<int> numbers;
             // A number that ran past the top would typically come out negative, and a repeated
             // one would leave the set smaller than the list.
             for (const auto& s : Context::map->allSquares) {
                 EXPECT_GT(s->squareId, 0);
                 numbers.insert(s->squareId);
             }
             EXPECT_EQ(numbers.size(), Context::map->allSquares.size());
         }},
        {"a square counter at the top with a square to number",
         [](pugi::xml_node d) {
             setText(d.child("fort"), "maxSquareId", "2147483647");
             // The 0 makes this square need a new number, while the counter has none left to give,
             // so the save is refused and not repaired.
             setText(squareAt(d, 2, 2), "squareId", "0");
         },
         "leaves no room to number", nullptr},
        {"a square numbered at the top",
         [](pugi::xml_node d) { setText(squareAt(d, 3, 3), "squareId", "2147483647"); },
         "leaves no room to number", nullptr},
        {"a mission counter without room to play on",
         [](pugi::xml_node d) { setText(d.child("fort"), "maxMissionId", "2147483000"); },
         "mission counter 2147483000 leaves no room", nullptr},
        {"a survivor numbered near the top",
         [](pugi::xml_node d) { setText(pellinNamed(d, "Survivor 1"), "pellinId", "2147483647"); },
         "survivor counter 2147483647 leaves no room", nullptr},
        {"a mission on a missing square",
         [](pugi::xml_node d) { setText(missionOf(d, "MissionAwayScout"), "squareId", "9999"); },
         "Square was null for mission during load: 9999",
         [] {
             // Without its square the mission is dropped, and its crew must be set free; otherwise
             // Survivor 3 would stay busy with a mission that is gone.
             EXPECT_FALSE(missionKind("MissionAwayScout"));
             EXPECT_TRUE(named("Survivor 3")->isIdle());
         }},
        {"a survivor without looks",
         [](pugi::xml_node d) {
             for (const char* look : {"face", "hair", "accessory", "outfit"})
                 setText(pellinNamed(d, "Survivor 1"), look, "null");
         },
         "saved without a face",
         [] {
             // His card has a face, a body and no missing layer to show.
             const auto p = named("Survivor 1");
             // The face may be any from the list for the survivor's sex, so the test can only ask
             // for membership; the other three looks have fixed defaults.
             const auto& faces = p->isMale ? Pellin::FACES_MALE : Pellin::FACES_FEMALE;
             EXPECT_NE(std::find(faces.begin(), faces.end(), p->face), faces.end()) << p->face;
             EXPECT_EQ(p->hair, "none");
             EXPECT_EQ(p->accessory, "none");
             EXPECT_EQ(p->outfit, "survivor");
         }},
        {"a survivor on a missing mission",
         [](pugi::xml_node d) { setText(pellinNamed(d, "Survivor 4"), "missionId", "777"); },
         "Could not find pellin (", [] { EXPECT_TRUE(named("Survivor 4")->isIdle()); }},
        {"an item held by a missing survivor",
         [](pugi::xml_node d) {
             setText(d.child("fort").child("equipment").child("equipment"), "pellinId", "4242");
         },
         "item held by missing survivor 4242", [] { EXPECT_FALSE(Context::fort->equipment[0]->pellin); }},
        {"a dead survivor on a mission",
         [](pugi::xml_node d) {
             // Survivor 2 is dead in the colony. Put on the guard post, the dead must not be
             // counted: the crew stays at the one who was there.
             setText(pellinNamed(d, "Survivor 2"), "missionId",
                     missionOf(d, "MissionPostGuard").child_value("missionId"));
         },
         "dead survivor", [] { EXPECT_EQ(missionKind("MissionPostGuard")->numPellins(), 1); }},
        {"a dead survivor holding an item",
         [](pugi::xml_node d) {
             setText(d.child("fort").child("equipment").child("equipment"), "pellinId",
                     pellinNamed(d, "Survivor 2").child_value("pellinId"));
         },
         "item held by dead survivor", [] { EXPECT_FALSE(Context::fort->equipment[0]->pellin); }},
        {"one survivor holding two items",
         [](pugi::xml_node d) {
             // The last item goes to Survivor 1, who already holds the first. The first in the
             // list keeps its holder and the second ends up unheld.
             setText(d.child("fort").child("equipment").last_child(), "pellinId",
                     pellinNamed(d, "Survivor 1").child_value("pellinId"));
         },
         "holds a second item",
         [] {
             EXPECT_TRUE(Context::fort->equipment[0]->pellin);
             EXPECT_FALSE(Context::fort->equipment[1]->pellin);
         }},
        {"two hordes", [](pugi::xml_node d) { setText(squareAt(d, 2, 2), "hasZombieMob", "1"); },
         "a second horde",
         [] {
             int hordes = 0;
             for (const auto& s : Context::map->allSquares) hordes += s->hasZombieMob();
             EXPECT_EQ(hordes, 1);
         }},
        {"a mission kind that does not exist",
         [](pugi::xml_node d) {
             setText(missionOf(d, "MissionAwayScout"), "type", "tolvane2.mission::MissionSelfDestruct");
         },
         "Unrecognized mission class: tolvane2.mission::MissionSelfDestruct",
         [] { EXPECT_EQ(Context::fort->missions.size(), 1u); }},
        {"a started mission with nobody alive on it",
         [](pugi::xml_node d) { setText(pellinNamed(d, "Survivor 3"), "dead", "1"); }, "has no living crew",
         [] { EXPECT_FALSE(missionKind("MissionAwayScout")); }},
        // What grows in play is held where a day more cannot overflow it.
        {"a day at the top of an int",
         [](pugi::xml_node d) { setText(d.child("fort"), "day", "2147483647"); },
         "day 2147483647 is outside 1 to 2146483647",
         [] {
             // The top is 2147483647 less ROOM_TO_PLAY, which the message shows to be 2146483647,
             // so 1,000,000 more days still fit. The story key on day 5 is not touched by this.
             EXPECT_EQ(Context::fort->day, 2147483647 - tolvane2::game::SaveFormat::ROOM_TO_PLAY);
             EXPECT_EQ(Context::fort->plotEventDays["airportScouted"], 5);
         }},
        {"a calendar that starts at the top of an int",
         [](pugi::xml_node d) { setText(d.child("fort"), "startDay", "2147483647"); },
         "startDay 2147483647 is outside",
         [] {
             // Summed as long long, because in the failing case the three together would not fit
             // an int.
             EXPECT_LE(static_cast<long long>(Context::fort->startDay) + Context::fort->day +
                           tolvane2::game::SaveFormat::ROOM_TO_PLAY,
                       2147483647LL);
         }},
        {"days elapsed at the top and the bottom of an int",
         [](pugi::xml_node d) {
             setText(missionOf(d, "MissionAwayScout"), "daysElapsed", "2147483647");
             setText(missionOf(d, "MissionPostGuard"), "daysElapsed", "-2147483648");
             setText(missionOf(d, "MissionAwayScout"), "daysRequired", "2147483647");
         },
         "daysElapsed 2147483647 is outside",
         [] {
             // The room is the same on both sides of 0, so the lowest int becomes -2146483647.
             // With daysRequired held to 1,000,000, elapsed and required days together come to
             // 2147483647 at most, which still fits.
             const int room = 2147483647 - tolvane2::game::SaveFormat::ROOM_TO_PLAY;
             EXPECT_EQ(missionKind("MissionAwayScout")->daysElapsed, room);
             EXPECT_EQ(missionKind("MissionPostGuard")->daysElapsed, -room);
             EXPECT_LE(missionKind("MissionAwayScout")->daysRequired(),
                       tolvane2::game::SaveFormat::ROOM_TO_PLAY);
         }},
        {"a score and a survivor's missions at the top of an int",
         [](pugi::xml_node d) {
             setText(d.child("fort"), "score_zombiesKilled", "2147483647");
             setText(pellinNamed(d, "Survivor 1"), "numMissions", "2147483647");
         },
         "score_zombiesKilled 2147483647 is outside",
         [] {
             const int room = 2147483647 - tolvane2::game::SaveFormat::ROOM_TO_PLAY;
             EXPECT_EQ(Context::fort->getScore(Fort::SCORE_ZOMBIES_KILLED), room);
             EXPECT_EQ(named("Survivor 1")->numMissions, room);
         }},
        {"an item of no kind",
         [](pugi::xml_node d) {
             setText(d.child("fort").child("equipment").child("equipment"), "type", "laser");
         },
         "unknown item kind; a pistol instead: laser",
         [] { EXPECT_EQ(Context::fort->equipment[0]->type, tolvane2::fort::EquipType::PISTOL); }},
        {"not a saved game", [](pugi::xml_node d) { d.set_name("html"); }, "is not a saved game", nullptr},
        {"no survivors", [](pugi::xml_node d) { d.remove_child("pellins"); }, "no survivors", nullptr},
        {"no fort", [](pugi::xml_node d) { d.remove_child("fort"); }, "no fort", nullptr},
    };
    smallColony();
    ASSERT_TRUE(SaveManager::saveFort(1));
    // Read once and kept as the good pattern, since slot 1 is overwritten by each case below.
    const XmlPtr good = stored(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have loaded a repaired game, so the colony is built again; refused
        // cases need a known game to compare with.
        smallColony();
        pugi::xml_document damaged;
        damaged.append_copy(good->document_element());
        c.damage(damaged.document_element());
        // Stored with the same compression and read back as a real save, so the file itself is
        // sound and the load gets as far as the contents.
        ASSERT_TRUE(SaveManagerCookies::saveFort(damaged, 1));
        const std::string running = fingerprint(false);
        // Starts after the damaged save was stored, so only what loading logs is searched.
        platform::services::TraceCapture trace;
        Notice::recorded.clear();
        const bool loaded = SaveManager::loadFort(1);
        if (*c.logged) {
            EXPECT_TRUE(trace.contains(c.logged)) << trace.text();
        }
        // An error report names the slot and figures, never what the save says.
        EXPECT_FALSE(trace.contains("<data>")) << trace.text();
        EXPECT_FALSE(trace.contains("Lindqvist")) << trace.text();
        if (!c.check) {
            EXPECT_FALSE(loaded);
            // The fingerprint was taken just before the load and must still match in full: a
            // refusal has to come before anything of the running game is replaced.
            EXPECT_EQ(fingerprint(false), running) << "the running game changed";
            ASSERT_FALSE(Notice::recorded.empty());
            EXPECT_EQ(Notice::recorded.back().text, SaveManagerCookies::CORRUPT_SAVE_NOTICE);
            continue;
        }
        ASSERT_TRUE(loaded);
        c.check();
    }
}

// ---- Counts no game holds ----

// `count` empty elements named `element` added to `list`, as a hand-made file would hold them.
void addEmpty(pugi::xml_node list, const char* element, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) list.append_child(element);
}
// Empty elements added until the list holds `total`.
void fillTo(pugi::xml_node list, const char* element, std::size_t total) {
    const auto children = list.children(element);
    // total must not be below the number already there: the difference is unsigned and would wrap
    // to a huge count. With 100 squares present and a total of 101, one is added.
    addEmpty(list, element,
             total - static_cast<std::size_t>(std::distance(children.begin(), children.end())));
}

// Like Hostile, but without a check, for all these documents must be refused.
struct TooMany {
    const char* what;
    std::function<void(pugi::xml_node data)> add;
    const char* logged;
};

// A document that lists more than any game holds is refused whole, however its file is made: the
// damaged-save notice, the running game and the file untouched, the other slots loadable, and a
// log that stays small. The 400,000 empty squares and 300,000 empty items are what a 10 KB slot file
// of the kind once froze the game with.
TEST_F(Load, ADocumentListingMoreThanAnyGameHoldsIsRefusedWhole) {
    using tolvane2::game::SaveFormat;
    // Some cases add as many empty elements as the cap allows; together with those the colony
    // already has, that goes over it. The square cap is the city and its ring, 10 by 10 = 100, and
    // 64 commas part 65 entries where the city has 64 cells.
    const TooMany cases[] = {
        {"400,000 empty squares", [](pugi::xml_node d) { addEmpty(d.child("squares"), "square", 400000); },
         "more than 100 squares"},
        {"one square more than the city and its ring",
         [](pugi::xml_node d) { fillTo(d.child("squares"), "square", SaveFormat::maxSquares("小") + 1); },
         "more than 100 squares"},
        {"300,000 empty items",
         [](pugi::xml_node d) { addEmpty(d.child("fort").child("equipment"), "equipment", 300000); },
         "more than 4000 items"},
        {"too many survivors",
         [](pugi::xml_node d) { addEmpty(d.child("pellins"), "pellin", SaveFormat::MAX_PELLINS); },
         "more than 4000 survivors"},
        {"too many missions",
         [](pugi::xml_node d) { addEmpty(d.child("missions"), "mission", SaveFormat::MAX_MISSIONS); },
         "more than 1000 missions"},
        {"too many story keys",
         [](pugi::xml_node d) {
             addEmpty(d.child("fort").child("plotList"), "plot", SaveFormat::MAX_LISTED);
         },
         "more than 1000 story keys"},
        {"too many research entries",
         [](pugi::xml_node d) {
             // The + 1 passes the cap without relying on entries already in the list.
             addEmpty(d.child("fort").child("techList"), "tech", SaveFormat::MAX_LISTED + 1);
         },
         "more than 1000 research entries"},
        {"too many tutorial titles",
         [](pugi::xml_node d) { setText(d.child("fort"), "tutorialList", std::string(1000000, ',')); },
         "more than 1000 tutorial titles"},
        {"a game that would not save again",
         [](pugi::xml_node d) {
             // Each empty survivor is written back whole.
             fillTo(d.child("pellins"), "pellin", SaveFormat::MAX_PELLINS);
             // The name takes 1,500,000 of the 4,194,304 bytes, so the document can still be
             // stored here. The survivors are empty elements now but would be written with all
             // their fields, and that size is what gets it refused.
             setText(d.child("fort"), "cityName", std::string(1500000, 'x'));
         },
         "bytes saved, more than 4194304; refused"},
        {"a fortifying order longer than the city",
         [](pugi::xml_node d) { setText(d.child("fort"), "fortifiedOrder", std::string(64, ',')); },
         "more than 64 squares in the fortifying order"},
    };
    smallColony();
    ASSERT_TRUE(SaveManager::saveFort(1));
    const XmlPtr good = stored(1);
    ASSERT_TRUE(SaveManager::saveFort(2));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        smallColony();
        pugi::xml_document hostile;
        hostile.append_copy(good->document_element());
        c.add(hostile.document_element());
        ASSERT_TRUE(SaveManagerCookies::saveFort(hostile, 1));
        // A copy of the stored object, compared after the load to show that a refusal does not
        // rewrite or remove the file.
        const auto file = store->objects.at("Tolvane2_Fort_1");
        const std::string running = fingerprint(false);
        platform::services::TraceCapture trace;
        Notice::recorded.clear();
        EXPECT_FALSE(SaveManager::loadFort(1));
        EXPECT_TRUE(trace.contains(c.logged)) << trace.text().substr(0, 2000);
        // A line for each of the 400,000 squares would go far past these 65,536 bytes, so the
        // excess cannot be reported element by element.
        EXPECT_LT(trace.text().size(), 64u * 1024u);
        ASSERT_FALSE(Notice::recorded.empty());
        EXPECT_EQ(Notice::recorded.back().text, SaveManagerCookies::CORRUPT_SAVE_NOTICE);
        EXPECT_EQ(fingerprint(false), running) << "the running game changed";
        EXPECT_EQ(store->objects.at("Tolvane2_Fort_1"), file) << "the file changed";
        // Slot 2 still loads, which replaces the running game; the next round builds the colony
        // again.
        EXPECT_TRUE(SaveManager::loadFort(2));
    }
}

// Every cap leaves room: a save holding as many survivors and items as the caps allow loads, and
// saves and loads again.
TEST_F(Load, ASaveAtTheCapsLoads) {
    using tolvane2::game::SaveFormat;
    smallColony();
    ASSERT_TRUE(SaveManager::saveFort(1));
    XmlPtr doc = stored(1);
    pugi::xml_node data = doc->document_element();
    // Filled to the cap itself, one short of being refused, so a limit that is off by one shows up
    // here.
    fillTo(data.child("pellins"), "pellin", SaveFormat::MAX_PELLINS);
    fillTo(data.child("fort").child("equipment"), "equipment", SaveFormat::MAX_ITEMS);
    ASSERT_TRUE(SaveManagerCookies::saveFort(*doc, 1));
    toTitle();
    platform::services::TraceCapture trace(platform::services::TraceCapture::Stacks::Left);
    ASSERT_TRUE(SaveManager::loadFort(1));
    EXPECT_EQ(roster().allPellins.size(), SaveFormat::MAX_PELLINS);
    EXPECT_EQ(fort().equipment.size(), SaveFormat::MAX_ITEMS);
    // Thousands of empty elements need values filled in, yet the log must not grow with them.
    EXPECT_LT(trace.text().size(), 64u * 1024u);
    // And it saves again, within what a stored game may inflate to, and loads back.
    ASSERT_TRUE(SaveManager::saveFort(2));
    // Dropped again, so the count at the end comes from slot 2 and not from the game still in
    // memory.
    toTitle();
    EXPECT_TRUE(SaveManager::loadFort(2));
    EXPECT_EQ(roster().allPellins.size(), SaveFormat::MAX_PELLINS);
}

TEST_F(Load, ASaveThatInflatesPastTheCapChangesNothing) {
    smallColony();
    // A tiny stream that would inflate to far more than any saved game.
    std::string huge(SaveManagerCookies::MAX_XML_BYTES + 1024, ' ');
    // With the tags the text is a little over 1,024 bytes past the cap, and it is made of blanks
    // so that it packs into less than 20,000.
    huge = "<data>" + huge + "</data>";
    std::string error;
    auto bomb = SaveManagerCookies::compress(huge, error);
    ASSERT_TRUE(bomb);
    ASSERT_LT(bomb->size(), 20000u);
    auto object = platform::storage::SharedObject::getLocal("Tolvane2_Fort_2");
    // Put into the object directly, since saveFort takes a document and not a ready stream.
    object->set("xml", *bomb);
    ASSERT_TRUE(object->flush().ok);
    const std::string running = fingerprint(false);
    platform::services::TraceCapture trace;
    EXPECT_FALSE(SaveManager::loadFort(2));
    EXPECT_TRUE(trace.contains("larger than")) << trace.text();
    EXPECT_EQ(fingerprint(false), running);
    // Slot 2 is the one slot in use and the list cannot read it either, so nothing is left to
    // show.
    EXPECT_TRUE(SaveManager::loadFortList().empty());
}

TEST_F(Load, AnUnreadableSaveIsKeptAsideBeforeASaveReplacesIt) {
    smallColony();
    auto object = platform::storage::SharedObject::getLocal("Tolvane2_Fort_1");
    object->set("xml", std::string("not compressed at all"));
    ASSERT_TRUE(object->flush().ok);
    // Kept for comparison, since the save puts a new game in the slot. The old object must turn up
    // unchanged under the name with the suffix, while the slot itself reads as a game again.
    const auto damaged = store->objects.at("Tolvane2_Fort_1");
    ASSERT_TRUE(SaveManager::saveFort(1));
    EXPECT_EQ(store->objects.at("Tolvane2_Fort_1_unreadable"), damaged);
    EXPECT_TRUE(stored(1));
}

}  // namespace
}  // namespace saves
