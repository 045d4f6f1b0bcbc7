/*
 * Plays clips through SDL_mixer on 32 channels and one music stream, all held as tracks in a
 * single array. A clip at normal pitch tries the stream first, which takes only large Ogg files,
 * and otherwise goes to a free channel as decoded samples. Each start gets a new playback number,
 * stored in its track, and the later calls find the track by that number. Two reasons to be
 * silent, a pause of the playback's own and the suspension of everything, are kept apart and
 * combined in one place.
 */
#include "host/desktop/mixer_audio.h"

#include "host/common/sound_files.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace host {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
/// 12 ms: a click must be heard as the discs meet.
constexpr int framesPerBuffer = 512;
constexpr std::uintmax_t smallestStreamedFile = 96 << 10;
constexpr float lowestPitch = 0.25f, highestPitch = 4;
constexpr int forever = -1;

// The mixer counts from 0 to MIX_MAX_VOLUME, which is 128, so 0.5 becomes 64. Values outside 0 to
// 1 are clamped.
int toMixerVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// Walks the source in steps of the pitch and blends the two neighbouring frames, each side on its
// own. At pitch 0.5, three frames are read at 0, 0.5, 1 and 1.5, which gives four. At pitch 2,
// five frames are read at 0 and 2, which gives two.
std::vector<std::int16_t> resampled(const Mix_Chunk& chunk, float pitch) {
    // The samples can be read as 16-bit stereo because the device is opened with no changes of
    // format allowed, and the mixer converts each clip to the device's format on loading.
    const std::span source(reinterpret_cast<const std::int16_t*>(chunk.abuf), chunk.alen / sizeof(std::int16_t));
    const std::size_t frames = source.size() / stereo;
    const double step = std::clamp(pitch, lowestPitch, highestPitch);
    std::vector<std::int16_t> samples;
    // Stops before the last frame, because each step also reads the frame after it.
    for (double at = 0; at + 1 < double(frames); at += step) {
        const std::size_t before = std::size_t(at) * stereo;
        for (std::size_t side = before; side < before + stereo; ++side)
            samples.push_back(std::int16_t(std::lerp(source[side], source[side + stereo], at - std::floor(at))));
    }
    return samples;
}

} // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(const platform::Assets& assets) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<MixerAudio> audio(new MixerAudio(assets));
    if (audio->isOpen_)
        return audio;
    platform::log(platform::LogLevel::Warning, std::string("Playing without sound: ") + SDL_GetError());
    return nullptr;
}

MixerAudio::MixerAudio(const platform::Assets& assets)
    : assets_(assets),
      isOpen_(audio_.isUp() &&
              Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, framesPerBuffer, nullptr, 0) == 0) {
    if (isOpen_)
        Mix_AllocateChannels(channelCount);
}

MixerAudio::~MixerAudio() {
    if (!isOpen_)
        return;
    // The mixer's objects must be freed before it is closed. Left to the members' own destructors,
    // they would be freed after Mix_CloseAudio().
    for (Track& track : tracks_)
        track.pitchedChunk.reset();
    chunks_.clear();
    stream_.reset();
    Mix_CloseAudio();
}

bool MixerAudio::exists(const std::string& clip) {
    return findSoundFile(assets_, clip).has_value();
}

MixerAudio::Playback MixerAudio::play(const std::string& clip, float volume, float pitch, bool loop) {
    // Only a clip at its own pitch can be streamed, as a changed pitch needs the decoded samples.
    // When the stream declines, a channel is tried.
    std::optional<int> track = pitch == 1 ? startStream(clip, volume, loop) : std::nullopt;
    if (!track)
        track = startChannel(clip, volume, pitch, loop);
    // Zero stands for no playback, and since numbers start at 1, trackOf() can reject it.
    if (!track)
        return 0;
    // The new number replaces that of the track's former playback, so calls that still hold the
    // old number no longer find a track and do nothing.
    tracks_[*track].playback = ++lastPlayback_;
    tracks_[*track].paused = false;
    // A sound that starts while everything is suspended must be held at once.
    applyPause(*track);
    return lastPlayback_;
}

