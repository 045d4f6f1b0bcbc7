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

/// Marks the picture as changed, so that the next frame builds it and draws what differs. A frame with nothing marked
/// costs no drawing at all, so a change that marks nothing does not show until something else does. What the engine
/// changes marks itself: moving, showing or hiding a node, a label's text, a layout change, input, each step of a
/// tween, clip or particle system, a task or timed call that runs, and an answer that `whileAlive` passes on. A frame
/// hook that sets a widget's field by hand calls this.
void requestFrame();

} // namespace engine
