/*
 * Keeps one room's seats, properties and limits, and decides who may join, whose place is kept and
 * when the room is over. addSeat makes a seat, vacate erases it or turns it inactive, and
 * expirePlaces drops inactive ones whose time has run out. No clock is read here: vacate,
 * expirePlaces and isAbandoned must be given seconds from the same clock.
 */
#include "services/rooms/hosted_room.h"

#include "platform/cipher.h"
#include "services/rooms/room_protocol.h"

#include <algorithm>

namespace services {
namespace {

// With these limits a whole room, and a batch of listings, fits one packet.
constexpr int mostPlayers = 8;
constexpr std::size_t longestName = 64;
constexpr std::size_t mostListedProperties = 12;
constexpr std::size_t largestProperty = 96;
constexpr std::size_t mostRoomProperties = 1024;
constexpr std::size_t mostPlayerProperties = 64;

constexpr double longestEmptyLife = 300;
constexpr std::size_t tokenDigits = 32;

/// Arrays are refused: inside a room's description they would nest deeper than they did on their way in.
bool isSmall(const std::string& key, const platform::RoomValue& value) {
    return !value.as<platform::RoomValues>() && key.size() + encodedSize(value) <= largestProperty;
}

// A full set still takes new values for the keys it has: with 64 player properties a 65th key is
// refused, but a known one can change.
bool assignWithin(platform::RoomProperties& properties, std::size_t limit, const std::string& key,
                  const platform::RoomValue& value) {
    if (!isSmall(key, value) || (properties.size() >= limit && !properties.contains(key)))
        return false;
    assignProperty(properties, key, value);
    return true;
}

} // namespace

bool HostedRoom::acceptable(std::string_view name, const platform::RoomOptions& options) {
    return name.size() <= longestName && options.maxPlayers >= 1 && options.maxPlayers <= mostPlayers &&
           options.listedProperties.size() <= mostListedProperties && options.properties.size() <= mostRoomProperties &&
           std::ranges::all_of(options.properties,
                               [](const auto& entry) { return isSmall(entry.first, entry.second); });
}

HostedRoom::HostedRoom(std::string name, std::string gameVersion, platform::RoomOptions roomOptions)
    : options(std::move(roomOptions)), name_(std::move(name)), gameVersion_(std::move(gameVersion)) {}

// Players come out in rising actor number, since addSeat appends. Inactive ones are included;
// peers and tokens are left out.
platform::Room HostedRoom::describe() const {
    platform::Room room{name_, open, options.visible, options.maxPlayers, options.properties, {}};
    for (const Seat& seat : seats_)
        room.players.push_back(seat.player);
    return room;
}

platform::RoomListing HostedRoom::listing() const {
    platform::RoomListing listing{
        name_, {}, open, options.visible, static_cast<int>(seats_.size()), options.maxPlayers};
    for (const std::string& key : options.listedProperties) {
        if (const auto found = options.properties.find(key); found != options.properties.end())
            listing.properties.insert(*found);
    }
    return listing;
}

// Kept places count too: with maxPlayers 4, three active players and one inactive make the room
// full. A room both full and closed answers RoomFull.
std::optional<platform::JoinError> HostedRoom::refusal() const {
    if (std::ssize(seats_) >= options.maxPlayers)
        return platform::JoinError::RoomFull;
    if (!open)
        return platform::JoinError::RoomClosed;
    return std::nullopt;
}

// Actor numbers start at 1 and are not reused after a seat is erased. The reference holds only
// until seats_ next changes.
HostedRoom::Seat& HostedRoom::addSeat(PeerId peer) {
    return seats_.emplace_back(Seat{{++lastActorNumber_, false, {}}, peer, platform::secureRandomHex(tokenDigits)});
}

// An inactive seat still holds its old peer id, so it must not match; seatOfToken does match it,
// to find a kept place.
HostedRoom::Seat* HostedRoom::seatOfPeer(PeerId peer) {
    const auto found =
        std::ranges::find_if(seats_, [&](const Seat& seat) { return !seat.player.inactive && seat.peer == peer; });
    return found == seats_.end() ? nullptr : &*found;
}

HostedRoom::Seat* HostedRoom::seatOfToken(std::string_view token) {
    const auto found =
        std::ranges::find_if(seats_, [&](const Seat& seat) { return platform::secretsEqual(seat.token, token); });
    return found == seats_.end() ? nullptr : &*found;
}

// The peer must hold an active seat. With a playerTtlMs of zero or less the seat is erased at once
// and never reaches expirePlaces.
bool HostedRoom::vacate(PeerId peer, double now) {
    Seat* seat = seatOfPeer(peer);
    lastLeftAt_ = now;
    if (options.playerTtlMs <= 0) {
        seats_.erase(seats_.begin() + (seat - seats_.data()));
        return false;
    }
    seat->player.inactive = true;
    seat->leftAt = now;
    return true;
}

// playerTtlMs is read at each call, so a new value also applies to places already vacated. With
// 1500 and leftAt 10 the place goes at 11.5; dividing by 1000.0 keeps the half second.
std::vector<int> HostedRoom::expirePlaces(double now) {
    std::vector<int> expired;
    std::erase_if(seats_, [&](const Seat& seat) {
        const bool over = seat.player.inactive && now - seat.leftAt >= options.playerTtlMs / 1000.0;
        if (over)
            expired.push_back(seat.player.actorNumber);
        return over;
    });
    return expired;
}

// A room without seats passes the first test too. An emptyRoomTtlMs of 600000 gives min(600, 300),
// so the room lasts 300 seconds after the last departure.
bool HostedRoom::isAbandoned(double now) const {
    return std::ranges::all_of(seats_, [](const Seat& seat) { return seat.player.inactive; }) &&
           now - lastLeftAt_ >= std::min(options.emptyRoomTtlMs / 1000.0, longestEmptyLife);
}

bool HostedRoom::setRoomProperty(const std::string& key, const platform::RoomValue& value) {
    return assignWithin(options.properties, mostRoomProperties, key, value);
}

bool HostedRoom::setPlayerProperty(Seat& seat, const std::string& key, const platform::RoomValue& value) {
    return assignWithin(seat.player.properties, mostPlayerProperties, key, value);
}

bool HostedRoom::isListed(std::string_view key) const {
    return std::ranges::find(options.listedProperties, key) != options.listedProperties.end();
}

} // namespace services
