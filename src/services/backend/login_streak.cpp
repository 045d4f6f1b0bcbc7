#include "services/backend/login_streak.h"

#include "platform/clock.h"
#include "services/backend/protocol.h"

#include <algorithm>

namespace services {

namespace {

using namespace login_streak;

/// The reward times count from one second after the Unix epoch, in the device's local reading.
constexpr std::int64_t rewardEpoch = 1000;

std::int64_t calendarDay(std::int64_t rewardTime) {
    return platform::dayNumber(rewardEpoch + rewardTime);
}

/// The claims that were paid the days before the streak's, with that of the day that the check turns over, less those
/// whose day is `keptDays` or more before the check.
Json collectorsBefore(const Json& stored, std::int64_t checked, bool turnsOver) {
    Json kept = Json::array();
    const auto keep = [&](const Json& collector) {
        if (calendarDay(collector["time"].asLong()) > calendarDay(checked) - keptDays)
            kept.push(collector);
    };
    for (const Json& collector : stored[collectedBefore].items())
        keep(collector);
    if (turnsOver && stored[collected].asBool() && !stored[collectedBy].asString().empty())
        keep(Json::object({{"time", stored[time]}, {"key", stored[collectedBy]}}));
    return kept;
}

Json counted(const Json& stored, const Json& report) {
    const std::int64_t checked = requireInteger(report, time);
    if (!stored[time].isInteger()) {
        // The account's first report brings the streak that its device counted on its own.
        Json first = Json::object({{day, std::max<std::int64_t>(report[day].asLong(1), 1)},
                                   {time, checked},
                                   {collected, report[collected].asBool()},
                                   {collectedBefore, Json::array()}});
        return first;
    }
    Json streak = Json::object({{day, std::max<std::int64_t>(stored[day].asLong(1), 1)},
                                {time, stored[time].asLong()},
                                {collected, stored[collected].asBool()}});
    if (stored.has(collectedBy))
        streak.set(collectedBy, stored[collectedBy].asString());
    const std::int64_t days = calendarDay(checked) - calendarDay(streak[time].asLong());
    streak.set(collectedBefore, collectorsBefore(stored, std::max(checked, streak[time].asLong()), days >= 1));
    if (days >= 1) {
        streak.set(day, days == 1 ? streak[day].asLong() + 1 : 1);
        streak.set(collected, false);
        streak.erase(collectedBy);
    }
    if (days >= 0)
        streak.set(time, std::max(checked, streak[time].asLong()));
    return streak;
}

/// Whether the claim `key` is the one that was paid the calendar day `claimedDay`.
bool collectedIt(const Json& streak, const std::string& key, std::int64_t claimedDay) {
    if (claimedDay == calendarDay(streak[time].asLong()))
        return streak[collected].asBool() && streak[collectedBy].asString() == key;
    return std::ranges::any_of(streak[collectedBefore].items(), [&](const Json& collector) {
        return calendarDay(collector["time"].asLong()) == claimedDay && collector["key"].asString() == key;
    });
}

/// Claims of days that are over collect nothing now: each is told whether it was the one paid its day.
Json settledEarlier(const Json& streak, const Json& claims) {
    Json settled = Json::object();
    for (std::size_t i = 0; i < std::min(claims.size(), mostEarlierClaims); ++i) {
        const Json& claim = claims[i];
        if (const std::string key = claim["key"].asString(); !key.empty() && claim["time"].isInteger())
            settled.set(key, collectedIt(streak, key, calendarDay(claim["time"].asLong())));
    }
    return settled;
}

} // namespace

SettledStreak settleLoginStreak(const Json& stored, const Json& report) {
    Json streak = counted(stored, report);
    Json answer = Json::object({{day, streak[day]}, {time, streak[time]}, {collected, streak[collected]}});
    if (const std::string key = report[claim].asString(); !key.empty()) {
        const std::int64_t claimedDay = calendarDay(report[claimTime].asLong(streak[time].asLong()));
        bool paid = false;
        // A claim of a day that is over claims nothing now: the day that runs is another.
        if (claimedDay == calendarDay(streak[time].asLong()) && !streak[collected].asBool()) {
            streak.set(collected, true).set(collectedBy, key);
            paid = true;
        } else {
            paid = collectedIt(streak, key, claimedDay);
        }
        answer.set(collected, streak[collected]).set(claimed, paid);
    }
    if (report[earlierClaims].isArray())
        answer.set(earlierClaimed, settledEarlier(streak, report[earlierClaims]));
    // A field that the day's turn forgets is stored empty, since an update never removes one.
    if (!streak.has(collectedBy))
        streak.set(collectedBy, "");
    return {std::move(streak), std::move(answer)};
}

} // namespace services
