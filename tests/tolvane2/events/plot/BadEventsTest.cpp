// The bad daily events: wild dogs and madmen, illness, grumbling about drink and electricity, spoiled
// food and failed crops, and the wall blown open.
#include <gtest/gtest.h>

#include "PlotFixture.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/events/plot/PlotDailyEventsTexts.h"
#include "tolvane2/events/plot/PlotEmbrace.h"
#include "tolvane2/events/plot/PlotGangs.h"

namespace {

using namespace plot_testing;
using tolvane2::events::Result;
namespace plot = tolvane2::events::plot;
namespace texts = tolvane2::events::plot::daily_texts;

// The three outcomes exclude each other: expectFate() holds the victim's state and both counters
// of the page against one value, so a killed survivor must not be counted as injured too.
enum class Fate { spared, injured, killed };

// The tables here run many cases against one colony, so whatever a case changes has to be put back
// or set anew before the next one. restore() does this for the survivors and morale; buildings,
// research and the day are set inside the loops.
class BadEventsTest : public PlotFixture {
  protected:
    // Everyone alive, well and at home again.
    void restore() {
        fort().missions.clear();
        // Goes through the fixture's own list and not the roster's, so that a survivor who is no
        // longer among the living is reached too.
        for (const auto& p : people) {
            p->dead = false;
            p->howDied.clear();
        }
        roster().livingPellins = people;
        // The starting point expectFate() counts from: 60 stays 60 for a spared survivor and
        // becomes 55 otherwise.
        fort().morale(60);
    }
    // What befell the page's survivor, and what the page and the colony show of it.
    void expectFate(const ResultPtr& page, Fate fate, const std::string& cause = "") {
        // The scripts that end up here all begin with a draw of 0.0, which picks the first
        // survivor. A failed ASSERT below leaves only this helper; the calling loop goes on with
        // its next case.
        const auto& victim = people[0];
        ASSERT_EQ(page->mentionedPellin(), victim);
        EXPECT_EQ(victim->dead, fate == Fate::killed);
        EXPECT_EQ(victim->isInjured(), fate == Fate::injured);
        EXPECT_EQ(page->getStat(Result::STAT_INJURED_PELLINS), fate == Fate::injured ? 1 : 0);
        EXPECT_EQ(page->getStat(Result::STAT_KILLED_PELLINS), fate == Fate::killed ? 1 : 0);
        // An injury and a death cost the same 5 points of morale.
        EXPECT_EQ(fort().morale(), fate == Fate::spared ? 60 : 55);
        // The cause is compared for deaths only, so the other rows can leave it empty.
        if (fate == Fate::killed) {
            EXPECT_EQ(victim->howDied, cause);
        }
    }
};

TEST_F(BadEventsTest, DogsAndMadmenReachASurvivorByTheFortsDanger) {
    // Draws: the survivor (the first), dogs (0) or a madman (0.9), whether they reach him, whether
    // he lives. A thousand zombies around the fort make the danger 90; none make it 0.
    struct Case {
        int zombies;
        // Turns a madman's deadly attack into a harmless one: the two rows with the draws 0.0,
        // 0.9, 0.5, 0.999 differ in the hospital alone, and the survivor is spared in one and
        // killed in the other.
        bool hospital;
        std::vector<double> draws;
        std::string title;
        Fate fate;
        int texts;
        std::string cause;
    };
    // The third draw has to fall below the danger taken as a percentage. At danger 90 a draw of
    // 0.5 reaches the survivor and 0.95 does not; at danger 0 even 0.0 misses. Only after a hit is
    // a fourth value needed: 0.0 leaves him injured, 0.999 kills him.
    const std::vector<Case> cases{
        {0, false, {0.0, 0.0, 0.0}, "Dogs Attack", Fate::spared, 4, ""},
        {1000, false, {0.0, 0.0, 0.95}, "Dogs Attack", Fate::spared, 4, ""},
        {1000, false, {0.0, 0.0, 0.5, 0.0}, "Dogs Attack", Fate::injured, 4, ""},
        {1000,
         false,
         {0.0, 0.0, 0.5, 0.999},
         "Dogs Attack",
         Fate::killed,
         4,
         "Killed in the fort by wild dogs"},
        {0, false, {0.0, 0.9, 0.0}, "疯子袭击", Fate::spared, 2, ""},
        {1000, true, {0.0, 0.9, 0.5, 0.999}, "疯子袭击", Fate::spared, 2, ""},
        {1000, false, {0.0, 0.9, 0.5, 0.0}, "疯子袭击", Fate::injured, 1, ""},
        {1000, false, {0.0, 0.9, 0.5, 0.999}, "疯子袭击", Fate::killed, 2, "Killed by a madman"},
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(testing::Message() << "case " << n << " " << c.title);
        restore();
        // Written in both directions for every case, since a hospital left standing from the row
        // before would spare the next victim.
        home[3]->setType(c.hospital ? MapSquareType::hospital : MapSquareType::burbs);
        map().getMapsquare(3, 4)->setNumZombies(c.zombies);
        // Set up once the colony is ready, and gone at the end of the pass, so each case starts at
        // the first number of its own script.
        ScriptedRandom script(c.draws);
        auto page = events.randomAttack();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->type, Result::TYPE_ATTACK);
        EXPECT_EQ(page->title(), c.title);
        EXPECT_EQ(count(page), c.texts);
        expectFate(page, c.fate, c.cause);
    }
}

