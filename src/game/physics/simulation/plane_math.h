// Vector arithmetic with a fixed order of operations. GLM is free to reorder its sums, and the board is not.
#pragma once

#include "platform/geometry.h"

#include <cmath>

namespace game {

using platform::degreesToRadians;
using platform::radiansToDegrees;
using platform::Vec2;
using platform::Vec3;

/// A vector no longer than this has no direction.
inline constexpr float noDirection = 1e-5f;

/// The board plane is x-z; a planar vector keeps z in its second component.
inline Vec2 onPlane(Vec3 v) {
    return {v.x, v.z};
}

inline Vec3 atHeight(Vec2 v, float y) {
    return {v.x, y, v.y};
}

inline float dotOf(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float dotOf(Vec3 a, Vec3 b) {
    return (a.x * b.x + a.y * b.y) + a.z * b.z;
}

template <class Vector>
float lengthOf(Vector v) {
    return std::sqrt(dotOf(v, v));
}

/// The zero vector for a vector without a direction.
template <class Vector>
Vector unitOf(Vector v) {
    const float length = lengthOf(v);
    return length > noDirection ? v / length : Vector(0.0f);
}

inline float get2DDistance(Vec3 a, Vec3 b) {
    return lengthOf(onPlane(a) - onPlane(b));
}

inline Vec3 get2DDirection(Vec3 from, Vec3 to) {
    return atHeight(unitOf(onPlane(to) - onPlane(from)), 0.0f);
}

/// Degrees from +x towards +z.
inline float headingOf(Vec2 v) {
    return std::atan2(v.y, v.x) * radiansToDegrees;
}

inline Vec2 directionOf(float headingDegrees) {
    const float radians = headingDegrees * degreesToRadians;
    return {std::cos(radians), std::sin(radians)};
}

/// The nearest whole number; exact halves go to the even neighbour.
inline float roundHalfToEven(float value) {
    constexpr float noFractionAbove = 8388608.0f;
    const float size = std::fabs(value);
    if (!(size < noFractionAbove))
        return value;
    const int whole = static_cast<int>(size);
    const bool isHalf = size - static_cast<float>(whole) == 0.5f;
    const int rounded = isHalf ? whole + (whole & 1) : static_cast<int>(size + 0.5f);
    return std::copysign(static_cast<float>(rounded), value);
}

} // namespace game
