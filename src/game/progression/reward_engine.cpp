/*
 * Answers the clock questions of the rewards and counts the streak of login days in the
 * preferences. checkReward loads the stored counter and the collected flag, UpdateDateTime
 * compares the stored server time with the present one, and the listener hears the day reached. A
 * day that falls due clears RewardManager::isRewardCollect, the shared flag that the reward
 * manager tests before it pays.
 */
#include "game/progression/reward_engine.h"

#include "game/core/debug.h"
#include "game/core/menu_facets/offers.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/progression/daily_rewards/account_streak.h"
#include "game/progression/reward_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"

#include <charconv>
#include <optional>
#include <string>

namespace game {

using platform::preferences;

namespace {

// Gives nothing for a missing key, for a number too large, or for text that is not a number to its
// very end: "12" gives 12, while "12a" stops early and gives nothing.
std::optional<std::int64_t> storedNumber(const char* key) {
    if (!preferences().hasKey(key))
        return std::nullopt;
    const std::string text = preferences().getString(key);
    std::int64_t value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void storeNumber(const char* key, std::int64_t value) {
    preferences().setString(key, std::to_string(value));
    preferences().save();
}

/// The calendar day of a reward time, counted from 1970.
std::int64_t calendarDay(std::int64_t rewardTime) {
    return platform::dayNumber(EpochBase + rewardTime);
}

} // namespace

std::int64_t RewardEngine::getSystemCurrentMillis() {
    return ServerClock::deviceMillis();
}

std::int64_t RewardEngine::getServerCurrentMillis() {
    return ServerClock::serverMillis();
}

std::int64_t RewardEngine::getSystemCurrentSeconds() {
    return platform::clock().utcMilliseconds() - EpochBase;
}

std::int64_t RewardEngine::getDiffernceFromServerTime(std::int64_t serverTime) {
    return ServerClock::differenceSeconds(serverTime);
}

int RewardEngine::getDay(std::int64_t serverTime) {
    return platform::toDateTime(EpochBase + serverTime).day;
}

void RewardEngine::checkReward(RewardCallBack* listener, bool store) {
    callBack = listener;
    updateDatabase = store;
    // -1 means that no counter is stored, which UpdateDateTime takes as the first use. The member
    // starts at 1, so without this a new player would look like one in a running streak.
    daysCounter = -1;
    RewardManager::isRewardCollect = true;
    if (const std::optional<std::int64_t> day = storedNumber(ENTRY_FOR_STORING_DAY_COUNTER))
        daysCounter = int(*day);
    if (preferences().hasKey(IS_REWARD_COLLECT))
        RewardManager::isRewardCollect = preferences().getString(IS_REWARD_COLLECT) == "True";
    UpdateDateTime();
    if (MenuSeasonPanels::instance && !MenuSeasonPanels::instance->seasonpanel_bool && !MenuOffers::isDiwaliPopup)
        MenuRewardPanels::instance->FirstTimeRewardShow();
}

void RewardEngine::storeAndUpdateDatesFromServer() {
    // The earlier time is read before the new one is written over it; the other way round, the gap
    // would be zero days and no reward would fall due.
    if (const std::optional<std::int64_t> time = storedNumber(ENTRY_FOR_STORING_SERVER_TIME)) {
        serverStoredTime = *time;
        serverStoredDay = int(storedNumber(ENTRY_FOR_STORING_DAY_SERVER).value_or(-1));
    }
    currentServerDate = getServerCurrentMillis();
    if (updateDatabase) {
        storeNumber(ENTRY_FOR_STORING_SERVER_TIME, currentServerDate);
        storeNumber(ENTRY_FOR_STORING_DAY_SERVER, getDay(currentServerDate));
    }
}

void RewardEngine::UpdateDateTime() {
    const bool firstUse = daysCounter == -1;
    storeAndUpdateDatesFromServer();
    bool rewardDue = false;
    if (firstUse) {
        daysCounter = 1;
        rewardDue = true;
    } else if (serverStoredTime >= 0) {
        // By calendar dates, so that a new month neither pays nothing nor keeps a broken streak.
        const std::int64_t days = calendarDay(currentServerDate) - calendarDay(serverStoredTime);
        // From 31 January to 1 February is a gap of 1, so day 4 becomes day 5. A gap of 3 starts
        // again at day 1. The same day, or a clock set back, gives 0 or less and changes nothing.
        if (days == 1)
            ++daysCounter;
        else if (days >= 2)
            daysCounter = 1;
        rewardDue = days >= 1;
    }
    if (rewardDue) {
        RewardManager::isRewardCollect = false;
        preferences().setString(IS_REWARD_COLLECT, "False");
        if (updateDatabase)
            storeNumber(ENTRY_FOR_STORING_DAY_COUNTER, daysCounter);
        preferences().save();
    }
    if (updateDatabase)
        account_streak::report();
    if (!callBack)
        return;
    if (daysCounter != -1)
        showReward();
    else
        callBack->nothingRetured();
}

void RewardEngine::showReward() {
    // The mutex is held during the callback and is not recursive, so a listener must not run
    // another check from there on the same thread.
    const std::scoped_lock lock(sync);
    callBack->showReward(daysCounter);
}

} // namespace game
