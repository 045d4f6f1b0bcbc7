// The clocks of offers, caps and rewards, and how far the server's is ahead of the device's.
#pragma once

#include <cstdint>

namespace game {

/// The origin of the reward clocks, in Unix milliseconds: 1970-01-01 00:00:01 UTC. Stored times count from it.
inline constexpr std::int64_t EpochBase = 1000;

/// The clocks answer in milliseconds from `EpochBase`.
struct ServerClock {
    /// Server time minus device time, in seconds; 0 until the first reply.
    static inline double DifferenceTime = 0;

    /// The device's wall clock, time-zone offset included.
    static std::int64_t deviceMillis();
    /// The same, corrected by the last server time.
    static std::int64_t serverMillis();

    /// How far a server time, in Unix seconds, is ahead of the device's UTC clock: in milliseconds, and in whole
    /// seconds.
    static std::int64_t differenceMilliseconds(std::int64_t serverSeconds);
    static std::int64_t differenceSeconds(std::int64_t serverSeconds);
};

} // namespace game
