#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "FortFixture.h"
#include "platform/services/Trace.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/game/GameState.h"

namespace {

using namespace fort_testing;
using platform::services::TraceCapture;
using testing_support::ScriptedRandom;

class RosterTest : public FortFixture {};

// The position of an entry, as a draw that picks it.
double drawFor(const std::vector<std::string>& list, const std::string& entry) {
    auto it = std::find(list.begin(), list.end(), entry);
    EXPECT_NE(it, list.end()) << entry;
    return (static_cast<double>(it - list.begin()) + 0.5) / static_cast<double>(list.size());
}

TEST(RosterPools, NamePoolsHaveTheirSizes) {
    struct Case {
        const std::vector<std::string>* pool;
        std::size_t size, distinct;
    };
    const Case cases[] = {
        {&PellinManager::MALE_FIRST_NAMES, 190, 180},
        {&PellinManager::FEMALE_FIRST_NAMES, 145, 136},
        {&PellinManager::LAST_NAMES, 210, 181},
        {&PellinManager::NICK_NAMES, 124, 124},
        {&PellinManager::SOLDIER_NICK_NAMES, 39, 38},
        {&PellinManager::SCIENTIST_NICK_NAMES, 10, 9},
        {&PellinManager::EYELESS_NICK_NAMES, 8, 8},
        {&PellinManager::MALE_LEADER_FIRST_NAMES, 14, 14},
        {&PellinManager::FEMALE_LEADER_FIRST_NAMES, 11, 11},
        {&PellinManager::MALE_SOLDIER_FIRST_NAMES, 11, 11},
        {&PellinManager::FEMALE_SOLDIER_FIRST_NAMES, 7, 7},
        {&PellinManager::MALE_SCIENTIST_FIRST_NAMES, 4, 3},
        {&PellinManager::FEMALE_SCIENTIST_FIRST_NAMES, 5, 4},
        {&PellinManager::TITLE_NAMES, 52, 32},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.pool->size(), c.size);
        EXPECT_EQ(std::set<std::string>(c.pool->begin(), c.pool->end()).size(), c.distinct) << c.size;
    }
    auto blanks = [](const std::vector<std::string>& pool) {
        return std::count_if(pool.begin(), pool.end(),
                             [](const std::string& s) { return s.find(' ') != s.npos; });
    };
    EXPECT_EQ(blanks(PellinManager::MALE_FIRST_NAMES), 1);
    EXPECT_EQ(blanks(PellinManager::FEMALE_FIRST_NAMES), 3);
    EXPECT_EQ(blanks(PellinManager::TITLE_NAMES), 0);
    EXPECT_EQ(PellinManager::TITLE_NAMES.front(), PellinManager::FEMALE_SCIENTIST_FIRST_NAMES.front());
    EXPECT_EQ(PellinManager::TITLE_NAMES.back(), PellinManager::MALE_SOLDIER_FIRST_NAMES.back());
}

TEST_F(RosterTest, ListingNames) {
    auto a = survivor({}, "", "Ann Lee");
    auto b = survivor({}, "", "Bob");
    auto c = survivor({}, "", "Cy \"Ace\" Day");
    EXPECT_EQ(PellinManager::listPellinNames({}), "");
    EXPECT_EQ(PellinManager::listPellinNames({a}), "Ann Lee");
    EXPECT_EQ(PellinManager::listPellinNames({a, b}), "Ann Lee and Bob");
    EXPECT_EQ(PellinManager::listPellinNames({a, b, c}), "Ann Lee, Bob, and Cy \"Ace\" Day");
}

TEST_F(RosterTest, AddingKeepsEachSurvivorOnce) {
    auto p = survivor();
    roster().addPellin(p);
    auto dead = std::make_shared<Pellin>("Old Timer", true, 0, 0, "Starved to death", true);
    roster().addPellin(dead);
    EXPECT_EQ(roster().allPellins.size(), 2u);
    EXPECT_EQ(roster().livingPellins.size(), 1u);
    EXPECT_EQ(roster().deadPellins(), PellinList{dead});
}

