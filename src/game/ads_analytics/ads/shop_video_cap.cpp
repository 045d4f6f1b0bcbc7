/*
 * Holds a count of videos and the start of their day-long window in preferences, so that the cap
 * outlasts a restart. load() must run first, as it puts the stored pair in place of the zero
 * defaults; countVideo() and millisecondsToWait() then work on the members.
 */
#include "game/ads_analytics/ads/shop_video_cap.h"

#include "game/core/server_clock.h"
#include "platform/preferences.h"
#include "platform/text.h"

namespace game {

using platform::preferences;

void ShopVideoCap::load() {
    count_ = preferences().getInt(countKey_);
    windowStart_ = platform::parseLong(preferences().getString(timeKey_)).value_or(-1);
    if (windowStart_ < 0 || ServerClock::deviceMillis() - windowStart_ >= DayInMilliseconds)
        openWindow();
}

void ShopVideoCap::countVideo() {
    ++count_;
    store();
}

std::optional<std::int64_t> ShopVideoCap::millisecondsToWait() {
    const std::int64_t left = DayInMilliseconds - (ServerClock::deviceMillis() - windowStart_);
    if (left <= 0)
        openWindow();
    // openWindow() has set the count to 0, so a `left` of zero or less is not returned.
    return count_ >= maxCount ? std::optional(left) : std::nullopt;
}

void ShopVideoCap::openWindow() {
    count_ = 0;
    windowStart_ = ServerClock::deviceMillis();
    store();
}

void ShopVideoCap::store() const {
    preferences().setInt(countKey_, count_);
    preferences().setString(timeKey_, std::to_string(windowStart_));
    preferences().save();
}

} // namespace game
