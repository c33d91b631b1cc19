// The merchant story line: his first visit, the five-day gap between his offers, the trades with
// their prices asked again at the answer, the gambler on scripted draws, the part-or-cure offer, the
// caravan and the late offer for a woman.
#include <gtest/gtest.h>

#include "PlotFixture.h"
#include "platform/services/Trace.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/events/plot/PlotMerchant.h"
#include "tolvane2/events/plot/PlotMerchantTexts.h"
#include "tolvane2/events/plot/PlotTexts.h"
#include "tolvane2/fort/EquipType.h"

namespace {

using namespace plot_testing;
using platform::services::TraceCapture;
using tolvane2::events::ResultWithOptions;
using tolvane2::events::plot::PlotMerchant;
using tolvane2::fort::EquipType;
namespace plot = tolvane2::events::plot;
namespace lines = tolvane2::events::plot::merchant_texts;

// Opens the single offers to the tests, which can then ask for one of them directly, without the
// gap and the choice among events that `doPlot` puts in front.
class OpenMerchant : public PlotMerchant {
  public:
    using PlotMerchant::buyCure;
    using PlotMerchant::buyEquipment;
    using PlotMerchant::doPlotPoints;
    using PlotMerchant::firstVisit;
    using PlotMerchant::gamblingStart;
    using PlotMerchant::prostitution;
    using PlotMerchant::sellEquipment;
    using PlotMerchant::sellWoman;
    // The two counters are static: they belong to the class and outlive the merchant object, so a
    // new merchant in the next test does not by itself reset them.
    static int won() { return timesWonGambling; }
    static int lost() { return timesLostGambling; }
};

// A story line whose middle phase a test sets.
template <class Line>
class InMiddle : public Line {
  public:
    explicit InMiddle(bool middle) : middle_(middle) {}
    // The merchant asks the other story lines this question, so a fixed answer puts a story under
    // way without playing its earlier steps.
    bool pointsInProgress() const override { return middle_; }

  private:
    bool middle_;
};

class MerchantTest : public PlotFixture {
  protected:
    // The base comes first, because the lines after it need its fort. The first visit is then
    // dated fifteen days back, well past the five-day gap, so that the tests start with a merchant
    // who is free to make an offer.
    void SetUp() override {
        PlotFixture::SetUp();
        fort().addPlot(PlotMerchant::FIRST_VISIT);
        recordedAgo(PlotMerchant::FIRST_VISIT, 15);
    }
    // Whether the text of the page holds the words, in any candidate.
    static bool tells(const ResultPtr& page, const tolvane2::mission::texts::Lines& table) {
        // One matching line is enough. The result shows which table the page was written from, not
        // that all its lines are there. A line without a mild wording is looked for by its coarse
        // one.
        for (const auto& line : table) {
            if (says(page, plainPart(line.mild.empty() ? line.coarse : line.mild))) return true;
        }
        return false;
    }
    // Counts items in store and in hands alike, by comparing the type pointers, so handing an item
    // out does not change the number.
    int items(const EquipType* kind) {
        return static_cast<int>(std::count_if(fort().equipment.begin(), fort().equipment.end(),
                                              [kind](const auto& e) { return e->type == kind; }));
    }

