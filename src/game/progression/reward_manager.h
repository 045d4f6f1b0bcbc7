#pragma once

#include "game/core/singleton.h"
#include "game/items/daily_rewards_value.h"
#include "game/progression/reward_engine.h"

#include <string>
#include <vector>

namespace game {

/// Keeps the correction that the time service gives to the reward clocks, and pays the daily login reward.
class RewardManager : public Singleton<RewardManager>, public RewardCallBack {
public:
    static constexpr int lastRewardDay = 5;

    /// Asks the time service again.
    static void getTime();

    /// Opens the daily-reward screen on `day`; a streak beyond the table shows its last day.
    static void showRewardMenu(int day);
    /// Pays the day shown, or, for a player whose streak travels with his account, claims it there: it is paid once the
    /// account answers. `isCoinAnim` is that day's currency.
    void CollectReward(bool isCoinAnim);
    /// Pays a day's reward, and shows it flying to the balance if the reward screen is open.
    void payDay(int amount, bool isCoin);
    /// Pays the reward of a day that is over, whose claim was answered late: into the balance only, since the day
    /// shown is another.
    void payDayOver(int amount, bool isCoin);

    void showReward(int day) override { rewardDay = day; }
    void nothingRetured() override {}

    /// By day, from the first.
    std::vector<DailyRewardsValue> RewardsDaily;
    static inline int rewardDay = -1;
    static inline int presentDay = -1;
    static inline bool isRewardCollect = false;
    static inline bool REWARD_2X = false;

    // Server time minus device time; 0 until the first reply.
    static inline double DifferenceTimeMiliSeconds = 0;
    static inline bool SERVER_TIME_READY = false; // false again from each pause until the next reply
    static inline RewardEngine rewardEngine;

protected:
    void onCreate() override;
};

} // namespace game