std::optional<int> MixerAudio::startStream(const std::string& clip, float volume, bool loop) {
    // There is one stream, and a paused one still counts as playing, so it is not cut off. A clip
    // that is already decoded gains nothing from being streamed.
    if (Mix_PlayingMusic() || chunks_.contains(clip))
        return std::nullopt;
    const std::optional<std::filesystem::path> file = findSoundFile(assets_, clip);
    if (!file || file->extension() != ".ogg" || std::filesystem::file_size(*file) < smallestStreamedFile)
        return std::nullopt;
    stream_.reset(Mix_LoadMUS(file->c_str()));
    Mix_VolumeMusic(toMixerVolume(volume));
    if (!stream_ || Mix_PlayMusic(stream_.get(), loop ? forever : 1) != 0)
        return std::nullopt;
    return streamTrack;
}

std::optional<int> MixerAudio::startChannel(const std::string& clip, float volume, float pitch, bool loop) {
    Mix_Chunk* chunk = decoded(clip);
    // Gives -1 when all the channels are taken. The new sound is then dropped and no other is cut
    // short for it.
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0)
        return std::nullopt;

    Track& track = tracks_[channel];
    // This chunk points into pitchedSamples without owning them, so it goes before they are
    // replaced. The samples stay in the track because the mixer reads them for as long as the
    // channel plays.
    track.pitchedChunk.reset();
    if (pitch != 1) {
        track.pitchedSamples = resampled(*chunk, pitch);
        track.pitchedChunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(track.pitchedSamples.data()),
                                                   Uint32(std::span(track.pitchedSamples).size_bytes())));
        chunk = track.pitchedChunk.get();
    }
    Mix_Volume(channel, toMixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? forever : 0) < 0)
        return std::nullopt;
    return channel;
}

Mix_Chunk* MixerAudio::decoded(const std::string& clip) {
    // A clip that fails to load keeps its null entry, so the error is logged once and the file is
    // not tried again on later plays.
    const auto [entry, isNew] = chunks_.try_emplace(clip);
    if (isNew) {
        if (const std::optional<std::filesystem::path> file = findSoundFile(assets_, clip))
            entry->second.reset(Mix_LoadWAV(file->c_str()));
        if (!entry->second)
            platform::log(platform::LogLevel::Error, "The sound \"" + clip + "\" is missing or damaged");
    }
    return entry->second.get();
}

std::optional<int> MixerAudio::trackOf(Playback playback) const {
    const int track = int(std::ranges::find(tracks_, playback, &Track::playback) - tracks_.begin());
    // Unused tracks hold playback 0, so the search can find one for 0, which must not count as a
    // match.
    if (playback == 0 || track == std::ssize(tracks_))
        return std::nullopt;
    // The mixer reports paused tracks as playing, so a paused playback keeps its track and can be
    // resumed.
    const bool busy = track == streamTrack ? Mix_PlayingMusic() : Mix_Playing(track);
    return busy ? std::optional(track) : std::nullopt;
}

void MixerAudio::setVolume(Playback playback, float volume) {
    const std::optional<int> track = trackOf(playback);
    if (track == streamTrack)
        Mix_VolumeMusic(toMixerVolume(volume));
    else if (track)
        Mix_Volume(*track, toMixerVolume(volume));
}

void MixerAudio::setPaused(Playback playback, bool paused) {
    if (const std::optional<int> track = trackOf(playback)) {
        tracks_[*track].paused = paused;
        applyPause(*track);
    }
}

void MixerAudio::stop(Playback playback) {
    const std::optional<int> track = trackOf(playback);
    if (track == streamTrack)
        Mix_HaltMusic();
    else if (track)
        Mix_HaltChannel(*track);
}

bool MixerAudio::isPlaying(Playback playback) {
    const std::optional<int> track = trackOf(playback);
    // Looks at the playback's own pause alone, so a sound held by the suspension still counts as
    // playing.
    return track && !tracks_[*track].paused;
}

void MixerAudio::setSuspended(bool suspended) {
    suspended_ = suspended;
    for (int track = 0; track < std::ssize(tracks_); ++track)
        applyPause(track);
}

void MixerAudio::applyPause(int track) {
    // Either reason is enough to hold a track. Ending the suspension therefore leaves a playback
    // silent if it was paused by itself.
    const bool held = suspended_ || tracks_[track].paused;
    if (track == streamTrack)
        held ? Mix_PauseMusic() : Mix_ResumeMusic();
    else
        held ? Mix_Pause(track) : Mix_Resume(track);
}

} // namespace host
