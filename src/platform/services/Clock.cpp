/*
 * Supplies the two clock readings and the day arithmetic on calendar dates. Both readings look at
 * activeFixed first: while a FixedClock is alive they return its stored values, otherwise nowMs
 * reads the steady clock and localNow the system clock. Fixed clocks stack through previous_, so
 * they must be destroyed in the reverse order of their creation. plusDays turns a date into a
 * serial day number, adds to it and turns the sum back.
 */
#include "platform/services/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

namespace platform::services {
namespace {

FixedClock* activeFixed = nullptr;

// Days since 1970-01-01 of a proleptic Gregorian date (month 1-12).
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    // Years are counted from March, so a leap day is the last day of its year; January and
    // February belong to the year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // 1 March gives day 0, and 1 January gives (153 * 10 + 2) / 5 = 306.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, std::int64_t& y, int& m, int& d) {
    z += 719468;
    // Division truncates towards zero, so a negative day is shifted first: -1 lands in era -1, not
    // 0.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections keep a leap day in its own year: day 1460 gives (1460 - 1) / 365 = 3, not 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

}  // namespace

CalendarTime CalendarTime::plusDays(std::int64_t days) const {
    // Bounded so that no sum below can overflow, whatever the caller passes.
    constexpr std::int64_t kMaxDays = 1'000'000'000;
    days = std::clamp(days, -kMaxDays, kMaxDays);
    std::int64_t y = year;
    // daysFromCivil needs a month of 1-12. Month 0 gives m0 = -1, which takes one year off and
    // becomes 11, December.
    std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
    y += (m0 >= 0 ? m0 : m0 - 11) / 12;
    m0 = ((m0 % 12) + 12) % 12;
    std::int64_t serial = daysFromCivil(y, m0 + 1, 1) + (static_cast<std::int64_t>(day) - 1) + days;
    CalendarTime out = *this;
    std::int64_t outYear = 0;
    civilFromDays(serial, outYear, out.month, out.day);
    out.year = static_cast<int>(
        std::clamp<std::int64_t>(outYear, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return out;
}

std::int64_t Clock::nowMs() {
    if (activeFixed) return activeFixed->ms_;
    // Set by the first call that finds no fixed clock, so the count runs from that call.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

CalendarTime Clock::localNow() {
    if (activeFixed) return activeFixed->local_;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder is negative for a time before 1970; it is given as 0 below.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    return CalendarTime{local.tm_year + 1900,
                        local.tm_mon + 1,
                        local.tm_mday,
                        local.tm_hour,
                        local.tm_min,
                        local.tm_sec,
                        static_cast<int>(ms < 0 ? 0 : ms)};
}

// previous_ takes the old activeFixed before the body replaces it.
FixedClock::FixedClock(std::int64_t ms, CalendarTime local) : ms_(ms), local_(local), previous_(activeFixed) {
    activeFixed = this;
}
FixedClock::~FixedClock() {
    activeFixed = previous_;
}
void FixedClock::setMs(std::int64_t ms) {
    ms_ = ms;
}
void FixedClock::advance(std::int64_t ms) {
    ms_ += ms;
}
void FixedClock::setLocal(const CalendarTime& local) {
    local_ = local;
}

}  // namespace platform::services
