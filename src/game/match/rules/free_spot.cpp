/*
 * Finds a place for a disc by trying the centre and then ever wider rings, and returns the first
 * spot that isFree accepts. No board edge is tested here.
 */
#include "game/match/rules/free_spot.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace game::rules {

glm::vec3 findFreeSpot(float pieceRadius, const std::function<bool(const glm::vec3&)>& isFree) {
    constexpr float gapBetweenRings = 0.01f;
    constexpr int degreesBetweenSpots = 20;

    const glm::vec3 centre{0, restingPieceHeight, 0};
    if (isFree(centre))
        return centre;

    // Ends because there are only so many discs.
    for (int ring = 1;; ++ring) {
        // Rings lie a disc's width plus the gap apart: a radius of 0.1 puts them at 0.21, 0.42 and
        // so on.
        const float radius = static_cast<float>(ring) * (2 * pieceRadius + gapBetweenRings);
        for (int degrees = 0; degrees <= 360; degrees += degreesBetweenSpots) {
            const float angle = glm::radians(static_cast<float>(degrees));
            const glm::vec3 spot{std::cos(angle) * radius, restingPieceHeight, std::sin(angle) * radius};
            if (isFree(spot))
                return spot;
        }
    }
}

} // namespace game::rules
