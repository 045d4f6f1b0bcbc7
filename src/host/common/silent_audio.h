#pragma once

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/clock.h"

#include <functional>
#include <map>
#include <optional>

namespace host {

/// Goes through the motions of playing, for a machine without sound and for simulated time.
class SilentAudio final : public platform::Audio {
public:
    /// No clip is decoded, so all that do not loop last this long.
    static constexpr double clipSeconds = 1;

    SilentAudio(const platform::Assets& assets, const platform::Clock& clock) : assets_(assets), clock_(clock) {}

    /// Called once for each playback, when a player would first hear it: never for one that stays at volume 0.
    std::function<void(const std::string& clip)> onHeard;

    bool exists(const std::string& clip) override;
    Playback play(const std::string& clip, float volume, float pitch, bool loop) override;
    void setVolume(Playback playback, float volume) override;
    void setPaused(Playback playback, bool paused) override;
    void stop(Playback playback) override { playbacks_.erase(playback); }
    bool isPlaying(Playback playback) override;

private:
    struct State {
        std::string clip;
        double endsAt;
        std::optional<double> pausedAt;
        bool heard = false;
    };

    /// Null once it has ended.
    State* find(Playback playback);
    void forgetEnded();

    const platform::Assets& assets_;
    const platform::Clock& clock_;
    std::map<Playback, State> playbacks_;
    Playback lastPlayback_ = 0;
};

} // namespace host
