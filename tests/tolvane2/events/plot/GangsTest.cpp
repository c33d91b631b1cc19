// The gang story line: the first raid and the hill folk's first help, the middle's gap, events and
// revenge raid, raids by store size and defence, the war's offer and the missions it opens, the
// three hooks the rest of the game calls, and the story characters found by their roles.
#include <gtest/gtest.h>

#include "PlotFixture.h"
#include "platform/services/Trace.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/events/plot/PlotGangs.h"
#include "tolvane2/events/plot/PlotGangsTexts.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/FoodManager.h"
#include "tolvane2/mission/MissionPlotGangsRescue.h"
#include "tolvane2/mission/MissionPlotWinGangs.h"
#include "tolvane2/mission/MissionPostLead.h"

namespace {

using namespace plot_testing;
using platform::services::TraceCapture;
using tolvane2::events::ResultWithOptions;
using tolvane2::events::plot::PlotGangs;
using tolvane2::fort::EquipType;
using tolvane2::mission::MissionPlotGangsRescue;
using tolvane2::mission::MissionPlotWinGangs;
namespace plot = tolvane2::events::plot;
namespace lines = tolvane2::events::plot::gangs_texts;
using Lines = tolvane2::mission::texts::Lines;

// The using declarations lift these members into the public part, so a test can call one step such
// as raid() or casino() by itself, without the order and the gap that doPlot() puts in front of
// it.
class OpenGangs : public PlotGangs {
  public:
    using PlotGangs::casino;
    using PlotGangs::defectorRadios;
    using PlotGangs::doPlotEnd;
    using PlotGangs::doPlotPoints;
    using PlotGangs::doPlotStart;
    using PlotGangs::hasGuns;
    using PlotGangs::hasSubway;
    using PlotGangs::help;
    using PlotGangs::lotsaSoldiers;
    using PlotGangs::numFoodToRaid;
    using PlotGangs::passingWoman;
    using PlotGangs::points;
    using PlotGangs::raid;
    using PlotGangs::revengeRaid;
};

// A church story that reports itself in progress whatever the record holds. The cage fights test
// installs it in PlotManager to bring out the writer's answer without playing that story up to its
// middle.
class ChurchRising : public plot::PlotEmbrace {
  public:
    bool pointsInProgress() const override { return true; }
};

// Tests call the story directly through gangs, while other game code reaches the same object
// through PlotManager. Most tests loop over rows on one fort, so each row has to put back whatever
// the row before it changed.
class GangsTest : public PlotFixture {
  protected:
    void SetUp() override {
        // The base set-up runs first, so the plot manager's story is replaced after the rest of
        // the fixture is ready.
        PlotFixture::SetUp();
        PlotManager::plotGangs = gangs;
    }
    // The story under way: started long ago, no point held.
    void underWay() {
        // Wiping the record also forgets each once-only key, which is why loops call this at the
        // top of a row. The map, roster, store, morale and equipment are left as they were, and
        // rows that care about them set them again.
        fort().plotEventDays.clear();
        // The help lies five days after the raid, the shortest wait the story allows, and at ten
        // days old it is well outside the middle's gap of four.
        recordedAgo(PlotGangs::FIRST_RAID, 15);
        recordedAgo(PlotGangs::FIRST_HELP, 10);
    }
    // True if at least one line of the table appears on the page. The mild wording is looked for
    // first and the coarse one only where no mild one exists, so a page built with harsh language
    // on may not match a line that has both.
    static bool tells(const ResultPtr& page, const Lines& table) {
        for (const auto& line : table) {
            if (says(page, plainPart(line.mild.empty() ? line.coarse : line.mild))) return true;
        }
        return false;
    }
    // Overwrites the square's type and fortifies it, leaving its zombies and safe days alone. The
    // square is returned so a test can compare it with the one a page names.
    SquarePtr fortify(int x, int y, const MapSquareType* type) {
        auto square = map().getMapsquare(x, y);
        square->setType(type);
        square->setFortified(true);
        return square;
    }
    // Counts by the address of the type object, as each kind of equipment is a single shared
    // EquipType rather than a value to compare.
    int items(const EquipType* kind) {
        return static_cast<int>(std::count_if(fort().equipment.begin(), fort().equipment.end(),
                                              [kind](const auto& e) { return e->type == kind; }));
    }
    // Adds a new survivor on each call, so a looping test must check PlotGangs::defector() first
    // or it would end up with two. The role is what marks her; the name is there for the texts.
    PellinPtr makeDefector(bool dead = false) {
        auto her = survivor({{Pellin::SKILL_SOLDIERING, 60}}, Pellin::NPC_GANGS_DEFECTOR, "Brannock", false);
        if (dead) roster().killPellin(her, "Killed by zombies");
        return her;
    }

