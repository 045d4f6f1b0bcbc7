/*
 * Picks the lobby room that a searching player joins, translates between a room's advertised
 * properties and MatchRoomProperties, and keeps a caller's room list current. Searches first pass
 * each room through candidate, which settles the kind of match; a four-player search then takes
 * the first that fits, while others go by nearest shields and then by trophies. The chosen room is
 * a pointer into the caller's list, so it must be used before applyRoomListUpdate or
 * removeRoomFromList changes that list. Nothing is remembered between calls.
 */
#include "game/online/room_choice.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace game {

using platform::propertyOf;
using platform::RoomListing;

namespace {

/// Whatever the window, rooms that advertise only trophies are accepted this near.
constexpr std::int64_t trophySlack = 1000;
constexpr std::int64_t highestRank = 1'000'000'000;

// Clamping turns -5 into 0 and 2,000,000,000 into 1,000,000,000, so the gap between two ranks read
// here cannot overflow. A missing rank stays nullopt and does not become 0, since the search
// treats a room without shields differently from one with none earned.
std::optional<std::int64_t> rankOf(const platform::RoomProperties& properties, std::string_view key) {
    const auto* rank = propertyOf<std::int64_t>(properties, key);
    return rank ? std::optional(std::clamp<std::int64_t>(*rank, 0, highestRank)) : std::nullopt;
}

std::optional<MatchRoomProperties> joinable(const RoomListing& room) {
    return room.open && room.visible ? MatchRoomProperties::read(room.properties) : std::nullopt;
}

/// The room's properties, if it is one that a search for `wanted` may join at some rank.
std::optional<MatchRoomProperties> candidate(const RoomListing& room, const MatchRoomProperties& wanted) {
    const auto offered = joinable(room);
    const bool fits = offered && !offered->playWithFriend && offered->mode == wanted.mode &&
                      offered->arena == wanted.arena && offered->type == wanted.type &&
                      offered->version == wanted.version && room.playerCount < room.maxPlayers;
    return fits ? offered : std::nullopt;
}

/// Above the last slab, the answer is the first one.
std::size_t getSlabIndex(std::span<const int> slabs, std::int64_t shields) {
    const auto slab = std::ranges::find_if(slabs, [&](int top) { return top >= shields; });
    return slab == slabs.end() ? 0 : static_cast<std::size_t>(slab - slabs.begin());
}

// Two values are near if they share a slab and differ by no more than its gap, or else by no more
// than the gap of the lower of their two slabs. Take slabs 100 and 500 with gaps 30 and 80: 90 and
// 115 straddle the bound but pass on the gap of 30, while 90 and 125 fail.
bool areShieldsNear(std::int64_t own, std::int64_t other, const RankRules& rules) {
    const auto slabs = rules.shieldsSlabs;
    // Without slabs, or with fewer gaps than slabs, nothing is near. The test also keeps
    // slabs.back() and the indexing of the gaps below within range.
    if (slabs.empty() || rules.shieldsGapAllowed.size() < slabs.size())
        return false;
    // minmax returns references, here to the two parameters, which outlive their use. Given
    // temporaries, it would leave both names dangling.
    const auto [lower, higher] = std::minmax(own, other);
    const auto withinGap = [&](std::size_t slab) { return higher - lower <= rules.shieldsGapAllowed[slab]; };

    for (std::size_t slab = 0; slab < slabs.size(); ++slab) {
        // Both ends are inclusive, so a value on a bound belongs to two slabs. In the example
        // above, 100 and 170 pass in the second slab with its gap of 80, although the fallback
        // below would allow them only 30.
        if (lower >= (slab == 0 ? 0 : slabs[slab - 1]) && higher <= slabs[slab] && withinGap(slab))
            return true;
    }
    // Beyond the last bound getSlabIndex answers 0, so the first slab's gap would apply to the
    // strongest players. The last condition accepts such a pair however far apart the two are.
    return withinGap(std::min(getSlabIndex(slabs, own), getSlabIndex(slabs, other))) || lower >= slabs.back();
}

const RoomListing* getRoomAvailableClosestWithTrophies(std::span<const RoomListing> rooms,
                                                       const MatchRoomProperties& wanted, const RankRules& rules) {
    const std::int64_t own = wanted.shields.value_or(0);
    const RoomListing* nearest = nullptr;
    std::int64_t smallestGap = std::numeric_limits<std::int64_t>::max();
    for (const RoomListing& room : rooms) {
        const auto offered = candidate(room, wanted);
        if (!offered || !offered->shields || !areShieldsNear(own, *offered->shields, rules))
            continue;
        // The strict comparison keeps the earlier room when two are equally near.
        if (const std::int64_t gap = std::abs(own - *offered->shields); gap < smallestGap) {
            nearest = &room;
            smallestGap = gap;
        }
    }
    return nearest;
}

} // namespace

