/*
 * Checks how a pellin's name is split and joined, how raw skill turns into value, level and job
 * word, and how the missions in the fort decide whether a pellin is idle, injured or away. The
 * plain TEST cases build Pellin objects directly, while the TEST_F cases take a fort, map squares,
 * survivors and missions from FortFixture. Context::fort and the pages in DayReport outlive a
 * single table row, so cases that loop over rows clear what an earlier row left behind. Error
 * paths are checked twice: by the fallback value and by the line that TraceCapture picked up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "FortFixture.h"
#include "platform/services/Trace.h"
#include "support/Screens.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/plot/PlotOther.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/mission/MissionRecovery.h"

namespace {

using namespace fort_testing;
using platform::services::TraceCapture;
using testing_support::ScriptedRandom;
using tolvane2::fort::Equipment;
using tolvane2::fort::EquipType;
using Name = Pellin::Name;

// An absent name part, which is not the same as an empty one: parsing "Ann" leaves an empty last
// name, while parsing a quoted "Ace" alone leaves no last name at all.
const Name none = std::nullopt;

class PellinTest : public FortFixture {};

TEST(PellinNames, ComposingTheFullName) {
    struct Case {
        Name first, nick, last;
        std::string full;
    };
    // Absent and empty parts are skipped alike when joining. Both {"Ann", none, "Lee"} and {"Ann",
    // "", "Lee"} give Ann Lee, with no empty quotes and no doubled blank.
    const Case cases[] = {
        {"Ann", "Ace", "Lee", "Ann \"Ace\" Lee"},
        {none, "Ace", "Lee", "\"Ace\" Lee"},
        {"Ann", "Ace", none, "Ann \"Ace\""},
        {none, "Ace", none, "\"Ace\""},
        {"Ann", none, "Lee", "Ann Lee"},
        {"Ann", "", "Lee", "Ann Lee"},
        {"Ann", none, none, "Ann"},
        {"Ann", none, "", "Ann"},
        {none, none, "Lee", "Lee"},
        {"", "Ace", "", "\"Ace\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pellin::makePellinName(c.first, c.nick, c.last), c.full) << c.full;
    }
    // With no usable part the result falls back to Survivor. The logged text shows an absent part
    // as null and an empty one as nothing, hence (null//) for none, "" and "".
    TraceCapture trace;
    EXPECT_EQ(Pellin::makePellinName(none, "", ""), "Survivor");
    EXPECT_TRUE(trace.contains("ERROR - Couldn't generate full name for pellin (null//)")) << trace.text();
}

// Without quotes the first word becomes the first name and the whole rest the last name, so Mary
// Ann Smith splits into Mary and Ann Smith. A nickname spelled null counts as no nickname.
TEST(PellinNames, ParsingAFullName) {
    struct Case {
        Name text;
        Name first, nick, last;
        bool error;
    };
    const Case cases[] = {
        {"Ann \"Ace\" Lee", "Ann", "Ace", "Lee", false},
        {"Ann", "Ann", none, "", false},
        {"\"Ace\"", none, "Ace", none, false},
        {"\"Ace\" Lee Jr", none, "Ace", "Lee Jr", false},
        {"Mary Ann Smith", "Mary", none, "Ann Smith", false},
        {"Ann \"null\" Lee", "Ann", none, "Lee", false},
        {" \"Ace\" ", none, "Ace", none, false},
        // A stray quote: the word that starts with it is the nickname.
        {"Ann \"Ace", "Ann", "Ace", "", false},
        {"\"Ace Lee", none, "Ace", "Lee", false},
        {"", "Survivor", none, "", true},
        {none, "Survivor", none, none, true},
    };
    for (const auto& c : cases) {
        // A new capture for each row keeps errors apart. The two failing rows stand next to each
        // other, and with a shared capture the absent text could pass on the message logged for
        // the empty one.
        TraceCapture trace;
        // The fourth argument fixes pellinId, so no number has to come from a fort, and this plain
        // TEST does not set one up.
        Pellin p(c.text, true, 0, 5);
        EXPECT_EQ(p.firstName, c.first) << c.text.value_or("null");
        EXPECT_EQ(p.nickName, c.nick) << c.text.value_or("null");
        EXPECT_EQ(p.lastName, c.last) << c.text.value_or("null");
        EXPECT_EQ(trace.contains("ERROR - Failed to parse any pellin name from"), c.error) << trace.text();
    }
}

// Joining and parsing must stay inverse to each other. A change to the quoting or the blanks on
// one side alone breaks this round trip even if the tables above are updated to match it.
TEST(PellinNames, ComposedNameParsesBackToItsParts) {
    Pellin p("Ann \"Ace\" Lee", false, 0, 5);
    EXPECT_EQ(p.pellinName(), "Ann \"Ace\" Lee");
    Pellin again(p.pellinName(), false, 0, 6);
    EXPECT_EQ(again.firstName, "Ann");
    EXPECT_EQ(again.nickName, "Ace");
    EXPECT_EQ(again.lastName, "Lee");
}

TEST(PellinNames, CasualName) {
    struct Case {
        std::string full, casual;
    };
    // The nickname wins if there is one, a leading Mayor or Doctor stands alone, and otherwise
    // first and last name are joined with a blank.
    const Case cases[] = {
        {"Ann \"Ace\" Lee", "Ace"},
        {"Ann Lee", "Ann Lee"},
        // A one-word name keeps its empty family name, so the casual form carries the joining blank.
        {"Ann", "Ann "},
        {"Mayor Smith", "Mayor"},
        {"Doctor Quinn", "Doctor"},
        {"\"Ace\" Lee", "Ace"},
    };
    for (const auto& c : cases) {
        Pellin p(c.full, true, 0, 5);
        EXPECT_EQ(p.casualName(), c.casual) << c.full;
    }
    // Plain text puts its first word into firstName, so a pellin with nothing but a last name is
    // made by overwriting the parsed parts. The text "x" is thrown away.
    Pellin onlyLast("x", true, 0, 5);
    onlyLast.firstName.reset();
    onlyLast.lastName = "Lee";
    EXPECT_EQ(onlyLast.casualName(), "Lee");
}

// No single change of ending gives these words: Building becomes Builder, but Soldiering becomes
// Soldier and Science becomes Scientist. A new skill needs its own entry here.
TEST(PellinNames, JobWords) {
    EXPECT_EQ(Pellin::getJobName("Leading"), "Leader");
    EXPECT_EQ(Pellin::getJobName("Scavenging"), "Scavenger");
    EXPECT_EQ(Pellin::getJobName("Soldiering"), "Soldier");
    EXPECT_EQ(Pellin::getJobName("Building"), "Builder");
    EXPECT_EQ(Pellin::getJobName("Science"), "Scientist");
    EXPECT_EQ(Pellin::getJobName("none"), "Survivor");
    EXPECT_EQ(Pellin::getJobName(""), "Survivor");
    // Cooking gives the same word as "none", so the return value alone would not show that the
    // skill was unknown. The logged line does.
    TraceCapture trace;
    EXPECT_EQ(Pellin::getJobName("Cooking"), "Survivor");
    EXPECT_TRUE(trace.contains("ERROR - Unknown skill Cooking")) << trace.text();
}

TEST(PellinNumbers, FortHandsOutNumbersAndNoFortGivesOne) {
    // There is no fixture here, so the test sets the global fort itself, first to nothing and then
    // to a new one.
    Context::fort.reset();
    EXPECT_EQ(Pellin("Ann", true).pellinId, 1);
    Context::fort = std::make_shared<Fort>();
    EXPECT_EQ(Pellin("Ann", true).pellinId, 2);
    EXPECT_EQ(Pellin("Bob", true).pellinId, 3);
    // A number given by the caller is taken as it is and does not move the fort's counter: after 2
    // and 3 were handed out, 17 leaves maxPellinId at 3.
    EXPECT_EQ(Pellin("Cal", true, 0, 17).pellinId, 17);
    EXPECT_EQ(Context::fort->maxPellinId, 3);
    // No fixture clears up after a plain TEST, so a fort or manager left here would still be there
    // for the tests that run next.
    Context::fort.reset();
    Context::pellinManager.reset();
}

TEST(PellinSkills, DiminishingPowerCurve) {
    // Equal steps of skill are worth less the higher they start: the first ten points give 6, the
    // next ten 5, and the last ten, from 90 to 100, give 1. Input outside 0 to 100 is held at the
    // ends, so -3 counts as 0 and 150 as 100.
    const std::pair<double, int> cases[] = {{-3, 0},  {0, 0},   {1, 1},   {5, 3},    {10, 6},
                                            {20, 11}, {30, 15}, {40, 18}, {50, 21},  {60, 23},
                                            {70, 25}, {80, 27}, {90, 29}, {100, 30}, {150, 30}};
    for (const auto& [value, power] : cases) EXPECT_EQ(Pellin::getDiminishingPower(value), power) << value;
}

TEST_F(PellinTest, EffectiveValueAddsItemAndStoryBonusWithinBounds) {
    struct Case {
        int raw;
        const EquipType* item;
        bool milestone;
        int value;
    };
    // The bonuses add up before the sum is held within 0 to 100. For soldiering a pistol adds 10,
    // a shotgun 15 and the milestone 5, so 40 with pistol and milestone gives 55, while 95 with a
    // pistol would be 105 and stops at 100. A medical kit adds nothing to this skill.
    const Case cases[] = {
        {95, EquipType::PISTOL, false, 100},  {120, nullptr, false, 100},
        {120, EquipType::PISTOL, false, 100}, {-5, nullptr, false, 0},
        {40, EquipType::SHOTGUN, false, 55},  {40, nullptr, true, 45},
        {40, EquipType::PISTOL, true, 55},    {40, EquipType::MEDICAL_KIT, false, 40},
    };
    for (const auto& c : cases) {
        // The rows share one fort, so milestones and items of the previous row are wiped first. A
        // milestone left over would lift the medical kit row from 40 to 45.
        fort().plotEventDays.clear();
        fort().equipment.clear();
        auto p = survivor({{Pellin::SKILL_SOLDIERING, c.raw}});
        if (c.item) fort().equipment.push_back(std::make_shared<Equipment>(c.item, true, p));
        if (c.milestone) fort().addPlot(tolvane2::events::plot::PlotOther::LEVEL_TEN_SOLDIER);
        EXPECT_EQ(p->getSkillValue(Pellin::SKILL_SOLDIERING), c.value) << c.raw;
        // The level is the tens of the effective value, not of the raw one: raw 40 with a shotgun
        // has value 55 and level 5.
        EXPECT_EQ(p->getSkillLevel(Pellin::SKILL_SOLDIERING), c.value / 10) << c.raw;
        // Neither the bonuses nor the limits are written back, so a raw 120 or -5 reads the same
        // afterwards.
        EXPECT_EQ(p->getSkillRaw(Pellin::SKILL_SOLDIERING), c.raw);
    }
}

TEST_F(PellinTest, SkillBonusWithoutAFortIsZero) {
    // Items and milestones are looked up through the fort. Without one these lookups have to
    // answer with zero or null instead of reaching through an empty pointer.
    Context::fort.reset();
    Pellin p("Ann", true);
    p.adjustSkill(Pellin::SKILL_LEADING, 30);
    EXPECT_EQ(p.getSkillValue(Pellin::SKILL_LEADING), 30);
    EXPECT_EQ(tolvane2::events::plot::PlotOther::getSkillBonus(Pellin::SKILL_LEADING), 0);
    EXPECT_EQ(p.equipment(), nullptr);
    Context::fort = std::make_shared<Fort>();
}

TEST_F(PellinTest, BestSkillAndJob) {
    // A skill counts from level 1, that is from 10 points. With 9, 9 and 5 all levels are 0, so
    // there is no best skill and the title falls back to Survivor.
    auto weak =
        survivor({{Pellin::SKILL_LEADING, 9}, {Pellin::SKILL_SCIENCE, 9}, {Pellin::SKILL_BUILDING, 5}});
    EXPECT_EQ(weak->highestSkill(), "none");
    EXPECT_EQ(weak->highestLevel(), 0);
    EXPECT_EQ(weak->formalName(), "Survivor Sam Reed");

    // The best skill gives the job word and its level: 34 in Building makes a Builder of level 3.
    // The total adds the points themselves, 34 + 12 + 1 = 47, not the levels.
    auto builder =
        survivor({{Pellin::SKILL_BUILDING, 34}, {Pellin::SKILL_SCIENCE, 12}, {Pellin::SKILL_LEADING, 1}});
    EXPECT_EQ(builder->highestSkill(), "Building");
    EXPECT_EQ(builder->highestLevel(), 3);
    EXPECT_EQ(builder->formalName(), "Builder Sam Reed");
    EXPECT_EQ(builder->totalSkill(), 47);
    // The list holds all five skills, including the two without points. Those two tie, so their
    // order is left unchecked.
    auto ordered = builder->orderedSkills();
    ASSERT_EQ(ordered.size(), 5u);
    EXPECT_EQ(ordered[0], "Building");
    EXPECT_EQ(ordered[1], "Science");
    EXPECT_EQ(ordered[2], "Leading");
}

TEST_F(PellinTest, LosingAnEye) {
    struct Case {
        std::string name;
        bool male;
        Name first, last;
        std::string accessory;
    };
    // A pellin with a one-word name has the word moved from first to last name, so that the new
    // nickname is followed by Ann. With two words both stay where they are.
    const Case cases[] = {
        {"Ann", false, none, "Ann", "femaleaccessoryeyepatch"},
        {"Bob Lee", true, "Bob", "Lee", "accessoryeyepatch"},
    };
    for (const auto& c : cases) {
        // A draw of 0.0 lands on the first entry of the nickname list. The script is in place
        // before the pellin is built, so the final count of 1 also shows that building it this way
        // uses up no random number.
        ScriptedRandom script({0.0});
        Pellin p(c.name, c.male, 0, 9);
        p.loseEye();
        EXPECT_EQ(p.nickName, PellinManager::EYELESS_NICK_NAMES.front());
        EXPECT_EQ(p.firstName, c.first) << c.name;
        EXPECT_EQ(p.lastName, c.last) << c.name;
        EXPECT_EQ(p.accessory, c.accessory);
        EXPECT_EQ(script.draws(), 1);
    }
}

TEST_F(PellinTest, MissionLookupPrefersAnUnfinishedMission) {
    auto a = put(2, 2, MapSquareType::park);
    auto b = put(3, 3, MapSquareType::park);
    auto c = put(4, 4, MapSquareType::park);
    auto p = survivor();
    EXPECT_TRUE(p->isIdle());

    // The finished mission is set up before the running one on purpose: a lookup that took the
    // first mission naming the pellin would return the wrong one.
    auto done = onMission({p}, a);
    done->finished = true;
    auto running = onMission({p}, b);
    EXPECT_EQ(p->mission(), running);
    EXPECT_TRUE(p->onStartedMission());

    // Now two unfinished missions name the same pellin. The earlier one is still returned, and the
    // clash is logged rather than passed over in silence.
    onMission({p}, c);
    TraceCapture trace;
    EXPECT_EQ(p->mission(), running);
    EXPECT_TRUE(trace.contains("ERROR - Pellin is on two unfinished missions")) << trace.text();
}

TEST_F(PellinTest, InjuredAndAwayAreReadFromTheMission) {
    auto square = fortified(3, 3, MapSquareType::hospital);
    auto away = put(5, 5, MapSquareType::park);
    auto hurt = survivor();
    // Being injured is read from membership in a recovery mission. This one is put into the fort's
    // list by hand, and start() is not called on it, which is why the pellin is injured but not on
    // a started mission.
    auto recovery = std::make_shared<tolvane2::mission::MissionRecovery>(square);
    recovery->addPellin(hurt);
    fort().missions.push_back(recovery);
    EXPECT_TRUE(hurt->isInjured());
    EXPECT_FALSE(hurt->onStartedMission());
    EXPECT_EQ(recovery->buttonTooltip, "Sam Reed需要休息一段时间来恢复伤势.");

    auto traveller = survivor();
    onMission({traveller}, away, TestMission::Kind::away);
    EXPECT_TRUE(traveller->isAwayFromFort());
    EXPECT_FALSE(traveller->isInjured());
}

TEST_F(PellinTest, LeavingAMissionOthersStillRun) {
    auto square = put(3, 3, MapSquareType::park);
    auto a = survivor();
    auto b = survivor();
    auto m = onMission({a, b}, square);
    // One of two members goes, so the mission carries on with the other and the day report gets no
    // page. The next test covers the last member leaving.
    a->leaveMission();
    EXPECT_EQ(m->numPellins(), 1);
    EXPECT_FALSE(m->finished);
    EXPECT_TRUE(a->isIdle());
    EXPECT_TRUE(tolvane2::events::DayReport::results().empty());
}

TEST_F(PellinTest, LastToLeaveCancelsWithTheReasonsTexts) {
    struct Case {
        const MapSquareType* type;
        bool injured;
        bool dead;
        std::size_t texts;
    };
    // The reason decides how many texts the page can choose from. An injury adds a third text on
    // the hospital square but not on the park, where it gives 2 as for a healthy pellin. A death
    // gives 3.
    const Case cases[] = {
        {MapSquareType::park, false, false, 2},
        {MapSquareType::park, true, false, 2},
        {MapSquareType::hospital, true, false, 3},
        {MapSquareType::park, false, true, 3},
    };
    // Each row moves one column on, so it does not reuse the square of an earlier mission.
    int x = 1;
    for (const auto& c : cases) {
        // The report is shared between rows, and the check for exactly one page below would
        // otherwise count earlier pages too.
        tolvane2::events::DayReport::clearResults();
        auto square = put(x++, 1, c.type);
        auto p = survivor();
        auto m = onMission({p}, square);
        m->actionText = "修补围墙";
        // A death goes through the roster, not through leaveMission, and has to end the mission
        // just the same.
        if (c.dead) {
            roster().killPellin(p, "Fell off the wall");
        } else {
            p->leaveMission(c.injured);
        }
        EXPECT_TRUE(m->finished);
        EXPECT_EQ(std::count(fort().missions.begin(), fort().missions.end(), m), 0);
        const auto& pages = tolvane2::events::DayReport::results();
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0]->title(), "任务被取消");
        EXPECT_EQ(pages[0]->type, "mission");
        EXPECT_EQ(pages[0]->mentionedPellin(), p);
        EXPECT_EQ(pages[0]->square(), square);
        EXPECT_EQ(pages[0]->possibleText.size(), c.texts);
        // A page shows one of its possible texts, so every candidate has to name the cancelled
        // action, not just the one that happens to be picked.
        for (const auto& text : pages[0]->possibleText)
            EXPECT_NE(text.find("修补围墙"), std::string::npos) << text;
    }
}

// Whether a cancelled mission writes a page depends on the mission. Recovery ends and leaves the
// fort's list as the others do, but without a page.
TEST_F(PellinTest, LastToLeaveAQuietMissionCancelsWithoutAPage) {
    auto square = fortified(3, 3, MapSquareType::police);
    auto p = survivor();
    auto recovery = std::make_shared<tolvane2::mission::MissionRecovery>(square);
    recovery->addPellin(p);
    fort().missions.push_back(recovery);
    recovery->start();
    roster().killPellin(p, "Infection");
    EXPECT_TRUE(recovery->finished);
    EXPECT_TRUE(fort().missions.empty());
    EXPECT_TRUE(tolvane2::events::DayReport::results().empty());
}

TEST_F(PellinTest, StoryRolesThatCannotBeHurt) {
    // Protection belongs to certain story roles and not to having a role as such: the main leader,
    // the defector and the airport builder can all be hurt, like a survivor with no role.
    const std::pair<std::string, bool> cases[] = {
        {Pellin::NPC_CURE_SCIENTIST, true},
        {Pellin::NPC_CURE_ASSISTANT, true},
        {Pellin::NPC_EMBRACE_WRITER, true},
        {Pellin::NPC_GANGS_DEFECTOR, false},
        {Pellin::NPC_AIRPORT_BUILDER, false},
        {Pellin::NPC_MAIN_LEADER, false},
        {"", false},
    };
    for (const auto& [role, unhurtable] : cases)
        EXPECT_EQ(survivor({}, role)->isUnhurtable(), unhurtable) << role;
}

// The size counts repeated entries and the distinct count does not, so checking both pins how
// often values recur. The 51 male accessories hold 10 different values, and "none" alone takes 18
// places.
TEST(PellinLooks, TablesHaveTheirSizes) {
    auto distinct = [](const std::vector<std::string>& list) {
        return std::set<std::string>(list.begin(), list.end()).size();
    };
    auto count = [](const std::vector<std::string>& list, const std::string& value) {
        return std::count(list.begin(), list.end(), value);
    };
    EXPECT_EQ(Pellin::FACES_MALE.size(), 36u);
    EXPECT_EQ(distinct(Pellin::FACES_MALE), 36u);
    EXPECT_EQ(distinct(Pellin::FACES_FEMALE), 14u);
    EXPECT_EQ(Pellin::HAIR_MALE.size(), 9u);
    EXPECT_EQ(count(Pellin::HAIR_MALE, "none"), 1);
    EXPECT_EQ(distinct(Pellin::HAIR_FEMALE), 13u);
    EXPECT_EQ(Pellin::ACCESSORIES_MALE.size(), 51u);
    EXPECT_EQ(distinct(Pellin::ACCESSORIES_MALE), 10u);
    EXPECT_EQ(count(Pellin::ACCESSORIES_MALE, "none"), 18);
    EXPECT_EQ(Pellin::ACCESSORIES_FEMALE.size(), 46u);
    EXPECT_EQ(distinct(Pellin::ACCESSORIES_FEMALE), 9u);
    EXPECT_EQ(count(Pellin::ACCESSORIES_FEMALE, "none"), 15);
    EXPECT_EQ(Pellin::HAIR_COLLISIONS_MALE.size(), 11u);
    EXPECT_EQ(distinct(Pellin::HAIR_COLLISIONS_MALE), 10u);
    EXPECT_EQ(Pellin::HAIR_COLLISIONS_FEMALE.size(), 10u);
    // A clash entry that no hair, accessory or hat item carries would never hide anything.
    const std::vector<std::string> hats{std::string(EquipType::COWBOY_HAT->identifier),
                                        std::string(EquipType::TOP_HAT->identifier)};
    // The tuples hold pointers, so the static lists are searched in place and each clash list is
    // matched against the looks of its own sex.
    for (const auto& [clashes, hairs, accessories] :
         {std::tuple{&Pellin::HAIR_COLLISIONS_MALE, &Pellin::HAIR_MALE, &Pellin::ACCESSORIES_MALE},
          std::tuple{&Pellin::HAIR_COLLISIONS_FEMALE, &Pellin::HAIR_FEMALE, &Pellin::ACCESSORIES_FEMALE}}) {
        for (const auto& label : *clashes) {
            EXPECT_TRUE(count(*hairs, label) + count(*accessories, label) + count(hats, label) > 0) << label;
        }
    }
    // The eye patch is what loseEye puts on, so the lists of ordinary accessories must not offer
    // it.
    EXPECT_EQ(count(Pellin::ACCESSORIES_MALE, Pellin::EYEPATCH_MALE), 0);
    EXPECT_EQ(count(Pellin::ACCESSORIES_FEMALE, Pellin::EYEPATCH_FEMALE), 0);
}

}  // namespace
