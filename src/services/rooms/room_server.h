/*
 * Declares the state of the room server: who is connected, which rooms exist and which listings
 * have changed. Clients point straight at rooms, so a room may be erased only when no client
 * refers to it any more.
 */
#pragma once

#include "services/realtime/session_server.h"
#include "services/rooms/hosted_room.h"
#include "services/rooms/room_protocol.h"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace services {

/// The lobby and its rooms. It relays what players send and knows nothing of the game they play.
class RoomServer final : public SessionServer {
public:
    RoomServer(Outlet& outlet, const platform::Clock& clock, std::string key);

    void tick() override;

    /// The name of the room that the peer plays in; empty outside one.
    std::string roomNameOf(PeerId peer) const;

private:
    /// Game version and name.
    using RoomKey = std::pair<std::string, std::string>;

    // A peer is in the lobby, in a room or in neither. Entering a room ends the lobby, and leaving
    // the room does not bring it back.
    struct Client {
        std::string gameVersion;
        bool inLobby = false;
        // Points into rooms_; null outside a room.
        HostedRoom* room = nullptr;
    };

    void handle(PeerId peer, Message message) override;
    void sessionEnded(PeerId peer) override;

    void handleOutsideRoom(PeerId peer, RoomRequest request, const platform::RoomValues& fields);
    void handleInRoom(PeerId peer, HostedRoom& room, RoomRequest request, platform::RoomValues fields);
    void changeSetting(HostedRoom& room, RoomRequest request, const platform::RoomValues& fields);

    HostedRoom* findRoom(PeerId peer, const std::string& name);
    void create(PeerId peer, std::string name, const platform::RoomValues& fields);
    void join(PeerId peer, HostedRoom* room);
    void rejoin(PeerId peer, const std::string& name, const platform::RoomValues& fields);
    // The seat must already name this peer.
    void enter(PeerId peer, HostedRoom& room, const HostedRoom::Seat& seat);
    void leave(PeerId peer);
    void refuse(PeerId peer, RoomNotice notice, platform::JoinError error);
    void broadcast(const HostedRoom& room, RoomNotice notice, const platform::RoomValues& fields,
                   std::optional<PeerId> except = {});

    void joinLobby(PeerId peer);
    void listingChanged(const HostedRoom& room);
    void publishListings();
    void sendListings(PeerId peer, RoomNotice first, const platform::RoomValues& listings);
    void expireRooms();

    std::map<PeerId, Client> clients_;
    // A map leaves its elements in place while others come and go, which Client::room relies on.
    std::map<RoomKey, HostedRoom> rooms_;
    // Keys, not pointers, because a room may be gone before its change is published.
    std::set<RoomKey> changedListings_;
    // Only counts up, across all versions, so generated names may skip numbers within one.
    std::uint64_t unnamedRooms_ = 0;
    double lastExpiry_ = 0;
};

} // namespace services
