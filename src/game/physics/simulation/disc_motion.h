// One disc's share of a step.
#pragma once

#include "game/physics/simulation/board_model.h"
#include "game/physics/simulation/disc.h"

namespace game {

/// A disc slower than this comes to rest in its next step.
inline constexpr float stopSpeed = 0.01f;

/// Where a step would take a disc. Borders and contacts amend it before it is applied.
struct Motion {
    Vec3 newPosition;
    Vec3 newVelocity;
};

enum class StopRule { Applies, Spared };

// The functions of every step are defined here, so that the step's own file can inline them.

/// One step of sliding under friction. The speed is not clamped at zero: the stop rule ends the motion.
inline Motion movementImpl(const Disc& disc, const MotionRules& rules) {
    const float dt = rules.deltaTime;
    const float acceleration = rules.round(-std::fabs(disc.friction * rules.gravity));
    const float speed = disc.getVelocityMagnitude();
    const Vec2 direction = speed > noDirection ? onPlane(disc.velocity) / speed : Vec2(0.0f);
    const float distance = rules.round(speed * dt + (dt * (acceleration * dt)) * 0.5f);

    const Vec2 position = onPlane(disc.boardPosition) + direction * distance;
    const Vec2 velocity = direction * (speed + acceleration * dt);
    return {rules.round(atHeight(position, disc.boardPosition.y)), rules.round(atHeight(velocity, 0.0f))};
}

/// One step of spinning under friction.
inline void turn(Disc& disc, const MotionRules& rules) {
    const float dt = rules.deltaTime;
    const float loss = std::fabs(disc.frictionTourque * rules.gravity) * dt;
    const float sign = disc.angularVelocity >= 0.0f ? 1.0f : -1.0f;
    const float rate = std::fabs(disc.angularVelocity);
    disc.angularVelocity = (rate - loss) * sign;
    disc.pendingTurn += sign * (rate * dt + (dt * loss) * -0.5f);
}

/// One step of both. The spin takes effect at once, the slide when it is applied.
inline Motion CustomFixedUpdate(Disc& disc, const MotionRules& rules) {
    const Motion motion = movementImpl(disc, rules);
    turn(disc, rules);
    return motion;
}

/// Adds the spin that a contact's torque gives.
void setAngularVelocity(Disc& disc, float torque);

void startFallingInCenter(Disc& disc, const Hole& hole);

/// The disc's speed, aimed at the centre of the pocket that captured it.
Vec3 divertToCenter(const Disc& disc);

inline bool isNumber(Vec3 position) {
    return !std::isnan(position.x) && !std::isnan(position.y);
}

/// `position` at the height that the disc is held at, if it is held.
inline Vec3 setNewPosition(const Disc& disc, Vec3 position, const MotionRules& rules) {
    const bool sinks = rules.letsCapturedSink && disc.fallInCenter;
    const bool held = disc.fixYPosition != Disc::freeHeight && !sinks;
    return atHeight(onPlane(position), held ? disc.fixYPosition : position.y);
}

/// The stop rule looks at the speed before the step, so a disc stops one step after it has become too slow.
inline void applyVelocity(Disc& disc, Vec3 velocity, StopRule stopRule) {
    if (stopRule == StopRule::Applies && disc.getVelocityMagnitude() < stopSpeed)
        disc.halt();
    else
        disc.velocity = velocity;
}

/// Makes `motion` the disc's state. A position that is not a number changes nothing.
inline void applyProperties(Disc& disc, const Motion& motion, const MotionRules& rules, StopRule stopRule) {
    const Vec3 position = setNewPosition(disc, motion.newPosition, rules);
    if (!isNumber(position))
        return;

    disc.boardPosition = rules.round(position);
    applyVelocity(disc, disc.fallInCenter ? divertToCenter(disc) : motion.newVelocity, stopRule);
    if (dotOf(disc.velocity, disc.velocity) != 0.0f)
        disc.lastVelocity = disc.velocity;
}

/// Takes the velocity alone, for a contact with the circular border that has no position.
inline void applyPropertiesForCircular(Disc& disc, const Motion& motion, StopRule stopRule) {
    applyVelocity(disc, motion.newVelocity, stopRule);
}

/// One step of a pocketed disc rattling to rest inside its pocket. True when it knocks against the pocket's wall.
bool rattleInPocket(Disc& disc, const MotionRules& rules);

} // namespace game
