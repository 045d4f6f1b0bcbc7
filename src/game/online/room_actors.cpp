/*
 * Answers who sits where in the online room and with which striker, by searching the short lists
 * that RoomActors holds. The look-ups between actor and seat share findMapping and run on either
 * the live list or its clone. A static initialiser also gives MatchSeats and Arenas the callbacks
 * through which they ask for this device's seat, the bots and the arena. The result of a match
 * passes through one room property, written as a seat and read back as a win or loss for this
 * device's team.
 */
#include "game/online/room_actors.h"

#include "game/core/arenas.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/items/item_choices.h"
#include "game/online/photon_launcher.h"

#include "platform/rooms.h"

#include <algorithm>

namespace game {
namespace {

using PlayerMapping = RoomActors::PlayerMapping;

/// The room property that names the winning seat.
constexpr const char* winnerProperty = "winlost";
constexpr int noWinner = -1;

// The member pointer names the field to search by, so one function serves both directions. With
// duplicates the first entry wins. The result points into the vector and must not be kept across a
// change to the list.
const PlayerMapping* findMapping(const std::vector<PlayerMapping>& mappings, int PlayerMapping::* field, int value) {
    const auto found = std::ranges::find(mappings, value, field);
    return found == mappings.end() ? nullptr : &*found;
}

// An unknown actor gives 0, which is also a seat. Where that difference matters, use
// getActorMapping, which answers null instead.
int seatOfActor(const std::vector<PlayerMapping>& mappings, int actorNumber) {
    const PlayerMapping* mapping = findMapping(mappings, &PlayerMapping::actorNumber, actorNumber);
    return mapping ? mapping->index : 0;
}

int actorOfSeat(const std::vector<PlayerMapping>& mappings, int seat) {
    const PlayerMapping* mapping = findMapping(mappings, &PlayerMapping::index, seat);
    return mapping ? mapping->actorNumber : 0;
}

/// The seats and the arena are set up below the room, which tells them this device's seat, its bots and its arena.
[[maybe_unused]] const bool seatsAskTheRoom = [] {
    // These callbacks read the launcher's values when they are called, not when they are
    // installed, so a seat or arena assigned after start-up is still seen.
    MatchSeats::ownOnlineSeat = [] { return PhotonLauncher::myUserId; };
    MatchSeats::isOnlineBot = [](int seat) {
        // Without a launcher, or without a card for the actor in that seat, the seat counts as no
        // bot.
        const auto* card = PhotonLauncher::instance.wasSet()
                               ? PhotonLauncher::instance->getStrikerData(RoomActors::current().getActorIndex(seat))
                               : nullptr;
        return card && card->isBot;
    };
    Arenas::playedArena = [] { return PhotonLauncher::gameArena; };
    return true;
}();

} // namespace

int RoomActors::getPlayerIndex(int actorNumber) const {
    return seatOfActor(actorMappingList, actorNumber);
}

int RoomActors::getActorIndex(int seat) const {
    return actorOfSeat(actorMappingList, seat);
}

int RoomActors::getPlayerIndexClone(int actorNumber) const {
    return seatOfActor(actorMappingListClone, actorNumber);
}

int RoomActors::getActorIndexClone(int seat) const {
    return actorOfSeat(actorMappingListClone, seat);
}

const PlayerMapping* RoomActors::getActorMapping(int actorNumber) const {
    return findMapping(actorMappingList, &PlayerMapping::actorNumber, actorNumber);
}

const platform::RoomPlayer* RoomActors::getPlayerFromActorId(int actorNumber) {
    return platform::rooms().findPlayer(actorNumber);
}

// Searches for one opponent who is still there: a mapped seat other than this device's and its
// partner's, whose player is in the room and not inactive. If this team holds seats 0 and 2, the
// answer is true once seat 1 has gone and seat 3 is inactive. An empty mapping list also gives
// true, so the seats must be mapped before the answer means anything.
bool RoomActors::hasAllOpponenetsLeft() const {
    const MatchSeats& seats = MatchSeats::current();
    return std::ranges::none_of(actorMappingList, [&seats](const PlayerMapping& mapping) {
        if (mapping.index == seats.userId || mapping.index == seats.getMyParterId())
            return false;
        const platform::RoomPlayer* player = getPlayerFromActorId(mapping.actorNumber);
        return player && !player->inactive;
    });
}

// Either seat of the winning team will do, because getGameWinLostOnServer compares the value with
// both its own seat and its partner's. Outside a room the call does nothing.
void RoomActors::updateGameWinLostOnServer(int winningSeat) {
    if (platform::rooms().inRoom())
        platform::rooms().setRoomProperty(winnerProperty, winningSeat);
}

MatchOutcome RoomActors::getGameWinLostOnServer() const {
    const MatchSeats& seats = MatchSeats::current();
    const platform::Room* room = MatchKind::isOnlineGame ? platform::rooms().room() : nullptr;
    const int* winner = room ? platform::propertyOf<int>(room->properties, winnerProperty) : nullptr;
    // An offline match, a missing room, an unset property and the value -1 all end here.
    if (!winner || *winner == noWinner)
        return MatchOutcome::NO_ONE_WON;
    return *winner == seats.userId || *winner == seats.getMyParterId() ? MatchOutcome::MY_TEAM_WON
                                                                       : MatchOutcome::OPPONENET_TEAM_WON;
}

const RoomActors::OnlineStrikerData* RoomActors::findStrikerData(int seat) const {
    const auto found = std::ranges::find(onlineStrikerData, seat, &OnlineStrikerData::userId);
    return found == onlineStrikerData.end() ? nullptr : &*found;
}

// This device's seat is answered from the current item choices, so it needs no entry in
// onlineStrikerData. Another seat without an entry gets an empty picture, whereas one with an
// entry but an unknown name gets striker 0.
Picture RoomActors::getOnlineStrikerPrefeb(int seat) const {
    const ItemChoices& choices = ItemChoices::current();
    if (seat == MatchSeats::current().userId)
        return choices.getDefaultStriker();
    const OnlineStrikerData* striker = findStrikerData(seat);
    if (!striker)
        return {};
    // The name came from a peer, whose catalogue may be newer.
    const Picture face = ItemChoices::getStrikerPrefeb(striker->name);
    return face ? face : ItemChoices::getStrikerObject(0);
}

int RoomActors::getOnlineStrikerSkinValue(int seat) const {
    if (seat == MatchSeats::current().userId)
        return ItemChoices::current().getDefaultStrikerSkinValue();
    const OnlineStrikerData* striker = findStrikerData(seat);
    return striker ? striker->strikerSkin : noSkin;
}

// Unlike the two getters above, this one reads the list for this device's seat as well, so the
// name is empty until that seat has an entry.
std::string RoomActors::getOnlineStrikerName(int seat) const {
    const OnlineStrikerData* striker = findStrikerData(seat);
    return striker ? striker->name : std::string();
}

} // namespace game
