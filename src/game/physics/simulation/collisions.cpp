/*
 * Works out how a disc answers the straight cushions, the circular border, another disc and an
 * exploding bomb. BoardSimulation::moveDisc carries a step's Motion through the borders first and
 * then the contacts, and applies it afterwards. The mover's new position and velocity travel in
 * that Motion, while a disc that is hit takes its new velocity at once. Spins are changed directly
 * on both.
 */
#include "game/physics/simulation/collisions.h"

namespace game {
namespace {

/// Where a ball of radius `ballR` that moves along `ballVel` touches the border of radius `worldR` about `centre`.
Vec3 getContactPoint(Vec3 centre, Vec3 ball, Vec3 ballVel, float worldR, float ballR) {
    const float radius = worldR - ballR;
    const Vec3 ahead = ball + ballVel;
    const Vec3 back = ball - ahead;
    const float length = lengthOf(back);
    if (length == 0.0f)
        return ball;

    // Solves t * t + 2 * p * t + q = 0 for the share t of the way back from ahead. With the centre
    // at 0, radius 1 and a ball at x = 0.95 moving at 2, p is -1.475, root 0.5 and t 0.975, so the
    // contact is at x = 1. If the path misses the circle, root is not a number, and neither is the
    // result.
    const Vec3 fromCentre = ahead - centre;
    const float p = dotOf(fromCentre, back) / (length * length);
    const float q = (dotOf(fromCentre, fromCentre) - radius * radius) / (length * length);
    const float root = std::sqrt(p * p - q);
    const float nearer = -p - root;
    const float along = nearer < 0.0f ? root - p : nearer;
    return ahead + unitOf(back) * (length * along);
}

/// `ballVelocity` with its part along the radius through `ball` reversed.
Vec3 getCircleCollisionelocityTransfer(Vec3 centre, Vec3 ball, Vec3 ballVelocity) {
    const Vec3 normal = unitOf(ball - centre);
    const Vec3 radial = normal * dotOf(ballVelocity, normal);
    return ballVelocity + (((ballVelocity - radial) - radial) - ballVelocity);
}

/// The vertical part of the torque of `force`, applied at `contactPoint`, about `centre`.
float ForceToTorque(Vec2 centre, Vec2 contactPoint, Vec2 force) {
    const Vec2 arm = contactPoint - centre;
    return arm.y * force.x - arm.x * force.y;
}

Vec3 blastBombImpl(const Disc& bomb, std::span<Disc* const> discs, const Disc& crOther) {
    Vec3 partnerVelocity(0.0f);
    for (Disc* disc : discs) {
        const float reach = bomb.blastRadious + disc->radious;
        if (!disc->isEnable || !(get2DDistance(bomb.boardPosition, disc->boardPosition) < reach))
            continue;
        disc->velocity += bomb.blastFource * get2DDirection(bomb.boardPosition, disc->boardPosition);
        // The mover's Motion will overwrite its velocity when the step is applied, so the caller
        // needs this sum to put into the Motion.
        if (disc == &crOther)
            partnerVelocity = disc->velocity;
    }
    return partnerVelocity;
}

} // namespace

// Only the coordinate across the cushion changes, so the second correction in a corner leaves the
// first intact.
Vec3 restingAgainst(Cushion cushion, const Cushions& cushions, Vec3 position, float radius) {
    switch (cushion) {
    case Cushion::Left: position.x = cushions.left + radius; break;
    case Cushion::Top: position.z = cushions.top - radius; break;
    case Cushion::Right: position.x = cushions.right - radius; break;
    case Cushion::Bottom: position.z = cushions.bottom + radius; break;
    }
    return position;
}

// The speed along the cushion is scaled too, so a corner hit scales both parts twice.
Vec3 reboundFrom(Cushion cushion, Vec3 velocity) {
    Vec3 rebound = velocity * velocityRection;
    float& across = cushion == Cushion::Left || cushion == Cushion::Right ? rebound.x : rebound.z;
    across = -across;
    return rebound;
}

Motion reboundFromCircle(const Disc& disc, float circleRadius) {
    const Vec3 velocity = atHeight(onPlane(disc.velocity), 0.0f);
    const Vec3 contact = getContactPoint(circularBoardCenter, disc.boardPosition, velocity, circleRadius, disc.radious);
    // The two negations cancel out: with normal (1, 0, 0), velocity (3, 0, 1) leaves as (-3, 0, 1)
    // times velocityRection.
    const Vec3 mirrored = getCircleCollisionelocityTransfer(circularBoardCenter, disc.boardPosition, -velocity);
    return {contact, -(mirrored * velocityRection)};
}

// Masses 2 and 1 at speeds 3 and 0 leave at 1 and, by calculateV2AfterCollision, 4; equal masses
// swap speeds.
float calculateV1AfterCollision(float m1, float u1, float m2, float u2) {
    return (m1 - m2) * u1 / (m1 + m2) + (m2 + m2) * u2 / (m1 + m2);
}

float calculateV2AfterCollision(float m1, float u1, float m2, float u2) {
    return (m1 + m1) * u1 / (m1 + m2) + (m2 - m1) * u2 / (m1 + m2);
}

void collide(Disc& disc, Motion& motion, Disc& other, const MotionRules& rules) {
    const Vec2 otherCentre = onPlane(other.boardPosition);
    const Vec2 gap = otherCentre - onPlane(motion.newPosition);
    const Vec2 normal = unitOf(gap);
    const Vec2 tangent{-normal.y, normal.x};
    // Two discs of radius 0.0605 with centres 0.1 apart overlap by 0.021, and the mover alone
    // backs off by that much.
    const float overlap = (disc.radious + other.radious) - lengthOf(gap);
    const Vec2 centre = onPlane(motion.newPosition) - normal * overlap;
    const Vec2 contact = centre + normal * disc.radious;

    const float m1 = disc.mass;
    const float m2 = other.mass;
    const float normal1 = dotOf(onPlane(motion.newVelocity), normal);
    const float normal2 = dotOf(onPlane(other.velocity), normal);
    const float tangent1 = dotOf(onPlane(motion.newVelocity), tangent);
    const float tangent2 = dotOf(onPlane(other.velocity), tangent);

    // The tangential speeds are exchanged for the spin only: each disc slides on with its own.
    const Vec2 rub1 = tangent * calculateV1AfterCollision(m1, tangent1, m2, tangent2);
    const Vec2 rub2 = tangent * calculateV2AfterCollision(m1, tangent1, m2, tangent2);
    // The arms point opposite ways from the two centres, so rubs of the same sign spin the discs
    // in opposite senses.
    setAngularVelocity(disc, rules.round(ForceToTorque(centre, contact, rub1)));
    setAngularVelocity(other, rules.round(ForceToTorque(otherCentre, contact, rub2)));

    const Vec2 velocity1 = normal * calculateV1AfterCollision(m1, normal1, m2, normal2) + tangent * tangent1;
    const Vec2 velocity2 = normal * calculateV2AfterCollision(m1, normal1, m2, normal2) + tangent * tangent2;
    motion = {atHeight(centre, motion.newPosition.y), rules.round(atHeight(velocity1, 0.0f))};
    // If the other disc comes later in the list, it already moves with this velocity in the same
    // step.
    other.velocity = rules.round(atHeight(velocity2, 0.0f));

    disc.lastTouchedId = other.idSimulated;
    other.lastTouchedId = disc.idSimulated;
}

Vec3 blastBomb(Disc& bomb, std::span<Disc* const> discs, const Disc& crOther) {
    // Disabled before the loop, the bomb is left out of its own blast and of later contacts.
    bomb.isEnable = false;
    bomb.isBlasted = true;
    return blastBombImpl(bomb, discs, crOther);
}

} // namespace game