    OpenMerchant merchant;
};

// ---- The first visit and the gap ----

TEST_F(MerchantTest, TheMerchantFirstComesOnDayEightWithTenToFifteenFood) {
    struct Case {
        int day;
        double draw;
        int food;  // -1: no visit
    };
    // The gift is ten plus the draw times six, rounded down: 0.5 x 6 = 3 gives 13, and 0.99 x 6 =
    // 5.94 gives 15. Day 7 is too early even with the lowest draw.
    const std::vector<Case> cases{{7, 0.0, -1}, {8, 0.0, 10}, {8, 0.99, 15}, {30, 0.5, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << ", draw " << c.draw);
        // Also removes the first visit that `SetUp` recorded, without which there would be nothing
        // left to test.
        fort().plotEventDays.clear();
        fort().day = c.day;
        fort().numFood(100);
        ScriptedRandom script({c.draw});
        auto page = merchant.doPlot();
        // The key must appear exactly when the visit takes place. Recorded too early, it would use
        // up the visit without the gift.
        EXPECT_EQ(fort().hasPlot(PlotMerchant::FIRST_VISIT), c.food >= 0);
        if (c.food < 0) {
            EXPECT_EQ(page, nullptr);
            continue;
        }
        ASSERT_TRUE(page);
        EXPECT_EQ(page->type, Result::TYPE_EVENT);
        EXPECT_EQ(page->title(), "商人古斯塔夫");
        EXPECT_EQ(page->square(), nullptr);
        EXPECT_EQ(count(page), 3);
        EXPECT_EQ(fort().numFood(), 100 + c.food);
        EXPECT_EQ(page->getStat(Result::STAT_FOOD), c.food);
        EXPECT_TRUE(merchant.pointsInProgress()) << "the merchant stays in his middle for good";
    }
}

TEST_F(MerchantTest, EveryOfferKeyHoldsTheMerchantOffForFiveDaysButABetDoesNot) {
    // Holds the number of keys fixed, so that a key added to or dropped from the list does not
    // slip past the loop below unnoticed.
    ASSERT_EQ(PlotMerchant::GAP_KEYS.size(), 10u);
    // Food for any offer; the first event tried (the last of the list, the offer for a woman) fails,
    // then the caravan comes.
    for (const auto& key : PlotMerchant::GAP_KEYS) {
        for (const int ago : {4, 5}) {
            SCOPED_TRACE(testing::Message() << key << " " << ago << " days ago");
            fort().plotEventDays.clear();
            recordedAgo(key, ago);
            // The first visit must be on record, or `doPlot` would start with it again. When it is
            // itself the key under test, this line would overwrite its 4 or 5 days with 15 and
            // hide the gap.
            if (key != PlotMerchant::FIRST_VISIT) recordedAgo(PlotMerchant::FIRST_VISIT, 15);
            ScriptedRandom script({0.99});
            auto page = merchant.doPlot();
            // Four days after any of the keys the merchant stays away, and on the fifth he may
            // come again.
            EXPECT_EQ(page != nullptr, ago == 5);
        }
    }
    fort().plotEventDays.clear();
    recordedAgo(PlotMerchant::FIRST_VISIT, 15);
    // The bet is recorded today, the nearest it can be, and the page still comes: the key is not
    // among those that open a gap.
    fort().addPlot(PlotMerchant::GAMBLED);
    ScriptedRandom script({0.99});
    EXPECT_TRUE(merchant.doPlot());
}

// ---- Trading ----

TEST_F(MerchantTest, AnItemIsOfferedOnlyWhenTheStoreCoversItsPriceAndThePriceIsAskedAgainAtTheAnswer) {
    // A draw of 0 picks the first kind on sale, the shotgun at 10 food; 0.99 the chainsaw at 25.
    struct Case {
        // `food` is the store when the offer is made, `foodAtAnswer` the store when the player
        // decides. Answer 1 takes the trade and 2 declines it.
        double draw;
        int food;
        int foodAtAnswer;
        int answer;
        bool offered;
        bool bought;
    };
    // The price itself is enough: 10 food buys the item at 10, and 9 does not even bring the
    // offer. In the last case 12 food brought the offer but only 9 are left at the answer, so
    // nothing is bought and nothing is paid.
    const std::vector<Case> cases{
        {0.0, 9, 9, 1, false, false},
        {0.0, 10, 10, 1, true, true},
        {0.99, 24, 24, 1, false, false},
        {0.99, 25, 25, 1, true, true},
        {0.0, 50, 50, 2, true, false},
        // The colony ate between the offer and the answer.
        {0.0, 12, 9, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << ", food " << c.food << " then "
                                        << c.foodAtAnswer << ", answer " << c.answer);
        fort().plotEventDays.clear();
        fort().equipment.clear();
        fort().numFood(c.food);
        ScriptedRandom script({c.draw});
        auto offer = asChoice(merchant.buyEquipment());
        EXPECT_EQ(offer != nullptr, c.offered);
        // The key is written with the offer and not with the purchase, so a declined offer also
        // holds the merchant off.
        EXPECT_EQ(fort().hasPlot(PlotMerchant::BUY_EQUIPMENT), c.offered) << "recorded at the offer";
        if (!offer) continue;
        // The two ends of the list of fourteen kinds: 0.99 x 14 = 13.86 gives index 13.
        const EquipType* kind = EquipType::BUYABLE_TYPES[c.draw == 0.0 ? 0 : 13];
        const int price = kind->foodValue;
        EXPECT_EQ(offer->title(), "商人古斯塔夫");
        EXPECT_EQ(count(offer), 3);
        EXPECT_TRUE(says(offer, std::string(kind->typeName)));
        EXPECT_TRUE(says(offer, std::to_string(price)));

        // Stands in for the time between offer and answer. The trade has to look at this figure
        // and not at the one it was offered on.
        fort().numFood(c.foodAtAnswer);
        auto outcome = offer->optionChosen(c.answer);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->type, Result::TYPE_OPTIONS_OUTCOME);
        EXPECT_EQ(outcome->title(), "商人古斯塔夫");
        EXPECT_EQ(items(kind), c.bought ? 1 : 0);
        // Food leaves the store only together with the item arriving, so a refusal and a purchase
        // that fails both leave the number as it was.
        EXPECT_EQ(fort().numFood(), c.foodAtAnswer - (c.bought ? price : 0));
        EXPECT_EQ(outcome->getStat(Result::STAT_EQUIPMENT), c.bought ? 1 : 0);
        if (c.answer == 1 && !c.bought) {
            EXPECT_TRUE(tells(outcome, tolvane2::events::plot::texts::CANNOT_AFFORD));
        } else if (c.answer == 2) {
            EXPECT_TRUE(tells(outcome, lines::TRADE_DECLINED));
        }
    }
}

