// The daily reward's streak of one account, which all of its devices count together.
#pragma once

#include "platform/json.h"

#include <cstddef>

namespace services {

/// The streak's fields in a profile, which a device reports with `profile/UpdateDailyReward.php`; an older device sends
/// none and leaves them as they are.
namespace login_streak {
inline constexpr const char* day = "dailyRewardDay";                 ///< the day of the streak, from 1
inline constexpr const char* time = "dailyRewardTime";               ///< the last check, in a device's reward time
inline constexpr const char* collected = "dailyRewardCollected";     ///< the day of that check has been paid
inline constexpr const char* collectedBy = "dailyRewardCollectedBy"; ///< the claim that was paid it
/// The claims that were paid the days before it, each {"time", "key"}, kept for `keptDays` after their day.
inline constexpr const char* collectedBefore = "dailyRewardCollectedBefore";
inline constexpr int keptDays = 30;
// What a report may carry besides, and its answer.
inline constexpr const char* claim = "dailyRewardClaim";         ///< a key that the claiming device made
inline constexpr const char* claimTime = "dailyRewardClaimTime"; ///< the check whose day it claims
inline constexpr const char* claimed = "dailyRewardClaimed";     ///< that claim is the one that was paid the day
/// Claims of days that are over, each {"key", "time"}, whose answers the device never had; at most `mostEarlierClaims`
/// are settled at a time.
inline constexpr const char* earlierClaims = "dailyRewardEarlierClaims";
inline constexpr std::size_t mostEarlierClaims = 32;
/// The answer to them: for each key settled, whether that claim is the one that was paid its day.
inline constexpr const char* earlierClaimed = "dailyRewardEarlierClaimed";
} // namespace login_streak

struct SettledStreak {
    platform::Json fields; ///< what the profile stores of the streak from now on
    platform::Json answer; ///< what the device is told: the streak, and whether its claim is paid
};

/// Counts a device's check into the account's streak, and settles its claim, if it makes one. The account's streak
/// goes by calendar days of the checks' times: a check on the next day goes on, one after a day without a check
/// starts again at day 1, and one on the same day or an earlier one changes nothing. A day is paid to the first claim
/// that reaches it while it runs, and to that claim again whenever its device asks once more (its answer was lost),
/// within `keptDays` of it, the day over or not; any other claim of that day is told that it is not paid.
SettledStreak settleLoginStreak(const platform::Json& stored, const platform::Json& report);

} // namespace services
