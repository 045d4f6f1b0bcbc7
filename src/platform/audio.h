#pragma once

#include <cstdint>
#include <string>

#include "platform/facility.h"

namespace platform {

/// Plays the clips under sounds/, named without their extension ("game/pocket").
class Audio {
public:
    /// One playing of a clip. 0 is none, and a finished one is harmless in every call.
    using Playback = std::uint64_t;

    virtual ~Audio() = default;

    virtual bool exists(const std::string& clip) = 0;
    /// Volume runs from 0 to 1; a pitch of 1 is the clip's own.
    virtual Playback play(const std::string& clip, float volume, float pitch, bool loop) = 0;
    virtual void setVolume(Playback playback, float volume) = 0;
    virtual void setPaused(Playback playback, bool paused) = 0;
    virtual void stop(Playback playback) = 0;
    virtual bool isPlaying(Playback playback) = 0;
};

inline Audio& audio() {
    return facility<Audio>();
}

} // namespace platform
