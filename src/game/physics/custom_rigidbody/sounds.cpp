// A disc's knocks and its sliding. Each is as loud as the disc is fast.
#include "game/physics/custom_rigidbody.h"

#include "engine/sound_channel.h"
#include "game/core/audio_manager.h"
#include "platform/random.h"

namespace game {
namespace {

// Plays a random clip from firstClip onwards. A list with no clip at that index or later is
// skipped, so the random range is never empty.
void playOneOf(const std::vector<Sound>& clips, int firstClip, SoundChannel& channel, float volume) {
    const int count = static_cast<int>(clips.size());
    if (!AudioManager::isSoundOn() || firstClip >= count)
        return;
    channel.clip = clips[platform::random().range(firstClip, count)];
    channel.setVolume(volume);
    channel.play();
}

} // namespace

void CustomRigidbody::Play_STRIKER_TO_PUCK_HIT() {
    playOneOf(AudioManager::_obj->strikertopuck, 0, *firstAudioSource, soundScale);
}

void CustomRigidbody::Play_Puck_TO_PUCK_HIT() {
    playOneOf(AudioManager::_obj->PucktoPuck, 0, *firstAudioSource, soundScale);
}

void CustomRigidbody::Play_STRIKER_TO_BORDER_HIT() {
    playOneOf(AudioManager::_obj->strikertoBorder, 0, *secondAudioSource, soundScale);
}

void CustomRigidbody::Play_Puck_TO_BORDER_HIT() {
    // Starting at 1 leaves the first clip of this list out of the border knocks, so a list of one
    // clip gives no sound.
    playOneOf(AudioManager::_obj->pucktoboard, 1, *secondAudioSource, soundScale);
}

void CustomRigidbody::Play_PUCK_MOVE() {
    if (AudioManager::isSoundOn())
        thirdAudioSource->play();
}

void CustomRigidbody::Adjust_PUCK_MOVE(float volume) {
    // A disc faster than maxPower has a soundScale above 1, which is capped here.
    thirdAudioSource->setVolume(std::min(volume, 1.0f));
}

void CustomRigidbody::Stop_PUCK_MOVE() {
    thirdAudioSource->stop();
}

void CustomRigidbody::playBorderHit() {
    if (isStriker)
        Play_STRIKER_TO_BORDER_HIT();
    else
        Play_Puck_TO_BORDER_HIT();
}

// If a striker takes part, its speed sets the volume, even when the piece is faster. Between two
// pieces the faster one plays. In a step, knocks are presented before updateSlidingSound, so
// soundScale still holds the speed from before the hit.
void CustomRigidbody::playSoundCollision(CustomRigidbody& other) {
    if (isStriker || other.isStriker)
        (isStriker ? *this : other).Play_STRIKER_TO_PUCK_HIT();
    else
        (soundScale > other.soundScale ? *this : other).Play_Puck_TO_PUCK_HIT();
}

void CustomRigidbody::updateSlidingSound() {
    // A maxPower of zero would divide by zero below. A disc that has just stopped still has its
    // old soundScale, so it passes once more and its sound is ended; after that it returns here.
    if (!(maxPower > 0.0f) || (!isMoving() && soundScale == 0.0f))
        return;
    soundScale = getVelocityMagnitude() / maxPower;
    if (soundScale <= 0.0f)
        stopSlidingSound();

    // The striker's sliding belongs to the audio manager and varies in pitch. A piece uses its own
    // channel and varies in volume.
    if (isStriker) {
        AudioManager::_obj->Adjust_Striker_Pitch(soundScale);
        return;
    }
    Adjust_PUCK_MOVE(soundScale);
    // The exchange starts the sound on the first moving step and leaves it running on the later
    // ones.
    if (soundScale > 0.0f && !std::exchange(isPuckMove, true))
        Play_PUCK_MOVE();
}

void CustomRigidbody::stopSlidingSound() {
    if (isStriker)
        AudioManager::_obj->Stop_Striker_Move();
    else
        Stop_PUCK_MOVE();
    // Without this reset, a piece that moves again would stay silent.
    isPuckMove = false;
}

void CustomRigidbody::stopAllSounds() {
    Stop_PUCK_MOVE();
    secondAudioSource->stop();
    firstAudioSource->stop();
}

// Keeps soundScale, from which resumeSound tells whether the striker was sliding.
void CustomRigidbody::pauseSound() {
    if (soundScale > 0.0f)
        stopSlidingSound();
}

void CustomRigidbody::resumeSound() {
    // A piece needs no restart here: pausing cleared isPuckMove, so its next updateSlidingSound
    // starts the sound while it moves.
    if (!isStriker || soundScale <= 0.0f)
        return;
    AudioManager::_obj->Play_Striker_Move();
    AudioManager::_obj->Adjust_Striker_Pitch(soundScale);
}

} // namespace game