std::optional<MatchRoomProperties> MatchRoomProperties::read(const platform::RoomProperties& properties) {
    const int* mode = propertyOf<int>(properties, "mode");
    const int* arena = propertyOf<int>(properties, "arena");
    const int* type = propertyOf<int>(properties, "type");
    const int* version = propertyOf<int>(properties, "version");
    const int* friendFlag = propertyOf<int>(properties, "friend");
    // A room that lacks one of these five properties, or whose mode or type is out of range, is
    // passed over as if it were not listed. The two ranks may be missing.
    if (!mode || !arena || !type || !version || !friendFlag || !isOnline(static_cast<MatchMode>(*mode)) || *type < 0 ||
        *type > static_cast<int>(PlayType::FREESTYLE_TYPE))
        return std::nullopt;
    return MatchRoomProperties{.mode = static_cast<MatchMode>(*mode),
                               .arena = *arena,
                               .type = static_cast<PlayType>(*type),
                               .version = *version,
                               .playWithFriend = *friendFlag != 0,
                               .trophies = rankOf(properties, "trophies"),
                               .shields = rankOf(properties, "shields")};
}

platform::RoomOptions MatchRoomProperties::toOptions() const {
    platform::RoomOptions options;
    options.maxPlayers = seatsOf(mode);
    options.listedProperties = {"mode", "arena", "version", "type", "friend", "trophies", "shields"};
    // The value types matter as much as the keys: read asks for these five as int and for the
    // ranks as 64-bit integers.
    options.properties = {{"mode", static_cast<int>(mode)},
                          {"arena", arena},
                          {"version", version},
                          {"type", static_cast<int>(type)},
                          {"friend", playWithFriend ? 1 : 0}};
    // An unset rank is left out, not sent as 0, so that read gives nullopt for it again.
    if (trophies)
        options.properties["trophies"] = *trophies;
    if (shields)
        options.properties["shields"] = *shields;
    return options;
}

RoomChoice getRoomAvailable(std::span<const RoomListing> rooms, const MatchRoomProperties& wanted,
                            const RankRules& rules) {
    // Rank plays no part with four players, so createCorr stays false here even when no room is
    // found.
    if (wanted.mode == MatchMode::FOUR_PLAYER_WITH_ONLINE)
        return {getRoomAvailableAgain(rooms, wanted)};
    if (const RoomListing* nearest = getRoomAvailableClosestWithTrophies(rooms, wanted, rules))
        return {nearest};

    RoomChoice choice;
    for (const RoomListing& room : rooms) {
        const auto offered = candidate(room, wanted);
        // A room without any rank is skipped and does not set createCorr either.
        if (!offered || (!offered->shields && !offered->trophies))
            continue;
        // The test for missing shields must come first: after the check above it guarantees that
        // trophies is set. For a player with 2400 trophies, a room at 3400 is within the slack,
        // while one at 3401 needs inTrophyWindow to accept it. That function has to be set, as
        // calling an empty std::function throws.
        if (!offered->shields && (rules.inTrophyWindow(*offered->trophies) ||
                                  std::abs(wanted.trophies.value_or(0) - *offered->trophies) <= trophySlack))
            return {&room};
        choice.createCorr = true;
    }
    return choice;
}

const RoomListing* getRoomAvailableAgain(std::span<const RoomListing> rooms, const MatchRoomProperties& wanted) {
    const auto found =
        std::ranges::find_if(rooms, [&](const RoomListing& room) { return candidate(room, wanted).has_value(); });
    return found == rooms.end() ? nullptr : &*found;
}

std::optional<MatchRoomProperties> findFriendRoom(std::span<const RoomListing> rooms, std::string_view code,
                                                  int version) {
    // The code that friends exchange is the room's name. Mode, arena and type are not compared, so
    // the caller has to take them from the returned properties.
    const auto room = std::ranges::find(rooms, code, &RoomListing::name);
    const auto offered = room == rooms.end() ? std::nullopt : joinable(*room);
    return offered && offered->playWithFriend && offered->version == version ? offered : std::nullopt;
}

void removeRoomFromList(std::vector<RoomListing>& rooms, std::string_view name) {
    std::erase_if(rooms, [&](const RoomListing& room) { return room.name == name; });
}

// Rooms that the report does not mention stay as they are. The report must not be a view of
// `rooms` itself, because erasing or appending would invalidate it during the loop.
void applyRoomListUpdate(std::vector<RoomListing>& rooms, std::span<const RoomListing> report) {
    for (const RoomListing& entry : report) {
        const auto known = std::ranges::find(rooms, entry.name, &RoomListing::name);
        const bool isKnown = known != rooms.end();
        // An empty room goes, and so does a known one that has filled up. A full room not yet
        // known is still added, but candidate refuses it for as long as its player count equals
        // the maximum.
        if (entry.playerCount == 0 || (isKnown && entry.playerCount == entry.maxPlayers))
            removeRoomFromList(rooms, entry.name);
        else if (isKnown)
            *known = entry;
        else
            rooms.push_back(entry);
    }
}

} // namespace game
