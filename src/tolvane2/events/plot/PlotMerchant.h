#pragma once
// The merchant story line: a travelling trader with an armed escort who, after his first visit,
// comes back every few days for the rest of the game to sell, to buy, to bring a gambler, a dubious
// cure or a helicopter part, a caravan of women for hire and, late on, an offer for one of the
// colony's women. It never ends and wins nothing; two of its answers count for the cure and the
// helicopter story lines and its caravan helps against the church.
#include <string>

#include "tolvane2/events/plot/Plot.h"

namespace tolvane2::events::plot {

class PlotMerchant : public Plot {
  public:
    static inline const std::string FIRST_VISIT = "merchantFirstVisit";
    // Recorded when an offer is made, before the answer: a refused offer restarts the gap too.
    static inline const std::string BUY_EQUIPMENT = "merchantBuyEquipment";
    static inline const std::string SELL_EQUIPMENT = "merchantSellEquipment";
    static inline const std::string GAMBLING_START = "merchantGamblingStart";
    // Every bet.
    static inline const std::string GAMBLED = "merchantGambled";
    // The gambler lost everything to the colony and never comes again.
    static inline const std::string GAMBLING_JACKPOT = "merchantGamblingJackpot";
    // The cure taken (it is maple syrup) or the helicopter part.
    static inline const std::string BUY_CURE_YES = "merchantBuyCureYes";
    static inline const std::string BUY_CURE_NO = "merchantBuyCureNo";
    static inline const std::string PROSTITUTION_YES = "merchantProstitutionYes";
    static inline const std::string PROSTITUTION_NO = "merchantProstitutionNo";
    static inline const std::string SELL_WOMAN_YES = "merchantWeaponBought";
    static inline const std::string SELL_WOMAN_NO = "merchantWeaponRejected";

    // The merchant comes no earlier than this day.
    static constexpr int FIRST_VISIT_DAY = 8;
    // Days between two of his offers, counted from the latest key of GAP_KEYS.
    static constexpr int VISIT_GAP = 5;
    // Food the colony needs in store to sit down with the gambler, and what one bet stakes.
    static constexpr int GAMBLING_FOOD = 20;
    static constexpr int STAKE = 10;
    // A bet is won this many times in a hundred.
    static constexpr int WIN_CHANCE = 60;
    // The win of a visit that breaks the gambler.
    static constexpr int JACKPOT_WIN = 5;
    static constexpr int GAMBLER_GAP = 15;
    static constexpr int CARAVAN_PRICE = 15;
    static constexpr int CARAVAN_GAP = 15;
    static constexpr int CARAVAN_MORALE = 10;
    // The offer for a woman waits this long after the caravan was hired, and for the late game.
    static constexpr int WOMAN_AFTER_CARAVAN = 5;
    static constexpr int WOMAN_OFFER_DAY = 85;
    static constexpr int ROCKET_LAUNCHERS = 2;

    static const Keys GAP_KEYS;

  protected:
    ResultPtr doPlotStart() override;
    ResultPtr doPlotPoints() override;
    ResultPtr doPlotEnd() override { return nullptr; }
    Keys plotPointsList() const override { return {}; }
    bool plotFinished() const override { return false; }
    bool pointsStarted() const override;

    static ResultPtr firstVisit();
    static ResultPtr buyEquipment();
    static ResultPtr sellEquipment();
    static ResultPtr gamblingStart();
    // One bet: the gambler's first "是" and every "是" after a bet that did not end the visit.
    static ResultPtr gambleYes();
    static ResultPtr gambleStop();
    static ResultPtr buyCure();
    static ResultPtr prostitution();
    static ResultPtr sellWoman();

    // The bets won and lost during the gambler's current visit; back to 0 when he comes again.
    static inline int timesWonGambling = 0;
    static inline int timesLostGambling = 0;
};

}  // namespace tolvane2::events::plot
