#include "game/core/economy_manager.h"
#include "game/progression/progression_test.h"
#include "game/progression/reward_manager.h"
#include "host/headless/headless_host.h"
#include "platform/clock.h"

namespace game {
namespace {

using DailyLogin = ProgressionTest;

std::int64_t noonOf(int year, int month, int day) {
    return platform::toMilliseconds({.year = year, .month = month, .day = day, .hour = 12});
}

struct Login {
    std::int64_t at;
    int day; ///< The streak day that it reports.
    bool due;
};

TEST_F(DailyLogin, TheStreakFollowsCalendarDaysAcrossAMonth) {
    launch(managers());
    const Login logins[] = {
        {noonOf(2025, 1, 30), 1, true}, {noonOf(2025, 1, 30) + 3'600'000, 1, false}, // the same day
        {noonOf(2025, 1, 31), 2, true}, {noonOf(2025, 2, 1), 3, true},               // a new month goes on
        {noonOf(2025, 2, 3), 1, true}, // a day without a visit starts again
        {noonOf(2025, 3, 4), 1, true}, // a month and a day later too
    };
    for (const Login& login : logins) {
        host().clock().setUtcMilliseconds(login.at);
        // As if the last reward was collected.
        platform::preferences().setString(RewardEngine::IS_REWARD_COLLECT, "True");
        RewardManager::rewardEngine.checkReward(RewardManager::Instance(), true);
        EXPECT_EQ(RewardManager::rewardDay, login.day) << platform::toDateTime(login.at).day;
        EXPECT_EQ(platform::preferences().getString(RewardEngine::IS_REWARD_COLLECT), login.due ? "False" : "True");
    }
}

TEST_F(DailyLogin, CollectingPaysTheDayOnceAndALongStreakPaysTheLastDay) {
    launch(managers());
    EconomyManager& economy = *EconomyManager::instance;
    RewardManager& rewards = *RewardManager::Instance();
    RewardManager::rewardEngine.checkReward(&rewards, true);
    RewardManager::showRewardMenu(RewardManager::rewardDay);
    const std::int64_t coins = economy.masterCoins();
    rewards.CollectReward(true);
    rewards.CollectReward(true);
    EXPECT_EQ(economy.masterCoins(), coins + rewards.RewardsDaily[0].rewardValue);
    EXPECT_EQ(platform::preferences().getString(RewardEngine::IS_REWARD_COLLECT), "True");

    for (int day = 2; day <= 7; ++day) {
        host().clock().advance(24 * 3600);
        RewardManager::rewardEngine.checkReward(&rewards, true);
    }
    EXPECT_EQ(RewardManager::rewardDay, 7);
    RewardManager::showRewardMenu(RewardManager::rewardDay);
    EXPECT_EQ(RewardManager::presentDay, 5);
    const std::int64_t gems = economy.masterDiamonds();
    rewards.CollectReward(rewards.RewardsDaily[4].isCoinValue);
    EXPECT_EQ(economy.masterDiamonds(), gems + 10);
}

} // namespace
} // namespace game
