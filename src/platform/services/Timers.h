#pragma once
// Main-loop timers: the host loop calls runDue on every pass, and due actions run there, on the
// main thread, one after another. Nothing runs on another thread.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace platform::services {

class Timers {
  public:
    using Action = std::function<void()>;
    // Told about an action that threw; the queue goes on either way.
    using ErrorHandler = std::function<void(const std::string&)>;

    static Timers& instance();

    // Runs `action` every `delayMs` (counted from Clock::nowMs), `count` times. Gives the timer's id,
    // never 0; gives 0 and schedules nothing for a negative delay, a count below 1 or no action.
    std::uint64_t add(std::int64_t delayMs, Action action, int count = 1);
    // Stops a timer; false when it had already finished or never existed.
    bool cancel(std::uint64_t id);
    // Runs every timer that is due at `nowMs`, earliest first, each at most once per call, so a
    // loop that fell behind catches up one firing per pass instead of in a burst.
    void runDue(std::int64_t nowMs);

    std::size_t pending() const { return timers_.size(); }
    // Without a handler a failure goes to the trace output.
    void setErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }
    // Drops every timer (tests, and the host when it shuts down).
    void clear() { timers_.clear(); }

  private:
    struct Timer {
        std::int64_t due = 0;
        std::int64_t delay = 0;
        int remaining = 0;
        Action action;
    };
    void reportFailure(const std::string& what);

    std::map<std::uint64_t, Timer> timers_;
    std::uint64_t nextId_ = 1;
    ErrorHandler onError_;
};

}  // namespace platform::services
