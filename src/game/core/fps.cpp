/*
 * Counts frames over windows of about a quarter second and samples the resulting rate every three
 * seconds to track its extremes.
 */
#include "game/core/fps.h"

#include "engine/scene/fields.h"
#include "game/core/debug.h"

#include <algorithm>

namespace game {
namespace {

constexpr float updateRate = 4; // measurements a second
constexpr float windowSeconds = 1 / updateRate;
constexpr float FPSTime = 3; // seconds between samples

} // namespace

SCENE_COMPONENT(FPS);

void FPS::onFrame() {
    ++frameCount;
    dt += frameTime().realDelta;
    FpsCheck += frameTime().realDelta;
    if (dt > windowSeconds) {
        fps = frameCount / dt;
        // The overshoot carries into the next window.
        dt -= windowSeconds;
        frameCount = 0;
    }
    if (FpsCheck < FPSTime)
        return;
    FpsCheck = 0;
    // Compared before minFps is updated, so only a new low is logged.
    if (fps < minFps)
        Debug::Log("The frame rate fell to {:.0f}", fps);
    maxFps = std::max(maxFps, fps);
    minFps = std::min(minFps, fps);
}

} // namespace game
