// What VoiceClient and VoiceServer say to each other. Logging in is opening the session.
#pragma once

#include "services/realtime/message.h"

namespace services {

enum class VoiceRequest : std::uint8_t {
    Join = firstServiceOperation, ///< channel name
    Leave,
    Sound, ///< one Opus packet
};

enum class VoiceNotice : std::uint8_t {
    Added = firstServiceOperation, ///< participant, channel name, whether it is the receiver
    Removed,                       ///< participant
    Sound,                         ///< participant, one Opus packet
};

/// The largest packet that Opus makes of one frame.
inline constexpr std::size_t maxSoundPacket = 1275;

} // namespace services
