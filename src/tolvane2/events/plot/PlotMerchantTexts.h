#pragma once
// The merchant's report texts: his visits, his trades, the gambler he brings, his odd offers and his
// caravan. Each table is one page's candidates; "{0}", "{1}" mark a value spliced in.
#include <string>

#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::events::plot::merchant_texts {

using mission::texts::Lines;

// ---- The first visit ----
extern const Lines FIRST_VISIT;

// ---- Trading ----
// {0}: the item's kind name; {1}: its price in food.
extern const Lines ITEM_OFFER;
// {0}: the item's kind name.
extern const Lines ITEM_BOUGHT;
// {0}: the item's name; {1}: what he pays in food.
extern const Lines ITEM_WANTED;
// {0}: the item's name.
extern const Lines ITEM_SOLD;
// Either trade turned down.
extern const Lines TRADE_DECLINED;

// ---- The gambler ----
extern const Lines GAMBLER_ARRIVES;
extern const Lines GAMBLER_SENT_AWAY;
// A bet lost with too little food left to go on.
extern const Lines GAMBLE_LAST_FOOD_LOST;
// The fifth win of a visit: the gambler is broke and leaves his cat.
extern const Lines GAMBLE_JACKPOT;
// A win, by the visit's win count so far: even or odd.
extern const Lines GAMBLE_WON_EVEN;
extern const Lines GAMBLE_WON_ODD;
// A loss, by the visit's loss count so far: even or odd.
extern const Lines GAMBLE_LOST_EVEN;
extern const Lines GAMBLE_LOST_ODD;
// Stopping: nothing won or lost; {0}: the food won; {0}: the food lost.
extern const Lines GAMBLE_STOP_EVEN;
extern const Lines GAMBLE_STOP_AHEAD;
extern const Lines GAMBLE_STOP_BEHIND;

// ---- The part or the cure ----
extern const Lines CURE_OFFER;
// {0}: the scientist's name.
extern const Lines CURE_TO_SCIENTIST;
extern const Lines CURE_ON_PANCAKES;
extern const Lines PART_BOUGHT;

// ---- The caravan ----
extern const std::string CARAVAN_TITLE;
extern const Lines CARAVAN_OFFER;
// Added to the offer once the caravan has come before.
extern const Lines CARAVAN_BACK;
// Told by the report's signer, by sex; the second table only once the caravan was hired before.
extern const Lines CARAVAN_HIRED_MALE;
extern const Lines CARAVAN_HIRED_MALE_AGAIN;
extern const Lines CARAVAN_HIRED_FEMALE;
extern const Lines CARAVAN_REFUSED;

// ---- The offer for a woman ([FormalName], [Name] are she) ----
extern const std::string WOMAN_TITLE;
extern const Lines WOMAN_OFFER;
extern const Lines WOMAN_LEAVES;
extern const Lines WOMAN_STAYS;
// Her cause of death: she left with the caravan.
extern const std::string WOMAN_GONE_CAUSE;

}  // namespace tolvane2::events::plot::merchant_texts
