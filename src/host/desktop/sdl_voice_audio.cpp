/*
 * Records and plays voice as 16-bit mono through SDL's audio queues, without callbacks. The audio
 * subsystem starts with the first device that is opened, the microphone opens on request, and the
 * speaker opens with the first samples to play. Before each transfer the queue is checked, and one
 * that has grown too long is emptied.
 */
#include "host/desktop/sdl_voice_audio.h"

#include <utility>

namespace host {
namespace {

constexpr Uint16 samplesPerBuffer = 1024;
/// Half a second. Speech that has fallen further behind is dropped, or the lag would stay for the whole match.
constexpr Uint32 maxQueuedBytes = platform::VoiceAudio::sampleRate / 2 * sizeof(std::int16_t);

// Empties the whole queue and not just the excess, so sound resumes with no lag at the cost of a
// gap.
void dropBacklog(SDL_AudioDeviceID device) {
    if (SDL_GetQueuedAudioSize(device) > maxQueuedBytes)
        SDL_ClearQueuedAudio(device);
}

} // namespace

SdlVoiceAudio::~SdlVoiceAudio() {
    closeMicrophone();
    if (speaker_)
        SDL_CloseAudioDevice(speaker_);
}

SDL_AudioDeviceID SdlVoiceAudio::open(Direction direction) {
    if (!audio_)
        audio_.emplace(SDL_INIT_AUDIO);
    if (!audio_->isUp())
        return 0;
    const SDL_AudioSpec format{.freq = sampleRate, .format = AUDIO_S16SYS, .channels = 1, .samples = samplesPerBuffer};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, direction == Direction::Capture, &format, nullptr, 0);
    // SDL opens devices paused, so without this nothing would be captured or heard.
    if (device)
        SDL_PauseAudioDevice(device, SDL_FALSE);
    return device;
}

bool SdlVoiceAudio::openMicrophone() {
    if (!microphone_)
        microphone_ = open(Direction::Capture);
    return microphone_ != 0;
}

void SdlVoiceAudio::closeMicrophone() {
    if (microphone_)
        SDL_CloseAudioDevice(std::exchange(microphone_, 0));
}

bool SdlVoiceAudio::record(std::span<std::int16_t> samples) {
    if (!microphone_)
        return false;
    dropBacklog(microphone_);
    // Takes a full block or nothing. Until enough samples are queued it returns false and leaves
    // them there for the next call.
    return SDL_GetQueuedAudioSize(microphone_) >= samples.size_bytes() &&
           SDL_DequeueAudio(microphone_, samples.data(), samples.size_bytes()) == samples.size_bytes();
}

void SdlVoiceAudio::play(std::span<const std::int16_t> samples) {
    // The wish is cleared before opening, so a speaker that fails to open is not tried again with
    // each block of speech.
    if (std::exchange(speakerWanted_, false))
        speaker_ = open(Direction::Playback);
    if (!speaker_)
        return;
    dropBacklog(speaker_);
    SDL_QueueAudio(speaker_, samples.data(), samples.size_bytes());
}

} // namespace host