    // GoogleTest builds a new fixture object for each test, so every test starts with its own
    // story object, ready before SetUp() hands it to the manager.
    std::shared_ptr<OpenGangs> gangs = std::make_shared<OpenGangs>();
};

// ---- The start ----

TEST_F(GangsTest, TheFirstRaidComesFromDayTenAndTakesAFifthToTwoFifthsOfTheStoreButAtLeastFive) {
    struct Case {
        int store;
        double draw;
        int taken;
    };
    // The share runs from 20% at draw 0 to just under 40% near 1, rounded down: 100 at 0.5 gives
    // 30, and 999 at 0.99 gives 999 * 0.398 = 397. Below five the minimum takes over, so 20 at 0.0
    // gives 5 and not 4, and a store under five is taken whole.
    const std::vector<Case> cases{{0, 0.5, 0},  {4, 0.5, 4},   {5, 0.0, 5},    {15, 0.99, 5},
                                  {20, 0.0, 5}, {20, 0.99, 7}, {100, 0.5, 30}, {999, 0.99, 397}};
    for (const Case& c : cases) {
        fort().numFood(c.store);
        ScriptedRandom script({c.draw});
        EXPECT_EQ(OpenGangs::numFoodToRaid(), c.taken) << "store " << c.store << ", draw " << c.draw;
    }

    struct Start {
        int day;
        int store;
        bool raids;
    };
    // The first row fails on the day alone, the second on the store alone, as a raid needs five
    // food, and the third meets both limits.
    for (const Start s : {Start{9, 50, false}, Start{10, 4, false}, Start{10, 20, true}}) {
        SCOPED_TRACE(testing::Message() << "day " << s.day << ", store " << s.store);
        fort().plotEventDays.clear();
        fort().day = s.day;
        fort().numFood(s.store);
        auto page = gangs->doPlot();
        EXPECT_EQ(page != nullptr, s.raids);
        EXPECT_EQ(fort().hasPlot(PlotGangs::FIRST_RAID), s.raids);
        // The rows without a raid end here, since the checks below read the page.
        if (!page) continue;
        EXPECT_EQ(page->type, Result::TYPE_ATTACK);
        EXPECT_EQ(page->title(), "末日审判会");
        EXPECT_EQ(count(page), 2);
        // No draw is scripted here, so the range is checked: a fifth of 20 is raised to 5 and just
        // under two fifths comes to 7, leaving between 13 and 15.
        EXPECT_GE(fort().numFood(), 13);
        EXPECT_LE(fort().numFood(), 15);
        EXPECT_TRUE(page->killedPellins.empty() && page->injuredPellins.empty());
        // The first raid alone does not open the middle; that waits for the hill folk's first
        // help.
        EXPECT_FALSE(gangs->pointsInProgress());
    }
}

TEST_F(GangsTest, TheHillFolksFirstHelpComesFiveDaysAfterTheFirstRaidAndStartsTheMiddle) {
    // Set once before the loop: on the fourth day nobody comes, so all 40 are still there for the
    // fifth.
    map().getMapsquare(3, 4)->setNumZombies(40);
    for (const int ago : {4, 5}) {
        SCOPED_TRACE(testing::Message() << "first raid " << ago << " days ago");
        fort().plotEventDays.clear();
        recordedAgo(PlotGangs::FIRST_RAID, ago);
        ScriptedRandom script({0.0});  // every zombie falls at a tenth's chance
        auto page = gangs->doPlot();
        EXPECT_EQ(page != nullptr, ago == 5);
        EXPECT_EQ(gangs->pointsInProgress(), ago == 5);
        if (!page) continue;
        EXPECT_EQ(page->type, Result::TYPE_EVENT);
        EXPECT_EQ(page->title(), "山民们");
        EXPECT_EQ(page->getStat(Result::STAT_KILLED_ZOMBIES), 40);
        EXPECT_EQ(map().getMapsquare(3, 4)->numZombies(), 0);
        EXPECT_EQ(count(page), 2);
        // 四十 is forty: the page spells the number of killed zombies out in Chinese numerals.
        EXPECT_TRUE(says(page, "四十"));
    }
}

// ---- The middle ----

TEST_F(GangsTest, TheMiddleWaitsFourDaysAfterItsLatestKeyThenTriesItsEvents) {
    // Pins the length of the list, so adding or dropping a gap key has to be done here too.
    ASSERT_EQ(PlotGangs::GAP_KEYS.size(), 11u);
    // A raid needs at least five food, so a full store keeps it among the events that can answer
    // once the gap is over.
    fort().numFood(100);
    for (const auto& key : PlotGangs::GAP_KEYS) {
        for (const int ago : {3, 4}) {
            SCOPED_TRACE(testing::Message() << key << " " << ago << " days ago");
            // Clears the key of the round before and the event its page recorded, so the key under
            // test is the one recent entry that can hold the middle back.
            underWay();
            recordedAgo(key, ago);
            // In the list's order the last tried first is the subway (none here), then the soldiers,
            // the guns, the radio call, the casino (none of them), then the help.
            ScriptedRandom script({0.99});
            auto page = gangs->doPlot();
            // Three days is still inside the gap and four is the first day outside it, for each
            // key in turn.
            EXPECT_EQ(page != nullptr, ago == 4);
        }
    }
}

TEST_F(GangsTest, AfterTheRescueTheGangTakesRevengeAtOnceOnASquareNotSafeForGood) {
    underWay();
    // The most endangered square is the church the story keeps safe for good.
    auto church = fortify(3, 4, MapSquareType::church);
    church->safeUntilDay = MapSquare::PERMASAFE_DAY;
    // Thirty zombies against ten make the church the more endangered place, so a choice by danger
    // alone would pick it. The ten leave the gang another target to fall back on.
    map().getMapsquare(2, 4)->setNumZombies(30);
    map().getMapsquare(6, 4)->setNumZombies(10);
    fort().addPlot(PlotGangs::RESCUE_COMPLETE);  // today: inside any gap

    // Without the defector on the roster there is nobody to take revenge for.
    auto none = gangs->revengeRaid();
    // The empty try must leave no record. If it did, the raid would count as done and could not
    // come later, when the defector is there.
    EXPECT_EQ(none, nullptr);
    EXPECT_FALSE(fort().hasPlot(PlotGangs::REVENGE_RAID));

    makeDefector(true);  // she counts even dead
    // Goes through doPlot() on purpose: the rescue was recorded today, so a page here shows that
    // the revenge does not wait out the four days.
    auto page = gangs->doPlot();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "复仇团队");
    EXPECT_EQ(page->type, Result::TYPE_ATTACK);
    ASSERT_EQ(page->squares.size(), 1u);
    EXPECT_NE(page->square(), church);
    EXPECT_FALSE(page->square()->isFortified());
    EXPECT_TRUE(church->isFortified());
    // The lost square is booked as minus one on the page as well as being taken on the map.
    EXPECT_EQ(page->getStat(Result::STAT_SQUARES), -1);
    EXPECT_TRUE(fort().hasPlot(PlotGangs::REVENGE_RAID));
    // The revenge raid is now recorded for today, so it cannot repeat, and the gap holds back the
    // other events of the middle.
    EXPECT_EQ(gangs->doPlot(), nullptr) << "once, and the gap starts again";
}

