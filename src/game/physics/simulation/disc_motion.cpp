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

bool isNumber(Vec3 position) {
    return !std::isnan(position.x) && !std::isnan(position.y);
}

/// `position` at the height that the disc is held at, if it is held.
Vec3 setNewPosition(const Disc& disc, Vec3 position, const MotionRules& rules) {
    const bool sinks = rules.letsCapturedSink && disc.fallInCenter;
    const bool held = disc.fixYPosition != Disc::freeHeight && !sinks;
    return atHeight(onPlane(position), held ? disc.fixYPosition : position.y);
}

/// The stop rule looks at the speed before the step, so a disc stops one step after it has become too slow.
void applyVelocity(Disc& disc, Vec3 velocity, StopRule stopRule) {
    if (stopRule == StopRule::Applies && disc.getVelocityMagnitude() < stopSpeed)
        disc.halt();
    else
        disc.velocity = velocity;
}

} // namespace

Motion movementImpl(const Disc& disc, const MotionRules& rules) {
    const float dt = rules.deltaTime;
    const float acceleration = rules.round(-std::fabs(disc.friction * rules.gravity));
    const float speed = disc.getVelocityMagnitude();
    const Vec2 direction = speed > noDirection ? onPlane(disc.velocity) / speed : Vec2(0.0f);
    const float distance = rules.round(speed * dt + (dt * (acceleration * dt)) * 0.5f);

    const Vec2 position = onPlane(disc.boardPosition) + direction * distance;
    const Vec2 velocity = direction * (speed + acceleration * dt);
    return {rules.round(atHeight(position, disc.boardPosition.y)), rules.round(atHeight(velocity, 0.0f))};
}

void turn(Disc& disc, const MotionRules& rules) {
    const float dt = rules.deltaTime;
    const float loss = std::fabs(disc.frictionTourque * rules.gravity) * dt;
    const float sign = disc.angularVelocity >= 0.0f ? 1.0f : -1.0f;
    const float rate = std::fabs(disc.angularVelocity);
    disc.angularVelocity = (rate - loss) * sign;
    disc.pendingTurn += sign * (rate * dt + (dt * loss) * -0.5f);
}

void setAngularVelocity(Disc& disc, float torque) {
    disc.angularVelocity = std::clamp(torque * spinPerTorque + disc.angularVelocity, -maxSpin, maxSpin);
}

void applyProperties(Disc& disc, const Motion& motion, const MotionRules& rules, StopRule stopRule) {
    const Vec3 position = setNewPosition(disc, motion.newPosition, rules);
    if (!isNumber(position))
        return;

    disc.boardPosition = rules.round(position);
    applyVelocity(disc, disc.fallInCenter ? divertToCenter(disc) : motion.newVelocity, stopRule);
    if (dotOf(disc.velocity, disc.velocity) != 0.0f)
        disc.lastVelocity = disc.velocity;
}

void applyPropertiesForCircular(Disc& disc, const Motion& motion, StopRule stopRule) {
    applyVelocity(disc, motion.newVelocity, stopRule);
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
        disc.velocity = divertToCenter(disc);
        motion = {movementImpl(disc, rules).newPosition, disc.velocity * pocketWallRestitution};
    }
    disc.velocity = motion.newVelocity;
    if (isNumber(motion.newPosition))
        disc.boardPosition = motion.newPosition;
    return knocks;
}

} // namespace game
