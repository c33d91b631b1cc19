#pragma once
// The host's clocks: milliseconds since the program started (for timers) and the local calendar time.
#include <cstdint>
#include <optional>

namespace platform::services {

// A local date and time of day, as a calendar shows it. Month 1-12, day 1-31.
struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // The same time of day, `days` calendar days later (or earlier), across months and years.
    // Out-of-range months and days roll over the way a calendar does (day 0 is the month's eve).
    CalendarTime plusDays(std::int64_t days) const;
    bool operator==(const CalendarTime&) const = default;
};

class Clock {
  public:
    // Milliseconds since the program started; never goes backwards.
    static std::int64_t nowMs();
    // The local calendar time now.
    static CalendarTime localNow();
};

// Test hook: while alive, the clocks read fixed values that the test moves by hand.
class FixedClock {
  public:
    explicit FixedClock(std::int64_t ms = 0, CalendarTime local = {});
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
    void setMs(std::int64_t ms);
    void advance(std::int64_t ms);
    void setLocal(const CalendarTime& local);

  private:
    friend class Clock;
    std::int64_t ms_;
    CalendarTime local_;
    FixedClock* previous_;
};

}  // namespace platform::services
