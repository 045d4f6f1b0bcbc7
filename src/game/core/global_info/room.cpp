/*
 * Translates between the room's actor numbers and the seats of the match, and shares the winner
 * through a room property. The plain look-ups search actorMappingList, the Clone ones the list
 * kept for reconnection. A result is written as a seat, and the reader turns it into a win or loss
 * for its own side.
 */
#include "game/core/global_info.h"

#include "platform/rooms.h"

#include <algorithm>

namespace game {
namespace {

using PlayerMapping = GlobalInfo::PlayerMapping;

/// The room property that names the winning seat.
constexpr const char* winnerProperty = "winlost";
constexpr int noWinner = -1;

// The member pointer picks the side to search by, so one search serves both directions. The result
// points into the vector and must not outlive a change to it.
const PlayerMapping* findMapping(const std::vector<PlayerMapping>& mappings, int PlayerMapping::* field, int value) {
    const auto found = std::ranges::find(mappings, value, field);
    return found == mappings.end() ? nullptr : &*found;
}

int seatOfActor(const std::vector<PlayerMapping>& mappings, int actorNumber) {
    const PlayerMapping* mapping = findMapping(mappings, &PlayerMapping::actorNumber, actorNumber);
    // Seat 0 is a real seat too: if actor 5 has seat 1 and is the sole mapping, actor 5 gives 1
    // and unknown actor 9 gives 0. getActorMapping tells the cases apart by returning null.
    return mapping ? mapping->index : 0;
}

int actorOfSeat(const std::vector<PlayerMapping>& mappings, int seat) {
    const PlayerMapping* mapping = findMapping(mappings, &PlayerMapping::index, seat);
    return mapping ? mapping->actorNumber : 0;
}

} // namespace

int GlobalInfo::getPlayerIndex(int actorNumber) const {
    return seatOfActor(actorMappingList, actorNumber);
}

int GlobalInfo::getActorIndex(int seat) const {
    return actorOfSeat(actorMappingList, seat);
}

int GlobalInfo::getPlayerIndexClone(int actorNumber) const {
    return seatOfActor(actorMappingListClone, actorNumber);
}

int GlobalInfo::getActorIndexClone(int seat) const {
    return actorOfSeat(actorMappingListClone, seat);
}

const PlayerMapping* GlobalInfo::getActorMapping(int actorNumber) const {
    return findMapping(actorMappingList, &PlayerMapping::actorNumber, actorNumber);
}

const platform::RoomPlayer* GlobalInfo::getPlayerFromActorId(int actorNumber) {
    return platform::rooms().findPlayer(actorNumber);
}

bool GlobalInfo::hasAllOpponenetsLeft() const {
    return std::ranges::none_of(actorMappingList, [this](const PlayerMapping& mapping) {
        if (mapping.index == userId || mapping.index == getMyParterId())
            return false;
        const platform::RoomPlayer* player = getPlayerFromActorId(mapping.actorNumber);
        // A player missing from the room and one marked inactive both count as gone; with no
        // mappings at all the answer is true.
        return player && !player->inactive;
    });
}

void GlobalInfo::updateGameWinLostOnServer(int winningSeat) {
    // Writing -1 puts the property back to no winner.
    if (platform::rooms().inRoom())
        platform::rooms().setRoomProperty(winnerProperty, winningSeat);
}

MatchOutcome GlobalInfo::getGameWinLostOnServer() const {
    const platform::Room* room = isOnlineGame ? platform::rooms().room() : nullptr;
    const int* winner = room ? platform::propertyOf<int>(room->properties, winnerProperty) : nullptr;
    if (!winner || *winner == noWinner)
        return NO_ONE_WON;
    // With winner 2, seats 0 and 2 get MY_TEAM_WON, while seats 1 and 3 get the opposite.
    return *winner == userId || *winner == getMyParterId() ? MY_TEAM_WON : OPPONENET_TEAM_WON;
}

} // namespace game
