/*
 * Provides the real and the simulated clock, and converts between milliseconds since 1970 and
 * calendar dates. The simulated clock derives both of its times from one count of elapsed
 * nanoseconds, so advancing moves them together. The calendar functions all build on dayOf(),
 * which rounds down, so moments before 1970 fall on the right day as well.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {

namespace chrono = std::chrono;

namespace {

constexpr double nanosecondsPerSecond = 1e9;
constexpr std::int64_t nanosecondsPerMillisecond = 1'000'000;

double steadySeconds() {
    return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
}

// Millisecond -1 belongs to 1969-12-31, day -1; a plain cast would cut it to day 0.
chrono::sys_days dayOf(std::int64_t milliseconds) {
    return chrono::floor<chrono::days>(chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(milliseconds)));
}

} // namespace

SystemClock::SystemClock() : origin_(steadySeconds()) {}

double SystemClock::monotonicSeconds() const {
    // The steady clock has an arbitrary start and ignores changes to the system's date, so only
    // the distance from origin_ means anything.
    return steadySeconds() - origin_;
}

std::int64_t SystemClock::utcMilliseconds() const {
    return chrono::duration_cast<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::timeZoneOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The offset is the one in force now, daylight saving included, or 0 if the conversion fails.
    // localtime_r fills the caller's own structure, which lets several threads ask at once.
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

SimulatedClock::SimulatedClock(std::int64_t utcMilliseconds, int timeZoneOffsetSeconds)
    : utcAtOrigin_(utcMilliseconds), offset_(timeZoneOffsetSeconds) {}

void SimulatedClock::advance(double seconds) {
    // Each step is rounded to whole nanoseconds and summed as an integer, so the precision does
    // not fade as the count grows.
    elapsedNanoseconds_ += std::llround(seconds * nanosecondsPerSecond);
}

void SimulatedClock::setUtcMilliseconds(std::int64_t milliseconds) {
    // The elapsed part is taken off because utcMilliseconds() adds it again. After 2,500 ms,
    // setting 10,000 stores 7,500 and reads back as 10,000.
    utcAtOrigin_ = milliseconds - elapsedNanoseconds_ / nanosecondsPerMillisecond;
}

double SimulatedClock::monotonicSeconds() const {
    return static_cast<double>(elapsedNanoseconds_) / nanosecondsPerSecond;
}

std::int64_t SimulatedClock::utcMilliseconds() const {
    return utcAtOrigin_ + elapsedNanoseconds_ / nanosecondsPerMillisecond;
}

DateTime toDateTime(std::int64_t milliseconds) {
    const chrono::year_month_day date(dayOf(milliseconds));
    // The start of the day is rounded down, so the rest is never negative: millisecond -1 leaves
    // 86,399,999, which is 23:59:59.999.
    const chrono::hh_mm_ss time(chrono::milliseconds(milliseconds - startOfDay(milliseconds)));
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .millisecond = static_cast<int>(time.subseconds().count())};
}

std::int64_t toMilliseconds(const DateTime& moment) {
    // A day past the end of a valid month runs on into the next: 31 April becomes 1 May.
    const chrono::sys_days day = chrono::year(moment.year) / moment.month / moment.day;
    const auto time = chrono::hours(moment.hour) + chrono::minutes(moment.minute) + chrono::seconds(moment.second) +
                      chrono::milliseconds(moment.millisecond);
    // The sum takes the finest unit among its parts, so the count is in milliseconds.
    return (day + time).time_since_epoch().count();
}

std::int64_t dayNumber(std::int64_t milliseconds) {
    return dayOf(milliseconds).time_since_epoch().count();
}

std::int64_t startOfDay(std::int64_t milliseconds) {
    return dayNumber(milliseconds) * millisecondsPerDay;
}

int dayOfWeek(std::int64_t milliseconds) {
    // Day 0, 1970-01-01, gives 4, a Thursday.
    return static_cast<int>(chrono::weekday(dayOf(milliseconds)).c_encoding());
}

} // namespace platform
