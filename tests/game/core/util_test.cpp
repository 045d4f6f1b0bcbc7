/*
 * Pins the exact texts that Util makes of time spans and screen sizes.
 */
#include "game/core/util.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Util, FormatsTimeSpans) {
    // That is 25 hours: from a day upwards the minutes and seconds are dropped.
    EXPECT_EQ(Util::GetTimeStringfromMilliseconnds(90'000'000), "01d:01h");
    EXPECT_EQ(Util::GetTimeStringfromMilliseconnds(3'723'000), "01h:02m:03s");
    EXPECT_EQ(Util::GetTimeStringfromSeconds(125), "02m:05s");
    EXPECT_EQ(Util::GetTimeStringfromSeconds(3723), "01h:02m:03s");
    EXPECT_EQ(Util::GetTimeStringfromSeconds(86'400), "01d:00h");
}

TEST(Util, NamesAspectRatios) {
    EXPECT_EQ(Util::GetAspectRatio(1080, 1920), "9:16");
    EXPECT_EQ(Util::GetAspectRatio(1440, 1920), "3:4");
    // Both sides are divided by their greatest common divisor, 180.
    EXPECT_EQ(Util::GetAspectRatio(2340, 1080), "13:6");
    EXPECT_EQ(Util::GetAspectRatio(0, 0), "");
}

} // namespace
} // namespace game
