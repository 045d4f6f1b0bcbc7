/*
 * Records whether a seat is connected, and gives the running match the opposite value as
 * `isDisconnected` for this device's seat.
 */
#include "game/core/users_info.h"

#include "game/core/match_seats.h"
#include "game/core/match_status.h"

namespace game {

void UsersInfo::setConnected(bool value) {
    if (MatchStatus::instance && userId == MatchSeats::current().userId)
        MatchStatus::instance->isDisconnected = !value;
    isConnectedNewMultiplyer = value;
}

} // namespace game
