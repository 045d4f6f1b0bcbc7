/*
 * Builds tweens and hands them to the runtime's tweener. Each factory supplies a way to read the
 * starting value, a way to write the current one, and the end to reach. The returned `Tween` is a
 * handle on shared state, so the chained setters change the tween that the tweener already holds.
 * Tweens can later be ended through the handle, by their target or by id.
 */
#include "engine/animation/tween.h"

#include "engine/runtime.h"
#include "engine/ui/widget.h"

namespace engine {

// Like the other chained setters, this needs a handle that has a state; `isPlaying`, `setPaused`
// and `kill` also accept an empty one.
Tween& Tween::ease(Ease ease) {
    state_->ease = ease;
    return *this;
}

Tween& Tween::delay(float seconds) {
    state_->delay = seconds;
    return *this;
}

Tween& Tween::loops(int runs, bool backAndForth) {
    state_->runs = runs < 0 ? forever : runs;
    state_->backAndForth = backAndForth;
    return *this;
}

// Runs the tween from the given value to the present one. `begin` has to come first, as it
// supplies the start that is swapped, and the write puts the new start in place at once. On a node
// with alpha 1, `fade(node, 0, 1).from()` sets alpha to 0 and then raises it to 1.
Tween& Tween::from() {
    state_->begin();
    std::swap(*state_->start, state_->end);
    state_->write(*state_->start, 0);
    return *this;
}

Tween& Tween::relative() {
    state_->isRelative = true;
    return *this;
}

Tween& Tween::inRealTime() {
    state_->inRealTime = true;
    return *this;
}

Tween& Tween::steps(int perRun) {
    state_->steps = perRun;
    return *this;
}

Tween& Tween::id(std::string id) {
    state_->id = std::move(id);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> handler) {
    state_->onUpdate = std::move(handler);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> handler) {
    state_->onComplete = std::move(handler);
    return *this;
}

// False for a paused tween as well as for one that has ended.
bool Tween::isPlaying() const {
    return state_ && state_->isLive() && !state_->isPaused;
}

void Tween::setPaused(bool paused) {
    if (state_)
        state_->isPaused = paused;
}

void Tween::kill(bool complete) {
    // A copy of the pointer, so that the state survives even if a handler drops or reassigns this
    // handle.
    const std::shared_ptr<TweenState> state = state_;
    if (!state || !state->isLive())
        return;
    // Set before `complete`, so that code which runs from there finds the tween already over.
    state->isOver = true;
    if (complete)
        guarded("tween", [&] { state->complete(); });
}

namespace tween {
namespace {

// The target is held weakly: a tween does not keep its object alive.
Tween start(const Object& target, PropertyValue to, float seconds, std::function<PropertyValue()> read,
            std::function<void(PropertyValue, float)> write, bool turnsShorterWay = false) {
    return runtime().tweener.add({.target = WeakRef(&target),
                                  .read = std::move(read),
                                  .write = std::move(write),
                                  .end = to,
                                  .turnsShorterWay = turnsShorterWay,
                                  .duration = seconds});
}

Tween animate(Node& node, Property property, PropertyValue to, float seconds, bool turnsShorterWay) {
    // Both closures refer to the node without owning it, so they must not be called once it is
    // gone.
    return start(
        node, to, seconds, [&node, property] { return readProperty(node, property); },
        [&node, property](PropertyValue value, float) { writeProperty(node, property, value); }, turnsShorterWay);
}

Tween moveAlong(Node& node, int axis, float to, float seconds) {
    return start(
        node, PropertyValue(to), seconds, [&node, axis] { return PropertyValue(node.position()[axis]); },
        [&node, axis](PropertyValue value, float) {
            // Reads the position afresh and replaces one axis, so that something else may move the
            // node along the other two meanwhile.
            Vec3 position = node.position();
            position[axis] = value.x;
            node.setPosition(position);
        });
}

// A node also matches the tweens of its components. The reverse does not hold: asking for a widget
// leaves out the tweens made on its node.
bool belongsTo(const TweenState& tween, const Object& target) {
    const auto* component = dynamic_cast<const Component*>(tween.target.object());
    return tween.target.object() == &target || (component && &component->node() == &target);
}

} // namespace

Tween property(Node& node, Property property, PropertyValue to, float seconds) {
    return animate(node, property, to, seconds, false);
}

Tween move(Node& node, Vec3 to, float seconds) {
    return property(node, Property::Position, {to, 0}, seconds);
}

Tween moveY(Node& node, float worldY, float seconds) {
    return moveAlong(node, 1, worldY, seconds);
}

Tween moveLocal(Node& node, Vec3 to, float seconds) {
    return property(node, Property::LocalPosition, {to, 0}, seconds);
}

Tween moveAnchored(Node& node, Vec2 to, float seconds) {
    return property(node, Property::AnchoredPosition, {to, 0, 0}, seconds);
}

Tween rotate(Node& node, Vec3 degrees, float seconds) {
    // Asks for the shorter way round, which `property` with `Property::Rotation` does not.
    return animate(node, Property::Rotation, {degrees, 0}, seconds, true);
}

Tween scale(Node& node, Vec3 to, float seconds) {
    return property(node, Property::Scale, {to, 0}, seconds);
}

Tween scale(Node& node, float to, float seconds) {
    return scale(node, Vec3(to), seconds);
}

Tween fade(Node& node, float to, float seconds) {
    return property(node, Property::Alpha, PropertyValue(to), seconds);
}

Tween fade(Widget& widget, float to, float seconds) {
    // Changes the alpha of the widget's own colour, not the node's, and has the widget as its
    // target. Killing by the node still finds it.
    return start(
        widget, PropertyValue(to), seconds, [&widget] { return PropertyValue(widget.color.a); },
        [&widget](PropertyValue value, float) { widget.setAlpha(value.x); });
}

Tween color(Widget& widget, Color to, float seconds) {
    Color& color = widget.color;
    return start(
        widget, {to.r, to.g, to.b, to.a}, seconds,
        [&color] { return PropertyValue(color.r, color.g, color.b, color.a); },
        [&color](PropertyValue value, float) { color = {value.r, value.g, value.b, value.a}; });
}

Tween jump(Node& node, Vec3 to, float height, int hops, float seconds) {
    // Adds a parabola for each hop to the straight path. With two hops of height 10, a quarter of
    // the way is the middle of the first hop, so 4 * 10 * 0.5 * 0.5 lifts the node by 10. At the
    // end the remainder is 0, so it lands exactly on `to`.
    const auto write = [&node, height, hops](PropertyValue value, float along) {
        const float hop = std::fmod(clamp01(along) * float(hops), 1.f);
        node.setPosition(Vec3(value) + Vec3(0, 4 * height * hop * (1 - hop), 0));
    };
    return start(
               node, {to, 0}, seconds, [&node] { return PropertyValue(node.position(), 0); }, write)
        .ease(Ease::Linear);
}

Tween shakeScale(Node& node, float seconds, float strength) {
    constexpr float wobblesPerSecond = 5;
    // Being relative with an end of 0, `value` stays at the scale it began with, and the sine wave
    // is added equally to each axis. Multiplying by `seconds` keeps five wobbles a second for any
    // duration, and `1 - along` shrinks them to nothing, so the scale ends where it began.
    const auto write = [&node, strength, seconds](PropertyValue value, float along) {
        node.setLocalScale(Vec3(value) +
                           strength * (1 - along) * std::sin(along * seconds * wobblesPerSecond * 2 * pi));
    };
    return start(
               node, PropertyValue(0), seconds, [&node] { return PropertyValue(node.localScale(), 0); }, write)
        .relative()
        .ease(Ease::Linear);
}

Tween value(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
    // The start is the given number and is not read from the target, which serves here just to tie
    // the tween to an object.
    return start(
        target, PropertyValue(to), seconds, [from] { return PropertyValue(from); },
        [set = std::move(set)](PropertyValue value, float) { set(value.x); });
}

void kill(const Object& target, bool complete) {
    for (const auto& each : runtime().tweener.live())
        if (belongsTo(*each, target))
            Tween(each).kill(complete);
}

void kill(std::string_view id, bool complete) {
    // An id need not be unique: each live tween that has it ends, whatever its target.
    for (const auto& each : runtime().tweener.live())
        if (each->id == id)
            Tween(each).kill(complete);
}

bool isTweening(const Object& target) {
    const auto live = runtime().tweener.live();
    return std::any_of(live.begin(), live.end(), [&](const auto& each) { return belongsTo(*each, target); });
}

} // namespace tween

} // namespace engine