TEST_F(GangsTest, ThePassingWomanComesOnceThreePointsAreHeldAndKnowsTheDefector) {
    struct Case {
        int points;
        bool defector;
        int answer;
        int food;  // the store after the answer, from 50
    };
    // The defector, once made, stays: her case comes last.
    const std::vector<Case> cases{{3, false, 1, 47}, {3, false, 2, 50}, {2, false, 0, 0}, {3, true, 1, 50}};
    const std::vector<std::string> pointKeys{PlotGangs::HAS_GUNS, PlotGangs::LOTSA_SOLDIERS,
                                             PlotGangs::MASSIVE_DEFENSE};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.points << " points, defector " << c.defector << ", answer " << c.answer);
        underWay();
        // Ten days old, so the keys count as points without holding the middle back through the
        // gap.
        for (int i = 0; i < c.points; ++i) recordedAgo(pointKeys[static_cast<std::size_t>(i)], 10);
        if (c.defector && !PlotGangs::defector()) makeDefector();
        fort().numFood(50);
        ScriptedRandom script({0.99});
        auto page = asChoice(gangs->doPlot());
        // With two points the middle may still put another event, so a missing page is not
        // required, just that it is not hers. asChoice() also gives null for a page without
        // options.
        if (c.points < 3) {
            EXPECT_TRUE(!page || page->title() != "她曾住在城外混混们的要塞中,");
            continue;
        }
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), "她曾住在城外混混们的要塞中,");
        EXPECT_EQ(says(page, "Brannock"), c.defector);
        auto outcome = page->optionChosen(c.answer);
        EXPECT_TRUE(
            tells(outcome, c.answer == 1 ? lines::PASSING_WOMAN_STORY : lines::PASSING_WOMAN_HURRIES));
        EXPECT_EQ(fort().numFood(), c.food);
        EXPECT_EQ(fort().hasPlot(PlotGangs::PASSING_WOMAN_YES), c.answer == 1);
        EXPECT_EQ(fort().hasPlot(PlotGangs::PASSING_WOMAN_NO), c.answer == 2);
    }
}

// ---- Raids ----

class GangRaidTest : public GangsTest {
  protected:
    // Each raid test starts with the story under way, one known survivor and 100 food, so the
    // share taken is easy to read off: a draw of 0.5 takes 30.
    void SetUp() override {
        GangsTest::SetUp();
        underWay();
        // One survivor the gang can hurt, so the page's survivor is drawn without a draw.
        roster().livingPellins = {people[0]};
        fort().numFood(100);
    }
    // Fortified police stations along the top rows: fifteen defence each.
    void policeStations(int count) {
        // Fills rows of eight from square (1, 1). Fourteen stations take x 1 to 8 on the first row
        // and 1 to 6 on the second, for 14 * 15 = 210 defence.
        for (int i = 0; i < count; ++i) fortify(1 + i % 8, 1 + i / 8, MapSquareType::police);
    }
};

// The draws are the same or nearly so from row to row, so it is mostly the zombies and the defence
// that decide the outcome. With 200 zombies a draw of 0.0 hits the kill chance; with none it
// passes on to the theft, and with fourteen stations even 0.0 does no harm.
TEST_F(GangRaidTest, ARaidHurtsStealsOrIsBeatenOffByTheDangersAndOnceLeavesARifleToAMassiveDefence) {
    enum class Then { injured, killed, stolen, beatenOff, rifle };
    struct Case {
        int zombies;   // next to the fort
        int stations;  // fortified police stations
        std::vector<double> draws;
        Then then;
    };
    // Draws: the food taken, then the chance of a kill (and of an injury instead), then of a theft.
    const std::vector<Case> cases{
        {200, 0, {0.5, 0.0, 0.0}, Then::injured}, {200, 0, {0.5, 0.0, 0.999}, Then::killed},
        {0, 0, {0.5, 0.0, 0.0}, Then::stolen},    {0, 0, {0.5, 0.99, 0.99}, Then::beatenOff},
        {0, 14, {0.5, 0.0, 0.0}, Then::rifle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zombies << " zombies, " << c.stations << " stations, then "
                                        << static_cast<int>(c.then));
        // Also forgets the SECOND_RAID of the row before, as its ten-day wait would otherwise stop
        // this raid from coming.
        underWay();
        map().getMapsquare(3, 4)->setNumZombies(c.zombies);
        policeStations(c.stations);
        fort().numFood(100);
        auto target = survivor({}, "", "Tom Vale");
        // The new target replaces the whole list, so a survivor hurt or killed in an earlier row
        // cannot be picked again.
        roster().livingPellins = {target};
        // Emptied so that the rifle count below is exactly what this raid left behind.
        fort().equipment.clear();
        ResultPtr page;
        {
            // Kept in a block of its own so this script is gone before the rifle row starts a
            // second one further down.
            ScriptedRandom script(c.draws);
            page = gangs->raid();
        }
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), "末日审判会");
        EXPECT_EQ(page->type, Result::TYPE_ATTACK);
        // Every outcome records the raid, even one that was beaten off, so the ten-day wait starts
        // regardless of how it went.
        EXPECT_TRUE(fort().hasPlot(PlotGangs::SECOND_RAID));
        // An injury or a death comes on top of the robbery and not in place of it: all three
        // outcomes lose 30 of the 100 food.
        const bool robbed = c.then == Then::injured || c.then == Then::killed || c.then == Then::stolen;
        EXPECT_EQ(fort().numFood(), robbed ? 70 : 100);
        EXPECT_EQ(page->injuredPellins.size(), c.then == Then::injured ? 1u : 0u);
        EXPECT_EQ(page->killedPellins.size(), c.then == Then::killed ? 1u : 0u);
        if (c.then == Then::killed) {
            EXPECT_EQ(target->howDied, "Killed by the Last Judgement Gang");
        }
        EXPECT_EQ(items(EquipType::ASSAULT_RIFLE), c.then == Then::rifle ? 1 : 0);
        EXPECT_EQ(fort().hasPlot(PlotGangs::MASSIVE_DEFENSE), c.then == Then::rifle);
        const Lines& told = c.then == Then::injured  ? lines::RAID_INJURED
                            : c.then == Then::killed ? lines::RAID_KILLED
                            : c.then == Then::stolen ? lines::RAID_FOOD_STOLEN
                            : c.then == Then::rifle  ? lines::RAID_MASSIVE_DEFENSE
                                                     : lines::RAID_BEATEN_OFF;
        EXPECT_TRUE(tells(page, told));

        if (c.then == Then::rifle) {
            // Ten days later the same defence simply beats the gang off.
            EXPECT_EQ(gangs->raid(), nullptr) << "the raid waits ten days";
            // Moves the raid back to the first day it may come again while MASSIVE_DEFENSE stays
            // held. That key is what turns the second meeting into a plain defeat with no further
            // rifle.
            recordedAgo(PlotGangs::SECOND_RAID, 10);
            ScriptedRandom script(c.draws);
            auto again = gangs->raid();
            ASSERT_TRUE(again);
            EXPECT_TRUE(tells(again, lines::RAID_BEATEN_OFF));
            EXPECT_EQ(items(EquipType::ASSAULT_RIFLE), 1);
        }
        // The stations would go on defending the fort in any row placed after this one, so they
        // are taken out of use at the end of the row.
        for (auto& s : map().allSquares) {
            if (s->type() == MapSquareType::police) s->setFortified(false);
        }
    }
}

