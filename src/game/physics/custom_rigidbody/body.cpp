// A disc's place, look and drop into a pocket.
#include "game/physics/custom_rigidbody.h"

#include "engine/scene/fields.h"
#include "engine/sound_channel.h"
#include "engine/world/disc_renderer.h"
#include "game/physics/piece_id_generator.h"
#include "game/physics/simulation/disc_motion.h"

namespace game {
namespace {

// What is left of a disc at the bottom of a pocket.
constexpr float fallenAlpha = 0.5f;
constexpr float fallenScale = 0.9f;
// Counted from the end of the drop, not from its start.
constexpr float secondsUntilScaledBack = 1.0f;

} // namespace

SCENE_COMPONENT(CustomRigidbody);

void CustomRigidbody::describe(Fields& fields) {
    SCENE_FIELDS(mass, radious, friction, frictionTourque, fixYPosition, isStriker, totalTime);
    SCENE_FIELDS(isBombType, blastRadious, blastFource);
    SCENE_FIELDS(face, firstAudioSource, secondAudioSource, thirdAudioSource);
}

// A blasted disc counts as stopped whatever its velocity. A falling one does not until its drop
// has lasted totalTime, even if its velocity is already zero, so a shot does not end in mid-drop.
bool CustomRigidbody::isStopped() const {
    if (isBlasted)
        return true;
    return !isMoving() && !(isUnderFallingEffect && fallingEffectTime < totalTime);
}

void CustomRigidbody::endStep() {
    if (boardPosition != position())
        setPosition(boardPosition);
    // The exchange clears the pending turn as it is applied, so the node is not turned by it again
    // at the next step.
    if (pendingTurn != 0.0f)
        node().rotate({0.0f, std::exchange(pendingTurn, 0.0f), 0.0f});
}

// The position comes from the node, since boardPosition may be out of date between steps. Fields
// not named here, such as the blast settings, keep the defaults of Disc, as do the colours of a
// body without a PieceIdGenerator.
Disc CustomRigidbody::clone() const {
    Disc copy{.boardPosition = position(),
              .radious = radious,
              .isEnable = isEnable,
              .isStriker = isStriker,
              .velocity = velocity,
              .angularVelocity = angularVelocity,
              .mass = mass,
              .friction = friction,
              .frictionTourque = frictionTourque,
              .fixYPosition = fixYPosition,
              .idSimulated = idSimulated};
    if (const auto piece = node().get<PieceIdGenerator>()) {
        copy.colorSimulated = piece->getPieceColorId();
        copy.actualColorSimulated = piece->actualColorId;
    }
    return copy;
}

void CustomRigidbody::startFallingEffect() {
    fallInCenter = false;
    fallingEffectTime = 0.0f;
    // The shadow is saved on the first call alone. A second call during the drop would otherwise
    // save the zero set here, and finishFall would restore no shadow.
    if (!std::exchange(isUnderFallingEffect, true))
        restingShadow = std::exchange(face->shadow, 0.0f);
    selectFadeMaterial(true);
    fade(1.0f);
}

// Sinking changes boardPosition, which endStep later writes to the node. The drop has its own
// clock and ends when its time is up and the disc has also stopped rattling.
void CustomRigidbody::CustomFixedUpdateAlways(const MotionRules& rules) {
    if (rules.letsCapturedSink && startGoingDownEffect != noPocket)
        boardPosition.y -= frameTime().delta;
    if (!isUnderFallingEffect)
        return;

    advanceFall(rules);
    if (fallingEffectTime >= totalTime && !isMoving())
        finishFall();
}

void CustomRigidbody::advanceFall(const MotionRules& rules) {
    stopSlidingSound();
    // The drop runs on frame time and stops at totalTime, so depth stays at or below 1. With a
    // totalTime of 0.3, after 0.15 seconds depth is 0.5, the alpha 0.75 and the scale 0.95 * 3.8 =
    // 3.61.
    fallingEffectTime = std::min(fallingEffectTime + frameTime().delta, totalTime);
    const float depth = fallingEffectTime / totalTime;
    fade(lerp(1.0f, fallenAlpha, depth));
    node().setLocalScale(lerp(1.0f, fallenScale, depth) * nodeScale);

    turn(*this, rules);
    if (rattleInPocket(*this, rules))
        playBorderHit();
}

// Stops the disc and frees it from the pocket before clearing the marks that keep the drop and the
// sinking going. The shadow returns at once and the scale after a delay, while the faded look
// stays as it is.
void CustomRigidbody::finishFall() {
    halt();
    releaseFromPocket();
    isUnderFallingEffect = false;
    startGoingDownEffect = noPocket;
    face->shadow = restingShadow;
    // A timed call, as a striker is often hidden by then.
    callAfter(secondsUntilScaledBack, [this] { scaleBack(); });
}

const Picture& CustomRigidbody::picture() const {
    return face->picture;
}

void CustomRigidbody::setPicture(Picture picture) {
    face->picture = std::move(picture);
}

void CustomRigidbody::selectFadeMaterial(bool fadable) {
    fadeMatSelected = fadable;
    showFade();
}

// The alpha is remembered even while the opaque look is selected, and shows once
// selectFadeMaterial turns fading on.
void CustomRigidbody::fade(float alpha) {
    fadeAlpha = clamp01(alpha);
    showFade();
}

void CustomRigidbody::showFade() {
    face->setAlpha(fadeMatSelected ? fadeAlpha : 1.0f);
}

} // namespace game
