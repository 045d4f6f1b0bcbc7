// The packets between a device and the realtime server, which carries rooms and voice.
#pragma once

#include "platform/room_value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services {

/// The first byte of every packet.
enum class Channel : std::uint8_t { Rooms, Voice, Lockstep };

inline constexpr std::size_t maxPacketSize = 256 * 1024;

/// A session is one connection as the game knows it; a link carries any number of them, one after the other.
struct Message {
    Channel channel = Channel::Rooms;
    std::uint8_t operation = 0;
    std::uint32_t session = 0;
    /// Counts from 0 in each direction. A gap means that the link lost something, which ends the session.
    std::uint32_t sequence = 0;
    platform::RoomValues fields;
};

/// The operations that every channel shares. A channel numbers its own from `firstServiceOperation`.
enum class SessionOperation : std::uint8_t {
    Hello,   ///< key, time-out in ms, the device's clock
    Welcome, ///< the device's clock as sent, the server's clock
    Ping,    ///< time-out in ms, the device's clock
    Pong,    ///< as Welcome
    Goodbye,
};
inline constexpr std::uint8_t firstServiceOperation = 16;

/// An end that has not run for this long cannot tell whether the other was silent meanwhile.
inline constexpr double stallSeconds = 1;

std::string encode(const Message& message);
/// Nothing for a packet that is cut short, too long, too deeply nested or otherwise malformed.
std::optional<Message> decode(std::string_view packet);
std::size_t encodedSize(const platform::RoomValue& value);

inline bool isOnChannel(std::string_view packet, Channel channel) {
    return !packet.empty() && packet.front() == static_cast<char>(channel);
}

} // namespace services
