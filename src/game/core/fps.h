#pragma once

#include "game/prelude.h"

namespace game {

/// Measures the frame rate, for diagnostics only.
class FPS : public Component {
public:
    // The extremes among the rates sampled every few seconds.
    static inline float maxFps = 0;
    static inline float minFps = 60;

private:
    void onFrame() override;

    float frameCount = 0; // in the current window
    float dt = 0;         // seconds of the current window
    float fps = 0;
    float FpsCheck = 0; // seconds since the last sample
};

} // namespace game
