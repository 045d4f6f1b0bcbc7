// The realtime room service: a lobby that lists rooms, and rooms whose players exchange messages.
// Every message is reliable and leaves at once, and all players see a room's messages in the order the service took
// them.
#pragma once

#include "platform/facility.h"
#include "platform/room_value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LinkState {
    Disconnected, ///< also before the first connection
    Connecting,
    Connected, ///< in neither the lobby nor a room
    JoiningLobby,
    InLobby,
    Joining,
    InRoom,
    Leaving,
    Disconnecting,
};

enum class DisconnectCause { Requested, TimedOut, Unreachable, Refused };

enum class JoinError : std::int16_t {
    RoomGone = 32758,
    SeatNotHeld = 32748, ///< a rejoin by a device that has no place in the room
    RoomClosed = 32764,
    RoomFull = 32765,
    NameTaken = 32766,
    Rejected = 32767, ///< the request was malformed, or the service is full
};

enum class Receivers : std::uint8_t { Others = 0, All = 1 };

struct RoomPlayer {
    int actorNumber = 0;   ///< rises from 1 within a room, and is never given twice
    bool inactive = false; ///< gone, but its place is kept for a rejoin
    RoomProperties properties;
};

/// What the lobby shows of a room.
struct RoomListing {
    std::string name;
    RoomProperties properties; ///< only those named in `RoomOptions::listedProperties`
    bool open = true;
    bool visible = true;
    int playerCount = 0; ///< 0 says that the room is gone from the list
    int maxPlayers = 0;
};

struct RoomOptions {
    int maxPlayers = 2;
    bool visible = true;
    RoomProperties properties;
    std::vector<std::string> listedProperties;
    int playerTtlMs = 0;    ///< how long a player who drops keeps a place
    int emptyRoomTtlMs = 0; ///< how long the room outlives its last active player
};

/// The joined room, as far as this device has heard of it.
struct Room {
    std::string name;
    bool open = true;
    bool visible = true;
    int maxPlayers = 0;
    RoomProperties properties;
    std::vector<RoomPlayer> players; ///< by ascending actor number, the inactive ones included
};

/// `sender` is an actor number filled in by the service: a peer cannot forge it.
struct RoomEvent {
    std::uint8_t code = 0;
    RoomValues content;
    int sender = 0;
};

struct RemoteCall {
    std::string name;
    RoomValues arguments;
    int sender = 0;
};

class RoomListener {
public:
    virtual ~RoomListener() = default;

    /// After connecting, and again after each room that is left.
    virtual void onConnectedToMaster() {}
    virtual void onDisconnected(DisconnectCause) {}
    virtual void onJoinedLobby() {}
    /// The whole list after joining the lobby, and from then on the entries that changed.
    virtual void onRoomListUpdate(const std::vector<RoomListing>&) {}
    virtual void onCreateRoomFailed(JoinError) {}
    virtual void onJoinRoomFailed(JoinError) {}
    /// After creating, joining or rejoining.
    virtual void onJoinedRoom() {}
    /// Also just before `onDisconnected`, when the connection ends inside a room.
    virtual void onLeftRoom() {}
    virtual void onPlayerEnteredRoom(const RoomPlayer&) {}
    virtual void onPlayerLeftRoom(const RoomPlayer&) {}
    virtual void onEvent(const RoomEvent&) {}
    virtual void onRemoteCall(const RemoteCall&) {}
};

/// One device's link to the service. An operation that the current state does not allow does nothing.
class Rooms {
public:
    /// How many position updates a second a watcher should assume when it smooths them.
    static constexpr int objectUpdateRate = 10;

    virtual ~Rooms() = default;

    /// The one listener, or null. It is called between frames, with one exception: see `call`.
    virtual void setListener(RoomListener* listener) = 0;

    /// Only devices that give the same `gameVersion` meet.
    virtual void connect(std::string_view gameVersion) = 0;
    /// Connects and takes this device's place in its last room again. Nothing that it missed is replayed.
    virtual void reconnectAndRejoin() = 0;
    virtual void disconnect() = 0;
    virtual LinkState state() const = 0;
    /// How long either end waits for a silent other before it gives the connection up.
    virtual void setDisconnectTimeout(int milliseconds) = 0;
    /// While paused, what arrives is kept in order and the connection stays alive.
    virtual void setQueuePaused(bool paused) = 0;
    /// Asks the service for a sign of life. `isEchoPending` holds until it has come.
    virtual void requestEcho() = 0;
    virtual bool isEchoPending() const = 0;
    /// The clock that all devices share, in seconds; 0 until it is known.
    virtual double time() const = 0;

    virtual void joinLobby() = 0;
    /// An empty name lets the service choose one.
    virtual void createRoom(std::string_view name, const RoomOptions& options) = 0;
    virtual void joinRoom(std::string_view name) = 0;
    virtual void joinOrCreateRoom(std::string_view name, const RoomOptions& options) = 0;
    /// Within the room's player time-to-live the player stays behind as inactive.
    virtual void leaveRoom() = 0;

    /// Null outside a room. Valid until the next frame.
    virtual const Room* room() const = 0;
    /// This device's actor number in its current or last room; -1 before the first.
    virtual int localActor() const = 0;

    // Each of these shows in `room()` at once, and on the other devices when it reaches them.
    virtual void setRoomOpen(bool open) = 0;
    virtual void setRoomVisible(bool visible) = 0;
    /// A value of none removes the property.
    virtual void setRoomProperty(std::string_view key, RoomValue value) = 0;
    virtual void setPlayerProperty(std::string_view key, RoomValue value) = 0;
    virtual void setPlayerTtl(int milliseconds) = 0;
    virtual void setEmptyRoomTtl(int milliseconds) = 0;

    /// An event to all comes back to its sender through the service, like anybody else's.
    virtual void raiseEvent(std::uint8_t code, RoomValues content, Receivers receivers) = 0;
    /// A call to all also runs on this device, before `call` returns.
    virtual void call(std::string_view name, RoomValues arguments, Receivers receivers) = 0;

    /// From the start of a connection until it begins to close.
    bool isConnected() const;
    bool inRoom() const { return state() == LinkState::InRoom; }
    /// The players of the room; none outside one.
    const std::vector<RoomPlayer>& players() const;
    const RoomPlayer* findPlayer(int actorNumber) const;
    int activePlayerCount() const;
    /// The master client is the active player with the lowest actor number.
    bool isMasterClient() const;
};

inline Rooms& rooms() {
    return facility<Rooms>();
}

} // namespace platform
