// What a step needs to know apart from the discs.
#pragma once

#include "game/physics/simulation/plane_math.h"

#include <bit>
#include <vector>

namespace game {

/// One unit in the last place below 0.004f. Peers depend on these very bits.
inline constexpr float normalStep = std::bit_cast<float>(0x3B83126Eu);

/// The share of speed and spin that a border gives back.
inline constexpr float velocityRection = 0.85f;

struct MotionRules {
    /// Seconds of disc time in one step.
    float deltaTime = normalStep;
    /// The length of the gravity vector.
    float gravity = 5.4f;
    /// Online games keep five decimals.
    bool rounded = false;
    /// Under the win camera a captured disc is not held at its height.
    bool letsCapturedSink = false;

    float round(float value) const { return rounded ? toFiveDecimals(value) : value; }
    Vec3 round(Vec3 v) const { return rounded ? toFiveDecimals(v) : v; }

    static float toFiveDecimals(float value) {
        constexpr float fiveDecimals = 100000.0f;
        return roundHalfToEven(value * fiveDecimals) / fiveDecimals;
    }
    /// Kept out of line, so that a step that does not round carries only the test.
    [[gnu::noinline]] static Vec3 toFiveDecimals(Vec3 v) {
        return {toFiveDecimals(v.x), toFiveDecimals(v.y), toFiveDecimals(v.z)};
    }
};

struct Cushions {
    float left = -1.12f;
    float top = 1.12f;
    float right = 1.12f;
    float bottom = -1.12f;
};

struct Hole {
    int id = 0;
    Vec2 centre{0.0f};
    float radius = 0.0f;
};

enum class CaptureMode {
    /// Any disc whose centre crosses the rim is captured.
    SNNAPING_MODE_EAZY,
    /// A fast disc must reach the inner circle.
    SNNAPING_MODE_DIFFCUIT,
};

struct BoardModel {
    Cushions cushions;
    /// The radius of the circular border; 0 on the square board.
    float circleRadius = 0.0f;
    CaptureMode capture = CaptureMode::SNNAPING_MODE_EAZY;
    std::vector<Hole> holes;

    const Hole* findHole(int id) const {
        for (const Hole& hole : holes)
            if (hole.id == id)
                return &hole;
        return nullptr;
    }
};

} // namespace game
