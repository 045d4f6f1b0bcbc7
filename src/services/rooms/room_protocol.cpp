/*
 * Turns rooms, players, listings and options into nested lists of values and back. Fields are
 * known by position alone, so each pack and its reader must keep the same order and types and
 * change together. Readers check the types but not the ranges: a record that doesn't fit gives
 * nullopt, while a bad entry inside a list is skipped and the rest kept.
 */
#include "services/rooms/room_protocol.h"

namespace services {

using platform::RoomProperties;
using platform::RoomValue;
using platform::RoomValues;
using platform::unpack;

namespace {

/// Keys and values in turn.
RoomValue pack(const RoomProperties& properties) {
    RoomValues flat;
    for (const auto& [key, value] : properties) {
        flat.emplace_back(key);
        flat.push_back(value);
    }
    return RoomValue(std::move(flat));
}

// Going through assignProperty means that the last of two equal keys wins and that a value of none
// removes an earlier one.
RoomProperties readProperties(const RoomValues& flat) {
    RoomProperties properties;
    // Testing index + 1 drops a last key without a value: in a, 1, b the loop stops at index 2,
    // since 3 < 3 is false.
    for (std::size_t index = 0; index + 1 < flat.size(); index += 2) {
        if (const auto* key = flat[index].as<std::string>())
            assignProperty(properties, *key, flat[index + 1]);
    }
    return properties;
}

} // namespace

// The listed keys are wrapped as one value, so the record has six fields however many keys there
// are.
RoomValue pack(const platform::RoomOptions& options) {
    const RoomValues listed(options.listedProperties.begin(), options.listedProperties.end());
    return RoomValue(RoomValues{options.maxPlayers, options.visible, pack(options.properties), RoomValue(listed),
                                options.playerTtlMs, options.emptyRoomTtlMs});
}

// Limits such as the number of players are not tested here; HostedRoom::acceptable does that.
std::optional<platform::RoomOptions> readOptions(const RoomValues& fields) {
    const auto read = unpack<int, bool, RoomValues, RoomValues, int, int>(fields);
    if (!read)
        return std::nullopt;
    const auto& [maxPlayers, visible, properties, listed, playerTtlMs, emptyRoomTtlMs] = *read;
    platform::RoomOptions options{maxPlayers, visible, readProperties(properties), {}, playerTtlMs, emptyRoomTtlMs};
    for (const RoomValue& key : listed) {
        if (const auto* text = key.as<std::string>())
            options.listedProperties.push_back(*text);
    }
    return options;
}

RoomValue pack(const platform::RoomListing& listing) {
    return RoomValue(RoomValues{listing.name, pack(listing.properties), listing.open, listing.visible,
                                listing.playerCount, listing.maxPlayers});
}

// An entry that is no list or has the wrong fields is left out, so one bad listing doesn't cost
// the others.
std::vector<platform::RoomListing> readListings(const RoomValues& entries) {
    std::vector<platform::RoomListing> listings;
    for (const RoomValue& entry : entries) {
        const auto* fields = entry.as<RoomValues>();
        if (const auto read = fields ? unpack<std::string, RoomValues, bool, bool, int, int>(*fields) : std::nullopt) {
            const auto& [name, properties, open, visible, playerCount, maxPlayers] = *read;
            listings.push_back({name, readProperties(properties), open, visible, playerCount, maxPlayers});
        }
    }
    return listings;
}

RoomValue pack(const platform::RoomPlayer& player) {
    return RoomValue(RoomValues{player.actorNumber, player.inactive, pack(player.properties)});
}

// Expects the actor number first and the inactive flag second, as pack writes them.
std::optional<platform::RoomPlayer> readPlayer(const RoomValues& fields) {
    const auto read = unpack<int, bool, RoomValues>(fields);
    if (!read)
        return std::nullopt;
    const auto& [actorNumber, inactive, properties] = *read;
    return platform::RoomPlayer{actorNumber, inactive, readProperties(properties)};
}

// Each player is a nested list of its own, which lets readRoom judge them one by one.
RoomValue pack(const platform::Room& room) {
    RoomValues players;
    for (const platform::RoomPlayer& player : room.players)
        players.push_back(pack(player));
    return RoomValue(RoomValues{room.name, room.open, room.visible, room.maxPlayers, pack(room.properties),
                                RoomValue(std::move(players))});
}

// A player that cannot be read is missing from the result, but the room itself is still answered;
// only a bad outer record gives nullopt.
std::optional<platform::Room> readRoom(const RoomValues& fields) {
    const auto read = unpack<std::string, bool, bool, int, RoomValues, RoomValues>(fields);
    if (!read)
        return std::nullopt;
    const auto& [name, open, visible, maxPlayers, properties, players] = *read;
    platform::Room room{name, open, visible, maxPlayers, readProperties(properties), {}};
    for (const RoomValue& entry : players) {
        const auto* playerFields = entry.as<RoomValues>();
        if (auto player = playerFields ? readPlayer(*playerFields) : std::nullopt)
            room.players.push_back(std::move(*player));
    }
    return room;
}

// Both ends store properties through this function, so none means removal on the client and the
// server alike. Removing a key that isn't there does nothing.
void assignProperty(RoomProperties& properties, std::string_view key, RoomValue value) {
    if (value.isNone())
        properties.erase(std::string(key));
    else
        properties.insert_or_assign(std::string(key), std::move(value));
}

} // namespace services