TEST_F(GangRaidTest, ARaidNeedsFiveFoodToTakeAndNeverHurtsTheWriter) {
    // Four is one short of the minimum. No raid is recorded either, so the gang does not have to
    // wait ten days once the store fills up.
    fort().numFood(4);
    EXPECT_EQ(gangs->raid(), nullptr);
    EXPECT_FALSE(fort().hasPlot(PlotGangs::SECOND_RAID));

    // Only the writer at home: the gang gets the food but cannot touch him.
    auto writer = survivor({}, Pellin::NPC_EMBRACE_WRITER, "Ezra Pike");
    roster().livingPellins = {writer};
    // The same danger and draws that injure an ordinary survivor in the table above, so the
    // writer's role alone makes the difference.
    map().getMapsquare(3, 4)->setNumZombies(200);
    fort().numFood(100);
    TraceCapture trace;
    ScriptedRandom script({0.5, 0.0, 0.0});
    auto page = gangs->raid();
    ASSERT_TRUE(page);
    EXPECT_FALSE(writer->dead);
    EXPECT_FALSE(writer->isInjured());
    EXPECT_TRUE(tells(page, lines::RAID_FOOD_STOLEN));
    EXPECT_EQ(fort().numFood(), 70);
    // With the writer left out there is nobody to pick as a victim. That has to be handled as a
    // normal case and must not show up as an error in the trace.
    EXPECT_EQ(trace.text().find("ERROR"), std::string::npos) << trace.text();
}

// ---- The hill folk, the casino, the call, the signs ----

TEST_F(GangsTest, TheHillFolkComeBackTenDaysAfterTheirLastHelpOrTwentyWhileTheFortIsSafe) {
    struct Case {
        int lastHelpAgo;  // -1: never in the middle
        int zombies;      // next to the fort, for the attack danger
        bool comes;
    };
    // With 200 zombies beside the fort the wait is ten days: nine is too early, ten is enough.
    // With none it is twenty. The first row shows that the first help, ten days ago here, does not
    // count towards the safe fort's wait.
    const std::vector<Case> cases{{-1, 0, true},  {9, 200, false}, {10, 200, true},
                                  {10, 0, false}, {19, 0, false},  {20, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "last help " << c.lastHelpAgo << ", zombies " << c.zombies);
        underWay();
        if (c.lastHelpAgo >= 0) recordedAgo(PlotGangs::SECOND_HELP, c.lastHelpAgo);
        // Set again in each row, because a visit that comes kills zombies.
        map().getMapsquare(3, 4)->setNumZombies(c.zombies);
        ScriptedRandom script({0.99});
        auto page = gangs->help();
        EXPECT_EQ(page != nullptr, c.comes);
        // A visit records itself as today's, and a refused one leaves the old date alone, so
        // asking too early does not push the next visit back.
        EXPECT_EQ(fort().daysSincePlot(PlotGangs::SECOND_HELP), c.comes ? 0 : c.lastHelpAgo);
        if (page) {
            EXPECT_EQ(page->title(), "山民们");
        }
    }
}