TEST_F(MerchantTest, OnlyAnUnheldUnnamedItemIsAskedForAndItMustStillBeInStoreAtTheAnswer) {
    give(people[0], EquipType::CROWBAR);
    give(nullptr, EquipType::KITTEN, "Mittens");
    // Neither of the two can be asked for: the crowbar is in a hand, and the kitten has a name. No
    // offer also means no key, so the gap does not start.
    EXPECT_EQ(merchant.sellEquipment(), nullptr);
    EXPECT_FALSE(fort().hasPlot(PlotMerchant::SELL_EQUIPMENT));

    give(nullptr, EquipType::SAW);
    // Kept so that the same saw can be put back after the case in which it is sold.
    const auto saw = fort().equipment.back();
    enum class Before { nothing, handedOut, refused };
    for (const Before before : {Before::nothing, Before::handedOut, Before::refused}) {
        SCOPED_TRACE(static_cast<int>(before));
        fort().plotEventDays.clear();
        // The sale takes the saw out of the store. Added only when it is missing, it stays a
        // single saw, which the counts below rely on.
        if (std::find(fort().equipment.begin(), fort().equipment.end(), saw) == fort().equipment.end())
            fort().equipment.push_back(saw);
        // The case of the saw handed out leaves it with `people[1]`, and a held item would not be
        // asked for again.
        saw->pellin = nullptr;
        fort().numFood(50);
        auto offer = asChoice(merchant.sellEquipment());
        ASSERT_TRUE(offer);
        EXPECT_TRUE(fort().hasPlot(PlotMerchant::SELL_EQUIPMENT));
        EXPECT_EQ(count(offer), 3);
        EXPECT_TRUE(says(offer, std::string(EquipType::SAW->typeName)));
        // The offer already names the saw when somebody takes it. The answer must look again, or
        // the merchant would carry off an item that is in use.
        if (before == Before::handedOut) saw->pellin = people[1];
        auto outcome = offer->optionChosen(before == Before::refused ? 2 : 1);
        const bool sold = before == Before::nothing;
        EXPECT_EQ(items(EquipType::SAW), sold ? 0 : 1);
        EXPECT_EQ(fort().numFood(), 50 + (sold ? EquipType::SAW->foodValue : 0));
        EXPECT_TRUE(outcome->lostEquipment.empty()) << "a sale is no loss";
        // An item no longer in store is told with the same text as a price that cannot be paid.
        if (before == Before::handedOut) {
            EXPECT_TRUE(tells(outcome, plot::texts::CANNOT_AFFORD));
        }
    }
}

// ---- The gambler ----

TEST_F(MerchantTest, TheGamblerComesWithTwentyFoodInStoreAndFifteenDaysAfterHisLastVisit) {
    struct Case {
        int food;
        int lastVisitAgo;  // -1: never
        bool jackpot;
        bool comes;
    };
    // Twenty food is enough and nineteen is not. The wait counts from the last visit, so 14 days
    // are too few and 15 will do. After the jackpot he stays away even with 50 food and no visit
    // on record.
    const std::vector<Case> cases{{19, -1, false, false},
                                  {20, -1, false, true},
                                  {50, 14, false, false},
                                  {50, 15, false, true},
                                  {50, -1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "food " << c.food << ", last visit " << c.lastVisitAgo);
        fort().plotEventDays.clear();
        fort().numFood(c.food);
        if (c.lastVisitAgo >= 0) recordedAgo(PlotMerchant::GAMBLING_START, c.lastVisitAgo);
        if (c.jackpot) fort().addPlot(PlotMerchant::GAMBLING_JACKPOT);
        auto offer = asChoice(merchant.gamblingStart());
        EXPECT_EQ(offer != nullptr, c.comes);
        if (!offer) continue;
        EXPECT_EQ(offer->title(), "赌徒");
        // The visit is recorded when he arrives, whatever the answer, so sending him away also
        // starts the fifteen days.
        EXPECT_EQ(fort().daysSincePlot(PlotMerchant::GAMBLING_START), 0);
        auto away = offer->optionChosen(2);
        EXPECT_TRUE(tells(away, lines::GAMBLER_SENT_AWAY));
        // Being sent away is not a bet. The key for gambling waits for the first stake.
        EXPECT_FALSE(fort().hasPlot(PlotMerchant::GAMBLED));
    }
}

// Plays one visit of the gambler on scripted draws (below 0.6 wins), answering "是" to every
// follow-up until the visit ends or `bets` have been made, then "否" when the last page still asks.
struct Visit {
    std::vector<ResultPtr> pages;  // the choice pages and the last outcome
    // Null when the gambler did not come. After a stop it is the farewell, which is not among
    // `pages`; otherwise it is the outcome of the last bet.
    ResultPtr last;
};

