/*
 * Moves one property of the node between two values held as text, by running a 0-to-1 value tween
 * whose callback blends the parsed ends. A restart stops the old tween, works out both ends
 * against a remembered rest value, writes the first and starts afresh. The enable and disable
 * hooks start and stop it only when autoPlay is set.
 */
#include "engine/animation/tween_animation.h"

#include "engine/scene/fields.h"

namespace engine {

SCENE_COMPONENT(TweenAnimation);

void TweenAnimation::describe(Fields& fields) {
    SCENE_FIELDS(id, duration, delay, autoPlay, onComplete, from_, to_, relative_, loops_, yoyo_, steps_);
    fields.choice("property", property_, propertyNames);
    fields.choice("ease", ease_, easeNames);
    SCENE_HANDLER(restart);
    SCENE_HANDLER(play);
    SCENE_HANDLER(stop);
    SCENE_HANDLER(rewind);
}

void TweenAnimation::restartById(const Node& root, std::string_view id) {
    for (const Ref<TweenAnimation>& each : root.getAllInChildren<TweenAnimation>())
        if (each->id == id)
            each->restart();
}

// The first call reads the property and keeps it in rest_, so later runs don't mistake a
// half-moved value for the resting one. With a rest value of 2, relative "3" gives 5, and empty
// text gives 2.
PropertyValue TweenAnimation::valueOf(const std::string& text) {
    if (!rest_)
        rest_ = readProperty(node(), property_);
    if (text.empty())
        return *rest_;
    return parseProperty(property_, text) + (relative_ ? *rest_ : PropertyValue(0));
}

void TweenAnimation::restart() {
    stop();
    const PropertyValue from = valueOf(from_);
    const PropertyValue to = valueOf(to_);
    // The tween writes nothing until its delay has run out, so the start value is put up here.
    writeProperty(node(), property_, from);
    // Angles read back within one turn, so the run is made from the numbers as they are written.
    tween_ = tween::value(*this, 0, 1, duration, [this, from, to](float along) {
        writeProperty(node(), property_, from + (to - from) * along);
    });
    tween_.ease(ease_).delay(delay).loops(loops_, yoyo_).steps(steps_).id(id).onComplete([this] { onComplete.emit(); });
}

void TweenAnimation::play() {
    if (std::exchange(paused_, false))
        tween_.setPaused(false);
    if (!isPlaying())
        restart();
}

void TweenAnimation::pause() {
    paused_ = true;
    tween_.setPaused(true);
}

void TweenAnimation::stop() {
    paused_ = false;
    tween_.kill();
}

void TweenAnimation::rewind() {
    stop();
    writeProperty(node(), property_, valueOf(from_));
}

void TweenAnimation::onEnable() {
    if (autoPlay)
        restart();
}

void TweenAnimation::onDisable() {
    if (autoPlay)
        stop();
}

} // namespace engine
