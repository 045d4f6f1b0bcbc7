#pragma once

#include "game/core/singleton.h"
#include "game/progression/reward_engine.h"

#include <string>

namespace game {

/// Keeps the correction that the time service gives to the reward clocks.
class RewardManager : public Singleton<RewardManager> {
public:
    /// Asks the time service again.
    static void getTime();

    // TODO(progression): the daily-reward screen. It never opens.
    static constexpr bool hasDailyRewards = false;
    static void showRewardMenu(int /*day*/) {}
    static inline int rewardDay = 0;

    // Server time minus device time; 0 until the first reply.
    static inline double DifferenceTime = 0; // seconds
    static inline double DifferenceTimeMiliSeconds = 0;
    static inline bool SERVER_TIME_READY = false; // false again from each pause until the next reply
    static inline std::string CountryCode;
    static inline RewardEngine rewardEngine;
};

} // namespace game