Visit gamble(OpenMerchant& merchant, const std::vector<double>& draws, std::size_t bets) {
    Visit visit;
    // The arrival comes before the script is set, so it cannot use up a value meant for a bet.
    // Each value in `draws` then belongs to one bet, and the last one serves the remaining bets.
    auto page = asChoice(merchant.gamblingStart());
    ScriptedRandom script(draws);
    for (std::size_t bet = 0; page && bet < bets; ++bet) {
        auto next = page->optionChosen(1);
        visit.pages.push_back(next);
        visit.last = next;
        // Becomes null when the outcome is no longer a choice, which ends the loop: ten bets on
        // winning draws stop after five pages.
        page = asChoice(next);
    }
    // Reached only when he still asks. With `bets` at 0 this is the arrival page itself, and the
    // answer sends him away.
    if (page) visit.last = page->optionChosen(2);
    return visit;
}

TEST_F(MerchantTest, FiveStraightWinsBreakTheGamblerWhoLeavesHisCatAndNeverComesBack) {
    // The least he comes for, so the whole rise in food below is his.
    fort().numFood(20);
    const int morale = fort().morale();
    // Ten bets are allowed but five are played, which shows that the visit ends by itself and not
    // because the player stops.
    const Visit visit = gamble(merchant, {0.0}, 10);
    ASSERT_EQ(visit.pages.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(asChoice(visit.pages[i])) << "bet " << i + 1 << " asks again";
        EXPECT_EQ(visit.pages[i]->title(), "赌徒");
        EXPECT_EQ(visit.pages[i]->getStat(Result::STAT_FOOD), 10);
        // Odd win counts have two texts, even ones three.
        EXPECT_EQ(count(visit.pages[i]), i % 2 == 0 ? 2 : 3);
    }
    const auto& jackpot = visit.pages[4];
    EXPECT_FALSE(asChoice(jackpot));
    EXPECT_EQ(jackpot->type, Result::TYPE_OPTIONS_OUTCOME);
    // Twenty to start with, ten from each of the four wins that ask again, and ten from the fifth:
    // 70 in all.
    EXPECT_EQ(fort().numFood(), 20 + 40 + 10);
    EXPECT_EQ(jackpot->getStat(Result::STAT_MORALE), 5);
    EXPECT_EQ(fort().morale(), morale + 5);
    ASSERT_EQ(items(EquipType::KITTEN), 1);
    // The draw of 0.0 is still in force and picks the first name of the list.
    EXPECT_EQ(fort().equipment.back()->properName, EquipType::CAT_NAMES.front());
    EXPECT_EQ(jackpot->getStat(Result::STAT_EQUIPMENT), 1);
    EXPECT_TRUE(fort().hasPlot(PlotMerchant::GAMBLING_JACKPOT));
    EXPECT_TRUE(fort().hasPlot(PlotMerchant::GAMBLED));
    EXPECT_EQ(OpenMerchant::won(), 4) << "the fifth win ends the visit uncounted";

    // Forty days and 500 food satisfy his other two conditions, so only the recorded jackpot can
    // keep him away.
    fort().day += 40;
    fort().numFood(500);
    EXPECT_EQ(merchant.gamblingStart(), nullptr);
}

TEST_F(MerchantTest, ALossWithLessThanTwentyFoodTakesTheLastTenAndEndsTheVisit) {
    fort().numFood(25);
    // A loss (25 -> 15) asks again; the next loss with 15 left ends the visit at 5.
    const Visit visit = gamble(merchant, {0.9}, 10);
    ASSERT_EQ(visit.pages.size(), 2u);
    EXPECT_TRUE(asChoice(visit.pages[0]));
    EXPECT_EQ(count(visit.pages[0]), 2);
    EXPECT_FALSE(asChoice(visit.pages[1]));
    // The last stake has its own text, because the visit ends on it without another question.
    EXPECT_TRUE(tells(visit.pages[1], lines::GAMBLE_LAST_FOOD_LOST));
    EXPECT_EQ(visit.pages[1]->getStat(Result::STAT_FOOD), -10);
    EXPECT_EQ(fort().numFood(), 5);
}

