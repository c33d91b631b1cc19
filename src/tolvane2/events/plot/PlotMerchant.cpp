/*
 * Runs a trader's recurring visits as question pages whose answers are closures run later. The
 * first visit records its key, which starts the middle phase; once the visit gap has passed, the
 * six offers are the candidates for the day, and each returns nullptr when the colony does not
 * qualify. Food, items and people can change between question and answer, so the yes to a trade, a
 * first bet, the caravan or the offer for a woman is wrapped in whileStillPossible with a second
 * test. The gambler's counts are static and shared by the chain of bet pages.
 */
#include "tolvane2/events/plot/PlotMerchant.h"

#include <algorithm>

#include "tolvane2/Utils.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/events/plot/PlotMerchantTexts.h"
#include "tolvane2/events/plot/PlotTexts.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"

namespace tolvane2::events::plot {

using fort::Equipment;
using fort::EquipType;
using game::Context;
using mission::texts::addLines;
using mission::texts::Lines;
using mission::texts::spliced;
namespace lines = merchant_texts;

namespace {

const std::string MERCHANT = "商人古斯塔夫";
const std::string GAMBLER = "赌徒";

// Reads the stock at the moment of the call, so the answer checks below see the food left by then.
// Without a fort it is 0, which fails a test against a positive price.
int food() {
    auto fort = Context::fort;
    return fort ? fort->numFood() : 0;
}

// A page the merchant's answer gives, told by the colony's most senior survivor unless it is about one.
ResultPtr outcome(const std::string& title, const fort::PellinPtr& about = nullptr) {
    return std::make_shared<Result>(Result::TYPE_OPTIONS_OUTCOME, title, nullptr, std::nullopt, about);
}

ResultPtr outcome(const std::string& title, const Lines& lines, const std::vector<std::string>& values = {},
                  const fort::PellinPtr& about = nullptr) {
    auto page = outcome(title, about);
    addLines(*page, lines, values);
    return page;
}

// A "是"/"否" question with its candidate texts; the merchant's questions have no square.
std::shared_ptr<ResultWithOptions> ask(const std::string& title, const Lines& lines,
                                       const std::vector<std::string>& values, ResultWithOptions::Action yes,
                                       ResultWithOptions::Action no, const fort::PellinPtr& about = nullptr) {
    auto page = std::make_shared<ResultWithOptions>(title, std::nullopt, about, nullptr, texts::YES,
                                                    std::move(yes), texts::NO, std::move(no));
    addLines(*page, lines, values, about);
    return page;
}

}  // namespace

// The equipment offers and the gambler's arrival record their keys when asked; the cure, caravan
// and woman keys are recorded with the answer. Bets and the jackpot are left out, so playing on
// does not move the date of the next offer.
const Plot::Keys PlotMerchant::GAP_KEYS{FIRST_VISIT,    BUY_CURE_YES,   BUY_EQUIPMENT,   SELL_EQUIPMENT,
                                        BUY_CURE_NO,    GAMBLING_START, PROSTITUTION_NO, PROSTITUTION_YES,
                                        SELL_WOMAN_YES, SELL_WOMAN_NO};

bool PlotMerchant::pointsStarted() const {
    return hasPlot(FIRST_VISIT);
}

ResultPtr PlotMerchant::doPlotStart() {
    return firstVisit();
}

ResultPtr PlotMerchant::doPlotPoints() {
    // After a first visit on day 8 the earliest offer is on day 13: 13 - 8 = 5, which is no longer
    // below VISIT_GAP.
    if (timeSinceLastPlot(GAP_KEYS) < VISIT_GAP) return nullptr;
    return runRandomPlot({buyCure, buyEquipment, sellEquipment, gamblingStart, prostitution, sellWoman});
}

ResultPtr PlotMerchant::firstVisit() {
    auto fort = Context::fort;
    if (!fort || fort->day < FIRST_VISIT_DAY) return nullptr;
    // pointsStarted() tests this key, so the line stays at its start until it is recorded.
    addPlot(FIRST_VISIT);
    auto page = std::make_shared<Result>(Result::TYPE_EVENT, MERCHANT);
    page->addFood(Utils::getRandomInt(10, 15));
    addLines(*page, lines::FIRST_VISIT);
    return page;
}

// ---- Trading ----

ResultPtr PlotMerchant::buyEquipment() {
    const EquipType* kind = Utils::pickRandom(EquipType::BUYABLE_TYPES);
    if (!kind) return nullptr;
    const int price = kind->foodValue;
    // One kind is drawn and then priced: if it costs too much there is no offer, and no cheaper
    // kind is tried here. The key is recorded after this test, so a failed draw does not restart
    // the gap.
    if (food() < price) return nullptr;
    addPlot(BUY_EQUIPMENT);

    const std::string name = spliced(std::string(kind->typeName));
    auto yes = [kind, price, name]() -> ResultPtr {
        auto page = outcome(MERCHANT, lines::ITEM_BOUGHT, {name});
        page->addEquipment(std::make_shared<Equipment>(kind));
        page->addFood(-price);
        return page;
    };
    auto no = [] { return outcome(MERCHANT, lines::TRADE_DECLINED); };
    // The colony eats between the offer and the answer: the price is asked again then.
    auto paid = whileStillPossible(yes, MERCHANT, nullptr, {nullptr, [price] { return food() >= price; }});
    return ask(MERCHANT, lines::ITEM_OFFER, {name, std::to_string(price)}, paid, no);
}

ResultPtr PlotMerchant::sellEquipment() {
    auto fort = Context::fort;
    if (!fort) return nullptr;
    std::vector<fort::EquipmentPtr> spare;
    for (const auto& item : fort->equipment) {
        // Named pets are family, not stock.
        if (item && !item->pellin && Utils::isEmpty(item->properName)) spare.push_back(item);
    }
    auto item = Utils::pickRandom(spare);
    if (!item) return nullptr;
    addPlot(SELL_EQUIPMENT);

    // The same foodValue that buyEquipment() charges, so buying an item and selling it back leaves
    // the food as it was.
    const int price = item->type->foodValue;
    const std::string name = spliced(item->equipmentName());
    auto yes = [item, price, name]() -> ResultPtr {
        auto page = outcome(MERCHANT, lines::ITEM_SOLD, {name});
        if (auto fort = Context::fort) {
            auto& items = fort->equipment;
            // Removed by identity, so another item of the same kind stays in store.
            items.erase(std::remove(items.begin(), items.end(), item), items.end());
        }
        page->addFood(price);
        return page;
    };
    auto no = [] { return outcome(MERCHANT, lines::TRADE_DECLINED); };
    // Handed to a survivor since the offer, the item is no longer for sale.
    auto stillInStore = [item] {
        auto fort = Context::fort;
        // An item in a survivor's hands can still be listed in fort->equipment, so the list alone
        // would not show that it was handed out.
        return fort && !item->pellin && Utils::vectorContains(fort->equipment, item);
    };
    auto sold = whileStillPossible(yes, MERCHANT, nullptr, {nullptr, stillInStore});
    return ask(MERCHANT, lines::ITEM_WANTED, {name, std::to_string(price)}, sold, no);
}

// ---- The gambler ----

ResultPtr PlotMerchant::gamblingStart() {
    if (hasPlot(GAMBLING_JACKPOT)) return nullptr;
    if (food() < GAMBLING_FOOD) return nullptr;
    // The 15 days count from his last arrival, whether or not the colony played; before the first
    // arrival there is no wait.
    if (hasPlot(GAMBLING_START) && !minDaysSincePlot(GAMBLING_START, GAMBLER_GAP)) return nullptr;
    addPlot(GAMBLING_START);
    // The counts belong to one visit: four wins left from the last one would make the first win of
    // this one the jackpot.
    timesWonGambling = 0;
    timesLostGambling = 0;

    auto no = [] { return outcome(GAMBLER, lines::GAMBLER_SENT_AWAY); };
    // The colony sits down only with the food it was asked to bring, counted again after supper.
    auto firstBet =
        whileStillPossible(gambleYes, GAMBLER, nullptr, {nullptr, [] { return food() >= GAMBLING_FOOD; }});
    return ask(GAMBLER, lines::GAMBLER_ARRIVES, {}, firstBet, no);
}

// Settles one bet and returns either a closing page or another question whose yes is this method
// again, so a visit is a chain of pages and not a loop.
ResultPtr PlotMerchant::gambleYes() {
    addPlot(GAMBLED);
    const bool won = Utils::getRandChance(WIN_CHANCE, 100);
    Utils::log(std::string("won at gambling?") + (won ? "true" : "false"));

    // food() is read before the stake moves. With 14 in store a loss leaves 4 and the visit ends;
    // with 20 it leaves 10, enough for one more stake. The stock therefore stays at zero or above
    // as long as nothing else takes food between bets.
    if (!won && food() < GAMBLING_FOOD) {
        auto page = outcome(GAMBLER, lines::GAMBLE_LAST_FOOD_LOST);
        page->addFood(-STAKE);
        return page;
    }
    // The counter still holds the earlier wins, so 4 here means this is the fifth. They need not
    // be in a row: a loss does not reset it.
    if (won && timesWonGambling == JACKPOT_WIN - 1) {
        auto page = outcome(GAMBLER, lines::GAMBLE_JACKPOT);
        page->addFood(STAKE);
        page->addEquipment(std::make_shared<Equipment>(EquipType::KITTEN, true, nullptr,
                                                       Utils::pickRandom(EquipType::CAT_NAMES)));
        addPlot(GAMBLING_JACKPOT);
        page->addMorale(5);
        return page;
    }

    const Lines* told = nullptr;
    if (won) {
        ++timesWonGambling;
        told = timesWonGambling % 2 == 0 ? &lines::GAMBLE_WON_EVEN : &lines::GAMBLE_WON_ODD;
    } else {
        ++timesLostGambling;
        Utils::log("lost!", "timeslost", timesLostGambling);
        told = timesLostGambling % 2 == 0 ? &lines::GAMBLE_LOST_EVEN : &lines::GAMBLE_LOST_ODD;
    }
    auto page = ask(GAMBLER, *told, {}, gambleYes, gambleStop);
    page->addFood(won ? STAKE : -STAKE);
    return page;
}

ResultPtr PlotMerchant::gambleStop() {
    Utils::log("timeswon", timesWonGambling, "timeslost", timesLostGambling);
    // Each bet already moved the food; stopping only tells the sum.
    const int net = STAKE * (timesWonGambling - timesLostGambling);
    // Three wins and one loss give 10 * (3 - 1) = 20 ahead; one win and two losses give -10, told
    // as 10 behind.
    if (net > 0) return outcome(GAMBLER, lines::GAMBLE_STOP_AHEAD, {std::to_string(net)});
    if (net < 0) return outcome(GAMBLER, lines::GAMBLE_STOP_BEHIND, {std::to_string(-net)});
    return outcome(GAMBLER, lines::GAMBLE_STOP_EVEN);
}

// ---- The part or the cure ----

ResultPtr PlotMerchant::buyCure() {
    // The keys are written by the answers, so once either is chosen the offer does not return.
    if (hasPlot(BUY_CURE_YES) || hasPlot(BUY_CURE_NO)) return nullptr;
    if (!PlotManager::plotAirport || !PlotManager::plotAirport->pointsInProgress()) return nullptr;

    auto yes = []() -> ResultPtr {
        addPlot(BUY_CURE_YES);
        if (PlotManager::plotCure && PlotManager::plotCure->pointsInProgress()) {
            return outcome(MERCHANT, lines::CURE_TO_SCIENTIST, {spliced(PlotCure::SCIENTIST_NAME)});
        }
        return outcome(MERCHANT, lines::CURE_ON_PANCAKES);
    };
    // Both answers take something, the cure or the part, and neither moves any food here.
    auto no = []() -> ResultPtr {
        addPlot(BUY_CURE_NO);
        return outcome(MERCHANT, lines::PART_BOUGHT);
    };
    return ask(MERCHANT, lines::CURE_OFFER, {}, yes, no);
}

// ---- The caravan ----

ResultPtr PlotMerchant::prostitution() {
    // Either earlier answer blocks the caravan for 15 days, so a refusal delays it as much as a
    // hire does.
    for (const auto& key : {PROSTITUTION_NO, PROSTITUTION_YES}) {
        if (hasPlot(key) && !minDaysSincePlot(key, CARAVAN_GAP)) return nullptr;
    }
    if (DayManager::hideMorale()) return nullptr;
    if (food() < CARAVAN_PRICE) return nullptr;

    const std::string& title = lines::CARAVAN_TITLE;
    auto yes = [title]() -> ResultPtr {
        // Read before the key is recorded below; afterwards it would be true on the first hire
        // too.
        const bool hiredBefore = hasPlot(PROSTITUTION_YES);
        auto page = outcome(title);
        // Told by whoever signs the page.
        auto teller = page->reportingPellin();
        if (teller && !teller->isMale) {
            addLines(*page, lines::CARAVAN_HIRED_FEMALE);
        } else {
            addLines(*page, lines::CARAVAN_HIRED_MALE);
            if (hiredBefore) addLines(*page, lines::CARAVAN_HIRED_MALE_AGAIN);
        }
        addPlot(PROSTITUTION_YES);
        page->addFood(-CARAVAN_PRICE);
        page->addMorale(CARAVAN_MORALE);
        return page;
    };
    auto no = [title]() -> ResultPtr {
        addPlot(PROSTITUTION_NO);
        return outcome(title, lines::CARAVAN_REFUSED);
    };
    auto paid = whileStillPossible(yes, title, nullptr, {nullptr, [] { return food() >= CARAVAN_PRICE; }});
    auto page = ask(title, lines::CARAVAN_OFFER, {}, paid, no);
    // This visit's answer is not recorded yet, so the test sees earlier visits only.
    if (hasPlot(PROSTITUTION_YES) || hasPlot(PROSTITUTION_NO)) addLines(*page, lines::CARAVAN_BACK);
    return page;
}

ResultPtr PlotMerchant::sellWoman() {
    if (hasPlot(SELL_WOMAN_YES) || hasPlot(SELL_WOMAN_NO)) return nullptr;
    // Both waits must be over: with the caravan hired on day 60, the offer still holds until day
    // 85.
    if (!minDaysSincePlot(PROSTITUTION_YES, WOMAN_AFTER_CARAVAN)) return nullptr;
    auto fort = Context::fort;
    auto roster = Context::pellinManager;
    if (!fort || !roster || fort->day < WOMAN_OFFER_DAY) return nullptr;

    fort::PellinList women;
    for (const auto& p : roster->livingPellins) {
        if (p && !p->isMale) women.push_back(p);
    }
    // Only a woman who could be hurt: never the story's protected characters.
    auto woman = fort::PellinManager::pickPellinToHurt(women);
    if (!woman) {
        Utils::log("The merchant found no woman to ask for");
        return nullptr;
    }

    const std::string& title = lines::WOMAN_TITLE;
    // Both answers capture the woman, so the outcome is about the person named in the offer and
    // not a new draw.
    auto yes = [title, woman]() -> ResultPtr {
        addPlot(SELL_WOMAN_YES);
        auto page = outcome(title, woman);
        for (int i = 0; i < ROCKET_LAUNCHERS; ++i) {
            page->addEquipment(std::make_shared<Equipment>(EquipType::ROCKET_LAUNCHER));
        }
        // The page is about her before she goes, so that its text still names her.
        addLines(*page, lines::WOMAN_LEAVES);
        page->killMentionedPellin(lines::WOMAN_GONE_CAUSE);
        return page;
    };
    auto no = [title, woman]() -> ResultPtr {
        addPlot(SELL_WOMAN_NO);
        return outcome(title, lines::WOMAN_STAYS, {}, woman);
    };
    // She may have died or been lost since the offer: then there is nobody to trade.
    auto traded = whileStillPossible(yes, title, nullptr, {woman, nullptr});
    auto page = ask(title, lines::WOMAN_OFFER, {}, traded, no, woman);
    page->foundPellins.push_back(woman);
    return page;
}

}  // namespace tolvane2::events::plot
