#include "tolvane2/game/MetricsLog.h"

#include <algorithm>

#include "platform/services/Analytics.h"
#include "platform/services/LoaderInfo.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/plot/Plot.h"
#include "tolvane2/events/plot/PlotManager.h"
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
    Analytics::instance().start(gameId, accountId, accountKey, info ? info->url : "");
}

void MetricsLog::play() {
    if (canBeEnabled()) Analytics::instance().play();
}

void MetricsLog::gameStarted() {
    // The client drops it while it is not enabled.
    Analytics::instance().levelCounterMetric("started", DifficultyManager::difficultyAndSize());
}

void MetricsLog::win(bool firstAtDifficulty) {
    const auto tag = DifficultyManager::difficultyAndSize();
    Utils::log("Logging win", tag, firstAtDifficulty);
    if (!canBeEnabled()) return;
    auto& client = Analytics::instance();
    client.levelCounterMetric("won", tag);
    if (firstAtDifficulty) client.levelCounterMetric("firstWin", tag);
    // The ending screen recorded the key of this win today; leave it out, so that only an earlier
    // win of the same game makes this one a later win. A win of all squares records no key.
    const auto fort = Context::fort;
    const int day = fort ? fort->day : 0;
    int fewest = events::plot::Plot::NEVER;
    for (const auto& key : events::plot::PlotManager::WIN_PLOTS) {
        const int since = events::plot::Plot::timeSinceLastPlot({key});
        if (since > 0) fewest = std::min(fewest, since);
    }
    client.levelAverageMetric(fewest == events::plot::Plot::NEVER ? "firstWinDay" : "extraWinDay", tag, day);
}

void MetricsLog::logDay() {
    if (!canBeEnabled() || !Context::fort) return;
    const int day = Context::fort->day;
    if (std::find(MILESTONE_DAYS.begin(), MILESTONE_DAYS.end(), day) == MILESTONE_DAYS.end()) return;
    Analytics::instance().levelCounterMetric("day" + std::to_string(day),
                                             DifficultyManager::difficultyAndSize());
}

}  // namespace tolvane2::game