TEST_F(MerchantTest, StoppingTellsTheNetOfTheVisitAndChangesNothingMore) {
    struct Case {
        std::vector<double> draws;
        std::size_t bets;
        int food;
        const tolvane2::mission::texts::Lines* told;
        std::string amount;
    };
    // Followed from 50 food: two wins and three losses give 50 + 20 - 30 = 40, ten behind. Two
    // wins and a loss give 60, ten ahead. A win and a loss come back to 50, and the even result
    // names no amount.
    const std::vector<Case> cases{
        {{0.0, 0.0, 0.9, 0.9, 0.9}, 5, 40, &lines::GAMBLE_STOP_BEHIND, "10"},
        {{0.0, 0.0, 0.9}, 3, 60, &lines::GAMBLE_STOP_AHEAD, "10"},
        {{0.0, 0.9}, 2, 50, &lines::GAMBLE_STOP_EVEN, ""},
        {{}, 0, 50, nullptr, ""},  // stopped at once: the gambler is sent away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bets << " bets");
        // Removes the visit of the case before, which would keep the gambler away for fifteen
        // days.
        fort().plotEventDays.clear();
        fort().numFood(50);
        TraceCapture trace;
        const Visit visit = gamble(merchant, c.draws, c.bets);
        ASSERT_TRUE(visit.last);
        EXPECT_EQ(visit.last->title(), "赌徒");
        // Each bet has already been booked on its own page. Booking the net here as well would
        // count the food twice on the pages.
        EXPECT_TRUE(visit.last->statChanges.empty()) << "stopping moves no food";
        EXPECT_EQ(fort().numFood(), c.food);
        if (c.told) {
            EXPECT_TRUE(tells(visit.last, *c.told));
            if (!c.amount.empty()) {
                EXPECT_TRUE(says(visit.last, c.amount));
            }
        }
        // Loss counts alternate their texts too: the second loss in a row tells of yet another.
        if (c.bets == 5) {
            // Index 3 is the fourth bet, after two wins and one loss, so it is the second loss and
            // takes the text for even counts.
            EXPECT_TRUE(tells(visit.pages[3], lines::GAMBLE_LOST_EVEN));
        }
    }
}

TEST_F(MerchantTest, TheGamblerIsRefusedWhenSupperLeftLessThanTwentyFood) {
    fort().numFood(20);
    auto offer = asChoice(merchant.gamblingStart());
    ASSERT_TRUE(offer);
    // The offer was made on 20 food, and 12 would still cover a stake of ten. The bet asks for
    // twenty again all the same.
    fort().numFood(12);
    auto outcome = offer->optionChosen(1);
    EXPECT_FALSE(asChoice(outcome));
    EXPECT_TRUE(tells(outcome, plot::texts::CANNOT_AFFORD));
    // A bet that is refused leaves no key and moves no food, as if it had not been tried.
    EXPECT_FALSE(fort().hasPlot(PlotMerchant::GAMBLED));
    EXPECT_EQ(fort().numFood(), 12);
}

// ---- The part or the cure ----

TEST_F(MerchantTest, ThePartOrCureIsOfferedOnceWhileTheHelicopterStoryIsUnderWay) {
    struct Case {
        bool airport;
        bool cure;
        int answer;
        const tolvane2::mission::texts::Lines* told;
        std::string key;
    };
    // The helicopter story decides whether the offer comes at all. The cure story only changes how
    // the cure is used: with it under way a scientist gets it, without it the other text is told,
    // under the same key. `told` is null only in the case without an offer, which the loop leaves
    // before reading it.
    const std::vector<Case> cases{
        {false, true, 0, nullptr, ""},
        {true, true, 1, &lines::CURE_TO_SCIENTIST, PlotMerchant::BUY_CURE_YES},
        {true, false, 1, &lines::CURE_ON_PANCAKES, PlotMerchant::BUY_CURE_YES},
        {true, true, 2, &lines::PART_BOUGHT, PlotMerchant::BUY_CURE_NO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "airport " << c.airport << ", cure " << c.cure << ", answer " << c.answer);
        fort().plotEventDays.clear();
        // The story lines are shared through `PlotManager`, so both are replaced for each case,
        // and the merchant finds the phase this case wants.
        PlotManager::plotAirport = std::make_shared<InMiddle<plot::PlotAirport>>(c.airport);
        PlotManager::plotCure = std::make_shared<InMiddle<plot::PlotCure>>(c.cure);
        auto offer = asChoice(merchant.buyCure());
        EXPECT_EQ(offer != nullptr, c.airport);
        if (!offer) continue;
        EXPECT_TRUE(fort().plotEventDays.empty()) << "nothing is recorded before the answer";
        auto outcome = offer->optionChosen(c.answer);
        EXPECT_TRUE(tells(outcome, *c.told));
        EXPECT_TRUE(outcome->statChanges.empty());
        EXPECT_TRUE(fort().hasPlot(c.key));
        if (c.told == &lines::CURE_TO_SCIENTIST) {
            EXPECT_TRUE(says(outcome, plot::PlotCure::SCIENTIST_NAME));
        }
        // Both stories are still in their middle, so it is the recorded answer, yes or no, that
        // keeps the offer from coming again.
        EXPECT_EQ(merchant.buyCure(), nullptr) << "once";
    }
}

// ---- The caravan ----

