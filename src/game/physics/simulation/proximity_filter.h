#pragma once

#include "game/physics/simulation/disc.h"

#include <array>
#include <span>

namespace game {

/// Tells cheaply that a disc is clear of all others, as it is in nearly every step. It errs only towards "may touch",
/// so it never changes a result. The centres lie in flat arrays for the compiler to test several at a time.
class ProximityFilter {
public:
    void track(std::span<Disc* const> discs) {
        isUsable = discs.size() <= capacity;
        x.fill(farAway);
        for (std::size_t index = 0; isUsable && index < discs.size(); ++index) {
            move(index, discs[index]->boardPosition);
            radius[index] = discs[index]->radious;
        }
    }

    void move(std::size_t index, Vec3 position) {
        if (!isUsable)
            return;
        x[index] = position.x;
        z[index] = position.z;
    }

    /// For the tracked disc `index`, were it at `position`.
    bool mayTouchAnother(std::size_t index, Vec3 position) const {
        if (!isUsable)
            return true;
        const float ownReach = radius[index] + margin;
        const auto isNear = [&](std::size_t other) {
            const float dx = x[other] - position.x;
            const float dz = z[other] - position.z;
            const float reach = radius[other] + ownReach;
            return dx * dx + dz * dz < reach * reach ? 1 : 0;
        };
        int near = 0;
        for (std::size_t other = 0; other < capacity; ++other)
            near += isNear(other);
        return near > isNear(index);
    }

private:
    /// A full board with four strikers.
    static constexpr std::size_t capacity = 24;
    /// Far wider than a rounding of the position.
    static constexpr float margin = 0.0001f;
    static constexpr float farAway = 1000.0f;

    std::array<float, capacity> x{};
    std::array<float, capacity> z{};
    std::array<float, capacity> radius{};
    bool isUsable = false;
};

} // namespace game
