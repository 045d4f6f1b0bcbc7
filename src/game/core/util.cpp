#include "game/core/util.h"

#include "engine/input.h"
#include "engine/scene/scenes.h"
#include "game/core/scene_names.h"
#include "game/localisation/string_constants.h"
#include "game/prelude.h"
#include "platform/compression.h"
#include "platform/random.h"
#include "platform/text.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr std::int64_t secondsPerMinute = 60;
constexpr std::int64_t secondsPerHour = 60 * secondsPerMinute;
constexpr std::int64_t secondsPerDay = 24 * secondsPerHour;

std::string minutesAndSeconds(std::int64_t seconds) {
    return fmt::format("{:02}m:{:02}s", seconds % secondsPerHour / secondsPerMinute, seconds % secondsPerMinute);
}

std::string longSpan(std::int64_t seconds) {
    const std::int64_t hours = seconds % secondsPerDay / secondsPerHour;
    if (seconds >= secondsPerDay)
        return fmt::format("{:02}d:{:02}h", seconds / secondsPerDay, hours);
    return fmt::format("{:02}h:{}", hours, minutesAndSeconds(seconds));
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
    return longSpan(static_cast<std::int64_t>(milliseconds / 1000));
}

std::string Util::GetTimeStringfromSeconds(double seconds) {
    const auto whole = static_cast<std::int64_t>(seconds);
    return whole < secondsPerHour ? minutesAndSeconds(whole) : longSpan(whole);
}

std::string Util::GetAspectRatio(float width, float height) {
    // Any ratio comes within 0.005 of a whole number by this multiple.
    constexpr int largestMultiple = 200;
    const float ratio = width / height;
    for (int multiple = 1; multiple <= largestMultiple; ++multiple) {
        const double scaled = ratio * static_cast<float>(multiple);
        if (std::nearbyint(scaled * 100) == std::nearbyint(scaled) * 100)
            return fmt::format("{}:{}", std::nearbyint(scaled), multiple);
    }
    return {};
}

bool Util::isGamePlayScene() {
    return activeSceneName() == scenes::match;
}

void Util::Quit() {
    quit();
}

int Util::randomIndex(int first, int end) {
    return platform::random().range(first, end);
}

} // namespace game
