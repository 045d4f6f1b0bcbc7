/*
 * Supplies the events with the current time, countdown texts and readable timestamps. Two scales
 * are in use and must not be mixed: nowMillis is corrected by the server difference and counted
 * from EpochBase, as the event windows are, while the date-time texts follow the uncorrected local
 * clock. secondsRemaining depends on parseLocalDateTime, which remembers its latest readings so
 * that frequent polling does not parse the same text again.
 */
#include "game/events/event_clock.h"

#include "game/core/server_clock.h"
#include "game/localisation/string_constants.h"
#include "game/progression/reward_engine.h"
#include "game/progression/reward_manager.h"
#include "platform/clock.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>

namespace game::event_clock {

double nowMillis() {
    const double local = static_cast<double>(platform::clock().localMilliseconds());
    // DifferenceTime is in seconds and is scaled to milliseconds before it is added: a difference
    // of 2 moves the clock forward by 2000.
    return local + ServerClock::DifferenceTime * static_cast<double>(MILLIES_IN_SEC) - static_cast<double>(EpochBase);
}

std::string getconvertToTwo(std::string text) {
    while (text.size() < 2)
        text.insert(text.begin(), '0');
    return text;
}

std::string remainingText(std::int64_t startTime, std::int64_t endTime) {
    const std::int64_t length = endTime - startTime;
    const std::int64_t left = endTime - static_cast<std::int64_t>(nowMillis());
    // With 3,725,000 ms left there is 1 hour, 62 - 60 = 2 minutes and 3725 - 3720 = 5 seconds,
    // shown as "01:02:05" in a long window.
    const std::int64_t hours = left / MILLIES_IN_HOUR;
    const std::int64_t minutes = left / MILLIES_IN_MIN - hours * 60;
    const std::int64_t seconds = left / MILLIES_IN_SEC - (left / MILLIES_IN_MIN) * 60;
    const auto two = [](std::int64_t value) { return getconvertToTwo(std::to_string(value)); };

    constexpr std::int64_t anHour = MILLIES_IN_HOUR + 1;
    // The short form depends on the length of the whole window and not on what is left, so a
    // three-hour event still shows its hours in the last minutes.
    if (length < anHour)
        return length < MILLIES_IN_MIN ? two(seconds) : two(minutes) + ":" + two(seconds);
    // While a day or more is left, whole days are shown: 50 hours give 50 / 24 = 2 with the plural
    // word, 30 hours give 1 with the singular.
    if (left >= MILLIES_IN_DAY) {
        const bool several = left >= 2 * MILLIES_IN_DAY;
        return std::to_string(hours / 24) + " " + (several ? StringConstants::Days : StringConstants::Day);
    }
    return two(hours) + ":" + two(minutes) + ":" + two(seconds);
}

std::string localDateTimeText() {
    return localDateTimeText(platform::clock().localMilliseconds());
}

std::string localDateTimeText(std::int64_t localMilliseconds) {
    const platform::DateTime now = platform::toDateTime(localMilliseconds);
    // readLocalDateTime expects this same layout, so the two must change together. Milliseconds
    // are dropped, so reading the text back can give a moment up to a second earlier.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

namespace {

std::optional<std::int64_t> readLocalDateTime(std::string_view text) {
    platform::DateTime moment;
    int read = 0;
    const std::string copy(text);
    // sscanf needs a terminated string, which a string_view does not promise, hence the copy. %n
    // stores the number of characters used and is not counted among the six results; comparing it
    // with the size refuses trailing text.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &moment.year, &moment.month, &moment.day, &moment.hour,
                    &moment.minute, &moment.second, &read) != 6 ||
        read != static_cast<int>(copy.size()))
        return std::nullopt;
    const bool valid = moment.month >= 1 && moment.month <= 12 && moment.day >= 1 && moment.day <= 31 &&
                       moment.hour < 24 && moment.minute < 60 && moment.second < 60;
    if (!valid)
        return std::nullopt;
    return platform::toMilliseconds(moment);
}

/// The timers read the same few stored times in every physics step.
struct RecentReadings {
    static constexpr std::size_t size = 4;

    std::array<std::string, size> texts;
    std::array<std::optional<std::int64_t>, size> moments;
    std::size_t next = 0;
};

} // namespace

std::optional<std::int64_t> parseLocalDateTime(std::string_view text) {
    static RecentReadings recent;
    // A given text has the same moment every time, so a remembered reading never goes stale, and
    // failed readings are remembered too. Unused slots hold empty texts, so an empty text is kept
    // from matching them.
    for (std::size_t i = 0; i < RecentReadings::size; ++i)
        if (recent.texts[i] == text && !text.empty())
            return recent.moments[i];
    const std::optional<std::int64_t> moment = readLocalDateTime(text);
    recent.texts[recent.next] = text;
    recent.moments[recent.next] = moment;
    // The slots are filled in turn, 0, 1, 2, 3 and then 0 again, so a fifth different text
    // replaces the oldest.
    recent.next = (recent.next + 1) % RecentReadings::size;
    return moment;
}

std::optional<std::int64_t> secondsRemaining(std::string_view startText, double requiredSeconds) {
    const auto start = parseLocalDateTime(startText);
    if (!start)
        return std::nullopt;
    const double elapsed = static_cast<double>(platform::clock().localMilliseconds() - *start) / MILLIES_IN_SEC;
    // 600 seconds required and 90 elapsed give 510. Once the period is over the result turns
    // negative, -50 after 650 seconds, and fractions are cut towards zero.
    return static_cast<std::int64_t>(requiredSeconds - elapsed);
}

} // namespace game::event_clock
