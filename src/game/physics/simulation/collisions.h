// How discs answer borders and each other.
#pragma once

#include "game/physics/simulation/disc_motion.h"

#include <span>

namespace game {

enum class Cushion { Left, Top, Right, Bottom };

/// The order of the tests. A corner hit takes two of them in one step.
inline constexpr Cushion cushionOrder[] = {Cushion::Left, Cushion::Top, Cushion::Right, Cushion::Bottom};

/// Whether a disc at `position` reaches more than `margin` into the cushion.
inline bool isBeyond(Cushion cushion, const Cushions& cushions, Vec3 position, float radius, float margin = 0.0f) {
    switch (cushion) {
    case Cushion::Left: return position.x - radius < cushions.left - margin;
    case Cushion::Top: return position.z + radius > cushions.top + margin;
    case Cushion::Right: return position.x + radius > cushions.right + margin;
    case Cushion::Bottom: return position.z - radius < cushions.bottom - margin;
    }
    return false;
}

inline bool isBeyondAny(const Cushions& cushions, Vec3 position, float radius) {
    const auto beyond = [&](Cushion cushion) { return isBeyond(cushion, cushions, position, radius); };
    return beyond(Cushion::Left) || beyond(Cushion::Top) || beyond(Cushion::Right) || beyond(Cushion::Bottom);
}

/// `position`, moved across the cushion until the disc just touches it.
Vec3 restingAgainst(Cushion cushion, const Cushions& cushions, Vec3 position, float radius);

Vec3 reboundFrom(Cushion cushion, Vec3 velocity);

inline constexpr Vec3 circularBoardCenter{0.0f, 0.06f, 0.0f};

/// The rebound from the circular border, worked out from the disc's state before the step. The position is not a
/// number when the disc's path misses the circle.
Motion reboundFromCircle(const Disc& disc, float circleRadius);

/// `position`, drawn back along its radius to where the disc touches the circular border, if it reaches past it.
inline Vec3 withinCircle(Vec3 position, float circleRadius, float radius) {
    const float reach = circleRadius - radius;
    const float distance = get2DDistance(circularBoardCenter, position);
    if (!(distance > reach))
        return position;
    const Vec2 onRim = onPlane(circularBoardCenter) + unitOf(onPlane(position) - onPlane(circularBoardCenter)) * reach;
    return atHeight(onRim, position.y);
}

/// The speeds after a head-on elastic collision of masses m1 and m2 at speeds u1 and u2.
float calculateV1AfterCollision(float m1, float u1, float m2, float u2);
float calculateV2AfterCollision(float m1, float u1, float m2, float u2);

/// Whether `disc`, were it at `position`, would overlap `other`.
inline bool overlaps(const Disc& disc, Vec3 position, const Disc& other) {
    return get2DDistance(position, other.boardPosition) < disc.radious + other.radious;
}

/// Pushes the moving `disc` out of `other` and exchanges their speeds along the line of centres. The mover's result
/// goes to `motion`; the other disc keeps its place and takes its velocity at once.
void collide(Disc& disc, Motion& motion, Disc& other, const MotionRules& rules);

/// Explodes `bomb` among `discs`. Answers the velocity that the blast leaves `crOther` with, or zero when that is
/// out of reach.
Vec3 blastBomb(Disc& bomb, std::span<Disc* const> discs, const Disc& crOther);

} // namespace game
