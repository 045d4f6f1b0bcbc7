/*
 * Checks the clocks of the game against each other: the synchronised server time, the reward clock
 * and the league's countdown. Tests that need exact values put a simulated device clock in place
 * of the real one, while the online ones let time pass with wait() and count the requests sent. A
 * reply from the server corrects a clock, and a failure or a pause makes it unready until the next
 * reply.
 */
#include "game/core/http_time_request_handler.h"
#include "game/core/managers_test.h"
#include "game/core/player_profile_manager.h"
#include "game/core/timer_helper.h"
#include "game/progression/league_data_handler.h"
#include "game/progression/reward_manager.h"
#include "platform/clock.h"

namespace game {
namespace {

using Clocks = ManagersTest;

// In milliseconds.
constexpr std::int64_t hour = 3'600'000;

// The first read has no answer yet and gives -1, but it sends the request whose answer the later
// read uses.
TEST_F(Clocks, TheServerClockAsksWhenReadAndAtMostEveryTwoMinutes) {
    launchManagersOnline();
    RequestLog requests;
    EXPECT_EQ(TimerHelper::getTimeForSync(), -1);
    wait(119);
    EXPECT_NEAR(TimerHelper::getTimeForSync(), TimerHelper::LocalTime(), 100);
    EXPECT_EQ(requests.count(HTTP_STATE::GET_TIME_COUNTRY), 1);

    TimerHelper::timeReceivedFailed();
    // Now 129 seconds after the first request, so this read may ask again. It still gives -1,
    // because the answer arrives only during the next second.
    wait(10);
    EXPECT_EQ(TimerHelper::getTimeForSync(), -1) << "after a failure, until the next answer";
    wait(1);
    EXPECT_NE(TimerHelper::getTimeForSync(), -1);
    EXPECT_EQ(requests.count(HTTP_STATE::GET_TIME_COUNTRY), 2);
}

// The device stands ten hours after EpochBase in a zone of 19,800 seconds, which is five and a
// half hours. Before any reply the reward clock is the device's time plus that zone: 10 + 5.5 =
// 15.5 hours.
TEST_F(Clocks, ATimeReplyCorrectsTheRewardClockAndPicksTheFlag) {
    launchManagers();
    platform::SimulatedClock device(10 * hour + EpochBase, 19'800);
    platform::Provide<platform::Clock> provided(device);
    EXPECT_EQ(RewardEngine::getSystemCurrentSeconds(), 10 * hour);
    EXPECT_EQ(RewardEngine::getServerCurrentMillis(), 15 * hour + hour / 2);

    // None of these may set the clock: an empty reply, one without a time, a word, and a number
    // too large to be used.
    for (const char* useless : {"", "{}", R"({"Time":"soon"})", R"({"Time":"9223372036854775807"})"})
        HttpTimeRequest::zyndarApiResponce(useless);
    EXPECT_FALSE(RewardManager::SERVER_TIME_READY);

    // 32,400,999 is nine hours and 999 milliseconds. The odd milliseconds are dropped and the zone
    // is added: 9 + 5.5 = 14.5 hours.
    HttpTimeRequest::zyndarApiResponce(R"({"Time":"32400999","Code":"NP"})");
    EXPECT_EQ(RewardEngine::getServerCurrentMillis(), 14 * hour + hour / 2);
    const PlayerProfileManager& player = *PlayerProfileManager::instance;
    EXPECT_EQ(player.flags[player.playerFlagValue].CountryName, "Nepal");

    // The day changes one second before the full 86,400,000 milliseconds.
    EXPECT_EQ(RewardEngine::getDay(86'398'999), 1);
    EXPECT_EQ(RewardEngine::getDay(86'399'000), 2);
}

TEST_F(Clocks, TheLeagueRunsDownFromItsReplyInAnyTimeZone) {
    launchManagers();
    for (const int zone : {0, 19'800, -36'000}) {
        platform::SimulatedClock device(10 * hour + EpochBase, zone);
        platform::Provide<platform::Clock> provided(device);
        LeagueDataHandler& leagues = *LeagueDataHandler::instance;
        // The server runs a day and a half ahead of the device.
        const std::int64_t serverNow = 46 * hour;
        // Both times come from the server, so their difference of five hours holds whatever the
        // device's own clock or zone says.
        leagues.leagueLeaderboardData =
            LeagueLeaderboardData{.LeagueEndTime = serverNow + 5 * hour, .CurrentTime = serverNow};
        leagues.onLeagueRecord();
        EXPECT_EQ(leagues.millisecondsLeft(), 5 * hour) << "zone " << zone;
        // The countdown follows the device's clock from the moment the record came in, so 90
        // seconds take off 90,000 milliseconds.
        device.advance(90.0);
        EXPECT_EQ(leagues.millisecondsLeft(), 5 * hour - 90'000) << "zone " << zone;
    }
}

TEST_F(Clocks, TheTimeIsAskedAgainAfterAPause) {
    launchManagersOnline();
    RewardManager::getTime();
    wait(0.5f);
    EXPECT_TRUE(RewardManager::SERVER_TIME_READY);
    // While the game is paused the corrected time can go stale, so the pause drops it and the
    // resume fetches a new one.
    pause();
    EXPECT_FALSE(RewardManager::SERVER_TIME_READY);
    resume();
    wait(0.5f);
    EXPECT_TRUE(RewardManager::SERVER_TIME_READY);
}

} // namespace
} // namespace game
