/*
 * Joins a session with the server to a local copy of the room, which the game reads through room()
 * and changes through the setters. poll has to be called regularly: it moves the messages, updates
 * state_ and room_ and runs the callbacks, except for a remote call that the device also makes on
 * itself. The listener is not owned and must live until it is replaced or the client is gone.
 */
#pragma once

#include "platform/polled.h"
#include "platform/rooms.h"
#include "services/realtime/client_session.h"
#include "services/rooms/room_protocol.h"

#include <optional>

namespace services {

/// A device's side of the room service, over any link.
class RoomClient final : public platform::Rooms, public platform::Polled {
public:
    RoomClient(Link& link, const platform::Clock& clock, std::string key);
    ~RoomClient() override;

    void poll() override;

    void setListener(platform::RoomListener* listener) override;
    void connect(std::string_view gameVersion) override;
    void reconnectAndRejoin() override;
    void disconnect() override;
    platform::LinkState state() const override { return state_; }
    void setDisconnectTimeout(int milliseconds) override { session_.setTimeout(milliseconds); }
    // Takes effect before the next message, even in the middle of a poll.
    void setQueuePaused(bool paused) override { paused_ = paused; }
    void requestEcho() override;
    bool isEchoPending() const override { return echoPending_; }
    double time() const override { return session_.serverTime(); }

    void joinLobby() override;
    void createRoom(std::string_view name, const platform::RoomOptions& options) override;
    void joinRoom(std::string_view name) override;
    void joinOrCreateRoom(std::string_view name, const platform::RoomOptions& options) override;
    void leaveRoom() override;

    // Null when no room is held. Don't keep the pointer across a poll, which can reset the room.
    const platform::Room* room() const override { return room_ ? &*room_ : nullptr; }
    // Keeps the number from the last room after leaving it, and is -1 before the first join.
    int localActor() const override { return seat_.actorNumber; }
    void setRoomOpen(bool open) override;
    void setRoomVisible(bool visible) override;
    void setRoomProperty(std::string_view key, platform::RoomValue value) override;
    void setPlayerProperty(std::string_view key, platform::RoomValue value) override;
    void setPlayerTtl(int milliseconds) override;
    void setEmptyRoomTtl(int milliseconds) override;

    void raiseEvent(std::uint8_t code, platform::RoomValues content, platform::Receivers receivers) override;
    void call(std::string_view name, platform::RoomValues arguments, platform::Receivers receivers) override;

private:
    /// The place in the last room, and the proof that it is this device's.
    struct Seat {
        std::string roomName;
        std::string token;
        int actorNumber = -1;
    };

    void openSession();
    void requestJoin(RoomRequest request, platform::RoomValues fields);
    bool sendInRoom(RoomRequest request, platform::RoomValues fields);
    platform::RoomPlayer* playerOf(int actorNumber);

    void handle(const Message& message);
    void handleInRoom(RoomNotice notice, const platform::RoomValues& fields);
    void joined(const platform::RoomValues& fields);
    void joinFailed(RoomNotice notice, const platform::RoomValues& fields);
    void playerEntered(const platform::RoomValues& fields);
    void playerLeft(int actorNumber, bool placeKept);
    void disconnected(platform::DisconnectCause cause);

    ClientSession session_;
    platform::RoomListener nobody_;
    platform::RoomListener* listener_ = &nobody_;
    platform::LinkState state_ = platform::LinkState::Disconnected;
    // Set by requestJoin to Connected or InLobby, and put back by joinFailed.
    platform::LinkState stateIfJoinFails_ = platform::LinkState::Connected;
    std::string gameVersion_;
    std::optional<platform::Room> room_;
    // Outlives room_, because a rejoin needs the name and token after the room is gone.
    Seat seat_;
    // Makes the Welcome start a rejoin instead of onConnectedToMaster; connect clears it.
    bool rejoining_ = false;
    bool paused_ = false;
    bool echoPending_ = false;
};

} // namespace services
