/*
 * Turns the time service's answer into a daily login reward and pays it. The answer sets the clock
 * correction and runs checkReward, which reports the streak's day to showReward; showRewardMenu
 * picks the day on view, and CollectReward pays it here or claims it from the account.
 */
#include "game/progression/reward_manager.h"

#include "engine/scene/fields.h"
#include "game/ads_analytics/reports.h"
#include "game/core/data_table.h"
#include "game/core/economy_manager.h"
#include "game/core/http_time_request_handler.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/items/reward_clock.h"
#include "game/progression/daily_rewards/account_streak.h"
#include "game/progression/daily_rewards/reward_screen.h"
#include "platform/preferences.h"

#include <algorithm>

namespace game {

namespace {

/// The free coins and the video slots wait on the clock that the time service corrects.
constexpr RewardClock::Source correctedClock{
    .correctionMilliseconds = [] { return RewardManager::DifferenceTimeMiliSeconds; },
    .serverTimeKnown = [] { return RewardManager::SERVER_TIME_READY; },
    .askServerTime = &RewardManager::getTime,
};

// The variable exists for its initialiser, which installs the clock source while the program's
// statics are set up.
[[maybe_unused]] const bool itemsWaitOnTheServersTime = (RewardClock::source = &correctedClock, true);

} // namespace

SCENE_COMPONENT(RewardManager);

void RewardManager::onCreate() {
    Singleton::onCreate();
    RewardsDaily = readRows(loadDataTable("daily_rewards")["days"], [](const platform::Json& day) {
        // The field present decides the currency: a row with coins 200 becomes the value 200 and
        // true, and a row without coins is read from its gems.
        const bool coins = day.has("coins");
        return DailyRewardsValue{day[coins ? "coins" : "gems"].asInt(), coins};
    });
}

void RewardManager::getTime() {
    HttpTimeRequestHandler::Instance()->GetServerTime();
}

void RewardManager::showRewardMenu(int day) {
    // Only the top is capped: day 7 shows day 5, while a day below 1 passes through and is stopped
    // in CollectReward.
    presentDay = std::min(day, lastRewardDay);
    if (MenuRewardPanels::instance)
        MenuRewardPanels::instance->Open_DailyRewards();
}

void RewardManager::CollectReward(bool isCoinAnim) {
    if (isRewardCollect || presentDay < 1 || presentDay > int(RewardsDaily.size()) || account_streak::isClaimInFlight())
        return;
    // Days count from 1 and the table from 0. The doubling comes before the paths part, so a claim
    // on the account asks for the same sum that would be paid here: 100 becomes 200 on both.
    const int amount = RewardsDaily[std::size_t(presentDay - 1)].rewardValue * (REWARD_2X ? 2 : 1);
    if (account_streak::travels())
        return account_streak::claim(amount, isCoinAnim);
    payDay(amount, isCoinAnim);
}

void RewardManager::payDay(int amount, bool isCoin) {
    // The day is marked in memory and in the store before the balance changes, so stopping in
    // between cannot have it paid twice.
    isRewardCollect = true;
    platform::preferences().setString(RewardEngine::IS_REWARD_COLLECT, "True");
    platform::preferences().save();
    if (RewardScreen::shown)
        RewardScreen::shown->showPaid();
    payDayOver(amount, isCoin);
}

void RewardManager::payDayOver(int amount, bool isCoin) {
    if (isCoin) {
        EconomyManager::instance->AddCoins(amount, false, false);
        reportCoinsSource(amount, "DAILYREWARDS");
    } else {
        EconomyManager::instance->AddDiamonds(amount);
        reportGemsSource(amount, "DAILYREWARDS");
    }
}

namespace {

/// The time service's answer corrects the daily reward's clock and checks its rewards.
constexpr HttpTimeRequestHandler::Receiver dailyRewardClock{
    .timeKnown =
        [](std::int64_t differenceMilliseconds) {
            // The correction is stored before the flag, so whoever finds the time ready also finds
            // this reply's difference.
            RewardManager::DifferenceTimeMiliSeconds = static_cast<double>(differenceMilliseconds);
            RewardManager::SERVER_TIME_READY = true;
        },
    .timeUnknown = [] { RewardManager::SERVER_TIME_READY = false; },
    .answered = [] { RewardManager::rewardEngine.checkReward(RewardManager::Instance(), true); },
};

[[maybe_unused]] const bool correctsItsClock = (HttpTimeRequestHandler::receiver = &dailyRewardClock, true);

} // namespace

} // namespace game
