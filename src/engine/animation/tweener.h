#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/frame_time.h"

namespace engine {

struct TweenState {
    WeakRef target;
    std::string id;

    std::function<PropertyValue()> read;
    /// Is also given how far along the curve the tween is.
    std::function<void(PropertyValue, float)> write;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    std::optional<PropertyValue> start;
    PropertyValue end{0};
    bool isRelative = false;
    bool turnsShorterWay = false;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int runs = 1;
    bool backAndForth = false;
    bool inRealTime = false;
    int steps = 0;    ///< None is smooth.
    float shown = -1; ///< The share that the last step wrote, while it moves in steps.

    double elapsed = 0;
    bool isPaused = false;
    bool isOver = false;

    bool isLive() const { return !isOver && target; }
    /// Fixes the start and end values, unless they are fixed already.
    void begin();
    void advance(float seconds);
    void complete();

private:
    void show(float share);
};

/// Steps every tween once a frame, oldest first.
class Tweener {
public:
    Tween add(TweenState state);
    void advance(const Time& time);
    std::vector<std::shared_ptr<TweenState>> live() const;

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

} // namespace engine