TEST_F(MerchantTest, TheCaravanComesWhileMoraleShowsWithFifteenFoodAndFifteenDaysAfterTheLastAnswer) {
    struct Case {
        int day;
        int food;
        std::string key;  // the last answer
        int ago;
        int texts;  // -1: not offered
    };
    // Fifteen food is enough, and fifteen days must lie behind the last answer, a yes as well as a
    // no. The first offer has two texts. After an earlier answer there are five, the two of the
    // offer and three more for a caravan that comes back.
    const std::vector<Case> cases{
        {20, 15, "", 0, 2},
        {20, 14, "", 0, -1},
        {8, 50, "", 0, -1},  // morale still hidden
        {20, 50, PlotMerchant::PROSTITUTION_NO, 14, -1},
        {20, 50, PlotMerchant::PROSTITUTION_NO, 15, 5},
        {20, 50, PlotMerchant::PROSTITUTION_YES, 14, -1},
        {20, 50, PlotMerchant::PROSTITUTION_YES, 15, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << ", food " << c.food << ", " << c.key << " "
                                        << c.ago << " days ago");
        fort().plotEventDays.clear();
        fort().day = c.day;
        fort().numFood(c.food);
        if (!c.key.empty()) recordedAgo(c.key, c.ago);
        auto offer = merchant.prostitution();
        // A null page counts as -1 here, so the same comparison covers the cases without an offer.
        EXPECT_EQ(count(offer), c.texts);
        if (offer) {
            EXPECT_EQ(offer->title(), lines::CARAVAN_TITLE);
        }
    }
}

TEST_F(MerchantTest, HiringTheCaravanCostsFifteenFoodForTenMoraleToldByTheSigner) {
    struct Case {
        bool womanSigns;
        bool hiredBefore;
        int texts;
    };
    // The man's report has four texts and gets a fifth when the caravan was hired before. The
    // woman's report keeps its four either way.
    const std::vector<Case> cases{{false, false, 4}, {false, true, 5}, {true, false, 4}, {true, true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.womanSigns ? "a woman" : "a man") << " signs"
                                        << (c.hiredBefore ? ", hired before" : ""));
        fort().plotEventDays.clear();
        // Sixteen days are past the wait of fifteen, so the caravan comes and its return is still
        // on record.
        if (c.hiredBefore) recordedAgo(PlotMerchant::PROSTITUTION_YES, 16);
        // The most senior survivor signs a page about nobody.
        roster().livingPellins.clear();
        // The list of the living was just emptied, so this one survivor is the only possible
        // signer, and the last argument decides which set of texts is told.
        auto signer = survivor({{Pellin::SKILL_LEADING, 90}}, "", "Senior Sol", !c.womanSigns);
        fort().numFood(40);
        fort().morale(50);
        auto offer = asChoice(merchant.prostitution());
        ASSERT_TRUE(offer);
        auto outcome = offer->optionChosen(1);
        EXPECT_EQ(outcome->reportingPellin(), signer);
        EXPECT_EQ(count(outcome), c.texts);
        EXPECT_TRUE(tells(outcome, c.womanSigns ? lines::CARAVAN_HIRED_FEMALE : lines::CARAVAN_HIRED_MALE));
        EXPECT_EQ(fort().numFood(), 25);
        EXPECT_EQ(fort().morale(), 60);
        // Hiring again moves the key to today, from where the next fifteen days are counted. In
        // the cases hired before it had stood at sixteen.
        EXPECT_EQ(fort().daysSincePlot(PlotMerchant::PROSTITUTION_YES), 0);
    }

    // Refused, or no longer affordable after supper.
    fort().plotEventDays.clear();
    fort().numFood(40);
    auto offer = asChoice(merchant.prostitution());
    EXPECT_TRUE(tells(offer->optionChosen(2), lines::CARAVAN_REFUSED));
    EXPECT_TRUE(fort().hasPlot(PlotMerchant::PROSTITUTION_NO));
    // The refusal just recorded would hold the caravan off for fifteen days, so it has to go
    // before the second offer can be made.
    fort().plotEventDays.clear();
    offer = asChoice(merchant.prostitution());
    // One short of the price. The offer was made on 40, so only a second look at the store can
    // stop the hiring.
    fort().numFood(14);
    EXPECT_TRUE(tells(offer->optionChosen(1), plot::texts::CANNOT_AFFORD));
    // A hiring that fails must not count as one, or it would open the wait and later the way to
    // the offer for a woman.
    EXPECT_FALSE(fort().hasPlot(PlotMerchant::PROSTITUTION_YES));
    EXPECT_EQ(fort().numFood(), 14);
}

// ---- The offer for a woman ----

