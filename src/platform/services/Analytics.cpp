/*
 * Turns usage events into records kept in memory and, while enabled, appended to the outbox under
 * "analytics". The event methods do nothing while disabled and otherwise meet in record, which
 * handles both destinations.
 */
#include "platform/services/Analytics.h"

#include <utility>

#include "platform/services/Outbox.h"

namespace platform::services {

Analytics& Analytics::instance() {
    static Analytics client;
    return client;
}

void Analytics::start(const std::string& gameId, const std::string& accountId, const std::string& accountKey,
                      const std::string& pageUrl) {
    enabled_ = !gameId.empty() && !accountId.empty() && !accountKey.empty();
    // Recorded even when a credential is empty: record always keeps the call in memory and only
    // holds back the outbox entry.
    record({"start", gameId, pageUrl, 0});
}

void Analytics::play() {
    if (enabled_) record({"play", "", "", 0});
}

void Analytics::customMetric(const std::string& name, const std::string& group) {
    if (enabled_) record({"customMetric", name, group, 0});
}

void Analytics::levelCounterMetric(const std::string& name, const std::string& level) {
    if (enabled_) record({"levelCounter", name, level, 0});
}

void Analytics::levelAverageMetric(const std::string& name, const std::string& level, double value) {
    if (enabled_) record({"levelAverage", name, level, value});
}

void Analytics::trackLink(const std::string& url, const std::string& name, const std::string& group) {
    if (enabled_) record({"link", name, group + " " + url, 0});
}

void Analytics::record(AnalyticsCall call) {
    // Bounded so a long session of errors cannot grow memory without end.
    if (calls_.size() >= 10000) calls_.erase(calls_.begin());
    // The fields are copied out before the call is moved into the list below.
    if (enabled_) {
        std::vector<std::string> fields{call.name, call.group};
        // The cast drops the fraction, so 12.9 is written as 12; the list in memory keeps 12.9.
        if (call.kind == "levelAverage") fields.push_back(std::to_string(static_cast<long long>(call.value)));
        Outbox::append("analytics", call.kind, fields);
    }
    calls_.push_back(std::move(call));
}

}  // namespace platform::services