TEST_F(GangsTest, TheBartenderOfTheLastBarPostAsksForACasino) {
    underWay();
    EXPECT_EQ(gangs->casino(), nullptr) << "no bartender";
    auto barA = fortify(3, 4, MapSquareType::bar);
    auto barB = fortify(6, 4, MapSquareType::bar);
    auto church = fortify(3, 5, MapSquareType::church);
    // The order of the starts matters: the church lead comes after the first bar's and must not be
    // taken for a bartender, and the second bar's comes last, so people[1] is the one who asks.
    started<tolvane2::mission::MissionPostLead>(barA, {people[0]});
    started<tolvane2::mission::MissionPostLead>(church, {people[2]});
    started<tolvane2::mission::MissionPostLead>(barB, {people[1]});

    struct Case {
        bool assistantAlive;
        int answer;
        const Lines* told;
        int morale;
    };
    const std::vector<Case> cases{{false, 1, &lines::CASINO_OPENS, 65},
                                  {true, 1, &lines::CASINO_ASSISTANTS, 65},
                                  {false, 2, &lines::CASINO_REFUSED, 60}};
    // Lives outside the loop because the assistant, once made, stays on the roster. The last row
    // still has one at home, but there the casino is refused, so it makes no difference.
    PellinPtr assistant;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "assistant " << c.assistantAlive << ", answer " << c.answer);
        // Drops the answer of the row before, since either answer closes the offer. The three lead
        // missions stay, so the same bartender asks again.
        underWay();
        fort().morale(60);
        if (c.assistantAlive && !assistant) {
            assistant = survivor({{Pellin::SKILL_SCIENCE, 30}}, Pellin::NPC_CURE_ASSISTANT, "Ivo Lind");
        }
        auto page = asChoice(gangs->casino());
        ASSERT_TRUE(page);
        // The leading space and the city name are part of the expected title, which is built at
        // run time.
        EXPECT_EQ(page->title(), " " + fort().cityName + "赌场");
        EXPECT_EQ(page->mentionedPellin(), people[1]);
        EXPECT_EQ(page->square(), barB);
        auto outcome = page->optionChosen(c.answer);
        EXPECT_TRUE(tells(outcome, *c.told));
        EXPECT_EQ(outcome->square(), barB);
        EXPECT_EQ(fort().morale(), c.morale);
        EXPECT_TRUE(fort().hasPlot(c.answer == 1 ? PlotGangs::CASINO_YES : PlotGangs::CASINO_NO));
        EXPECT_EQ(gangs->casino(), nullptr) << "once";
        // Compares addresses to find the row that uses this table; it is the one telling that also
        // names the scientist.
        if (c.told == &lines::CASINO_ASSISTANTS) {
            EXPECT_TRUE(says(outcome, plot::PlotCure::SCIENTIST_NAME));
        }
    }
}

TEST_F(GangsTest, TheDefectorCallsByRadioFromADefenceBuildingAndHerRescueIsOfferedWhateverTheAnswer) {
    underWay();
    // The conditions are met one at a time, so each null shows which one is still lacking: first
    // the radio, then a fortified defence building.
    EXPECT_EQ(gangs->defectorRadios(), nullptr) << "no radio";
    research(MissionTech::TECH_RADIO);
    EXPECT_EQ(gangs->defectorRadios(), nullptr) << "no defence building";
    auto police = fortify(3, 4, MapSquareType::police);
    EXPECT_FALSE(MissionPlotGangsRescue(police).canShow());

    for (const int answer : {1, 2}) {
        underWay();
        auto page = asChoice(gangs->defectorRadios());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), "帮派叛逃者");
        // Checked before an option is chosen: the call itself opens the rescue, and the answer
        // changes nothing but the text that follows.
        EXPECT_TRUE(fort().hasPlot(PlotGangs::RESCUE_AVAILABLE)) << "recorded with the call";
        EXPECT_TRUE(MissionPlotGangsRescue(police).canShow());
        auto outcome = page->optionChosen(answer);
        EXPECT_EQ(outcome->square(), police);
        EXPECT_TRUE(tells(outcome, answer == 1 ? lines::RESCUE_LATER : lines::RESCUE_NO_HANDS));
        EXPECT_EQ(gangs->defectorRadios(), nullptr) << "once";
    }
}

TEST_F(GangsTest, GunsSoldiersAndASubwayStationAreEachAPointOnce) {
    underWay();
    // Given to no owner, these still count for the fort. The three together are not enough, and
    // adding the rocket launcher tips the balance.
    give(nullptr, EquipType::PISTOL);
    give(nullptr, EquipType::SHOTGUN);
    give(nullptr, EquipType::CROWBAR);
    EXPECT_EQ(gangs->hasGuns(), nullptr);
    give(nullptr, EquipType::ROCKET_LAUNCHER);
    auto guns = gangs->hasGuns();
    ASSERT_TRUE(guns);
    EXPECT_EQ(guns->title(), "全副武装");
    EXPECT_EQ(gangs->hasGuns(), nullptr);

    EXPECT_EQ(gangs->lotsaSoldiers(), nullptr);
    // Three veterans of 100 soldiering each lift the fort over the mark that the fixture's own
    // people do not reach.
    for (int i = 0; i < 3; ++i) survivor({{Pellin::SKILL_SOLDIERING, 100}}, "", "Vet Ranks");
    auto soldiers = gangs->lotsaSoldiers();
    ASSERT_TRUE(soldiers);
    EXPECT_EQ(soldiers->title(), "这么多战士");
    EXPECT_EQ(gangs->lotsaSoldiers(), nullptr);

    EXPECT_EQ(gangs->hasSubway(), nullptr);
    auto station = fortify(3, 4, MapSquareType::subway);
    auto subway = gangs->hasSubway();
    ASSERT_TRUE(subway);
    EXPECT_EQ(subway->title(), "接近末日审判会总部");
    EXPECT_EQ(subway->square(), station);
    EXPECT_EQ(gangs->hasSubway(), nullptr);
    // Each of the three was asked again after its page, so a total of three shows that the repeats
    // added nothing.
    EXPECT_EQ(gangs->points(), 3);
}

// ---- The war ----

