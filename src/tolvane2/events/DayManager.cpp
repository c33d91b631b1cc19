/*
 * Runs the end-of-day turn and decides which top-bar figures a new player sees. advanceDay saves,
 * clears the last report, raises the day, then runs food, missions, zombies, morale and plots
 * before testing for a win or loss and showing the day. The fort in Context is shared by the steps
 * and can vanish midway, so it is fetched again after the mission passes. The win missions are
 * parked in the game state, where resumeAfterEndgame picks them up if the player continues.
 */
#include "tolvane2/events/DayManager.h"

#include <exception>

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Endings.h"
#include "tolvane2/events/MoraleManager.h"
#include "tolvane2/events/ZombieManager.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/events/plot/PlotEmbrace.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/fort/FoodManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/GameState.h"
#include "tolvane2/game/MetricsLog.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/Tutorial.h"
#include "tolvane2/game/Ui.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/mission/Mission.h"
#include "tolvane2/sponsors/SponsorManager.h"

namespace tolvane2::events {

using game::Context;
using game::Tutorial;
using game::TutorialMessage;
using mission::Mission;

void DayManager::noteStep(const std::string& step) {
    if (stepListener) stepListener(step);
}

void DayManager::setRandomPointer() {
    auto fort = Context::fort;
    if (!fort) return;
    // Widened before multiplying, so a large day cannot overflow int; day 5 gives position 5000.
    Utils::randomPointer(static_cast<std::int64_t>(fort->day) * 1000);
}

void DayManager::advanceDay() {
    noteStep("autosave");
    // Saved before anything changes, so the autosave is taken while the old day still stands.
    game::SaveManager::autosave();
    auto fort = Context::fort;
    if (!fort) {
        Utils::logError("Can't advance the day without a fort.");
        return;
    }

    noteStep("clear");
    fort->rioting = false;
    fort->riotingCelebrating = false;
    game::Context::ui().clearShowingEnd();
    fort->enddayInProgress = true;
    events::DayReport::clearResults();

    noteStep("day");
    fort->day += 1;
    Utils::log("\nAdvancing to day " + toText(fort->day));

    noteStep("logDay");
    game::MetricsLog::logDay();
    noteStep("startFood");
    fort::FoodManager::startFood();
    noteStep("dropFinished");
    Mission::dropFinishedMissions();

    noteStep("winMissions");
    // The list is stored along with its fort so that resumeAfterEndgame can tell whether it
    // belongs to the game still running.
    game::Context::state().winMissions = fort->missions;
    game::Context::state().winMissionsFort = fort;
    advanceWinMissions();

    // A finished leave-the-city mission has ended this game.
    fort = Context::fort;
    // Reading Context again matters: the local pointer alone would keep the old fort alive and
    // non-null.
    if (!fort) {
        Utils::log("There is no fort, we must be starting a new game.");
        return;
    }

    ZombieManager::advanceZombies();

    // Set afresh before morale, plots and missions, so each starts from the same position however
    // many random numbers the step before it drew.
    setRandomPointer();
    noteStep("morale");
    MoraleManager::doMorale();

    setRandomPointer();
    noteStep("plots");
    if (Config::DEBUG_MODE) {
        plot::PlotManager::managePlots();
    } else {
        // A fault in a story line costs that day's story, not the turn.
        try {
            plot::PlotManager::managePlots();
        } catch (const std::exception& e) {
            Utils::logError("ManagePlots err ", e.what());
        } catch (...) {
            Utils::logError("ManagePlots err ", "unknown error");
        }
    }

    setRandomPointer();
    noteStep("missions");
    Mission::advanceMissions();
    fort = Context::fort;
    if (!fort) {
        Utils::log("There is no fort, we must be starting a new game.");
        return;
    }

    noteStep("finishFood");
    fort::FoodManager::finishFood();
    noteStep("submitDaily");
    sponsors::SponsorManager::submitDaily();

    noteStep("winAndLoss");
    auto map = Context::map;
    int citySquares = 0;
    if (map) {
        for (const auto& square : map->allSquares) {
            if (square->type() != map::MapSquareType::outside) ++citySquares;
        }
    }
    // The zero test keeps an absent map from counting as complete, since 0 fortified of 0 squares
    // would match. Outside squares do not count: 40 city and 12 outside squares need 40 fortified.
    // A fort that already has the win plot goes on to the loss test instead.
    if (citySquares > 0 && static_cast<int>(fort->fortifiedSquares.size()) == citySquares &&
        !fort->hasPlot(plot::PlotConstitution::WIN_ALLSQUARES)) {
        endings::winGame(plot::PlotConstitution::WIN_ALLSQUARES);
    } else if (fort->lostTheGame()) {
        // With both plots the loss is turned into a win, and the turn ends here without
        // showTheDay.
        if (fort->hasPlot(plot::PlotEmbrace::DANCE_TO_DEATH) &&
            fort->hasPlot(plot::PlotEmbrace::EMBRACE_END)) {
            endings::winGame(plot::PlotEmbrace::WIN_EMBRACE);
            fort->enddayInProgress = false;
            return;
        }
        if (auto roster = Context::pellinManager) {
            // Copies, here and for the squares below, let the calls change the original lists
            // during the loops.
            const fort::PellinList living = roster->livingPellins;
            for (const auto& pellin : living) roster->killPellin(pellin, "Killed by zombies", true);
        }
        const map::SquareList fortified = fort->fortifiedSquares;
        for (const auto& square : fortified) square->setFortified(false);
        endings::loseGame();
    }

    fort->enddayInProgress = false;
    showTheDay();
}

bool DayManager::advanceWinMissions() {
    auto& pending = game::Context::state().winMissions;
    return pending && Mission::advanceWinMissions(*pending);
}

void DayManager::resumeAfterEndgame() {
    game::Context::ui().clearShowingEnd();
    // A list left from another game's fort is not this game's to finish.
    auto& state = game::Context::state();
    // An expired winMissionsFort locks to null and would equal a missing fort, hence the separate
    // test for no fort.
    if (state.winMissions && (!Context::fort || state.winMissionsFort.lock() != Context::fort))
        state.winMissions.reset();
    if (!state.winMissions) return;
    advanceWinMissions();
    showTheDay();
}

void DayManager::showTheDay() {
    noteStep("show");
    if (game::Context::ui().attackPending()) {
        game::Context::ui().showAttackScene();
    } else {
        game::Context::ui().showResults();
    }
    noteStep("topBar");
    game::Context::ui().updateTopBar();
}

bool DayManager::hideDanger() {
    auto fort = Context::fort;
    if (!fort) return true;
    return fort->day < ATTACK_START_DAY && !Tutorial::hasSeenMessage(TutorialMessage::TUTORIAL_DANGER);
}

bool DayManager::hideSquares() {
    auto fort = Context::fort;
    if (!fort) return true;
    if (fort->day >= SHOW_SQUARES_DAY) return false;
    // When 30 squares are needed the limit is 7.5, so 7 fortified squares keep the figure hidden
    // and 8 show it.
    if (static_cast<double>(fort->fortifiedSquares.size()) > game::DifficultyManager::neededSquares() / 4.0) {
        return false;
    }
    return !Tutorial::hasSeenMessage(TutorialMessage::TUTORIAL_WINNING);
}

bool DayManager::hideMorale() {
    auto fort = Context::fort;
    if (!fort) return true;
    if (Tutorial::hasSeenMessage(TutorialMessage::TUTORIAL_MORALE)) return false;
    if (fort->day >= SHOW_MORALE_DAY) return false;
    // Low morale shows the figure early: with the thresholds at 4 and 10, this line matters on
    // days 5 to 9.
    if (fort->morale() < 40 && fort->day > ATTACK_START_DAY) return false;
    return true;
}

}  // namespace tolvane2::events
