/*
 * Turns the requests of peers into notices for the asker, its room or the lobby. A peer whose
 * client entry points at a room has its requests handled there, and the rest go down the path that
 * finds, makes or enters one. Creating, joining and rejoining all end in the same entering step,
 * and leaving undoes it. Whatever alters a listing only notes the room's key in a set. At each
 * tick, after the base class has had its turn, old places and rooms expire and the noted listings
 * go out, so many changes to one room between ticks cost a single listing.
 */
#include "services/rooms/room_server.h"

#include <fmt/format.h>

#include <algorithm>

namespace services {

using platform::JoinError;
using platform::RoomValues;
using platform::valueAt;

namespace {
constexpr std::size_t mostRooms = 4096;
constexpr std::size_t longestGameVersion = 32;
constexpr std::size_t listingsPerMessage = 128;
// In the unit of now(). Rooms are looked through at most once in this time, however often tick
// runs, so a place may outlast its limit by about as much.
constexpr double expiryInterval = 0.1;
} // namespace

RoomServer::RoomServer(Outlet& outlet, const platform::Clock& clock, std::string key)
    : SessionServer(outlet, Channel::Rooms, clock, std::move(key)) {}

std::string RoomServer::roomNameOf(PeerId peer) const {
    const auto client = clients_.find(peer);
    return client != clients_.end() && client->second.room ? client->second.room->name() : std::string();
}

void RoomServer::handle(PeerId peer, Message message) {
    const auto request = static_cast<RoomRequest>(message.operation);
    if (request == RoomRequest::Echo)
        send(peer, RoomNotice::Echo);
    else if (HostedRoom* room = clients_[peer].room)
        handleInRoom(peer, *room, request, std::move(message.fields));
    else
        handleOutsideRoom(peer, request, message.fields);
}

void RoomServer::sessionEnded(PeerId peer) {
    // Must come before the erase: leave finds the room through the client entry, and its subscript
    // would put an erased entry back.
    leave(peer);
    clients_.erase(peer);
}

void RoomServer::handleOutsideRoom(PeerId peer, RoomRequest request, const RoomValues& fields) {
    // The one request here that needs no text, so it is answered before the check that drops the
    // others.
    if (request == RoomRequest::JoinLobby)
        return joinLobby(peer);
    const auto* text = valueAt<std::string>(fields, 0);
    if (!text)
        return;

    switch (request) {
    // A longer version is cut, not refused, so versions that agree in their first 32 bytes share
    // rooms. Inside a room this request has no effect, which keeps a player's version equal to
    // that of its room.
    case RoomRequest::Identify: clients_[peer].gameVersion = text->substr(0, longestGameVersion); break;
    case RoomRequest::Create: return create(peer, *text, fields);
    case RoomRequest::Join: return join(peer, findRoom(peer, *text));
    case RoomRequest::JoinOrCreate:
        // A room that exists settles the matter: if it refuses the peer, the answer is JoinFailed
        // and no other room is made.
        if (HostedRoom* room = findRoom(peer, *text))
            return join(peer, room);
        return create(peer, *text, fields);
    case RoomRequest::Rejoin: return rejoin(peer, *text, fields);
    default: break;
    }
}

void RoomServer::handleInRoom(PeerId peer, HostedRoom& room, RoomRequest request, RoomValues fields) {
    // A client's room is set only once it has a seat there, and leave clears it as the seat is
    // vacated, so the seat is taken to exist.
    HostedRoom::Seat& seat = *room.seatOfPeer(peer);
    // Calls and property writes have exactly two fields, a string first. With any other shape key
    // stays null, and they are dropped without an answer.
    const auto* key = fields.size() == 2 ? fields[0].as<std::string>() : nullptr;

    switch (request) {
    case RoomRequest::Leave:
        // This may erase the room, so neither room nor seat may be touched after it.
        leave(peer);
        send(peer, RoomNotice::Left);
        break;
    case RoomRequest::Event:
        if (const bool* toAll = valueAt<bool>(fields, 2); toAll && fields.size() == 3) {
            // The third field says whether the sender hears its own event, and is then overwritten
            // with its actor number, so it must be read first. From actor 3, a third field of true
            // reaches the whole room as 3; false reaches all but the sender.
            const auto except = *toAll ? std::nullopt : std::optional(peer);
            fields[2] = seat.player.actorNumber;
            broadcast(room, RoomNotice::Event, fields, except);
        }
        break;
    case RoomRequest::Call:
        if (key) {
            // Appending may move the fields, and key points into them, so it must not be used from
            // here on.
            fields.emplace_back(seat.player.actorNumber);
            broadcast(room, RoomNotice::Call, fields, peer);
        }
        break;
    case RoomRequest::SetRoomProperty:
        // The writer hears it too: of two writes that cross, all then end with the one that came last.
        if (key && room.setRoomProperty(*key, fields[1])) {
            broadcast(room, RoomNotice::RoomProperty, fields);
            // Lobbies see only the listed properties; other writes need no new listing.
            if (room.isListed(*key))
                listingChanged(room);
        }
        break;
    case RoomRequest::SetPlayerProperty:
        if (key && HostedRoom::setPlayerProperty(seat, *key, fields[1])) {
            fields.emplace_back(seat.player.actorNumber);
            broadcast(room, RoomNotice::PlayerProperty, fields, peer);
        }
        break;
    default: changeSetting(room, request, fields);
    }
}

// A value of the wrong type changes nothing and gets no answer. The two time limits are stored
// without telling anyone, while the flags are announced to the room and the lobby.
void RoomServer::changeSetting(HostedRoom& room, RoomRequest request, const RoomValues& fields) {
    const bool* flag = valueAt<bool>(fields, 0);
    const int* milliseconds = valueAt<int>(fields, 0);
    if (request == RoomRequest::SetPlayerTtl && milliseconds) {
        room.options.playerTtlMs = *milliseconds;
    } else if (request == RoomRequest::SetEmptyRoomTtl && milliseconds) {
        room.options.emptyRoomTtlMs = *milliseconds;
    } else if ((request == RoomRequest::SetOpen || request == RoomRequest::SetVisible) && flag) {
        listingChanged(room); // a room that goes out of sight must be struck off the lists
        (request == RoomRequest::SetOpen ? room.open : room.options.visible) = *flag;
        // listingChanged skips hidden rooms, so the first call notes a room about to be hidden and
        // this one a room just shown. If both note it, the set still holds one entry.
        listingChanged(room);
        broadcast(room, RoomNotice::FlagsChanged, {room.open, room.options.visible});
    }
}

HostedRoom* RoomServer::findRoom(PeerId peer, const std::string& name) {
    // Looked up under the peer's own game version, so rooms of the same name in two versions never
    // meet.
    const auto found = rooms_.find({clients_[peer].gameVersion, name});
    return found == rooms_.end() ? nullptr : &found->second;
}

void RoomServer::create(PeerId peer, std::string name, const RoomValues& fields) {
    const auto* packed = valueAt<RoomValues>(fields, 1);
    auto options = packed ? readOptions(*packed) : std::nullopt;
    if (!options || !HostedRoom::acceptable(name, *options) || rooms_.size() >= mostRooms)
        return refuse(peer, RoomNotice::CreateFailed, JoinError::Rejected);
    if (findRoom(peer, name))
        return refuse(peer, RoomNotice::CreateFailed, JoinError::NameTaken);
    // A name that the peer chose has passed the check above, so this loops only for an empty one.
    // With the counter at 0 and a room-1 already there in this version, it tries room-1 and
    // settles on room-2.
    while (name.empty() || findRoom(peer, name))
        name = fmt::format("room-{}", ++unnamedRooms_);

    const std::string& version = clients_[peer].gameVersion;
    join(peer, &rooms_.try_emplace({version, name}, name, version, std::move(*options)).first->second);
}

void RoomServer::join(PeerId peer, HostedRoom* room) {
    // A null room counts as gone, so callers can pass the result of findRoom as it is.
    if (const auto refusal = room ? room->refusal() : JoinError::RoomGone)
        return refuse(peer, RoomNotice::JoinFailed, *refusal);
    enter(peer, *room, room->addSeat(peer));
}

void RoomServer::rejoin(PeerId peer, const std::string& name, const RoomValues& fields) {
    const auto* token = valueAt<std::string>(fields, 1);
    const auto findSeat = [&]() -> HostedRoom::Seat* {
        HostedRoom* room = findRoom(peer, name);
        return room && token ? room->seatOfToken(*token) : nullptr;
    };
    // The device may have given its old connection up before the server did.
    if (const HostedRoom::Seat* stale = findSeat(); stale && !stale->player.inactive)
        drop(stale->peer);

    // Both are looked up again, because dropping the stale peer may have freed the seat or erased
    // the room.
    HostedRoom* room = findRoom(peer, name);
    HostedRoom::Seat* seat = findSeat();
    // A missing token ends like an unknown one. The room's refusal() is not asked here: the token
    // alone decides.
    if (!seat)
        return refuse(peer, RoomNotice::JoinFailed, room ? JoinError::SeatNotHeld : JoinError::RoomGone);
    // Must be set before enter, whose broadcast picks and leaves out receivers by the peer in the
    // seat.
    seat->peer = peer;
    seat->player.inactive = false;
    enter(peer, *room, *seat);
}

void RoomServer::enter(PeerId peer, HostedRoom& room, const HostedRoom::Seat& seat) {
    Client& client = clients_[peer];
    client.inLobby = false;
    client.room = &room;
    // The token sent here is what a later Rejoin must show to get the seat back.
    send(peer, RoomNotice::Joined, {seat.player.actorNumber, seat.token, pack(room.describe())});
    broadcast(room, RoomNotice::PlayerEntered, {pack(seat.player)}, peer);
    listingChanged(room);
}

void RoomServer::leave(PeerId peer) {
    // Cleared at once, so a second call, or one for a peer outside a room, does nothing.
    HostedRoom* room = std::exchange(clients_[peer].room, nullptr);
    if (!room)
        return;
    // Read before vacate, which may free the seat.
    const int actorNumber = room->seatOfPeer(peer)->player.actorNumber;
    const bool placeKept = room->vacate(peer, now());
    broadcast(*room, RoomNotice::PlayerLeft, {actorNumber, placeKept});
    // Noted while the room still has its name to give. If it is erased below, publishListings
    // finds no room under the key and strikes it off.
    listingChanged(*room);
    if (room->isAbandoned(now()))
        rooms_.erase({room->gameVersion(), room->name()});
}

void RoomServer::refuse(PeerId peer, RoomNotice notice, JoinError error) {
    send(peer, notice, {static_cast<int>(error)});
}

void RoomServer::broadcast(const HostedRoom& room, RoomNotice notice, const RoomValues& fields,
                           std::optional<PeerId> except) {
    for (const HostedRoom::Seat& seat : room.seats()) {
        // An inactive seat is a place kept for a player who is away. An empty `except` equals no
        // peer, so nobody is left out.
        if (!seat.player.inactive && seat.peer != except)
            send(seat.peer, notice, fields);
    }
}

void RoomServer::joinLobby(PeerId peer) {
    Client& client = clients_[peer];
    // Asking again while in the lobby sends nothing; changes arrive by themselves.
    if (std::exchange(client.inLobby, true))
        return;
    RoomValues listings;
    for (const auto& [key, room] : rooms_) {
        if (room.options.visible && room.gameVersion() == client.gameVersion)
            listings.push_back(pack(room.listing()));
    }
    sendListings(peer, RoomNotice::LobbyJoined, listings);
}

void RoomServer::listingChanged(const HostedRoom& room) {
    if (room.options.visible)
        changedListings_.emplace(room.gameVersion(), room.name());
}

void RoomServer::publishListings() {
    std::map<std::string, RoomValues> byVersion;
    // The set is emptied as it is taken, so each change is published once.
    for (const RoomKey& key : std::exchange(changedListings_, {})) {
        const auto room = rooms_.find(key);
        const bool listed = room != rooms_.end() && room->second.options.visible;
        // A room that is gone or hidden goes out as its bare name, which strikes it off.
        byVersion[key.first].push_back(pack(listed ? room->second.listing() : platform::RoomListing{key.second, {}}));
    }
    for (const auto& [version, listings] : byVersion) {
        for (const auto& [peer, client] : clients_) {
            if (client.inLobby && client.gameVersion == version)
                sendListings(peer, RoomNotice::ListChanged, listings);
        }
    }
}

void RoomServer::sendListings(PeerId peer, RoomNotice first, const RoomValues& listings) {
    auto next = listings.begin();
    // Runs at least once, so a peer that joins an empty lobby still gets its LobbyJoined. With 300
    // listings it sends 128, 128 and 44, the first under the given notice and the rest as
    // ListChanged.
    do {
        const auto end = next + std::min<std::ptrdiff_t>(listingsPerMessage, listings.end() - next);
        send(peer, next == listings.begin() ? first : RoomNotice::ListChanged, RoomValues(next, end));
        next = end;
    } while (next != listings.end());
}

void RoomServer::expireRooms() {
    const double time = now();
    if (time - lastExpiry_ < expiryInterval)
        return;
    lastExpiry_ = time;
    for (auto& [key, room] : rooms_) {
        for (int actorNumber : room.expirePlaces(time)) {
            broadcast(room, RoomNotice::PlaceExpired, {actorNumber});
            listingChanged(room);
        }
        // Judged by the same `time` as the erasing below, so each room erased there has been noted
        // here.
        if (room.isAbandoned(time))
            listingChanged(room);
    }
    // Kept out of the loop above, since erasing the current room there would invalidate its
    // iterator.
    std::erase_if(rooms_, [&](const auto& entry) { return entry.second.isAbandoned(time); });
}

void RoomServer::tick() {
    SessionServer::tick();
    expireRooms();
    // Last, so that a room which expires in this tick is also struck off the lists in it.
    publishListings();
}

} // namespace services
