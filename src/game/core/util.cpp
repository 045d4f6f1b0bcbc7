/*
 * Small stateless helpers for time texts, colour markup, checksums, aspect ratios and scene
 * control. The time formatters work on whole seconds, splitting them by division and remainder and
 * asking timeUnit for the mark behind a number. GetTimeStringfromMilliseconnds and
 * GetTimeStringfromSeconds share longSpan, which borrows minutesAndSeconds for its tail when the
 * span is under a day.
 */
#include "game/core/util.h"

#include "engine/input.h"
#include "engine/scene/scenes.h"
#include "game/core/scene_names.h"
#include "game/localisation/string_constants.h"
#include "game/prelude.h"
#include "platform/assets.h"
#include "platform/compression.h"
#include "platform/random.h"
#include "platform/text.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr std::int64_t secondsPerMinute = 60;
constexpr std::int64_t secondsPerHour = 60 * secondsPerMinute;
constexpr std::int64_t secondsPerDay = 24 * secondsPerHour;

// Whole hours are dropped by the remainder, so a caller that has any must write them itself: 3725
// seconds gives 02m:05s.
std::string minutesAndSeconds(std::int64_t seconds) {
    return fmt::format("{:02}{}:{:02}{}", seconds % secondsPerHour / secondsPerMinute, Util::timeUnit('m'),
                       seconds % secondsPerMinute, Util::timeUnit('s'));
}

// From a day up the minutes and seconds are left out: 90061 seconds gives 01d:01h, while 3725
// gives 01h:02m:05s.
std::string longSpan(std::int64_t seconds) {
    const std::int64_t hours = seconds % secondsPerDay / secondsPerHour;
    if (seconds >= secondsPerDay)
        return fmt::format("{:02}{}:{:02}{}", seconds / secondsPerDay, Util::timeUnit('d'), hours, Util::timeUnit('h'));
    return fmt::format("{:02}{}:{}", hours, Util::timeUnit('h'), minutesAndSeconds(seconds));
}

} // namespace

std::uint32_t Util::ComputeChecksum(std::span<const std::uint8_t> bytes) {
    return platform::crc32({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::string Util::makeColorText(std::string_view text, std::string_view color) {
    return fmt::format("{}{}{}", platform::replaceAll(StringConstants::COlorStart, "(color)", color), text,
                       StringConstants::COlorEnd);
}

std::string Util::GetTimeStringfromMilliseconnds(double milliseconds) {
    // The cast cuts the fraction instead of rounding, so 1999 milliseconds count as one second.
    return longSpan(static_cast<std::int64_t>(milliseconds / 1000));
}

std::string Util::timeUnit(char letter) {
    const std::string key = fmt::format("Time_Unit_{}", letter);
    // Without the game's assets, as in a test of the bare rules, there is no sheet to ask.
    if (!platform::facilityIfAny<platform::Assets>() || !StringConstants::hasText(key))
        return std::string(1, letter);
    return StringConstants::text(key);
}

std::string Util::GetShortTimeString(std::int64_t seconds) {
    // Each unit is reduced by the next larger one, except days, which have no upper limit: 93784
    // seconds split into 1 day, 2 hours and 3 minutes.
    const std::int64_t days = seconds / secondsPerDay, hours = seconds / secondsPerHour % 24,
                       minutes = seconds / secondsPerMinute % 60;
    if (days > 0)
        return fmt::format("{}{}:{}{}:{}{}", days, Util::timeUnit('d'), hours, Util::timeUnit('h'), minutes,
                           Util::timeUnit('m'));
    return fmt::format("{}{}:{}{}:{}{}", hours, Util::timeUnit('h'), minutes, Util::timeUnit('m'), seconds % 60,
                       Util::timeUnit('s'));
}

std::string Util::GetTimeStringfromSeconds(double seconds) {
    const auto whole = static_cast<std::int64_t>(seconds);
    return whole < secondsPerHour ? minutesAndSeconds(whole) : longSpan(whole);
}

std::string Util::GetAspectRatio(float width, float height) {
    // Any ratio comes within 0.005 of a whole number by this multiple.
    constexpr int largestMultiple = 200;
    const float ratio = width / height;
    // Multiples are tried upwards, so the smallest fitting denominator wins: 1080 by 1920 is
    // 0.5625, which first becomes whole at 16, as 9.
    for (int multiple = 1; multiple <= largestMultiple; ++multiple) {
        const double scaled = ratio * static_cast<float>(multiple);
        // Equal when the scaled ratio, rounded to hundredths, is a whole number: 3.94 is refused,
        // 9.00 is taken.
        if (std::nearbyint(scaled * 100) == std::nearbyint(scaled) * 100)
            return fmt::format("{}:{}", std::nearbyint(scaled), multiple);
    }
    // Reached by 0 by 0, for instance, whose ratio is NaN and compares equal to nothing.
    return {};
}

bool Util::isGamePlayScene() {
    return activeSceneName() == scenes::match;
}

void Util::Quit() {
    quit();
}

// reshuffle passes the list's size as end and indexes with the result, so the result must stay
// below end.
int Util::randomIndex(int first, int end) {
    return platform::random().range(first, end);
}

} // namespace game
