#pragma once

#include "game/physics/simulation/plane_math.h"

#include <memory>

namespace game {

enum class ShotKind { Direct, StrikerRebound, PieceOffCushion, Combination, Random };

/// A shot that the computer or a bot has chosen, in board coordinates.
struct AIShotResult {
    Vec3 fource{0.0f};
    Vec3 strikerPosition{0.0f};
    /// The id of the piece that the striker is to hit.
    int targetId = 0;
    /// Zero for a combination.
    Vec3 pocketPosition{0.0f};
    ShotKind aiType = ShotKind::Direct;
    /// The best shot that the search knew before this one. A bot feints towards its spot.
    std::shared_ptr<const AIShotResult> secondaryShot;
    bool isRandomShot = false;

    // The match keeps the state of its animation here.
    int counter = 0;
    float time = 0.0f;
};

} // namespace game
