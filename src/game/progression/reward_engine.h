#pragma once

#include <cstdint>

namespace game {

class RewardManager;

/// The origin of the reward clocks, in Unix milliseconds: 1970-01-01 00:00:01 UTC. Stored times count from it.
inline constexpr std::int64_t EpochBase = 1000;

/// The clocks of offers, caps and rewards. All answer in milliseconds from `EpochBase` unless they say otherwise.
class RewardEngine {
public:
    /// The preference that says, as "True" or "False", whether today's reward was collected.
    static constexpr const char* IS_REWARD_COLLECT = "REWARD_COLLECT";

    /// The device's wall clock, time-zone offset included.
    static std::int64_t getSystemCurrentMillis();
    /// The same, corrected by the last server time.
    static std::int64_t getServerCurrentMillis();
    /// UTC, and in milliseconds despite the name.
    static std::int64_t getSystemCurrentSeconds();

    /// How far `serverTime` (seconds from `EpochBase`) is ahead of the device, in seconds.
    static std::int64_t getDiffernceFromServerTime(std::int64_t serverTime);
    static std::int64_t getDiffernceFromServerTimeINMiliseconds(std::int64_t serverTime);

    /// The day of the month, 1 to 31.
    static int getDay(std::int64_t serverTime);

    // TODO(progression): check the daily-reward streak and report it to the manager.
    /// Lets the menu show its one prompt of the run.
    void checkReward(RewardManager* callback, bool store);
};

} // namespace game
