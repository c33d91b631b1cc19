/*
 * Copies seven environment variables into the static fields of the metrics log and the Faldris and
 * Morvent clients. Each call overwrites all seven.
 */
#include "tolvane2/sponsors/ServiceSettings.h"

#include <cstdlib>
#include <string>

#include "tolvane2/game/MetricsLog.h"
#include "tolvane2/sponsors/FaldrisApi.h"
#include "tolvane2/sponsors/MorventApi.h"

namespace tolvane2::sponsors {

namespace {

std::string setting(const char* name) {
    // getenv gives null for an unset variable, and a std::string must not be built from null, so
    // null becomes empty text.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

void ServiceSettings::readFromEnvironment() {
    game::MetricsLog::gameId = setting("TOLVANE2_ANALYTICS_GAME_ID");
    game::MetricsLog::accountId = setting("TOLVANE2_ANALYTICS_ACCOUNT_ID");
    game::MetricsLog::accountKey = setting("TOLVANE2_ANALYTICS_ACCOUNT_KEY");
    FaldrisApi::developerKey = setting("TOLVANE2_FALDRIS_DEVELOPER_KEY");
    FaldrisApi::gameKey = setting("TOLVANE2_FALDRIS_GAME_KEY");
    MorventApi::appId = setting("TOLVANE2_MORVENT_APP_ID");
    MorventApi::encryptionKey = setting("TOLVANE2_MORVENT_KEY");
}

}  // namespace tolvane2::sponsors
