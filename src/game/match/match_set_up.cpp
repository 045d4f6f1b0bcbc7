/*
 * Answers each question by reading the shared match kind or seat record at the moment of the call.
 * Nothing is cached here, so an answer changes as soon as those records do.
 */
#include "game/match/match_set_up.h"

#include "game/core/match_kind.h"
#include "game/core/match_seats.h"

#include <stdexcept>

namespace game::match {

MatchMode mode() {
    return MatchKind::current().gameMode;
}

PlayType playType() {
    return MatchKind::current().getPlayType();
}

bool isOnline() {
    return MatchKind::isOnlineGame;
}

bool isFreeStyle() {
    return playType() == PlayType::FREESTYLE_TYPE;
}

bool isChallenge() {
    return playType() == PlayType::CHALLANGES_TYPE;
}

bool isTutorial() {
    return mode() == MatchMode::FTUEMODE;
}

bool isEventChallenge() {
    return mode() == MatchMode::MODE_EVENT_CHALLANGES;
}

bool isRotatingBoard() {
    return mode() == MatchMode::MODE_EVENT_ROTATING_BOARD;
}

int seatCount() {
    return MatchSeats::current().totalUsersInGame;
}

// Seats count from zero: with two seats, 0 and 1 pass while -1 and 2 fail.
bool isSeat(int userId) {
    return userId >= 0 && userId < seatCount();
}

int ownSeat() {
    return MatchSeats::current().userId;
}

UsersInfo& seat(int userId) {
    UsersInfo* info = MatchSeats::current().getUserInfo(userId);
    // Turning null into an exception lets callers use the reference unchecked; me() throws the
    // same way.
    if (!info)
        throw std::out_of_range("The match has no such seat");
    return *info;
}

UsersInfo& me() {
    return seat(ownSeat());
}

} // namespace game::match
