/*
 * Checks calendar conversion, the simulated clock's two separate times, and the bounds of random
 * ranges.
 */
#include "platform/clock.h"
#include "platform/random.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Calendar, ConvertsBothWaysAcrossLeapDaysAndTheEpoch) {
    const DateTime leapDay{2024, 2, 29, 23, 59, 58, 7};
    EXPECT_EQ(toMilliseconds(leapDay), 1'709'251'198'007);
    EXPECT_EQ(toDateTime(1'709'251'198'007), leapDay);
    // That day was a Thursday, so the days count from Sunday as 0.
    EXPECT_EQ(dayOfWeek(1'709'251'198'007), 4);
    EXPECT_EQ(toDateTime(-1), (DateTime{1969, 12, 31, 23, 59, 59, 999}));
}

TEST(SimulatedClock, SettingTheDateLeavesMonotonicTimeAlone) {
    SimulatedClock simulated;
    const Provide<Clock> provided(simulated);
    simulated.advance(2.5);
    simulated.setUtcMilliseconds(1000);
    simulated.advance(1);
    EXPECT_EQ(clock().monotonicSeconds(), 3.5);
    // The date was set to 1,000 ms and one second passed after that; the 2.5 seconds before it
    // count in monotonic time alone.
    EXPECT_EQ(clock().utcMilliseconds(), 2000);
}

TEST(Random, RangesCoverTheirBoundsExceptTheTop) {
    Random random(7);
    std::set<int> rising;
    std::set<int> falling;
    for (int i = 0; i < 200; ++i) {
        rising.insert(random.range(-1, 2));
        // The first bound is included and the second is not, also when counting down: 2, 1 and 0,
        // but not -1.
        falling.insert(random.range(2, -1));
        const float between = random.range(3.0f, 1.0f);
        ASSERT_TRUE(between >= 1 && between <= 3);
    }
    EXPECT_EQ(rising, (std::set{-1, 0, 1}));
    EXPECT_EQ(falling, (std::set{0, 1, 2}));
    EXPECT_EQ(random.range(5, 5), 5);
}

} // namespace
} // namespace platform
