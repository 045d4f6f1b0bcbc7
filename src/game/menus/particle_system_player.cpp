/*
 * Starts a set of particle effects one after another at random intervals, and plays sounds as a
 * system's particle count rises or falls. The player's disable also silences the sound component
 * on each effect's node.
 */
#include "game/menus/particle_system_player.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/sound_channel.h"
#include "game/core/audio_manager.h"
#include "game/match/game_manager.h"
#include "platform/random.h"

namespace game {

SCENE_COMPONENT(ParticleSystemPlayer);
SCENE_COMPONENT(ParticleSoundPlayer);

void ParticleSystemPlayer::describe(Fields& fields) {
    SCENE_FIELDS(particles);
}

void ParticleSystemPlayer::playPaticles(bool playAtPos) {
    // Kept for disable, which must undo the start in the same way: stop against play, or hide
    // against show.
    isPlayinParticle = playAtPos;
    // This node may still be hidden, and a task would not start on it.
    GameManager::inst->restartTask(playing, play());
}

Task ParticleSystemPlayer::play() {
    co_await seconds(0.2f);
    for (const Ref<ParticleSystem>& effect : particles) {
        if (isPlayinParticle)
            effect->play();
        else
            effect->setActive(true);
        co_await seconds(platform::random().range(0.5f, 1.5f));
    }
}

void ParticleSystemPlayer::disable() {
    // Stopped first, or the task could start further effects after the loop has ended them.
    playing.stop();
    for (const Ref<ParticleSystem>& effect : particles) {
        if (const Ref<ParticleSoundPlayer> sounds = effect->node().get<ParticleSoundPlayer>())
            sounds->isSoundPlay = false;
        if (isPlayinParticle)
            effect->stop();
        else
            effect->setActive(false);
    }
}

void ParticleSoundPlayer::describe(Fields& fields) {
    SCENE_FIELDS(particleSystem, rocketLauncher, rocketBlast, source, SoundManager, isSoundPlay);
}

void ParticleSoundPlayer::onFrame() {
    if (!isSoundPlay)
        return;
    const int count = particleSystem->particleCount();
    // Stored before the sound setting is checked, so that turning sound on does not compare with
    // an old count.
    const int before = std::exchange(currrentparticlesCount, count);
    if (count == before || !AudioManager::isSoundOn())
        return;
    // A rise from 3 to 5 plays one launch clip, and a fall from 5 to 4 one blast. Both lists need
    // a clip, as at() throws on an empty one.
    const std::vector<Sound>& clips = count > before ? rocketLauncher : rocketBlast;
    SoundChannel& channel = count > before ? *source : *SoundManager;
    channel.clip = clips.at(platform::random().range(0, int(clips.size())));
    channel.play();
}

} // namespace game
