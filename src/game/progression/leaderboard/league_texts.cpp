#include "game/progression/leaderboard/league_texts.h"

#include "game/localisation/string_constants.h"

#include <fmt/format.h>

namespace game {

namespace {

struct Span {
    std::int64_t days, hours, minutes, seconds;
};

Span spanOf(std::int64_t millis) {
    const std::int64_t total = std::max<std::int64_t>(millis, 0) / 1000;
    return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
}

bool isLanguage(std::string_view language) {
    return StringConstants::getLanguageSelected() == language;
}

} // namespace

std::string GetTimeStringfromMilliseconnds(std::int64_t millis) {
    const Span span = spanOf(millis);
    if (span.days > 0)
        return fmt::format("{:02}d:{:02}h", span.days, span.hours);
    return fmt::format("{:02}h:{:02}m:{:02}s", span.hours, span.minutes, span.seconds);
}

std::string GetTimeStringfromMilliseconndsForTitle(std::int64_t millis) {
    const Span span = spanOf(millis);
    if (span.days > 0)
        return fmt::format("{:02}d:{:02}h", span.days, span.hours);
    if (span.hours > 0)
        return fmt::format("{:02}h:{:02}m", span.hours, span.minutes);
    return fmt::format("{:02}m:{:02}s", span.minutes, span.seconds);
}

std::string rankOutOf(int rank, int places) {
    const char* separator = isLanguage("Hindi") ? "@" : isLanguage("Marathi") ? "À" : isLanguage("Tamil") ? "-" : "/";
    return fmt::format("{}{}{}", rank, separator, places);
}

std::string previousRankText(int rank, int places, std::string_view separator) {
    return fmt::format("{}{}{}", StringConstants::text("YOUR_RANK_WAS"), isLanguage("Hindi") ? " % " : separator,
                       rankOutOf(rank, places));
}

} // namespace game
