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

/// One step of sliding under friction. The speed is not clamped at zero: the stop rule ends the motion.
Motion movementImpl(const Disc& disc, const MotionRules& rules);

/// One step of spinning under friction.
void turn(Disc& disc, const MotionRules& rules);

/// One step of both. The spin takes effect at once, the slide when it is applied.
inline Motion CustomFixedUpdate(Disc& disc, const MotionRules& rules) {
    const Motion motion = movementImpl(disc, rules);
    turn(disc, rules);
    return motion;
}

/// Adds the spin that a contact's torque gives.
void setAngularVelocity(Disc& disc, float torque);

/// Makes `motion` the disc's state. A position that is not a number changes nothing.
void applyProperties(Disc& disc, const Motion& motion, const MotionRules& rules, StopRule stopRule);

/// Takes the velocity alone, for a contact with the circular border that has no position.
void applyPropertiesForCircular(Disc& disc, const Motion& motion, StopRule stopRule);

void startFallingInCenter(Disc& disc, const Hole& hole);

/// The disc's speed, aimed at the centre of the pocket that captured it.
Vec3 divertToCenter(const Disc& disc);

/// One step of a pocketed disc rattling to rest inside its pocket. True when it knocks against the pocket's wall.
bool rattleInPocket(Disc& disc, const MotionRules& rules);

} // namespace game
