#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/media.h"

namespace engine {

/// Plays one clip at a time, and falls silent when it is hidden.
class SoundChannel : public Component {
public:
    Sound clip;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    /// From the start, ending what it was playing.
    void play();
    void stop();
    void setPaused(bool paused);
    bool isPlaying() const;

    float volume() const { return volume_; }
    /// Clamped to 0..1.
    void setVolume(float volume);

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;

    float volume_ = 1;
    std::uint64_t playback_ = 0;
};

} // namespace engine