TEST_F(RosterTest, UnskilledSurvivorSplitsHisValueOverTwoDrawnSkills) {
    struct Case {
        double first, second;
        int leading, soldiering;
    };
    // Draws: accessory, face, hair, then the two skills.
    const Case cases[] = {{0.0, 0.3, 8, 7}, {0.0, 0.0, 15, 0}, {0.3, 0.0, 7, 8}};
    for (const auto& c : cases) {
        ScriptedRandom script({0.0, 0.0, 0.0, c.first, c.second});
        auto p =
            PellinManager::createAndAddPellin(std::string("none"), 15, std::string("Test Person"), "true");
        EXPECT_EQ(p->getSkillRaw("Leading"), c.leading);
        EXPECT_EQ(p->getSkillRaw("Soldiering"), c.soldiering);
        EXPECT_EQ(p->outfit, "survivor");
        EXPECT_EQ(script.draws(), 5);
    }
}

TEST_F(RosterTest, NamedSkillTakesTheWholeValueAndDressesForIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"Leading", "leader"},   {"Soldiering", "soldier"}, {"Scavenging", "scavenger"},
        {"Building", "builder"}, {"Science", "scientist"},
    };
    for (const auto& [skill, outfit] : cases) {
        auto p = PellinManager::createAndAddPellin(skill, 13, std::string("Test Person"));
        EXPECT_EQ(p->getSkillRaw(skill), 13);
        EXPECT_EQ(p->totalSkill(), 13);
        EXPECT_EQ(p->outfit, outfit);
        EXPECT_EQ(p->npcValue, "");
        EXPECT_EQ(p->numMissions, 0);
        EXPECT_FALSE(p->dead);
    }
    EXPECT_EQ(roster().numLivingPellins(), 5);
    auto loose =
        PellinManager::createAndAddPellin("Building", 13, std::string("Test Person"), std::nullopt, false);
    EXPECT_EQ(roster().numLivingPellins(), 5);
    EXPECT_EQ(loose->pellinName(), "Test Person");
}

TEST_F(RosterTest, SexTextDecidesOrDraws) {
    struct Case {
        std::optional<std::string> text;
        double draw;
        bool male;
        int draws;
    };
    // Draws after the sex: accessory, face, hair.
    const Case cases[] = {
        {"true", 0.9, true, 3},         {"false", 0.1, false, 3}, {std::nullopt, 0.66, true, 4},
        {std::nullopt, 0.67, false, 4}, {"yes", 0.1, true, 4},    {"yes", 0.9, false, 4},
    };
    for (const auto& c : cases) {
        ScriptedRandom script({c.draw, 0.0, 0.0, 0.0});
        auto p = PellinManager::createAndAddPellin("Science", 20, std::string("Test Person"), c.text);
        EXPECT_EQ(p->isMale, c.male) << c.text.value_or("none") << " " << c.draw;
        EXPECT_EQ(script.draws(), c.draws);
        const auto& faces = c.male ? Pellin::FACES_MALE : Pellin::FACES_FEMALE;
        EXPECT_NE(std::find(faces.begin(), faces.end(), p->face), faces.end()) << p->face;
    }
}

