#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The clocks of the timed events. Windows are read on the event clock: the local reading of the server's now, so it
// carries the device's time-zone offset, as the backend's windows expect. Ticket refills and the reminder use the
// device's plain local date and time, stored as text.

namespace game::event_clock {

inline constexpr std::int64_t MILLIES_IN_DAY = 86'400'000;
inline constexpr std::int64_t MILLIES_IN_HOUR = 3'600'000;
inline constexpr std::int64_t MILLIES_IN_MIN = 60'000;
inline constexpr std::int64_t MILLIES_IN_SEC = 1'000;

/// Milliseconds from `EpochBase`, with the fraction kept.
double nowMillis();

/// What is left of a window: "ss" or "mm:ss" for a window of up to an hour, else whole days, else "hh:mm:ss".
std::string remainingText(std::int64_t startTime, std::int64_t endTime);

/// Prefixes "0" until the text has two characters.
std::string getconvertToTwo(std::string text);

/// The local date and time now, to the second, as "YYYY-MM-DD HH:MM:SS".
std::string localDateTimeText();
/// The same for a moment in local milliseconds.
std::string localDateTimeText(std::int64_t localMilliseconds);
/// Local milliseconds of such a text; none for one that does not read.
std::optional<std::int64_t> parseLocalDateTime(std::string_view text);
/// `requiredSeconds` less the whole seconds since `startText`; none for an unreadable text.
std::optional<std::int64_t> secondsRemaining(std::string_view startText, double requiredSeconds);

} // namespace game::event_clock
