#pragma once

#include <glm/vec3.hpp>

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class Util {
public:
    /// The CRC-32 of zlib and IEEE 802.3.
    static std::uint32_t ComputeChecksum(std::span<const std::uint8_t> bytes);

    /// Distance in the board's plane; height is ignored.
    static float XZDistance(const glm::vec3& a, const glm::vec3& b) {
        const float dx = a.x - b.x;
        const float dz = a.z - b.z;
        return std::sqrt(dx * dx + dz * dz);
    }
    static float get2DDistance(const glm::vec3& a, const glm::vec3& b) { return XZDistance(a, b); }

    static std::string makeColorText(std::string_view text, std::string_view color);
    /// "01d:01h" from a day up, else "01h:02m:03s".
    static std::string GetTimeStringfromMilliseconnds(double milliseconds);
    /// "02m:05s" below an hour, else as above.
    static std::string GetTimeStringfromSeconds(double seconds);
    /// "1d:2h:3m" from a day up, else "2h:3m:4s". Every form writes the units in the player's language.
    static std::string GetShortTimeString(std::int64_t seconds);
    /// The language's own mark for a unit of time: 'd', 'h', 'm' or 's'.
    static std::string timeUnit(char letter);
    /// "9:16" for 1080 by 1920.
    static std::string GetAspectRatio(float width, float height);

    static bool isGamePlayScene();
    static void Quit();

    template <typename T>
    static void reshuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i)
            std::swap(list[i], list[randomIndex(i, count)]);
    }

private:
    static int randomIndex(int first, int end);
};

} // namespace game