TEST_F(RosterTest, NewFacesAndHairAvoidTheRosterUntilNoneIsLeft) {
    // Someone already wears the first face and no hair: the first draw lands on the next free ones.
    survivor()->face = Pellin::FACES_MALE[0];
    roster().allPellins.back()->hair = "none";
    {
        ScriptedRandom script({0.0});
        auto p = PellinManager::createAndAddPellin("Science", 20, std::string("Test Person"), "true");
        EXPECT_EQ(p->face, Pellin::FACES_MALE[1]);
        EXPECT_EQ(p->hair, Pellin::HAIR_MALE[1]);
        EXPECT_NE(p->hair, "none");
    }
    // Every male face in use (the dead count too): the draw comes from the whole list again.
    for (std::size_t i = 1; i < Pellin::FACES_MALE.size(); ++i) {
        auto p = survivor();
        p->face = Pellin::FACES_MALE[i];
        p->dead = true;
    }
    {
        ScriptedRandom script({0.0});
        auto p = PellinManager::createAndAddPellin("Science", 20, std::string("Test Person"), "true");
        EXPECT_EQ(p->face, Pellin::FACES_MALE[0]);
    }
    // A woman's looks come from the women's lists, untouched by the men's.
    {
        ScriptedRandom script({0.0});
        auto p = PellinManager::createAndAddPellin("Science", 20, std::string("Test Person"), "false");
        EXPECT_EQ(p->face, Pellin::FACES_FEMALE[0]);
        EXPECT_EQ(p->hair, Pellin::HAIR_FEMALE[0]);
    }
}

TEST_F(RosterTest, NameDrawsAgainWhileItSharesAPartButTheFifthStands) {
    // 0.1 on every draw: nickname, given and family chances pass, then the plain-name draw: given + family.
    const std::string first = PellinManager::MALE_FIRST_NAMES[19];
    const std::string last = PellinManager::LAST_NAMES[21];
    {
        ScriptedRandom script({0.1});
        EXPECT_EQ(PellinManager::getRandomName("Building", true), first + " " + last);
        EXPECT_EQ(script.draws(), 6);
    }
    survivor({}, "", "Unrelated Person");
    {
        ScriptedRandom script({0.1});
        PellinManager::getRandomName("Building", true);
        EXPECT_EQ(script.draws(), 6);
    }
    // Someone shares the family name (in any position), so attempts one to four are drawn again.
    survivor({}, "", "\"" + last + "\"");
    {
        ScriptedRandom script({0.1});
        EXPECT_EQ(PellinManager::getRandomName("Building", true), first + " " + last);
        EXPECT_EQ(script.draws(), 30);
    }
    // Without a roster nothing forces a redraw.
    auto kept = Context::pellinManager;
    Context::pellinManager.reset();
    {
        ScriptedRandom script({0.1});
        PellinManager::getRandomName("Building", true);
        EXPECT_EQ(script.draws(), 6);
    }
    Context::pellinManager = kept;
}

