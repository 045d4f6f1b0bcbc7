#pragma once

#include "host/common/sdl.h"
#include "platform/voice.h"

namespace host {

/// The microphone and the speaker of voice chat. Neither is opened before it is needed, and either may be missing.
class SdlVoiceAudio final : public platform::VoiceAudio {
public:
    explicit SdlVoiceAudio(bool speakerMuted) : speakerWanted_(!speakerMuted) {}
    ~SdlVoiceAudio() override;

    bool openMicrophone() override;
    void closeMicrophone() override;
    bool record(std::span<std::int16_t> samples) override;
    void play(std::span<const std::int16_t> samples) override;

private:
    enum class Direction { Playback, Capture };

    SDL_AudioDeviceID open(Direction direction);

    std::optional<SdlSubsystem> audio_;
    SDL_AudioDeviceID microphone_ = 0;
    SDL_AudioDeviceID speaker_ = 0;
    bool speakerWanted_;
};

} // namespace host