TEST_F(BadEventsTest, IllnessIsCuredByAHospitalAndLateInTheGameMayBeAHiddenBite) {
    // Draws: the survivor, then from day 65 whether it is a bite, then whether he lives.
    struct Case {
        int day;
        bool hospital;
        // The row that survives the bite has the antivenom and a hospital together; the bitten
        // survivor who has neither dies.
        bool antivenom;
        // Harsh language adds one more text to choose from: 4 become 5 for an illness survived, 3
        // become 4 for a death.
        bool harsh;
        std::vector<double> draws;
        std::string title;
        Fate fate;
        int texts;
        std::string cause;
    };
    // Day 65 changes the meaning of the second draw. On day 64 the draws 0.0, 0.0 mean the first
    // survivor, who lives and is injured; on day 65 the same two mean the first survivor, bitten,
    // who dies. There 0.5 is no bite, and a third draw then decides whether he lives, unless a
    // hospital cures him first.
    const std::vector<Case> cases{
        {64, false, false, false, {0.0, 0.0}, "疾病来袭", Fate::injured, 4, ""},
        {64, false, false, true, {0.0, 0.0}, "疾病来袭", Fate::injured, 5, ""},
        {64, false, false, false, {0.0, 0.999}, "疾病来袭", Fate::killed, 3, "死于疾病"},
        {64, false, false, true, {0.0, 0.999}, "疾病来袭", Fate::killed, 4, "死于疾病"},
        {64, true, false, false, {0.0, 0.0}, "疾病被治愈", Fate::spared, 4, ""},
        {65, false, false, false, {0.0, 0.0}, "僵尸咬伤", Fate::killed, 3, "死于僵尸感染"},
        {65, true, true, false, {0.0, 0.0}, "僵尸咬伤", Fate::spared, 1, ""},
        {65, true, false, false, {0.0, 0.5}, "疾病被治愈", Fate::spared, 4, ""},
        {65, false, false, false, {0.0, 0.5, 0.0}, "疾病来袭", Fate::injured, 4, ""},
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(testing::Message() << "case " << n << " " << c.title);
        restore();
        fort().day = c.day;
        // Without this the antivenom of one row would still be known in the rows after it.
        fort().techProgress.clear();
        if (c.antivenom) research(MissionTech::TECH_ZOMBIE_ANTIVENOM);
        home[3]->setType(c.hospital ? MapSquareType::hospital : MapSquareType::burbs);
        // The setting belongs to the Player class and not to this colony, so it outlives a case.
        // Every row sets it, and the last one leaves it off.
        tolvane2::game::Player::harshLanguage(c.harsh);
        ScriptedRandom script(c.draws);
        auto page = events.illness();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->type, Result::TYPE_EVENT);
        EXPECT_EQ(page->title(), c.title);
        EXPECT_EQ(count(page), c.texts);
        // Only a cure has to point at the hospital. The bite stopped by antivenom also has a
        // hospital in the colony, but its page is not held to this.
        if (c.title == "疾病被治愈") {
            EXPECT_EQ(page->squares, SquareList{home[3]});
        }
        expectFate(page, c.fate, c.cause);
    }
}

