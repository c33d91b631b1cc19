/*
 * Keeps timers in a map by id and runs the due ones inside runDue. Each pass lists the due ids
 * first and looks each one up again before running it, so an action may add, cancel or clear
 * timers. An action that throws is reported to the handler or the trace, and the rest of the pass
 * still runs.
 */
#include "platform/services/Timers.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>
#include <vector>

#include "platform/services/Clock.h"
#include "platform/services/Trace.h"

namespace platform::services {
namespace {

// The limits are tested by subtraction, which cannot overflow. A huge delay then stays at the
// maximum instead of wrapping round to a time long past.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b)
        return std::numeric_limits<std::int64_t>::max();
    if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b)
        return std::numeric_limits<std::int64_t>::min();
    return a + b;
}

}  // namespace

Timers& Timers::instance() {
    static Timers timers;
    return timers;
}

std::uint64_t Timers::add(std::int64_t delayMs, Action action, int count) {
    if (delayMs < 0 || count < 1 || !action) return 0;
    const std::uint64_t id = nextId_++;
    timers_[id] = Timer{saturatingAdd(Clock::nowMs(), delayMs), delayMs, count, std::move(action)};
    return id;
}

bool Timers::cancel(std::uint64_t id) {
    return timers_.erase(id) > 0;
}

void Timers::runDue(std::int64_t nowMs) {
    // Decide the firings of this pass first: timers added by an action wait for the next pass.
    std::vector<std::pair<std::int64_t, std::uint64_t>> due;
    for (const auto& [id, timer] : timers_) {
        if (timer.due <= nowMs) due.emplace_back(timer.due, id);
    }
    // Sorts by due time, then by id, so timers due at the same moment run in the order they were
    // added.
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        auto it = timers_.find(id);
        // An earlier action of this pass may have cancelled it.
        if (it == timers_.end()) continue;
        // Copied, because the map entry may be gone before the call ends: erased just below, or
        // cancelled by the action itself.
        Action action = it->second.action;
        if (--it->second.remaining <= 0) {
            timers_.erase(it);
        } else {
            // Counted from the old due time, so lateness does not add up: due at 100 with a delay
            // of 100 and run at 130, it is next due at 200.
            it->second.due = saturatingAdd(it->second.due, it->second.delay);
        }
        try {
            action();
        } catch (const std::exception& e) {
            reportFailure(e.what());
        } catch (...) {
            reportFailure("unknown failure");
        }
    }
}

void Timers::reportFailure(const std::string& what) {
    const std::string line = "Timer action failed: " + what;
    if (onError_) {
        try {
            onError_(line);
            return;
        } catch (...) {
            // The handler itself failed; fall back to the trace below.
        }
    }
    trace("ERROR - " + line);
}

}  // namespace platform::services