TEST_F(GangsTest, FivePointsBringTheWarOfferOnceAndEitherAnswerOpensTheWar) {
    auto police = fortify(3, 4, MapSquareType::police);
    auto subway = fortify(6, 4, MapSquareType::subway);
    struct Case {
        std::string reason;  // held besides the five points
        std::string says;
        int answer;
    };
    const std::vector<Case> cases{
        {PlotGangs::RESCUE_COMPLETE, "Brannock", 1},
        {PlotGangs::DISTANT_MISSION_YES, plainPart(lines::WAR_FORTRESS_KNOWN), 2},
        {"", plainPart(lines::WAR_ASK_HILL_FOLK), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reason " << c.reason << ", answer " << c.answer);
        underWay();
        for (const auto& key : {PlotGangs::PASSING_WOMAN_YES, PlotGangs::CAGE_FIGHTS_YES,
                                PlotGangs::CASINO_YES, PlotGangs::HAS_GUNS, PlotGangs::LOTSA_SOLDIERS}) {
            recordedAgo(key, 3);
        }
        if (!c.reason.empty()) recordedAgo(c.reason, 3);
        // The fifth point ends the middle, so the next page from doPlot() is the war offer and not
        // another event.
        EXPECT_FALSE(gangs->pointsInProgress());
        EXPECT_FALSE(MissionPlotWinGangs(police).canShow());
        auto page = asChoice(gangs->doPlot());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), "进攻末日审判");
        // The offer belongs to no square, while the page after the answer is set at the police
        // station.
        EXPECT_EQ(page->square(), nullptr);
        EXPECT_EQ(count(page), 1);
        EXPECT_TRUE(says(page, c.says));
        // Recorded before the answer, so the war missions open whichever option is chosen, even
        // when the hill folk are not asked.
        EXPECT_TRUE(fort().hasPlot(PlotGangs::WAR_AVAILABLE)) << "recorded with the offer";
        auto outcome = page->optionChosen(c.answer);
        EXPECT_TRUE(tells(outcome, c.answer == 1 ? lines::WAR_HILL_FOLK_JOIN : lines::WAR_ALONE));
        EXPECT_EQ(outcome->square(), police);
        EXPECT_TRUE(MissionPlotWinGangs(police).canShow());
        EXPECT_TRUE(MissionPlotWinGangs(subway).canShow());
        EXPECT_EQ(gangs->doPlot(), nullptr) << "the war is offered once";
    }
    // With the subway held and the defector not, the subway is the way in.
    underWay();
    // The subway takes the place of the passing woman among the five points. The distant mission
    // is held too, so two reasons compete and the subway's must win.
    for (const auto& key : {PlotGangs::HAS_SUBWAY, PlotGangs::CAGE_FIGHTS_YES, PlotGangs::CASINO_YES,
                            PlotGangs::HAS_GUNS, PlotGangs::LOTSA_SOLDIERS, PlotGangs::DISTANT_MISSION_YES}) {
        recordedAgo(key, 3);
    }
    auto page = gangs->doPlot();
    ASSERT_TRUE(page);
    EXPECT_TRUE(says(page, plainPart(lines::WAR_THANKS_SUBWAY)));
    EXPECT_FALSE(says(page, plainPart(lines::WAR_FORTRESS_KNOWN)));

    // Finished once the war is won.
    fort().addPlot(PlotGangs::GANGS_END);
    EXPECT_EQ(gangs->doPlot(), nullptr);
}

// ---- Hooks ----

TEST_F(GangsTest, TheCageFightsAreOfferedOnceWhileTheStoryIsUnderWayInPlaceOfTheClearingsPage) {
    auto police = map().getMapsquare(3, 4);
    police->setType(MapSquareType::police);
    // Builds a new page on each call, so an offer made from one clearing cannot carry anything
    // into the next.
    auto clearing = [&] {
        auto page = std::make_shared<Result>(Result::TYPE_MISSION, "", police, std::nullopt, nullptr,
                                             PellinList{people[0], people[1]});
        page->addStatChange(Result::STAT_KILLED_ZOMBIES, 12);
        return page;
    };
    fort().plotEventDays.clear();
    EXPECT_EQ(gangs->cageFights(clearing()), nullptr) << "not started";

    struct Case {
        int answer;
        bool churchRising;
        const Lines* told;
        int morale;
    };
    // Holding the fights lifts morale from 60 to 70 and refusing leaves it alone. The row with the
    // church story comes last because the ChurchRising it installs stays in place for the rest of
    // the loop.
    const std::vector<Case> cases{{1, false, &lines::CAGE_FIGHTS_HELD, 70},
                                  {2, false, &lines::CAGE_FIGHTS_REFUSED, 60},
                                  {2, true, &lines::CAGE_FIGHTS_WRITER_GLAD, 60}};
    auto church = fortify(6, 4, MapSquareType::church);
    church->safeUntilDay = MapSquare::PERMASAFE_DAY;
    auto writer = survivor({{Pellin::SKILL_LEADING, 40}}, Pellin::NPC_EMBRACE_WRITER, "Ezra Pike");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer << ", church " << c.churchRising);
        underWay();
        fort().morale(60);
        if (c.churchRising) PlotManager::plotEmbrace = std::make_shared<ChurchRising>();
        auto before = clearing();
        auto page = asChoice(gangs->cageFights(before));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), "僵尸笼格斗");
        EXPECT_EQ(page->square(), police);
        EXPECT_EQ(page->mentionedPellin(), before->mentionedPellin());
        // The offer replaces the clearing's page, so the kills must be carried over or the day's
        // report would lose them.
        EXPECT_EQ(page->getStat(Result::STAT_KILLED_ZOMBIES), 12);
        // The two entries are the first raid and first help from underWay(). Unlike the radio call
        // and the war offer, this one is recorded by the answer.
        EXPECT_TRUE(fort().plotEventDays.size() == 2u) << "nothing recorded before the answer";
        auto outcome = page->optionChosen(c.answer);
        EXPECT_TRUE(tells(outcome, *c.told));
        EXPECT_EQ(fort().morale(), c.morale);
        // While the church story runs, a refusal is told from the church with the writer in it;
        // otherwise the page stays where the clearing took place.
        if (c.churchRising) {
            EXPECT_EQ(outcome->square(), church);
            EXPECT_EQ(outcome->mentionedPellin(), writer);
        } else {
            EXPECT_EQ(outcome->square(), police);
        }
        EXPECT_EQ(gangs->cageFights(clearing()), nullptr) << "once";
    }
}

