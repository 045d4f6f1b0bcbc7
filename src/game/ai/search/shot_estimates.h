#pragma once

#include "game/physics/simulation/plane_math.h"

namespace game {

/// The computer's rules of thumb for how hard to shoot. They assume more friction than the board has, so that a
/// piece arrives with speed to spare.
struct ShotEstimates {
    static constexpr float frictionOfStriker = 0.136f;
    static constexpr float frictionOfPiece = 0.17f;
    static constexpr float weightOfPiece = 0.5f;

    float weightOfStriker = 1.0f;
    float gravity = 5.4f;
    /// The engine's: a force is a velocity divided by it.
    float fixedStep = 0.004f;

    /// The speed that runs out after `distance`.
    float calculateVelocityFromDistance(float distance, float friction) const;
    /// The striker's speed that gives a piece `pieceVelocity` head-on.
    float calculateVelocityBeforeCollision(float pieceVelocity) const;
    /// The same for a piece that does the pushing.
    static float calculateVelocityBeforeCollisionPieceToPiece(float pieceVelocity);
    float pieceSpeedFor(float distance) const { return calculateVelocityFromDistance(distance, frictionOfPiece); }
    /// The piece's speed for a run of `distance` with a cushion on the way.
    float pieceSpeedOverCushion(float distance) const;

    /// The force that sends the piece at `piecePosition` off with `velocity`, from the spot `striker`.
    Vec2 calculateStrikerFourceToReachPieceVelocity(Vec2 piecePosition, Vec2 velocity, Vec2 striker) const;
    /// The same for a striker that first bounces at `reboundPosition`.
    Vec2 calculateStrikerFourceToReachPieceVelocityRebound(Vec2 piecePosition, Vec2 velocity, Vec2 reboundPosition,
                                                           Vec2 striker) const;
    /// The velocity that a piece at `pusher` needs to pass on `velocity` when its centre reaches `hitPosition`.
    Vec2 pusherVelocity(Vec2 pusher, Vec2 hitPosition, Vec2 velocity) const;
};

} // namespace game
