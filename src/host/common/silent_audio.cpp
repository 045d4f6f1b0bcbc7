/*
 * Stands in for a player by keeping, for each playback, just the time at which it ends. No timer
 * runs: each lookup through find() first drops what has ended by the clock, so an ended or unknown
 * id is ignored or counts as not playing. Pausing exempts an entry from that.
 */
#include "host/common/silent_audio.h"

#include "host/common/sound_files.h"

#include <limits>
#include <utility>

namespace host {

bool SilentAudio::exists(const std::string& clip) {
    return findSoundFile(assets_, clip).has_value();
}

SilentAudio::Playback SilentAudio::play(const std::string& clip, float volume, float, bool loop) {
    const double endsAt = loop ? std::numeric_limits<double>::infinity() : clock_.monotonicSeconds() + clipSeconds;
    const Playback playback = ++lastPlayback_;
    // Stored before setVolume() is called, which looks it up and may report it as heard.
    playbacks_[playback] = {clip, endsAt};
    setVolume(playback, volume);
    return playback;
}

void SilentAudio::setVolume(Playback playback, float volume) {
    State* state = find(playback);
    if (state && volume > 0 && !std::exchange(state->heard, true) && onHeard)
        onHeard(state->clip);
}

void SilentAudio::setPaused(Playback playback, bool paused) {
    State* state = find(playback);
    if (!state || paused == state->pausedAt.has_value())
        return;
    // Resuming moves the end by the length of the pause: an end at 10, paused at 9.5 and resumed
    // at 20, becomes 20.5.
    if (paused)
        state->pausedAt = clock_.monotonicSeconds();
    else
        state->endsAt += clock_.monotonicSeconds() - *std::exchange(state->pausedAt, std::nullopt);
}

bool SilentAudio::isPlaying(Playback playback) {
    const State* state = find(playback);
    return state && !state->pausedAt;
}

SilentAudio::State* SilentAudio::find(Playback playback) {
    forgetEnded();
    const auto found = playbacks_.find(playback);
    return found == playbacks_.end() ? nullptr : &found->second;
}

void SilentAudio::forgetEnded() {
    const double now = clock_.monotonicSeconds();
    std::erase_if(playbacks_, [&](const auto& entry) { return !entry.second.pausedAt && entry.second.endsAt <= now; });
}

} // namespace host
