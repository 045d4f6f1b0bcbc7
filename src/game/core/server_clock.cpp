/*
 * Derives the game's times from the platform clock. The first two functions use local time, while
 * the two differences use UTC, so their results must not be mixed.
 */
#include "game/core/server_clock.h"

#include "platform/clock.h"

namespace game {

std::int64_t ServerClock::deviceMillis() {
    return platform::clock().localMilliseconds() - EpochBase;
}

std::int64_t ServerClock::serverMillis() {
    constexpr double millisecondsPerSecond = 1000;
    // The product is cut to whole milliseconds: a difference of 1.5 adds 1500.
    return deviceMillis() + static_cast<std::int64_t>(DifferenceTime * millisecondsPerSecond);
}

std::int64_t ServerClock::differenceMilliseconds(std::int64_t serverSeconds) {
    return serverSeconds * platform::millisecondsPerSecond - (platform::clock().utcMilliseconds() - EpochBase);
}

std::int64_t ServerClock::differenceSeconds(std::int64_t serverSeconds) {
    // Integer division drops the fraction towards zero: 1500 gives 1, and both 999 and -999 give
    // 0.
    return differenceMilliseconds(serverSeconds) / platform::millisecondsPerSecond;
}

} // namespace game
