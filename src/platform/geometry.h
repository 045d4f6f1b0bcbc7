/*
 * Supplies the vector aliases, colours and rectangles used for drawing, as small value types whose
 * operations return new values.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr float pi = 3.14159274f;
inline constexpr float degreesToRadians = 0.0174532924f;
inline constexpr float radiansToDegrees = 57.29578f;

/// Red, green, blue and straight (not premultiplied) alpha, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Only declared here, since Color is incomplete inside its own body; the constexpr definitions
    // follow the struct.
    static const Color white, black, clear, red, green, yellow, grey;

    // Maps 255 to exactly 1, so fromBytes(255, 0, 0) equals red. Values outside 0 to 255 are not
    // clamped.
    static constexpr Color fromBytes(int r, int g, int b, int a = 255) {
        return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};

struct Rect {
    Vec2 min{0}, max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    // Written as a negation so that an inverted rectangle, or one with a NaN edge, counts as empty
    // too.
    bool isEmpty() const { return !(max.x > min.x && max.y > min.y); }
    // All four edges belong to the rectangle, so a point on the border shared by two neighbours is
    // in both.
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect grown(float by) const { return {min - by, max + by}; }
    // Rectangles that do not overlap give an inverted result: x ranges 0 to 2 and 5 to 8 give min
    // 5, max 2. Check isEmpty() before using its size.
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

} // namespace platform
