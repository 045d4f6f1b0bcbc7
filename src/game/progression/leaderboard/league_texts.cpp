#include "game/progression/leaderboard/league_texts.h"

#include "game/core/util.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

struct Span {
    std::int64_t days, hours, minutes, seconds;
};

Span spanOf(std::int64_t millis) {
    const std::int64_t total = std::max<std::int64_t>(millis, 0) / 1000;
    return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
}

/// "01d:02h", with the units of the player's language.
std::string twoUnits(std::int64_t first, char firstUnit, std::int64_t second, char secondUnit) {
    return fmt::format("{:02}{}:{:02}{}", first, Util::timeUnit(firstUnit), second, Util::timeUnit(secondUnit));
}

} // namespace

std::string GetTimeStringfromMilliseconnds(std::int64_t millis) {
    return Util::GetTimeStringfromMilliseconnds(double(std::max<std::int64_t>(millis, 0)));
}

std::string GetTimeStringfromMilliseconndsForTitle(std::int64_t millis) {
    const Span span = spanOf(millis);
    if (span.days > 0)
        return twoUnits(span.days, 'd', span.hours, 'h');
    if (span.hours > 0)
        return twoUnits(span.hours, 'h', span.minutes, 'm');
    return twoUnits(span.minutes, 'm', span.seconds, 's');
}

std::string previousRankText(int rank, int places) {
    return captionedText(StringConstants::YOUR_RANK_WAS, rankOutOf(rank, places));
}

} // namespace game
