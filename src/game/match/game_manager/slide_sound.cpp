/*
 * Movement raises strikerVolume through externalSoundPlay, and one fade task lowers it frame by
 * frame until it ends the sound. strikerVolume is also the on-off mark: above 0, the sound and its
 * fade are already running.
 */
#include "game/core/audio_manager.h"
#include "game/match/game_manager.h"

#include <algorithm>

// The hiss of a striker that slides along its baseline: movement raises its volume, which then dies away.

namespace game {
namespace {

constexpr float slowestAudibleSpeed = 0.001f;
constexpr float volumePerSpeed = 36;
constexpr float fadeSeconds = 0.15f; // from full volume

} // namespace

void GameManager::externalSoundPlay(float speed) {
    // A speed of 0.01 gives 0.36, and from about 0.028 the volume is capped at 1. Movement no
    // louder than the present volume changes nothing.
    const float volume = std::min(speed * volumePerSpeed, 1.0f);
    if (speed <= slowestAudibleSpeed || volume <= strikerVolume)
        return;
    // Must come before the assignment: it takes a volume above 0 as already playing and would not
    // start the sound.
    checkStrikerSoundPrivate(volume);
    strikerVolume = volume;
}

void GameManager::checkStrikerSoundPrivate(float sound) {
    if (strikerVolume > 0)
        return;
    strikerVolume = sound;
    AudioManager::_obj->UnMute_StrikerUIMove();
    AudioManager::_obj->strikerShiftVolume(strikerVolume);
    AudioManager::_obj->Play_StrikerUIMove();
    restartTask(reduceStrikerSound, reduceStrikerMovementSound());
}

Task GameManager::reduceStrikerMovementSound() {
    while (strikerVolume > 0) {
        // The fall is linear, so a volume of 0.36 lasts about 0.054 seconds.
        strikerVolume -= frameTime().delta / fadeSeconds;
        if (strikerVolume > 0)
            AudioManager::_obj->strikerShiftVolume(strikerVolume);
        co_await nextFrame();
    }
    stopStrikerMovementSound();
}

void GameManager::stopStrikerMovementSound() {
    reduceStrikerSound.stopAndClear();
    strikerVolume = 0;
    AudioManager::_obj->Stop_StrikerUIMove();
}

} // namespace game
