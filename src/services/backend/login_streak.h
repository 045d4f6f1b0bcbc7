// The daily reward's streak of one account, which all of its devices count together.
#pragma once

#include "platform/json.h"

namespace services {

/// The streak's fields in a profile, which a device reports with `profile/UpdateDailyReward.php`; an older device sends
/// none and leaves them as they are.
namespace login_streak {
inline constexpr const char* day = "dailyRewardDay";                 ///< the day of the streak, from 1
inline constexpr const char* time = "dailyRewardTime";               ///< the last check, in a device's reward time
inline constexpr const char* collected = "dailyRewardCollected";     ///< the day of that check has been paid
inline constexpr const char* collectedBy = "dailyRewardCollectedBy"; ///< the claim that was paid it
// What a report may carry besides, and its answer.
inline constexpr const char* claim = "dailyRewardClaim";         ///< a key that the claiming device made
inline constexpr const char* claimTime = "dailyRewardClaimTime"; ///< the check whose day it claims
inline constexpr const char* claimed = "dailyRewardClaimed";     ///< that claim is the one that was paid the day
} // namespace login_streak

struct SettledStreak {
    platform::Json fields; ///< what the profile stores of the streak from now on
    platform::Json answer; ///< what the device is told: the streak, and whether its claim is paid
};

/// Counts a device's check into the account's streak, and settles its claim, if it makes one. The account's streak
/// goes by calendar days of the checks' times: a check on the next day goes on, one after a day without a check
/// starts again at day 1, and one on the same day or an earlier one changes nothing. A day is paid to the first claim
/// that reaches it, and to that claim again when its device asks once more (its answer was lost); any other claim of
/// that day is told that the day is collected.
SettledStreak settleLoginStreak(const platform::Json& stored, const platform::Json& report);

} // namespace services
