/*
 * Reads two configs in turn into the same timers and checks that the second is laid over the
 * first, entry by entry under its name, instead of replacing it.
 */
#include "game/ads_analytics/auto_timers.h"

#include "platform/json.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(AutoTimers, AreMergedByName) {
    AutoTimers timers;
    timers.parseConfig(platform::Json::parse(R"({"AutoTimers": {"autoTimerIdCreator": 4, "entries": [
        {"name": "chest", "timeStarted": 1000, "delay": 50}, {"name": "bare"}]}})"));
    timers.parseConfig(platform::Json::parse(R"({"AutoTimers": {"entries": [{"name": "chest", "delay": 70}]}})"));

    ASSERT_EQ(timers.entries.size(), 2u);
    EXPECT_EQ(timers.autoTimerIdCreator, 4);
    // The second config gives only a delay, so the first one's start is kept: 1000 + 70 = 1070.
    EXPECT_EQ(timers.getAutoTimerEntry("chest")->getEndTime(), 1070);
    EXPECT_EQ(timers.getAutoTimerEntry("bare")->getEndTime(), 9999);
}

} // namespace
} // namespace game