TEST_F(GangsTest, AFarMissionSpotsTheGangOnceWhileTheStoryIsUnderWay) {
    auto far = map().getMapsquare(8, 8);
    auto mission = std::make_shared<tolvane2::mission::Mission>(far);
    mission->actionText = "侦察中";
    mission->replacePellins({people[0], people[1]});
    fort().plotEventDays.clear();
    EXPECT_EQ(gangs->distantMission(mission), nullptr);
    // A sighting before the story has started must leave no record, or the question could not be
    // put later.
    EXPECT_FALSE(fort().hasPlot(PlotGangs::DISTANT_MISSION_START));

    for (const int answer : {1, 2}) {
        underWay();
        auto page = asChoice(gangs->distantMission(mission));
        ASSERT_TRUE(page);
        // The question and its answer have separate keys: this one stops a second sighting, and
        // the YES or NO below tells how it was answered.
        EXPECT_TRUE(fort().hasPlot(PlotGangs::DISTANT_MISSION_START)) << "recorded with the question";
        EXPECT_EQ(page->title(), "发现帮派");
        EXPECT_EQ(page->square(), far);
        EXPECT_EQ(page->pellinsClone(), (PellinList{people[0], people[1]}));
        EXPECT_TRUE(says(page, "侦察中"));
        auto outcome = page->optionChosen(answer);
        EXPECT_EQ(outcome->title(), "发现帮派");
        EXPECT_EQ(outcome->square(), far);
        EXPECT_EQ(fort().hasPlot(PlotGangs::DISTANT_MISSION_YES), answer == 1);
        EXPECT_EQ(fort().hasPlot(PlotGangs::DISTANT_MISSION_NO), answer == 2);
        EXPECT_EQ(gangs->distantMission(mission), nullptr) << "once";
    }
}

TEST_F(GangsTest, TheFoodRiotsAskForTwoSoldiersAndThreeFoodSoTheStarvingEveningNeverPutsThem) {
    // Building the page already takes 5 morale from the fort, so each call has a cost of its own
    // and morale is set before it, not after.
    auto starving = [&] {
        auto page = std::make_shared<Result>(Result::TYPE_STARVATION, "Starvation", home[0], std::nullopt,
                                             nullptr, people);
        page->addMorale(-5);
        return page;
    };
    underWay();
    // Ten food is plenty, so the lack of soldiers alone stops the riot. Further down there are two
    // soldiers and the store of two is what stops it.
    fort().numFood(10);
    EXPECT_EQ(PlotGangs::foodRiots(starving()), nullptr) << "fewer than two soldiers";
    survivor({{Pellin::SKILL_SOLDIERING, 30}}, "", "Gus Ward");
    survivor({{Pellin::SKILL_SOLDIERING, 30}}, "", "Hal Ward");
    fort().numFood(2);
    EXPECT_EQ(PlotGangs::foodRiots(starving()), nullptr) << "less than three food";

    struct Case {
        int answer;
        int food;
        int morale;
    };
    // Each starving page costs its 5 morale.
    for (const Case c : {Case{1, 10, 50}, Case{2, 0, 55}}) {
        SCOPED_TRACE(c.answer);
        underWay();
        fort().numFood(10);
        fort().morale(60);
        auto page = asChoice(PlotGangs::foodRiots(starving()));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), "粮食危机");
        EXPECT_EQ(page->square(), home[0]);
        EXPECT_EQ(page->getStat(Result::STAT_MORALE), -5) << "the starving page's figures carry over";
        auto outcome = page->optionChosen(c.answer);
        EXPECT_EQ(fort().numFood(), c.food);
        EXPECT_EQ(fort().morale(), c.morale);
        if (c.answer == 1) {
            EXPECT_TRUE(fort().hasPlot(PlotGangs::FOOD_RIOTS_CONTROL));
            EXPECT_GE(outcome->mentionedPellin()->getSkillLevel(Pellin::SKILL_SOLDIERING), 1);
        } else {
            EXPECT_TRUE(fort().hasPlot(PlotGangs::FOOD_RIOTS_APPEASE));
        }
        EXPECT_EQ(PlotGangs::foodRiots(starving()), nullptr) << "once";
    }

    // The evening's food step asks only once the colony has eaten all it had: no riot, ever.
    underWay();
    fort().numFood(10);
    // Far more mouths than the ten food can feed, so the store is empty by the time the riot could
    // be asked. The two soldiers are still there and the record was just cleared, so the lack of
    // food is what rules it out.
    for (int i = 0; i < 30; ++i) survivor({}, "", "Hungry Mouth");
    DayReport::clearResults();
    tolvane2::fort::FoodManager::startFood();
    tolvane2::fort::FoodManager::finishFood();
    // Must stop the test when it fails, as back() on an empty list is undefined.
    ASSERT_FALSE(DayReport::results().empty());
    EXPECT_EQ(DayReport::results().back()->title(), "Starvation");
    EXPECT_FALSE(asChoice(DayReport::results().back()));
}

