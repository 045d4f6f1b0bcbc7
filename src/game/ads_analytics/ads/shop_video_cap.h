#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <optional>

namespace game {

/// Counts one of the shop's videos in windows of a day, on the device's wall clock.
class ShopVideoCap {
public:
    static constexpr int maxCount = 500;
    static constexpr std::int64_t DayInMilliseconds = platform::millisecondsPerDay;

    constexpr ShopVideoCap(const char* countKey, const char* timeKey) : countKey_(countKey), timeKey_(timeKey) {}

    void load();
    void countVideo();
    /// Nothing while a video may be watched. A window that has passed is replaced.
    std::optional<std::int64_t> millisecondsToWait();
    void openWindow();

private:
    void store() const;

    const char* countKey_;
    const char* timeKey_;
    int count_ = 0;
    std::int64_t windowStart_ = 0;
};

} // namespace game