TEST_F(MerchantTest, TheOfferForAWomanNeedsTheCaravanFiveDaysAgoDayEightyFiveAndAWomanWhoCanBeHurt) {
    struct Case {
        int day;
        int caravanAgo;    // -1: never hired
        std::string role;  // of the only woman; "-" for no woman
        bool offered;
    };
    // Each refusal misses a single condition: no caravan, a caravan only four days ago, day 84, no
    // woman, or a woman who is the writer. Five days and day 85 are enough, and the defector may
    // be asked for like a woman without a role.
    const std::vector<Case> cases{
        {90, -1, "", false},
        {90, 4, "", false},
        {84, 5, "", false},
        {85, 5, "-", false},
        {85, 5, Pellin::NPC_EMBRACE_WRITER, false},  // the writer is never traded
        {85, 5, Pellin::NPC_GANGS_DEFECTOR, true},
        {85, 5, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "day " << c.day << ", caravan " << c.caravanAgo << ", role " << c.role);
        fort().plotEventDays.clear();
        fort().day = c.day;
        if (c.caravanAgo >= 0) recordedAgo(PlotMerchant::PROSTITUTION_YES, c.caravanAgo);
        // Removes the woman of the case before. The people of the fixture offer no candidate of
        // their own, as the case without a woman shows.
        roster().livingPellins = people;
        PellinPtr woman;
        if (c.role != "-") woman = survivor({}, c.role, "Mara Quill", false);
        auto offer = asChoice(merchant.sellWoman());
        EXPECT_EQ(offer != nullptr, c.offered);
        if (!offer) continue;
        EXPECT_EQ(offer->mentionedPellin(), woman);
        EXPECT_EQ(offer->title(), lines::WOMAN_TITLE);
        EXPECT_EQ(offer->square(), nullptr);
        // The page carries her in its list of survivors, yet the empty stat changes below show
        // that she is not counted as somebody newly found.
        EXPECT_EQ(offer->foundPellins, PellinList{woman});
        EXPECT_TRUE(offer->statChanges.empty());
        EXPECT_TRUE(says(offer, woman->formalName()));
    }
}

TEST_F(MerchantTest, TradingTheWomanGivesTwoRocketLaunchersAndSheLeavesForGood) {
    // The third answer is a yes that comes too late: she dies between the offer and the decision.
    enum class Answer { yes, no, yesAfterHerDeath };
    for (const Answer answer : {Answer::yes, Answer::no, Answer::yesAfterHerDeath}) {
        SCOPED_TRACE(static_cast<int>(answer));
        fort().plotEventDays.clear();
        fort().equipment.clear();
        fort().day = 90;
        recordedAgo(PlotMerchant::PROSTITUTION_YES, 10);
        roster().livingPellins = people;
        auto woman = survivor({}, "", "Mara Quill", false);
        fort().morale(50);
        auto offer = asChoice(merchant.sellWoman());
        ASSERT_TRUE(offer);
        // Done after the offer, which still holds a pointer to her. The trade must check again
        // that she lives, or the launchers would be paid for somebody already dead.
        if (answer == Answer::yesAfterHerDeath) roster().killPellin(woman, "Killed by zombies");
        auto outcome = offer->optionChosen(answer == Answer::no ? 2 : 1);
        const bool traded = answer == Answer::yes;
        EXPECT_EQ(items(EquipType::ROCKET_LAUNCHER), traded ? 2 : 0);
        EXPECT_EQ(fort().hasPlot(PlotMerchant::SELL_WOMAN_YES), traded);
        // With the late yes neither key is written, since there was no trade and no refusal.
        EXPECT_EQ(fort().hasPlot(PlotMerchant::SELL_WOMAN_NO), answer == Answer::no);
        EXPECT_EQ(outcome->mentionedPellin(), woman);
        if (traded) {
            // Leaving for good is booked as a death, with a cause of its own. That is why the page
            // counts one survivor killed and morale falls from 50 to 45.
            EXPECT_TRUE(woman->dead);
            EXPECT_EQ(woman->howDied, lines::WOMAN_GONE_CAUSE);
            EXPECT_EQ(outcome->getStat(Result::STAT_EQUIPMENT), 2);
            EXPECT_EQ(outcome->getStat(Result::STAT_KILLED_PELLINS), 1);
            EXPECT_EQ(fort().morale(), 45);
            EXPECT_EQ(merchant.sellWoman(), nullptr) << "once";
        } else if (answer == Answer::no) {
            EXPECT_FALSE(woman->dead);
            EXPECT_TRUE(tells(outcome, lines::WOMAN_STAYS));
            // She is still alive and the caravan is on record, so only the recorded refusal can
            // stop a second offer.
            EXPECT_EQ(merchant.sellWoman(), nullptr) << "once";
        } else {
            EXPECT_TRUE(tells(outcome, plot::texts::TARGET_GONE));
        }
    }
}

// ---- Texts ----

