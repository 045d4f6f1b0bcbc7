#pragma once

#include "platform/rooms.h"
#include "services/realtime/link.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

/// A room as the server keeps it. It sends nothing; RoomServer tells the players.
class HostedRoom {
public:
    struct Seat {
        platform::RoomPlayer player;
        PeerId peer = 0;   ///< meaningless while the player is inactive
        std::string token; ///< known only to the device that took the seat
        double leftAt = 0;
    };

    /// Whether the options stay within the service's limits.
    static bool acceptable(std::string_view name, const platform::RoomOptions& options);

    HostedRoom(std::string name, std::string gameVersion, platform::RoomOptions options);

    const std::string& name() const { return name_; }
    const std::string& gameVersion() const { return gameVersion_; }
    const std::vector<Seat>& seats() const { return seats_; }
    platform::Room describe() const;
    platform::RoomListing listing() const;

    std::optional<platform::JoinError> refusal() const;
    Seat& addSeat(PeerId peer);
    Seat* seatOfPeer(PeerId peer);
    Seat* seatOfToken(std::string_view token);
    /// The player of `peer` is gone. True if its place is kept.
    bool vacate(PeerId peer, double now);
    /// Gives up the places whose time is over, and answers their actor numbers.
    std::vector<int> expirePlaces(double now);
    bool isAbandoned(double now) const;

    /// False, changing nothing, when the properties would grow beyond their limit.
    bool setRoomProperty(const std::string& key, const platform::RoomValue& value);
    static bool setPlayerProperty(Seat& seat, const std::string& key, const platform::RoomValue& value);
    bool isListed(std::string_view key) const;

    bool open = true;
    platform::RoomOptions options;

private:
    std::string name_;
    std::string gameVersion_;
    std::vector<Seat> seats_;
    int lastActorNumber_ = 0;
    double lastLeftAt_ = 0;
};

} // namespace services
