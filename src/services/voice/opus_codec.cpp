/*
 * Turns single mono frames into Opus packets and back. Opus carries state from one frame to the
 * next, so each stream needs its own encoder or decoder.
 */
#include "services/voice/opus_codec.h"

#include "services/voice/voice_protocol.h"

#include <opus.h>

#include <algorithm>

namespace services {
namespace {
constexpr int mono = 1;
constexpr int frameSamples = std::tuple_size_v<VoiceFrame>;
} // namespace

VoiceEncoder::VoiceEncoder()
    : state_(opus_encoder_create(platform::VoiceAudio::sampleRate, mono, OPUS_APPLICATION_VOIP, nullptr),
             opus_encoder_destroy) {}

std::vector<std::uint8_t> VoiceEncoder::encode(const VoiceFrame& frame) {
    std::vector<std::uint8_t> packet(maxSoundPacket);
    const int size = opus_encode(state_.get(), frame.data(), frameSamples, packet.data(), maxSoundPacket);
    // Opus reports an error as a negative size, which becomes an empty packet here.
    packet.resize(static_cast<std::size_t>(std::max(size, 0)));
    return packet;
}

VoiceDecoder::VoiceDecoder()
    : state_(opus_decoder_create(platform::VoiceAudio::sampleRate, mono, nullptr), opus_decoder_destroy) {}

std::optional<VoiceFrame> VoiceDecoder::decode(std::span<const std::uint8_t> packet) {
    VoiceFrame frame;
    const auto size = static_cast<opus_int32>(packet.size());
    // Opus takes an empty packet for a lost one and would make up sound, so it is turned away
    // first. A packet of a shorter frame yields too few samples and is refused too.
    if (packet.empty() || opus_decode(state_.get(), packet.data(), size, frame.data(), frameSamples, 0) != frameSamples)
        return std::nullopt;
    return frame;
}

} // namespace services
