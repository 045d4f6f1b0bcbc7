/*
 * Animates the `shine` value of an image with a tween owned by the component. `isPlaying` guards
 * against a second sweep and is cleared when the tween completes or is stopped.
 */
#include "game/core/shine_effector.h"

#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace game {

SCENE_COMPONENT(ShineEffector);

namespace {

constexpr float startOffset = -0.7f;
constexpr float goneOffset = 1;

} // namespace

void ShineEffector::describe(Fields& fields) {
    OPTIONAL_SCENE_FIELDS(target);
}

void ShineEffector::startEffect(float shineTime) {
    if (isPlaying || !isActiveAndEnabled())
        return;
    isPlaying = true;
    tween::value(*this, startOffset, goneOffset, shineTime, [this](float offset) {
        setOffset(offset);
    }).onComplete([this] { isPlaying = false; });
}

void ShineEffector::stopeffect() {
    // The tween is killed first, since another step of it would overwrite the final offset.
    // `isPlaying` is cleared here too, or the next `startEffect` would do nothing.
    tween::kill(*this);
    setOffset(goneOffset);
    isPlaying = false;
}

void ShineEffector::setOffset(float offset) {
    // Without a `target` the node's own image is used; with neither, nothing happens.
    if (const Ref<Image> image = target ? target : node().get<Image>())
        image->shine = offset;
}

} // namespace game
