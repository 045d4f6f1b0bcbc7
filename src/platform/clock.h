#pragma once

#include "platform/facility.h"

#include <atomic>
#include <cstdint>

namespace platform {

inline constexpr std::int64_t millisecondsPerSecond = 1000;
inline constexpr std::int64_t millisecondsPerDay = 86'400'000;

/// Every implementation may be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Since the clock was made; never goes back.
    virtual double monotonicSeconds() const = 0;
    /// Since 1970-01-01 00:00 UTC. The user may change it.
    virtual std::int64_t utcMilliseconds() const = 0;
    /// Local time minus UTC.
    virtual int timeZoneOffsetSeconds() const = 0;

    /// What the wall clock shows, counted like utcMilliseconds().
    std::int64_t localMilliseconds() const {
        return utcMilliseconds() + timeZoneOffsetSeconds() * millisecondsPerSecond;
    }
};

class SystemClock final : public Clock {
public:
    SystemClock();

    double monotonicSeconds() const override;
    std::int64_t utcMilliseconds() const override;
    int timeZoneOffsetSeconds() const override;

private:
    double origin_;
};

/// Stands still until it is advanced, by one thread.
class SimulatedClock final : public Clock {
public:
    /// Wednesday, 2025-01-15 12:00 UTC.
    static constexpr std::int64_t defaultStart = 1'736'942'400'000;

    explicit SimulatedClock(std::int64_t utcMilliseconds = defaultStart, int timeZoneOffsetSeconds = 0);

    void advance(double seconds);
    /// Like a user setting the date: monotonic time does not move.
    void setUtcMilliseconds(std::int64_t milliseconds);
    void setTimeZoneOffsetSeconds(int seconds) { offset_ = seconds; }

    double monotonicSeconds() const override;
    std::int64_t utcMilliseconds() const override;
    int timeZoneOffsetSeconds() const override { return offset_; }

private:
    std::atomic<std::int64_t> elapsedNanoseconds_ = 0;
    std::atomic<std::int64_t> utcAtOrigin_;
    std::atomic<int> offset_;
};

inline Clock& clock() {
    return facility<Clock>();
}

/// A moment of the Gregorian calendar, in whichever zone its milliseconds were counted.
struct DateTime {
    int year = 1970;
    int month = 1; ///< 1 to 12
    int day = 1;   ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const DateTime&) const = default;
};

DateTime toDateTime(std::int64_t milliseconds);
std::int64_t toMilliseconds(const DateTime& moment);
/// Whole days since 1970-01-01, rounded down.
std::int64_t dayNumber(std::int64_t milliseconds);
std::int64_t startOfDay(std::int64_t milliseconds);
/// 0 is Sunday.
int dayOfWeek(std::int64_t milliseconds);

} // namespace platform