TEST_F(GangsTest, TheDefectorIsFoundByHerRoleLivingOrDead) {
    EXPECT_EQ(PlotGangs::defector(), nullptr);
    survivor({}, "", "Brannock", false);
    EXPECT_EQ(PlotGangs::defector(), nullptr) << "the name alone is not her";
    auto her = makeDefector(true);
    EXPECT_EQ(PlotGangs::defector(), her);
}

// ---- Texts ----

TEST_F(GangsTest, EveryTextHasItsCandidatesAndEveryTagIsFilled) {
    // Holds a reference to the story's own table, not a copy; the name serves just to label a
    // failure.
    struct Table {
        const char* name;
        const Lines& lines;
        int candidates;
    };
    const std::vector<Table> tables{
        {"FIRST_RAID", lines::FIRST_RAID, 2},
        {"FIRST_HELP", lines::FIRST_HELP, 2},
        {"RAID_INJURED", lines::RAID_INJURED, 2},
        {"RAID_KILLED", lines::RAID_KILLED, 2},
        {"RAID_FOOD_STOLEN", lines::RAID_FOOD_STOLEN, 2},
        {"RAID_MASSIVE_DEFENSE", lines::RAID_MASSIVE_DEFENSE, 1},
        {"RAID_BEATEN_OFF", lines::RAID_BEATEN_OFF, 2},
        {"REVENGE_RAID", lines::REVENGE_RAID, 1},
        {"HELP", lines::HELP, 2},
        {"LOTSA_SOLDIERS", lines::LOTSA_SOLDIERS, 1},
        {"PASSING_WOMAN_MEETS_DEFECTOR", lines::PASSING_WOMAN_MEETS_DEFECTOR, 1},
        {"PASSING_WOMAN_FLEEING", lines::PASSING_WOMAN_FLEEING, 1},
        {"PASSING_WOMAN_STORY", lines::PASSING_WOMAN_STORY, 1},
        {"PASSING_WOMAN_HURRIES", lines::PASSING_WOMAN_HURRIES, 1},
        {"CASINO_OFFER", lines::CASINO_OFFER, 1},
        {"CASINO_ASSISTANTS", lines::CASINO_ASSISTANTS, 1},
        {"CASINO_OPENS", lines::CASINO_OPENS, 1},
        {"CASINO_REFUSED", lines::CASINO_REFUSED, 1},
        {"RADIO_CALL", lines::RADIO_CALL, 1},
        {"RESCUE_LATER", lines::RESCUE_LATER, 1},
        {"RESCUE_NO_HANDS", lines::RESCUE_NO_HANDS, 1},
        {"HAS_GUNS", lines::HAS_GUNS, 1},
        {"HAS_SUBWAY", lines::HAS_SUBWAY, 1},
        {"WAR_HILL_FOLK_JOIN", lines::WAR_HILL_FOLK_JOIN, 1},
        {"WAR_ALONE", lines::WAR_ALONE, 1},
        {"CAGE_FIGHTS_OFFER", lines::CAGE_FIGHTS_OFFER, 1},
        {"CAGE_FIGHTS_HELD", lines::CAGE_FIGHTS_HELD, 1},
        {"CAGE_FIGHTS_WRITER_GLAD", lines::CAGE_FIGHTS_WRITER_GLAD, 1},
        {"CAGE_FIGHTS_REFUSED", lines::CAGE_FIGHTS_REFUSED, 1},
        {"DISTANT_GANG_SEEN", lines::DISTANT_GANG_SEEN, 1},
        {"DISTANT_FOLLOWED", lines::DISTANT_FOLLOWED, 1},
        {"DISTANT_LET_GO", lines::DISTANT_LET_GO, 1},
        {"FOOD_RIOTS_OFFER", lines::FOOD_RIOTS_OFFER, 1},
        {"FOOD_RIOTS_CONTROLLED", lines::FOOD_RIOTS_CONTROLLED, 1},
        {"FOOD_RIOTS_FIRE", lines::FOOD_RIOTS_FIRE, 1},
    };
    // The harsh and the mild wording differ where the story has both.
    const std::vector<const Lines*> twoWordings{&lines::RAID_INJURED, &lines::RAID_KILLED,
                                                &lines::HELP,         &lines::CASINO_ASSISTANTS,
                                                &lines::WAR_ALONE,    &lines::DISTANT_FOLLOWED};
    // Where both wordings exist, a line without its mild one would show the coarse text to a
    // player who turned harsh language off.
    for (const auto* table : twoWordings) {
        for (const auto& line : *table) EXPECT_FALSE(line.mild.empty()) << line.coarse;
    }
    // The name and the city carry characters that mean something in tags and markup, so the checks
    // below also cover values that could be mistaken for them.
    people[0]->pellinName("Jo [Bo] <Li>");
    fort().cityName = "A&B";
    for (const bool harsh : {false, true}) {
        tolvane2::game::Player::harshLanguage(harsh);
        for (const Table& t : tables) {
            SCOPED_TRACE(testing::Message() << t.name << (harsh ? ", harsh" : ", mild"));
            auto page = std::make_shared<Result>(Result::TYPE_EVENT, "", home[0], std::nullopt, people[0]);
            TraceCapture trace;
            tolvane2::mission::texts::addLines(*page, t.lines, {"3"});
            EXPECT_EQ(count(page), t.candidates);
            // An empty trace means that filling the tags raised no complaint.
            EXPECT_EQ(trace.text(), "");
            for (const auto& text : page->possibleText) {
                // A bracket left here is either a tag nobody filled or one from the survivor's
                // name that went in as it stood; neither may reach the page.
                EXPECT_EQ(text.find('['), std::string::npos) << text;
                // The city name may appear, but not with its raw ampersand.
                EXPECT_EQ(text.find("A&B"), std::string::npos) << text;
                EXPECT_EQ(text.find('{'), std::string::npos) << text;
            }
        }
    }
}

}  // namespace
