#pragma once

#include "platform/voice.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct OpusEncoder;
struct OpusDecoder;

namespace services {

/// 20 ms of sound.
using VoiceFrame = std::array<std::int16_t, platform::VoiceAudio::sampleRate / 50>;

class VoiceEncoder {
public:
    VoiceEncoder();
    /// Empty on failure.
    std::vector<std::uint8_t> encode(const VoiceFrame& frame);

private:
    std::unique_ptr<OpusEncoder, void (*)(OpusEncoder*)> state_;
};

class VoiceDecoder {
public:
    VoiceDecoder();
    /// Nothing unless the packet holds exactly one frame.
    std::optional<VoiceFrame> decode(std::span<const std::uint8_t> packet);

private:
    std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)> state_;
};

} // namespace services
