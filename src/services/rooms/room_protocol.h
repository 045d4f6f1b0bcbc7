// What RoomClient and RoomServer say to each other. Each operation lists its fields.
#pragma once

#include "platform/rooms.h"
#include "services/realtime/message.h"

#include <optional>

namespace services {

enum class RoomRequest : std::uint8_t {
    Identify = firstServiceOperation, ///< game version
    Echo,
    JoinLobby,
    Create,       ///< name, options
    Join,         ///< name
    JoinOrCreate, ///< name, options
    Rejoin,       ///< name, seat token
    Leave,
    SetOpen,           ///< flag
    SetVisible,        ///< flag
    SetPlayerTtl,      ///< milliseconds
    SetEmptyRoomTtl,   ///< milliseconds
    SetRoomProperty,   ///< key, value
    SetPlayerProperty, ///< key, value
    Event,             ///< code, content, whether the sender gets it too
    Call,              ///< name, arguments
};

enum class RoomNotice : std::uint8_t {
    LobbyJoined = firstServiceOperation, ///< listings
    ListChanged,                         ///< listings
    CreateFailed,                        ///< JoinError
    JoinFailed,                          ///< JoinError
    Joined,                              ///< actor number, seat token, room
    Left,
    Echo,
    PlayerEntered,  ///< player
    PlayerLeft,     ///< actor number, whether its place is kept
    PlaceExpired,   ///< actor number
    FlagsChanged,   ///< open, visible
    RoomProperty,   ///< key, value
    PlayerProperty, ///< key, value, actor number
    Event,          ///< code, content, sender
    Call,           ///< name, arguments, sender
};

platform::RoomValue pack(const platform::RoomOptions& options);
platform::RoomValue pack(const platform::RoomListing& listing);
platform::RoomValue pack(const platform::RoomPlayer& player);
platform::RoomValue pack(const platform::Room& room);

std::optional<platform::RoomOptions> readOptions(const platform::RoomValues& fields);
std::vector<platform::RoomListing> readListings(const platform::RoomValues& entries);
std::optional<platform::RoomPlayer> readPlayer(const platform::RoomValues& fields);
std::optional<platform::Room> readRoom(const platform::RoomValues& fields);

/// A value of none removes the key.
void assignProperty(platform::RoomProperties& properties, std::string_view key, platform::RoomValue value);

} // namespace services
