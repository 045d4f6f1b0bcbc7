#pragma once

#include "game/physics/simulation/board_model.h"
#include "game/physics/simulation/disc.h"
#include "game/prelude.h"

namespace game {

/// A striker or piece in the scene: its physical state, with its picture and its sounds. Between steps the node holds
/// the position, so anything may move it.
class CustomRigidbody : public Component, public Disc {
public:
    static constexpr float FIXED_DELTA_TIME = normalStep;
    /// The scale of every disc's node.
    static constexpr float nodeScale = 3.8f;
    /// Seconds of disc time in a step. The win camera lowers it for slow motion.
    static inline float deltaTime = normalStep;

    /// Relative to the board.
    Vec3 position() const { return node().localPosition(); }
    void setPosition(Vec3 position) { node().setLocalPosition(position); }

    /// Starts a shot. The launch velocity does not depend on the mass.
    void AddForce(Vec3 force) { velocity = force * deltaTime; }
    /// At rest, and not in the middle of dropping into a pocket.
    bool isStopped() const;
    void resetAngularVelocity() { angularVelocity = 0.0f; }
    void resetRotation() { node().setLocalRotation(noRotation); }

    /// Takes the position from the node before a step, and shows the step's result afterwards.
    void beginStep() { boardPosition = position(); }
    void endStep();
    /// The sinking and the drop into a pocket, which go on while the disc is out of the simulation.
    void CustomFixedUpdateAlways(const MotionRules& rules);
    void startFallingEffect();

    /// The plain copy that a pre-simulation moves.
    Disc clone() const;

    const Picture& picture() const;
    void setPicture(Picture picture);
    /// Whether `fade` shows. Without it the disc is opaque.
    void selectFadeMaterial(bool fadable);
    void fade(float alpha);

    void playBorderHit();
    /// The knock of this disc against `other`.
    void playSoundCollision(CustomRigidbody& other);
    /// Makes the sliding sound follow the speed.
    void updateSlidingSound();
    void stopAllSounds();
    void pauseSound();
    void resumeSound();

    void describe(Fields& fields) override;

    /// The disc that this one touched last.
    Ref<CustomRigidbody> sourceCollider;
    bool isCameraMovementTargetPiece = false;
    /// Where a challenge level puts the piece back.
    Vec3 initialPosition{0.0f};
    /// The speed at which its sounds are loudest.
    float maxPower = 0.0f;

private:
    void showFade();
    void advanceFall(const MotionRules& rules);
    void finishFall();
    void scaleBack() { node().setLocalScale(nodeScale); }

    void Play_STRIKER_TO_PUCK_HIT();
    void Play_Puck_TO_PUCK_HIT();
    void Play_STRIKER_TO_BORDER_HIT();
    void Play_Puck_TO_BORDER_HIT();
    void Play_PUCK_MOVE();
    void Adjust_PUCK_MOVE(float volume);
    void Stop_PUCK_MOVE();
    void stopSlidingSound();

    Ref<DiscRenderer> face;
    /// For knocks against discs, for knocks against the border, and for a piece's sliding.
    Ref<SoundChannel> firstAudioSource;
    Ref<SoundChannel> secondAudioSource;
    Ref<SoundChannel> thirdAudioSource;

    /// The length of the drop into a pocket, in seconds.
    float totalTime = 0.3f;
    float fallingEffectTime = 0.0f;
    bool isUnderFallingEffect = false;
    float restingShadow = 0.0f;

    bool fadeMatSelected = false;
    float fadeAlpha = 1.0f;

    /// The speed as a share of `maxPower`.
    float soundScale = 0.0f;
    bool isPuckMove = false;
};

} // namespace game