TEST_F(BadEventsTest, LateInTheGameTheColonyMissesABarAndElectricity) {
    using Event = ResultPtr (OpenEvents::*)();
    // Both demands follow the same rules, so one table serves them, with the method to call as a
    // column.
    struct Case {
        Event event;
        int morale;
        int day;
        bool bar;
        bool electricity;
        std::string title;  // "-" for none
        int texts;
    };
    const Event bar = &OpenEvents::demandBar;
    const Event power = &OpenEvents::demandElectricity;
    // Each demand has rows just short of its limits: morale 24 or day 64 gives nothing, 25 and 65
    // together do. What the colony already has silences only its own demand: electricity does not
    // stop the call for a bar, nor a bar the call for electricity. The last row shows that high
    // morale and a later day do not end the complaint.
    const std::vector<Case> cases{
        {bar, 24, 65, false, false, "-", 0},          {bar, 25, 64, false, false, "-", 0},
        {bar, 25, 65, true, false, "-", 0},           {bar, 25, 65, false, true, "糟糕的月光酒", 3},
        {power, 24, 65, false, false, "-", 0},        {power, 25, 64, false, false, "-", 0},
        {power, 25, 65, false, true, "-", 0},         {power, 25, 65, true, false, "没有电力", 7},
        {power, 90, 100, true, false, "没有电力", 7},
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(testing::Message() << "case " << n);
        fort().day = c.day;
        home[3]->setType(c.bar ? MapSquareType::bar : MapSquareType::burbs);
        fort().techProgress.clear();
        if (c.electricity) research(MissionTech::TECH_ELECTRICITY);
        // Comes after the building and the research, so that nothing they do to morale can shift
        // the value the case starts from.
        fort().morale(c.morale);
        ScriptedRandom script({0.0});
        // The outer parentheses are required, because a call binds tighter than .* does; c.event
        // is read first for the same reason.
        auto page = (events.*c.event)();
        if (c.title == "-") {
            EXPECT_EQ(page, nullptr);
            EXPECT_EQ(fort().morale(), c.morale);
            continue;
        }
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), c.title);
        EXPECT_EQ(count(page), c.texts);
        EXPECT_EQ(page->getStat(Result::STAT_MORALE), -5);
        // The page reports the full 5 points, but morale itself does not sink below the bonus from
        // buildings. Starting from 25 it ends at 20, or at the bonus if that is higher.
        EXPECT_EQ(fort().morale(), std::max(c.morale - 5, fort().moraleBuildingBonus()));
    }
}

