#pragma once
// The usage-analytics client. There is no network: this client records the calls the game
// makes, in order, so tests can read them, and while it is enabled it writes each one to the
// outbox record (Outbox.h) instead of sending it. It holds no key of its own and sends nothing.
#include <string>
#include <vector>

namespace platform::services {

struct AnalyticsCall {
    std::string kind;  // "start", "play", "customMetric", "levelCounter", "levelAverage", "link"
    std::string name;
    std::string group;
    double value = 0;
};

class Analytics {
  public:
    static Analytics& instance();

    // Starts the client; it is enabled from then on unless the id, the account id or the account
    // key is empty. The key is only checked for, never kept or written.
    void start(const std::string& gameId, const std::string& accountId, const std::string& accountKey,
               const std::string& pageUrl);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    void play();
    void customMetric(const std::string& name, const std::string& group);
    void levelCounterMetric(const std::string& name, const std::string& level);
    void levelAverageMetric(const std::string& name, const std::string& level, double value);
    // A tracked link; the caller opens the page itself.
    void trackLink(const std::string& url, const std::string& name, const std::string& group);

    const std::vector<AnalyticsCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

  private:
    void record(AnalyticsCall call);
    bool enabled_ = false;
    std::vector<AnalyticsCall> calls_;
};

}  // namespace platform::services
