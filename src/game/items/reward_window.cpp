/*
 * Keeps a wait whose running flag and start time are stored in the preferences, so it outlasts a
 * restart. load supplies the length and the stored start, and has to come before the time left is
 * asked for. The flag alone decides whether the window runs.
 */
#include "game/items/reward_window.h"

#include "game/items/reward_clock.h"
#include "platform/clock.h"
#include "platform/preferences.h"

#include <fmt/format.h>

#include <cstdio>

namespace game {
namespace {

using platform::preferences;

std::int64_t now() {
    return platform::clock().localMilliseconds() + std::int64_t(RewardClock::correctionMilliseconds());
}

std::string toText(std::int64_t milliseconds) {
    const platform::DateTime t = platform::toDateTime(milliseconds);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

/// 0 for a text that is no date.
std::int64_t fromText(const std::string& text) {
    platform::DateTime t;
    const int read =
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second);
    const std::int64_t milliseconds = platform::toMilliseconds(t);
    // All six numbers must be read, and the date must survive the way there and back. February 30
    // matches the pattern but cannot come back unchanged, so it gives 0.
    return read == 6 && platform::toDateTime(milliseconds) == t ? milliseconds : 0;
}

} // namespace

void RewardWindow::load(double lengthMilliseconds) {
    length_ = lengthMilliseconds;
    if (!preferences().hasKey(flagKey_))
        preferences().setInt(flagKey_, 0);
    start_ = fromText(preferences().getString(startKey_));
}

void RewardWindow::start() {
    if (isRunning())
        return;
    start_ = now();
    preferences().setInt(flagKey_, 1);
    // The text holds whole seconds, so after a reload the start may lie up to 999 ms earlier.
    preferences().setString(startKey_, toText(start_));
    preferences().save();
}

bool RewardWindow::endIfOver() {
    if (!RewardClock::serverTimeKnown() || !isRunning() || millisecondsLeft() > 0)
        return false;
    preferences().setInt(flagKey_, 0);
    return true;
}

bool RewardWindow::isRunning() const {
    return preferences().getInt(flagKey_) != 0;
}

double RewardWindow::millisecondsLeft() const {
    // With a length of 60000, 45000 elapsed leaves 15000, and 70000 leaves 0 rather than -10000.
    return std::max(0.0, length_ - double(now() - start_));
}

} // namespace game
