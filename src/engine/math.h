#pragma once

#include <cmath>
#include <vector>

#include "platform/geometry.h"

// Space is left-handed: x right, y up, z away from an unturned camera. Angles are degrees.
namespace engine {

using platform::Color;
using platform::Quat;
using platform::Rect;
using platform::Vec2;
using platform::Vec3;
using Mat4 = glm::mat4;

using platform::degreesToRadians;
using platform::pi;
using platform::radiansToDegrees;
inline constexpr Quat noRotation{1, 0, 0, 0};

inline float clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// `t` is clamped to 0..1.
inline float lerp(float from, float to, float t) {
    return from + (to - from) * clamp01(t);
}
Vec2 lerp(Vec2 from, Vec2 to, float t);
Vec3 lerp(Vec3 from, Vec3 to, float t);
Color lerp(Color from, Color to, float t);

/// The unit vector, or zero for a length of at most 1e-5.
Vec3 normalized(Vec3 vector);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance);
/// Exact halves go to the even neighbour.
int roundToInt(float value);

/// Turns about z, then x, then y.
Quat fromEuler(Vec3 degrees);
/// Each angle is in 0..360.
Vec3 toEuler(Quat rotation);

/// Colours spread evenly over 0..1. Without any it is white.
struct Gradient {
    std::vector<Color> colors;

    Color at(float t) const;
};

/// Space kept free on each side of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0};
};

} // namespace engine
