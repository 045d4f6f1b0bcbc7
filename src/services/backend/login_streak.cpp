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

Json counted(const Json& stored, const Json& report) {
    const std::int64_t checked = requireInteger(report, time);
    if (!stored[time].isInteger()) {
        // The account's first report brings the streak that its device counted on its own.
        Json first = Json::object({{day, std::max<std::int64_t>(report[day].asLong(1), 1)},
                                   {time, checked},
                                   {collected, report[collected].asBool()}});
        return first;
    }
    Json streak = Json::object({{day, std::max<std::int64_t>(stored[day].asLong(1), 1)},
                                {time, stored[time].asLong()},
                                {collected, stored[collected].asBool()}});
    if (stored.has(collectedBy))
        streak.set(collectedBy, stored[collectedBy].asString());
    const std::int64_t days = calendarDay(checked) - calendarDay(streak[time].asLong());
    if (days >= 1) {
        streak.set(day, days == 1 ? streak[day].asLong() + 1 : 1);
        streak.set(collected, false);
        streak.erase(collectedBy);
    }
    if (days >= 0)
        streak.set(time, std::max(checked, streak[time].asLong()));
    return streak;
}

} // namespace

SettledStreak settleLoginStreak(const Json& stored, const Json& report) {
    Json streak = counted(stored, report);
    Json answer = Json::object({{day, streak[day]}, {time, streak[time]}, {collected, streak[collected]}});
    if (const std::string key = report[claim].asString(); !key.empty()) {
        const std::int64_t claimedDay = calendarDay(report[claimTime].asLong(streak[time].asLong()));
        bool paid = false;
        // A claim of a day that is over claims nothing: the day that runs is another.
        if (claimedDay == calendarDay(streak[time].asLong())) {
            if (!streak[collected].asBool()) {
                streak.set(collected, true).set(collectedBy, key);
                paid = true;
            } else {
                paid = streak[collectedBy].asString() == key;
            }
        }
        answer.set(collected, streak[collected]).set(claimed, paid);
    }
    // A field that the day's turn forgets is stored empty, since an update never removes one.
    if (!streak.has(collectedBy))
        streak.set(collectedBy, "");
    return {std::move(streak), std::move(answer)};
}

} // namespace services
