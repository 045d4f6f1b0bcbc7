/*
 * Blends, steps and turns for vectors, colours and angles. The blends all rest on the scalar
 * `lerp`'s range, and `fromEuler` and `toEuler` share one order of turns, so a change to one needs
 * the same change in the other.
 */
#include "engine/math.h"

namespace engine {

Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * clamp01(t);
}

Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * clamp01(t);
}

Color lerp(Color from, Color to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

Vec3 normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The test for zero matters when `maxDistance` is negative, where the division would otherwise
    // be by zero.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

int roundToInt(float value) {
    return int(std::lrint(value));
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 angles = degrees * degreesToRadians;
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The third column is where the z axis ends up; its level length is the cosine of the turn
    // about x, which thus stays within -90 to 90 before wrapping.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 angles(std::atan2(-m[2].y, level), 0, 0);
    // Looking straight up or down, the turns about y and z are one and the same: y takes it.
    if (level > 1e-4f) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    angles *= radiansToDegrees;
    // -90 becomes 270, while a rounding error such as -0.0005 becomes 0 instead of nearly 360.
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = angles[axis] < -1e-3f ? angles[axis] + 360 : std::max(angles[axis], 0.f);
    return angles;
}

Color Gradient::at(float t) const {
    if (colors.size() < 2)
        return colors.empty() ? Color::white : colors.front();
    // With three colours, 0.75 gives place 1.5, halfway from the second to the third. At 1 the
    // place is 2, and `below` is held at 1 so that `below + 1` exists.
    const float place = (t > 0 ? std::min(t, 1.f) : 0) * float(colors.size() - 1);
    const std::size_t below = std::min(std::size_t(place), colors.size() - 2);
    return lerp(colors[below], colors[below + 1], place - float(below));
}

} // namespace engine
