/*
 * Adds spin from contacts and guides a disc once a pocket has captured it. startFallingInCenter
 * stores the pocket's data in the disc, which divertToCenter and rattleInPocket then rely on, so
 * capture must come first.
 */
#include "game/physics/simulation/disc_motion.h"

#include <algorithm>

namespace game {
namespace {

constexpr float maxSpin = 500.0f;
constexpr float spinPerTorque = 500.0f;
/// Given to a captured disc that is too slow to reach the centre by itself.
constexpr float steeringSpeed = 0.5f;
constexpr float pocketWallShare = 0.91f;
constexpr float pocketWallRestitution = 0.4f;

} // namespace

void setAngularVelocity(Disc& disc, float torque) {
    // A torque of 0.03 adds 15 to the spin; the sum stays within 500 either way.
    disc.angularVelocity = std::clamp(torque * spinPerTorque + disc.angularVelocity, -maxSpin, maxSpin);
}

void startFallingInCenter(Disc& disc, const Hole& hole) {
    disc.pocketCenterPos = atHeight(hole.centre, disc.boardPosition.y);
    disc.pocketRadious = hole.radius;
    disc.pocketIndex = hole.id;
    disc.isPieceSnapping = true;
    disc.fallInCenter = true;
}

Vec3 divertToCenter(const Disc& disc) {
    const float speed = disc.getVelocityMagnitude();
    // Speed 2 is kept, 0.005 becomes 0.5, and a disc already at the centre gets zero.
    return get2DDirection(disc.boardPosition, disc.pocketCenterPos) * (speed < stopSpeed ? steeringSpeed : speed);
}

bool rattleInPocket(Disc& disc, const MotionRules& rules) {
    if (disc.getVelocityMagnitude() < stopSpeed)
        disc.velocity = Vec3(0.0f);

    Motion motion = movementImpl(disc, rules);
    if (!isNumber(motion.newPosition))
        motion = {disc.boardPosition, Vec3(0.0f)};

    const float wall = (disc.pocketRadious - disc.radious) * pocketWallShare;
    const bool knocks = get2DDistance(motion.newPosition, disc.pocketCenterPos) > wall;
    if (knocks) {
        // The step is taken again from the old position towards the centre, so the position beyond
        // the wall is dropped.
        disc.velocity = divertToCenter(disc);
        motion = {movementImpl(disc, rules).newPosition, disc.velocity * pocketWallRestitution};
    }
    disc.velocity = motion.newVelocity;
    // The repeated step has not been checked yet.
    if (isNumber(motion.newPosition))
        disc.boardPosition = motion.newPosition;
    return knocks;
}

} // namespace game
