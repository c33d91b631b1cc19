/*
 * Turns game events into counters of the analytics client, each counter tagged with the text from
 * DifficultyManager::difficultyAndSize. init starts the client and has to come before the reports
 * for them to be sent; the day and win reports also check canBeEnabled themselves, while the start
 * report leaves that to the client.
 */
#include "tolvane2/game/MetricsLog.h"

#include <algorithm>

#include "platform/services/Analytics.h"
#include "platform/services/LoaderInfo.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"

namespace tolvane2::game {

using platform::services::Analytics;

bool MetricsLog::canBeEnabled() {
    return !Config::isMobileBuild() && !Config::DISABLE_METRICS_LOGGING;
}

void MetricsLog::init() {
    if (!canBeEnabled()) {
        Utils::log("Usage reports are switched off; the analytics client is not started");
        return;
    }
    auto info = Config::loaderInfo();
    Analytics::instance().start(gameId, accountId, info ? info->url : "");
}

void MetricsLog::gameStarted() {
    // The client drops it while it is not enabled.
    Analytics::instance().levelCounterMetric("started", DifficultyManager::difficultyAndSize());
}

void MetricsLog::logDay() {
    if (!canBeEnabled() || !Context::fort) return;
    const int day = Context::fort->day;
    // Just the days listed in MILESTONE_DAYS are reported: day 25 goes on to send "day25", day 26
    // returns here.
    if (std::find(MILESTONE_DAYS.begin(), MILESTONE_DAYS.end(), day) == MILESTONE_DAYS.end()) return;
    Analytics::instance().levelCounterMetric("day" + std::to_string(day),
                                             DifficultyManager::difficultyAndSize());
}

void MetricsLog::win(bool firstAtDifficulty) {
    const std::string tag = DifficultyManager::difficultyAndSize();
    Utils::log("Logging win", tag, firstAtDifficulty);
    if (!canBeEnabled()) return;
    Analytics::instance().levelCounterMetric("won", tag);
    if (firstAtDifficulty) Analytics::instance().levelCounterMetric("firstWin", tag);
}

}  // namespace tolvane2::game
