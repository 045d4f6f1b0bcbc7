/*
 * Ties one playback of the audio platform to a component's visibility. `playback_` holds its id,
 * or 0 for none. Both `play` and hiding go through `stop`, so the channel lets go of one playback
 * before it asks for another.
 */
#include "engine/sound_channel.h"

#include "engine/scene/fields.h"
#include "platform/audio.h"

namespace engine {

SCENE_COMPONENT(SoundChannel);

void SoundChannel::describe(Fields& fields) {
    SCENE_FIELDS(clip, volume_, pitch, loop, playOnEnable);
    SCENE_HANDLER(play);
    SCENE_HANDLER(stop);
}

void SoundChannel::play() {
    stop();
    if (clip && isActiveAndEnabled())
        playback_ = platform::audio().play(clip.name, volume_, pitch, loop);
}

void SoundChannel::stop() {
    if (playback_)
        platform::audio().stop(std::exchange(playback_, 0));
}

void SoundChannel::setPaused(bool paused) {
    if (playback_)
        platform::audio().setPaused(playback_, paused);
}

bool SoundChannel::isPlaying() const {
    // The id stays when a clip has run out by itself, so the platform has to be asked.
    return playback_ && platform::audio().isPlaying(playback_);
}

void SoundChannel::setVolume(float volume) {
    // Kept while silent too, for the next `play`.
    volume_ = clamp01(volume);
    if (playback_)
        platform::audio().setVolume(playback_, volume_);
}

void SoundChannel::onEnable() {
    if (playOnEnable)
        play();
}

void SoundChannel::onDisable() {
    stop();
}

} // namespace engine
