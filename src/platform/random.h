#pragma once

#include "platform/facility.h"

#include <cstdint>

namespace platform {

/// PCG32 with mappings of our own, so that a seed gives the same numbers on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { reseed(seed); }

    void reseed(std::uint64_t seed);

    /// `min` when the bounds are equal. Reversed bounds still include the first and exclude the second.
    int range(int min, int maxExclusive);
    /// Between the two bounds, which may come in either order.
    float range(float from, float to);
    /// In [0, 1).
    float value();
    std::uint32_t bits();

private:
    std::uint64_t state_ = 0;
};

inline Random& random() {
    return facility<Random>();
}

} // namespace platform
