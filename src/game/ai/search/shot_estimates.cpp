/*
 * Works out how hard to shoot by going backwards from the velocity that a piece should have. Each
 * run costs the speed that friction takes over its distance, each hit scales by the weights, and
 * thin cuts and cushions add a surcharge. These speeds are simply added, which gives more than the
 * exact sum of energies: 3 and 4 make 7, not 5. Velocities become forces only in the two striker
 * functions, so chains of pieces can pass velocities from link to link.
 */
#include "game/ai/search/shot_estimates.h"

#include "game/physics/simulation/board_model.h"
#include "game/physics/simulation/disc.h"

#include <algorithm>

namespace game {
namespace {

/// The step finds a contact a little deeper than touching, so the striker is aimed that much closer.
constexpr float contactAllowance = 0.0058f;

/// The share of its speed that a disc is taken to keep at a cushion.
struct EdgeVelocityReducer {
    static constexpr float edgeToStrikerVelocityReducer = velocityRection;
    static constexpr float edgeToPieceVelocityReducer = velocityRection;
};

/// The speed along `heading` that stands in for the velocity `wanted`: the thinner the cut, the more is added.
float speedForCut(Vec2 wanted, Vec2 heading) {
    // For `wanted` (0, 1) and `heading` (0.6, 0.8) the mismatch is (0.6, -0.2), so the answer is
    // 1.6. A head-on hit has no mismatch and adds nothing.
    const float speed = lengthOf(wanted);
    const Vec2 mismatch = heading * speed - wanted;
    return std::max(std::fabs(mismatch.x), std::fabs(mismatch.y)) + speed;
}

} // namespace

// This is v² = 2·g·μ·d solved for v. With gravity 5.4, friction 0.17 and distance 1 it gives about
// 1.36, and four times the distance needs twice the speed.
float ShotEstimates::calculateVelocityFromDistance(float distance, float friction) const {
    return std::sqrt(2.0f * gravity * friction * distance);
}

// The head-on elastic collision, solved for the striker. With weights 1 and 0.5 the striker needs
// 1.5 / 2 = 0.75 of the piece's speed.
float ShotEstimates::calculateVelocityBeforeCollision(float pieceVelocity) const {
    return (weightOfStriker + weightOfPiece) * pieceVelocity / (2.0f * weightOfStriker);
}

// Equal weights cancel out, so a piece hands on its whole speed.
float ShotEstimates::calculateVelocityBeforeCollisionPieceToPiece(float pieceVelocity) {
    return (weightOfPiece + weightOfPiece) * pieceVelocity / (2.0f * weightOfPiece);
}

float ShotEstimates::pieceSpeedOverCushion(float distance) const {
    const float speed = pieceSpeedFor(distance);
    return speed + speed * (1.0f - EdgeVelocityReducer::edgeToPieceVelocityReducer);
}

Vec2 ShotEstimates::calculateStrikerFourceToReachPieceVelocity(Vec2 piecePosition, Vec2 velocity, Vec2 striker) const {
    // The way from the spot to the ghost, which sits closer to the piece by `contactAllowance`.
    const Vec2 run = piecePosition - unitOf(velocity) * (pieceRadius - contactAllowance + strikerRadius) - striker;
    const Vec2 heading = unitOf(run);
    // The collision rule is linear, so its answer for speed 1 is a factor that can scale the whole
    // vector.
    const float atContact = speedForCut(velocity * calculateVelocityBeforeCollision(1.0f), heading);
    return heading * (atContact + calculateVelocityFromDistance(lengthOf(run), frictionOfStriker)) / fixedStep;
}

Vec2 ShotEstimates::calculateStrikerFourceToReachPieceVelocityRebound(Vec2 piecePosition, Vec2 velocity,
                                                                      Vec2 reboundPosition, Vec2 striker) const {
    const Vec2 hitPosition = piecePosition - unitOf(velocity) * (pieceRadius + strikerRadius);
    const float atContact =
        speedForCut(velocity * calculateVelocityBeforeCollision(1.0f), unitOf(hitPosition - reboundPosition));
    // Measured to the piece's centre, not to the ghost, so the second leg counts as a little
    // longer than the striker really runs.
    const float additionalDistance = lengthOf(reboundPosition - piecePosition);
    const float run = lengthOf(reboundPosition - striker) + additionalDistance;
    const float forRun = calculateVelocityFromDistance(run, frictionOfStriker);
    const float forCushion = forRun * (1.0f - EdgeVelocityReducer::edgeToStrikerVelocityReducer);
    // The force points at the cushion, the striker's first leg, while the cut was judged on the
    // leg after the bounce.
    return unitOf(reboundPosition - striker) * (atContact + forRun + forCushion) / fixedStep;
}

// The answer is the speed at the start of the pusher's run, so it can serve as the wanted velocity
// for the next link of a chain.
Vec2 ShotEstimates::pusherVelocity(Vec2 pusher, Vec2 hitPosition, Vec2 velocity) const {
    const Vec2 heading = unitOf(hitPosition - pusher);
    const Vec2 wanted = velocity * calculateVelocityBeforeCollisionPieceToPiece(1.0f);
    return heading * (speedForCut(wanted, heading) + pieceSpeedFor(lengthOf(hitPosition - pusher)));
}

} // namespace game