TEST_F(MerchantTest, EveryTextHasItsCandidatesAndEveryTagIsFilled) {
    // `lines` is a reference to the game's own table and not a copy, so a line added there changes
    // the count this test sees.
    struct Table {
        const char* name;
        const tolvane2::mission::texts::Lines& lines;
        int candidates;
    };
    // The candidates are the texts a page may choose from. Other tests rely on these numbers, such
    // as the five texts of a returning caravan, which are the two of its offer and the three of
    // its return.
    const std::vector<Table> tables{
        {"FIRST_VISIT", lines::FIRST_VISIT, 3},
        {"ITEM_OFFER", lines::ITEM_OFFER, 3},
        {"ITEM_BOUGHT", lines::ITEM_BOUGHT, 1},
        {"ITEM_WANTED", lines::ITEM_WANTED, 3},
        {"ITEM_SOLD", lines::ITEM_SOLD, 1},
        {"TRADE_DECLINED", lines::TRADE_DECLINED, 1},
        {"GAMBLER_ARRIVES", lines::GAMBLER_ARRIVES, 1},
        {"GAMBLER_SENT_AWAY", lines::GAMBLER_SENT_AWAY, 1},
        {"GAMBLE_LAST_FOOD_LOST", lines::GAMBLE_LAST_FOOD_LOST, 1},
        {"GAMBLE_JACKPOT", lines::GAMBLE_JACKPOT, 1},
        {"GAMBLE_WON_EVEN", lines::GAMBLE_WON_EVEN, 3},
        {"GAMBLE_WON_ODD", lines::GAMBLE_WON_ODD, 2},
        {"GAMBLE_LOST_EVEN", lines::GAMBLE_LOST_EVEN, 2},
        {"GAMBLE_LOST_ODD", lines::GAMBLE_LOST_ODD, 2},
        {"GAMBLE_STOP_EVEN", lines::GAMBLE_STOP_EVEN, 1},
        {"GAMBLE_STOP_AHEAD", lines::GAMBLE_STOP_AHEAD, 1},
        {"GAMBLE_STOP_BEHIND", lines::GAMBLE_STOP_BEHIND, 1},
        {"CURE_OFFER", lines::CURE_OFFER, 1},
        {"CURE_TO_SCIENTIST", lines::CURE_TO_SCIENTIST, 1},
        {"CURE_ON_PANCAKES", lines::CURE_ON_PANCAKES, 1},
        {"PART_BOUGHT", lines::PART_BOUGHT, 1},
        {"CARAVAN_OFFER", lines::CARAVAN_OFFER, 2},
        {"CARAVAN_BACK", lines::CARAVAN_BACK, 3},
        {"CARAVAN_HIRED_MALE", lines::CARAVAN_HIRED_MALE, 4},
        {"CARAVAN_HIRED_MALE_AGAIN", lines::CARAVAN_HIRED_MALE_AGAIN, 1},
        {"CARAVAN_HIRED_FEMALE", lines::CARAVAN_HIRED_FEMALE, 4},
        {"CARAVAN_REFUSED", lines::CARAVAN_REFUSED, 1},
        {"WOMAN_OFFER", lines::WOMAN_OFFER, 1},
        {"WOMAN_LEAVES", lines::WOMAN_LEAVES, 1},
        {"WOMAN_STAYS", lines::WOMAN_STAYS, 1},
    };
    // The name and the city carry characters that mean something in a tag or in markup. They go
    // into the page through the tags, so a name put in raw would show up in the checks below.
    people[0]->pellinName("Jo [Bo] <Li>");
    people[0]->isMale = false;
    fort().cityName = "A&B";
    // A line can have a mild and a coarse wording, so both settings are run. The number of
    // candidates must be the same in each.
    for (const bool harsh : {false, true}) {
        tolvane2::game::Player::harshLanguage(harsh);
        for (const Table& t : tables) {
            SCOPED_TRACE(testing::Message() << t.name << (harsh ? ", harsh" : ", mild"));
            // A fresh page for each table, so the count starts from nothing and no text of the
            // table before is checked twice.
            auto page = std::make_shared<Result>(Result::TYPE_EVENT, "", nullptr, std::nullopt, people[0]);
            TraceCapture trace;
            // The same two values go to all the tables, also to those that use one of them or
            // none. An unused value must not leave a message in the trace.
            tolvane2::mission::texts::addLines(*page, t.lines, {"3", "手枪"});
            EXPECT_EQ(count(page), t.candidates);
            EXPECT_EQ(trace.text(), "");
            for (const auto& text : page->possibleText) {
                // A tag that was not filled keeps its opening bracket. The bracket in the
                // survivor's name must be gone as well, so this also checks that the name was
                // escaped.
                EXPECT_EQ(text.find('['), std::string::npos) << text;
                EXPECT_EQ(text.find("A&B"), std::string::npos) << text;
                // A brace left in the text would be a numbered place that got neither of the two
                // values.
                EXPECT_EQ(text.find('{'), std::string::npos) << text;
            }
        }
    }
}

}  // namespace
