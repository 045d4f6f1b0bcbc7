#pragma once

#include "game/core/server_clock.h"

#include <cstdint>
#include <mutex>

namespace game {

/// Who hears the outcome of a daily-reward check.
class RewardCallBack {
public:
    virtual ~RewardCallBack() = default;
    virtual void showReward(int day) = 0;
    virtual void nothingRetured() = 0;
};

/// The clocks of offers, caps and rewards, and the streak of daily logins. The clocks answer in milliseconds from
/// `EpochBase` unless they say otherwise.
class RewardEngine {
public:
    /// The preference that says, as "True" or "False", whether today's reward was collected.
    static constexpr const char* IS_REWARD_COLLECT = "REWARD_COLLECT";
    static constexpr const char* ENTRY_FOR_STORING_DAY_COUNTER = "ENTRY_FOR_STORING_DAY_COUNTER";
    static constexpr const char* ENTRY_FOR_STORING_SERVER_TIME = "REWARD_TIME_SERVER";
    static constexpr const char* ENTRY_FOR_STORING_DAY_SERVER = "ENTRY_FOR_STORING_DAY_SERVER";

    /// The device's wall clock, time-zone offset included.
    static std::int64_t getSystemCurrentMillis();
    /// The same, corrected by the last server time.
    static std::int64_t getServerCurrentMillis();
    /// UTC, and in milliseconds despite the name.
    static std::int64_t getSystemCurrentSeconds();

    /// How far `serverTime` (seconds from `EpochBase`) is ahead of the device, in seconds.
    static std::int64_t getDiffernceFromServerTime(std::int64_t serverTime);

    /// The day of the month, 1 to 31.
    static int getDay(std::int64_t serverTime);

    /// Counts today's login into the streak and tells `callBack` the day it has reached; then lets the menu offer it.
    void checkReward(RewardCallBack* callBack, bool updateDatabase);

    int daysCounter = 1;

private:
    void storeAndUpdateDatesFromServer();
    void UpdateDateTime();
    void showReward();

    std::mutex sync;
    std::int64_t serverStoredTime = -1;
    int serverStoredDay = -1;
    std::int64_t currentServerDate = -1;
    RewardCallBack* callBack = nullptr;
    bool updateDatabase = false;
};

} // namespace game
