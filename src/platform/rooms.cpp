/*
 * Answers common questions about the connection and the room from state(), room() and
 * localActor(), which the implementation supplies. It stores nothing about the room itself, so
 * each answer is as current as those three.
 */
#include "platform/rooms.h"

#include <algorithm>

namespace platform {

bool Rooms::isConnected() const {
    return state() != LinkState::Disconnected && state() != LinkState::Disconnecting;
}

const std::vector<RoomPlayer>& Rooms::players() const {
    // Lives for the whole run, so the returned reference stays valid outside a room.
    static const std::vector<RoomPlayer> nobody;
    return room() ? room()->players : nobody;
}

const RoomPlayer* Rooms::findPlayer(int actorNumber) const {
    const auto found = std::ranges::find(players(), actorNumber, &RoomPlayer::actorNumber);
    return found == players().end() ? nullptr : &*found;
}

int Rooms::activePlayerCount() const {
    return static_cast<int>(std::ranges::count(players(), false, &RoomPlayer::inactive));
}

bool Rooms::isMasterClient() const {
    // Players stand by ascending actor number, so the first active one has the lowest. With 1
    // inactive and 2 active, 2 is the master; with nobody active, the answer is false.
    const auto firstActive = std::ranges::find(players(), false, &RoomPlayer::inactive);
    return firstActive != players().end() && firstActive->actorNumber == localActor();
}

} // namespace platform