// Spoiled stores and blighted crops take the same share, and each is prevented by a research of
// its own: preservation saves the stores but not the crops, as the last row shows, and pesticides
// save the crops.
TEST_F(BadEventsTest, TwoFarmSquaresMayLoseAShareOfTheStoreUnlessResearchSavesIt) {
    // Draws: the share (0.2 + draw x 0.2 of the store, fraction dropped), the page's survivor,
    // then the stores (0) or the crops (0.9).
    const auto* farm = MapSquareType::farm;
    struct Case {
        std::vector<const MapSquareType*> farms;
        int food;
        std::vector<double> draws;
        std::string research;
        std::string title;  // "-" for none
        int loss;
        int texts;
    };
    // With 100 food a draw of 0.5 gives 0.2 + 0.5 x 0.2 = 0.3, a loss of 30; with 20 food it is 6,
    // which is enough for a page. With 12 food and 0.999 the share is 0.3998 and the loss 4.79,
    // cut to 4, which is again too little.
    const std::vector<Case> cases{
        {{MapSquareType::farmTall}, 100, {0.5, 0.0, 0.0}, "", "-", 0, 0},  // one square, however large
        {{farm, farm}, 20, {0.0}, "", "-", 0, 0},                          // 20 x 0.2 = 4: too little
        {{farm, farm}, 20, {0.5, 0.0, 0.0}, "", "Food Goes Bad", 6, 2},
        {{farm, farm}, 12, {0.999}, "", "-", 0, 0},
        {{farm, farm}, 100, {0.5, 0.0, 0.0}, MissionTech::TECH_FOOD_PRESERVATION, "Food Preserved", 0, 1},
        {{farm, farm}, 100, {0.5, 0.0, 0.9}, "", "Farm Blight", 30, 2},
        {{farm, farm},
         100,
         {0.5, 0.0, 0.9},
         MissionTech::TECH_FOOD_PESTICIDES,
         "Farm Blight Prevented",
         0,
         2},
        {{farm, farm}, 100, {0.5, 0.0, 0.9}, MissionTech::TECH_FOOD_PRESERVATION, "Farm Blight", 30, 2},
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(testing::Message() << "case " << n << " " << c.title);
        // Clears the farms of the previous case first; a single farm would otherwise find a second
        // one still standing beside it.
        for (const auto& square : home) square->setType(MapSquareType::apartment);
        for (std::size_t i = 0; i < c.farms.size(); ++i) home[i]->setType(c.farms[i]);
        fort().techProgress.clear();
        if (!c.research.empty()) research(c.research);
        fort().numFood(c.food);
        ScriptedRandom script(c.draws);
        auto page = events.farmBlight();
        if (c.title == "-") {
            EXPECT_EQ(page, nullptr);
            EXPECT_EQ(fort().numFood(), c.food);
            continue;
        }
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), c.title);
        EXPECT_EQ(count(page), c.texts);
        // Both farms are shown even when research saved the food and the loss is 0.
        EXPECT_EQ(page->squares, SquareList(home.begin(), home.begin() + 2));
        EXPECT_EQ(page->getStat(Result::STAT_FOOD), -c.loss);
        EXPECT_EQ(fort().numFood(), c.food - c.loss);
    }
}

// Two wronged parties are needed, and the page names exactly two. They come in the fixed order
// arsonist, writer, gang, scientist, whatever the order in which the wrongs were recorded.
TEST_F(BadEventsTest, TheWallIsBlownOpenOnceByTwoOfThoseTheColonyWronged) {
    const std::string arsonist = texts::SUSPECT_ARSONIST, writer = texts::SUSPECT_WRITER,
                      gang = texts::SUSPECT_GANG, scientist = texts::SUSPECT_SCIENTIST;
    struct Case {
        int day;
        std::vector<std::string> keys;
        std::string blamed;  // "-" for no sabotage
    };
    // One wrong is not enough, and a gang that was defeated no longer counts: the third row leaves
    // the scientist alone, so nothing happens. With all four wronged the first two are named. The
    // day 90 row lists the scientist before the gang and still expects the gang first. The last
    // row holds the sabotage itself as already recorded, which rules out another.
    const std::vector<Case> cases{
        {84, {plot::PlotAirport::MANHUNT_NO, plot::PlotEmbrace::FOUND_CHURCH_NO}, "-"},
        {85, {plot::PlotAirport::MANHUNT_NO}, "-"},
        {85,
         {plot::PlotGangs::RESCUE_COMPLETE, plot::PlotGangs::WIN_DEFEATED_GANG,
          plot::PlotCure::SCIENTIST_JOINS_NO},
         "-"},
        {85,
         {plot::PlotAirport::MANHUNT_NO, plot::PlotEmbrace::FOUND_CHURCH_NO, plot::PlotGangs::RESCUE_COMPLETE,
          plot::PlotCure::SCIENTIST_JOINS_NO},
         arsonist + ", or " + writer + "."},
        {85,
         {plot::PlotGangs::RESCUE_COMPLETE, plot::PlotGangs::WIN_DEFEATED_GANG, plot::PlotAirport::MANHUNT_NO,
          plot::PlotCure::SCIENTIST_JOINS_NO},
         arsonist + ", or " + scientist + "."},
        {90,
         {plot::PlotCure::SCIENTIST_JOINS_NO, plot::PlotGangs::RESCUE_COMPLETE},
         gang + ", or " + scientist + "."},
        {90, {PlotOther::SABOTAGE, plot::PlotAirport::MANHUNT_NO, plot::PlotEmbrace::FOUND_CHURCH_NO}, "-"},
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(testing::Message() << "case " << n);
        fort().plotEventDays.clear();
        fort().day = c.day;
        for (const auto& key : c.keys) recordedAgo(key, 30);
        // The sabotage of an earlier case took two of the four squares, so all are fortified
        // again.
        for (const auto& square : home) square->setFortified(true);
        auto page = OpenEvents::sabotage();
        if (c.blamed == "-") {
            EXPECT_EQ(page, nullptr);
            // A night without sabotage must leave no trace, neither a new key nor a lost square.
            EXPECT_EQ(fort().plotEventDays.size(), c.keys.size());
            EXPECT_EQ(fort().fortifiedSquares.size(), 4u);
            continue;
        }
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), "Disaster!");
        EXPECT_TRUE(page->pellinsClone().empty());
        EXPECT_EQ(fort().plotEventDays[PlotOther::SABOTAGE], c.day);
        ASSERT_EQ(count(page), 1);
        const std::string& text = page->possibleText.front();
        // Compares the very end of the text, which fixes both names, their order and the closing
        // full stop.
        EXPECT_EQ(text.substr(text.size() - c.blamed.size()), c.blamed) << text;
        // Four squares lose two: the fewest the sabotage ever takes.
        EXPECT_EQ(page->squares.size(), 2u);
        EXPECT_EQ(fort().fortifiedSquares.size(), 2u);
        EXPECT_NE(text.find(texts::SABOTAGE_OPENING + "二" + texts::SABOTAGE_CULPRIT), std::string::npos)
            << text;
    }
}

