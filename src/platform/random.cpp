/*
 * Steps a 64-bit state by a multiplication and an addition that wrap around, and scrambles the old
 * state into 32 bits. Both ranges and value() draw through bits(), one step per call, so the order
 * of calls decides the numbers.
 */
#include "platform/random.h"

#include <bit>
#include <cstdlib>

namespace platform {

namespace {
constexpr std::uint64_t multiplier = 6364136223846793005u;
constexpr std::uint64_t increment = 1442695040888963407u;
} // namespace

void Random::reseed(std::uint64_t seed) {
    state_ = seed + increment;
    bits();
}

std::uint32_t Random::bits() {
    const std::uint64_t old = state_;
    state_ = old * multiplier + increment;
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int Random::range(int min, int maxExclusive) {
    const std::int64_t span = std::int64_t{maxExclusive} - min;
    // Scales 32 random bits to 0 up to |span| - 1 without a division: a span of 6 and bits of
    // 0x80000000 give 3. For range(5, 2) the steps 0 to 2 count down, giving 5, 4 or 3.
    const auto step = static_cast<std::int64_t>((static_cast<std::uint64_t>(std::abs(span)) * bits()) >> 32);
    return static_cast<int>(span < 0 ? min - step : min + step);
}

float Random::range(float from, float to) {
    return from + (to - from) * value();
}

float Random::value() {
    // The 24 bits that a float holds exactly.
    return static_cast<float>(bits() >> 8) * 0x1p-24f;
}

} // namespace platform
