#pragma once

#include "host/common/sdl.h"
#include "platform/assets.h"
#include "platform/audio.h"

#include <SDL_mixer.h>

#include <array>
#include <unordered_map>
#include <vector>

namespace host {

/// Sound through SDL_mixer. Short clips are decoded once and kept; a long one is streamed, since decoding it
/// would stall a frame.
class MixerAudio final : public platform::Audio {
public:
    /// Null on a machine with no sound device.
    static std::unique_ptr<MixerAudio> open(const platform::Assets& assets);
    ~MixerAudio() override;

    bool exists(const std::string& clip) override;
    Playback play(const std::string& clip, float volume, float pitch, bool loop) override;
    void setVolume(Playback playback, float volume) override;
    void setPaused(Playback playback, bool paused) override;
    void stop(Playback playback) override;
    bool isPlaying(Playback playback) override;

    /// Holds all sound while the window is minimised, leaving each playback's own state alone.
    void setSuspended(bool suspended);

private:
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ReleasedBy<Mix_FreeChunk>>;
    using MusicPtr = std::unique_ptr<Mix_Music, ReleasedBy<Mix_FreeMusic>>;

    /// One of the mixer's channels, or its single stream.
    struct Track {
        Playback playback = 0;
        bool paused = false;
        /// The mixer has no pitch, so a pitched playback owns a resampled copy of its clip.
        std::vector<std::int16_t> pitchedSamples;
        ChunkPtr pitchedChunk;
    };

    static constexpr int channelCount = 32;
    static constexpr int streamTrack = channelCount;

    explicit MixerAudio(const platform::Assets& assets);

    std::optional<int> startStream(const std::string& clip, float volume, bool loop);
    std::optional<int> startChannel(const std::string& clip, float volume, float pitch, bool loop);
    Mix_Chunk* decoded(const std::string& clip);
    /// Nothing once the playback has ended.
    std::optional<int> trackOf(Playback playback) const;
    void applyPause(int track);

    const platform::Assets& assets_;
    SdlSubsystem audio_{SDL_INIT_AUDIO};
    bool isOpen_;
    bool suspended_ = false;
    std::unordered_map<std::string, ChunkPtr> chunks_;
    MusicPtr stream_;
    std::array<Track, channelCount + 1> tracks_;
    Playback lastPlayback_ = 0;
};

} // namespace host