TEST_F(BadEventsTest, TheSabotageTakesFifteenInAHundredOfTheSquaresTwoToSix) {
    struct Case {
        int held;
        // Filled column by column from the left instead of row by row from the bottom: the walk
        // along the breach then runs out of squares before it has six.
        bool byColumns;
        int lost;  // -1: fewer than asked, as many as the walk finds
    };
    // The share is rounded up and then kept between 2 and 6: 10 squares give 1.5, so 2; 14 give
    // 2.1, so 3; 20 give exactly 3; 34 give 5.1, so 6; 47 give 7.05, which is held at 6.
    const std::vector<Case> cases{{10, false, 2}, {14, false, 3}, {20, false, 3}, {34, false, 6},
                                  {47, false, 6}, {60, false, 6}, {34, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " squares");
        fort().plotEventDays.clear();
        fort().day = 100;
        recordedAgo(plot::PlotAirport::MANHUNT_NO, 30);
        recordedAgo(plot::PlotCure::SCIENTIST_JOINS_NO, 30);
        // The fort the fixture starts with has to go, or its squares would count towards the
        // number held and spoil the shape of the block.
        for (const auto& square : map().allSquares) {
            if (square->isFortified()) square->setFortified(false);
            square->setNumZombies(0);
        }
        // A solid block of fortified squares.
        for (int line = 1; line <= 8; ++line) {
            // The size is read again before each square, so filling stops in the middle of a line.
            // For 10 squares that is the whole row y = 8 and then x = 1 and 2 of y = 7. For 34 by
            // columns it is columns 1 to 4 and the top two squares of column 5.
            for (int along = 1; along <= 8 && static_cast<int>(fort().fortifiedSquares.size()) < c.held;
                 ++along) {
                map()
                    .getMapsquare(c.byColumns ? line : along, c.byColumns ? along : 9 - line)
                    ->setFortified(true);
            }
        }
        ASSERT_EQ(static_cast<int>(fort().fortifiedSquares.size()), c.held);
        auto page = OpenEvents::sabotage();
        ASSERT_TRUE(page);
        const int lost = static_cast<int>(page->squares.size());
        if (c.lost >= 0) {
            EXPECT_EQ(lost, c.lost);
        } else {
            // The walk was asked for 6 here. It may come back with fewer, but not with less than
            // the minimum of 2.
            EXPECT_GE(lost, 2);
            EXPECT_LT(lost, 6);
        }
        // The squares on the page and those the fort gave up must agree in number, also when the
        // walk fell short.
        EXPECT_EQ(static_cast<int>(fort().fortifiedSquares.size()), c.held - lost);
        // The text tells the squares actually lost.
        EXPECT_TRUE(
            says(page, texts::SABOTAGE_OPENING + Utils::getNumberText(lost) + texts::SABOTAGE_CULPRIT));
    }
}

}  // namespace