// The new-game screen makes its leader after the last game's fort is gone but while its roster is
// still held: he is number 1, joins nobody's roster and is drawn as in a run that played no game
// before, so that the new game does not depend on the last one.
TEST_F(RosterTest, ALeaderMadeBeforeTheFortTakesNothingFromTheLastGamesRoster) {
    auto veteran = survivor({}, "", "Ann Smith");
    veteran->face = Pellin::FACES_MALE[0];
    veteran->hair = "none";
    Context::fort.reset();

    // A man, a leader: nickname, given and family chances, the plain-name draw, the title chance,
    // then the title and the family name; "Mayor Smith" stands though the veteran is a Smith. Then
    // accessory, face and hair, each the first of its list though the veteran wears them.
    ScriptedRandom script({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    auto leader = PellinManager::createAndAddPellin(Pellin::SKILL_LEADING, 2, std::nullopt, "true", false);

    EXPECT_EQ(leader->pellinName(),
              PellinManager::MALE_LEADER_FIRST_NAMES[0] + " " + PellinManager::LAST_NAMES[0]);
    EXPECT_EQ(script.draws(), 10);
    EXPECT_EQ(leader->pellinId, 1);
    EXPECT_EQ(leader->face, Pellin::FACES_MALE[0]);
    EXPECT_EQ(leader->hair, Pellin::HAIR_MALE[0]);
    EXPECT_EQ(leader->outfit, "leader");
    EXPECT_EQ(leader->getSkillValue(Pellin::SKILL_LEADING), 2);
    EXPECT_EQ(leader->equipment(), nullptr);
    EXPECT_TRUE(leader->isIdle());
    EXPECT_EQ(roster().allPellins, PellinList{veteran});
}

// A crew that left for a new city is carried over from the roster the context still holds: the
// new-game screen's leader is drawn unlike them, names and looks.
TEST_F(RosterTest, ALeaderMadeForACrewLeavingTheCityAvoidsItsRoster) {
    auto veteran = survivor({}, "", "Ann Smith");
    veteran->face = Pellin::FACES_MALE[0];
    veteran->hair = "none";
    Context::fort.reset();
    Context::state().lastDeparture = tolvane2::game::Departure{{veteran}, {}, 30};

    // As above, but "Mayor Smith" shares "Smith", so the name is drawn again; then accessory, face
    // and hair, each the first free one.
    std::vector<double> draws(7, 0.0);
    for (double d : {0.0, 0.0, 0.0, 0.0, 0.9, drawFor(PellinManager::MALE_FIRST_NAMES, "Hank"),
                     drawFor(PellinManager::LAST_NAMES, "Voss"), 0.0, 0.0, 0.0}) {
        draws.push_back(d);
    }
    ScriptedRandom script(draws);
    auto leader = PellinManager::createAndAddPellin(Pellin::SKILL_LEADING, 2, std::nullopt, "true", false);

    EXPECT_EQ(leader->pellinName(), "Hank Voss");
    EXPECT_EQ(script.draws(), 17);
    EXPECT_EQ(leader->face, Pellin::FACES_MALE[1]);
    EXPECT_EQ(leader->hair, Pellin::HAIR_MALE[1]);
    EXPECT_EQ(roster().allPellins, PellinList{veteran});
}

TEST_F(RosterTest, NameFormsOfNicknamesAndTitles) {
    const auto& nicks = PellinManager::NICK_NAMES;
    const std::string plainNick = "Ace";
    const std::string theNick = "The Kid";
    const std::string first = PellinManager::MALE_FIRST_NAMES[0];
    const std::string last = PellinManager::LAST_NAMES[0];
    const std::string title = PellinManager::MALE_LEADER_FIRST_NAMES[0];
    struct Case {
        std::string skill;
        std::vector<double> draws;
        std::string name;
    };
    const Case cases[] = {
        // Nickname and given name, no family name: the given name moves behind the nickname.
        {"Building", {0.1, 0.1, 0.9, 0.9, drawFor(nicks, plainNick), 0.0}, "\"Ace\" " + first},
        // A "The " nickname with a family name only: the family name moves in front.
        {"Building", {0.1, 0.9, 0.1, 0.9, drawFor(nicks, theNick), 0.0}, last + " \"The Kid\""},
        // A leader's title always brings a family name.
        {"Leading", {0.5, 0.5, 0.95, 0.95, 0.1, 0.0, 0.0}, title + " " + last},
    };
    for (const auto& c : cases) {
        ScriptedRandom script(c.draws);
        EXPECT_EQ(PellinManager::getRandomName(c.skill, true), c.name);
        EXPECT_EQ(script.draws(), static_cast<int>(c.draws.size())) << c.name;
    }
    Pellin titled(title + " " + last, true, 0, 9);
    EXPECT_EQ(titled.casualName(), title);
}

TEST_F(RosterTest, RandomNamesStayWithinTheLimit) {
    for (const std::string skill : {"Leading", "Soldiering", "Scavenging", "Building", "Science", "none"}) {
        for (bool male : {true, false}) {
            for (int i = 0; i < 40; ++i) {
                std::string name = PellinManager::getRandomName(skill, male);
                EXPECT_FALSE(name.empty());
                EXPECT_LE(name.size(), 25u) << name;
                Pellin p(name, male, 0, 9);
                EXPECT_EQ(p.pellinName(), name);
            }
        }
    }
}

TEST_F(RosterTest, HousingIsNeverNegative) {
    for (int i = 0; i < 10; ++i) survivor();
    // Eight houses on the normal difficulty with no housing squares.
    EXPECT_EQ(fort().numHouses(), 8);
    EXPECT_EQ(roster().pellinSlotsAvail(), 0);
    fortified(2, 2, MapSquareType::apartment);
    fortified(3, 3, MapSquareType::burbs);
    EXPECT_EQ(roster().pellinSlotsAvail(), 2);
}

TEST_F(RosterTest, SkillFiltersAndGroups) {
    auto leader = survivor({{"Leading", 25}});
    auto unskilled = survivor({{"Leading", 9}, {"Building", 9}});
    auto soldier = survivor({{"Soldiering", 10}});
    auto dead = survivor({{"Soldiering", 50}});
    roster().killPellin(dead, "Bitten");
    auto square = put(3, 3, MapSquareType::park);
    onMission({leader}, square);

    PellinList all = roster().allPellins;
    EXPECT_EQ(PellinManager::getLivingPellinsWithSkill(std::nullopt, all), PellinList{unskilled});
    EXPECT_EQ(PellinManager::getLivingPellinsWithSkill("Soldiering", all), PellinList{soldier});
    EXPECT_EQ(PellinManager::getLivingPellinsWithSkill("Leading", all, 2), PellinList{leader});
    EXPECT_TRUE(PellinManager::getLivingPellinsWithSkill("Leading", all, 3).empty());
    EXPECT_EQ(PellinManager::leaders(), PellinList{leader});
    EXPECT_TRUE(PellinManager::idleLeaders().empty());
    EXPECT_EQ(PellinManager::soldiers(), PellinList{soldier});
    EXPECT_EQ(PellinManager::idleSoldiers(), PellinList{soldier});
    EXPECT_EQ(roster().idlePellins(), (PellinList{unskilled, soldier}));
    EXPECT_EQ(roster().numBusyPellins(), 1);
    EXPECT_EQ(PellinManager::totalLevels("Leading"), 2);
    EXPECT_EQ(PellinManager::totalLevels("Soldiering"), 1);
}

TEST_F(RosterTest, StoryRoleLookup) {
    survivor();
    auto scientist = survivor({}, Pellin::NPC_CURE_SCIENTIST);
    roster().killPellin(scientist, "Explosion", true);
    EXPECT_EQ(roster().getNpc(Pellin::NPC_CURE_SCIENTIST), scientist);
    EXPECT_EQ(roster().getNpc(Pellin::NPC_GANGS_DEFECTOR), nullptr);
}

TEST_F(RosterTest, DisplayOrderIsASortedCopy) {
    auto square = put(3, 3, MapSquareType::park);
    auto deadSoldier = survivor({{"Soldiering", 90}}, "", "Zed Dead");
    auto busyLeader = survivor({{"Leading", 60}}, "", "Amy Busy");
    auto idleNobody = survivor({}, "", "Ann None");
    auto idleSoldierLow = survivor({{"Soldiering", 20}}, "", "Bob Low");
    auto idleSoldierHigh = survivor({{"Soldiering", 40}}, "", "Cat High");
    auto idleLeaderB = survivor({{"Leading", 30}}, "", "Bea \"Quiet\" Ash");
    // Folded case puts "al" before "Bea", whatever the process locale.
    auto idleLeaderA = survivor({{"Leading", 30}}, "", "al Ash");
    roster().killPellin(deadSoldier, "Bitten");
    onMission({busyLeader}, square);

    PellinList arrival = roster().allPellins;
    PellinList expected{idleLeaderA, idleLeaderB, idleSoldierHigh, idleSoldierLow,
                        idleNobody,  busyLeader,  deadSoldier};
    EXPECT_EQ(roster().getPellinsByType(), expected);
    // Looking at the roster screen must not change the roster's own order.
    EXPECT_EQ(roster().allPellins, arrival);
}

}  // namespace
