#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/ease.h"
#include "engine/animation/property.h"
#include "engine/ref.h"

namespace engine {

class Node;
class Widget;
struct TweenState;

/// Names a running tween, and sets it up: `tween::scale(node, 1, 0.3f).ease(Ease::OutBack).onComplete(...)`.
/// A tween takes its start value at its first step, runs on hidden nodes too, and dies with its target.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    /// The default is `OutQuad`.
    Tween& ease(Ease ease);
    Tween& delay(float seconds);
    /// Each run counts, so there and back is 2.
    Tween& loops(int runs, bool backAndForth = false);
    /// Jumps to the given value now, and runs from it to the present one.
    Tween& from();
    /// The given value is added to the start value.
    Tween& relative();
    /// Ignores the scale of game time.
    Tween& inRealTime();
    /// Moves in `perRun` even jumps a run, and writes (so marks a frame) only when it takes one: a spinner turns at a
    /// rate that a still screen can afford.
    Tween& steps(int perRun);
    Tween& id(std::string id);
    Tween& onUpdate(std::function<void()> handler);
    Tween& onComplete(std::function<void()> handler);

    bool isPlaying() const;
    void setPaused(bool paused);
    /// Ends it where it is; with `complete`, at its end value and with its end handler.
    void kill(bool complete = false);

private:
    std::shared_ptr<TweenState> state_;
};

namespace tween {

Tween property(Node& node, Property property, PropertyValue to, float seconds);
Tween move(Node& node, Vec3 to, float seconds);
Tween moveY(Node& node, float worldY, float seconds);
Tween moveLocal(Node& node, Vec3 to, float seconds);
Tween moveAnchored(Node& node, Vec2 to, float seconds);
/// The shorter way round on each axis.
Tween rotate(Node& node, Vec3 degrees, float seconds);
Tween scale(Node& node, Vec3 to, float seconds);
Tween scale(Node& node, float to, float seconds);
/// The node's alpha, which fades everything below it.
Tween fade(Node& node, float to, float seconds);
Tween fade(Widget& widget, float to, float seconds);
Tween color(Widget& widget, Color to, float seconds);
/// To a world position, in `hops` arcs of `height` along the world's y.
Tween jump(Node& node, Vec3 to, float height, int hops, float seconds);
/// Wobbles the scale by up to `strength`, ever less, and ends where it began.
Tween shakeScale(Node& node, float seconds, float strength);
/// Any number. `target` is what the tween dies with, and what `kill` knows it by.
Tween value(const Object& target, float from, float to, float seconds, std::function<void(float)> set);

/// Ends the tweens of a target. Those of a node include those of its components.
void kill(const Object& target, bool complete = false);
void kill(std::string_view id, bool complete = false);
bool isTweening(const Object& target);

} // namespace tween

} // namespace engine
