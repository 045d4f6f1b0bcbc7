#pragma once

#include <cstdint>

namespace engine {

/// The frame loop's clocks, in seconds. The game may set `scale`, `fixedStep` and `targetFrameRate`.
struct Time {
    static constexpr float configuredFixedStep = 0.02f;

    float now = 0;   ///< Game time since launch, at the start of this frame.
    float delta = 0; ///< Game time since the last frame; in a physics hook, the fixed step.
    float realNow = 0;
    float realDelta = 0;
    std::int64_t frameCount = 0;

    float scale = 1;
    float fixedStep = configuredFixedStep;
    int targetFrameRate = 60;
};

Time& frameTime();

/// Asks that the next frame's picture be looked at and drawn if it changed. A window looks at a picture that has kept
/// still only a few times a second, so a change that no call announces shows up to a few frames late. Moving, showing
/// or hiding a node, a layout change, input, and starting a tween, clip or particle system ask by themselves.
void requestFrame();

} // namespace engine
