/*
 * Runs one night's morale check and writes its outcome on a single report page. Early returns rule
 * out nights on which nothing may happen; then a warning is drawn, and failing that a crisis. The
 * crises act through the page's own methods, so deaths and stolen food reach the fort and the page
 * together. The finished page goes to the day report last, once its title and texts are set.
 */
#include "tolvane2/events/MoraleManager.h"

#include <algorithm>
#include <memory>

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/MoraleTexts.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/TextManager.h"
#include "tolvane2/mission/Mission.h"

namespace tolvane2::events {

using fort::PellinList;
using fort::PellinManager;
using game::Context;

namespace {

// Each text becomes one candidate; the page shows a single one of them.
void addTexts(Result& result, const std::vector<std::string>& texts) {
    for (const auto& text : texts) result.addText(text);
}

// Kills the page's survivor; answers whether he died.
bool kill(Result& result, const std::string& cause) {
    result.killMentionedPellin(cause);
    auto pellin = result.mentionedPellin();
    return pellin && pellin->dead;
}

// Needs a third living survivor, neither the page's victim nor its reporter, to be the other
// fighter; without one it logs an error and harms nobody.
void fight(const ResultPtr& result, int morale, bool harsh) {
    auto roster = Context::pellinManager;
    auto mentioned = result->mentionedPellin();
    auto reporting = result->reportingPellin();
    PellinList others;
    for (const auto& p : roster->livingPellins) {
        if (p != mentioned && p != reporting) others.push_back(p);
    }
    if (others.empty()) {
        Utils::logError("Could not find a killer pellin from " +
                        PellinManager::listPellinNames(roster->livingPellins));
        return;
    }
    // Escaped first, because the name is spliced into texts whose tags are filled afterwards.
    const std::string other = game::TextManager::escape(Utils::pickRandom(others)->pellinName());
    // Rises evenly as morale falls: morale 30 gives 0, 15 gives 50 and 0 gives 100. doMorale comes
    // here only below 30.
    const double chanceOfDeath = (30 - morale) * (100.0 / 30);
    if (PellinManager::maybeInjurePellin(mentioned, chanceOfDeath, result)) {
        result->title("Injury from a Fight");
        // Title and texts follow the death, since their tags are filled with the killed survivors
        // known at that moment.
        addTexts(*result, morale_texts::fightInjury(harsh, other));
    } else if (kill(*result, "Accidentally killed in an argument")) {
        result->title("Death from a Fight");
        addTexts(*result, morale_texts::fightDeath(harsh, other));
    }
}

}  // namespace

void MoraleManager::doMorale() {
    auto fort = Context::fort;
    auto roster = Context::pellinManager;
    if (!fort || !roster) return;
    // Morale of exactly 40 still goes on, and the first day let through is MORALE_START_DAY + 2.
    if (fort->lostTheGame() || Config::DISABLE_DAILY_EVENTS || fort->morale() > 40 ||
        fort->day <= DayManager::MORALE_START_DAY + 1) {
        return;
    }
    const bool harsh = game::Player::harshLanguage();

    // The crisis befalls the survivor most exposed to it.
    auto result = std::make_shared<Result>(Result::TYPE_EVENT, std::nullopt, nullptr, std::nullopt, nullptr,
                                           roster->livingPellins);
    if (Utils::getRandChance(1, 3)) {
        result->title("不满的幸存者");
        addTexts(*result, morale_texts::warning(harsh));
        events::DayReport::addResult(result);
        return;
    }
    // Checked after the warning draw, so days 2 to 19 past MORALE_START_DAY can bring warnings but
    // no crisis.
    if (fort->day < DayManager::MORALE_START_DAY + 20) return;

    const int morale = fort->morale();
    // The second part fades with time: ten days past LATEGAME_START_DAY it adds 30, and from forty
    // days past it adds nothing.
    const int bonus = game::DifficultyManager::moraleCheckBonus() +
                      std::max(0, DayManager::LATEGAME_START_DAY + 40 - fort->day);
    if (Utils::getRandChance(morale + bonus, 100)) return;

    // The draw is not repeated when morale is too high for the crisis it picks. At morale 35,
    // draws 0 to 4 and 8 to 11 change nothing in the fort, while 5 to 7 can still bring a strike.
    const int crisis = Utils::getRandomInt(0, 14);
    if (crisis == 0) {
        // The morale test must stand before kill, which acts as soon as it is called.
        if (morale < 20 && kill(*result, "Killed [他自己]")) {
            result->title("Suicide");
            addTexts(*result, morale_texts::suicide(harsh));
        }
    } else if (crisis == 1) {
        if (morale < 20 && kill(*result, "Murdered")) {
            result->title("Murder");
            addTexts(*result, morale_texts::murder(harsh));
        }
    } else if (crisis == 2) {
        if (morale < 30) fight(result, morale, harsh);
    } else if (crisis <= 4) {
        if (morale < 30 && kill(*result, "Deserted due to unhappiness")) {
            result->title("Deserter");
            addTexts(*result, morale_texts::deserter(harsh));
            // The gang texts join the four plain ones, so the page picks among six.
            const auto& gangs = plot::PlotManager::plotGangs;
            if (gangs && gangs->pointsInProgress()) addTexts(*result, morale_texts::deserterToGang(harsh));
        }
    } else if (crisis <= 7) {
        auto mission = morale < 40 ? fort->randomFinishableMission() : nullptr;
        // A new page replaces the first one, so that its survivors are the mission's crew and its
        // square is the mission's.
        if (mission) {
            // The strikers tell it themselves.
            result = std::make_shared<Result>(Result::TYPE_EVENT, "On Strike", mission->square, std::nullopt,
                                              nullptr, mission->pellinsClone());
            // Takes one day of progress back from the mission.
            mission->daysElapsed -= 1;
            addTexts(*result, morale_texts::strike(harsh, mission->actionText));
        }
    } else if (crisis <= 11) {
        if (morale < 20) {
            fort->rioting = true;
            result->title("Riots!");
            addTexts(*result, morale_texts::riot(harsh));
        }
    } else if (fort->numFood() > 1) {
        const double share = Utils::getRandomNumber(0.1, 0.25);
        // Takes 10 to 25 percent but at least 2: a share of 0.15 takes 15 from 100, while 9 food
        // gives 1 and is raised to 2. The test for more than 1 food ensures that those 2 are
        // there.
        const int stolen = std::max(2, static_cast<int>(fort->numFood() * share));
        result->addFood(-stolen);
        result->title("Food Theft");
        addTexts(*result, morale_texts::foodTheft(harsh));
    }
    events::DayReport::addResult(result);
}

}  // namespace tolvane2::events
