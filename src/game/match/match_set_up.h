#pragma once

#include "game/core/match_seats.h"
#include "game/prelude.h"

#include <stdexcept>

// Short questions about the running match's set-up, for the code of this folder.

namespace game::match {

inline MatchMode mode() {
    return MatchSeats::current().gameMode;
}

inline PlayType playType() {
    return MatchSeats::current().getPlayType();
}

inline bool isOnline() {
    return MatchSeats::isOnlineGame;
}

inline bool isFreeStyle() {
    return playType() == PlayType::FREESTYLE_TYPE;
}

inline bool isChallenge() {
    return playType() == PlayType::CHALLANGES_TYPE;
}

inline bool isTutorial() {
    return mode() == MatchMode::FTUEMODE;
}

inline bool isEventChallenge() {
    return mode() == MatchMode::MODE_EVENT_CHALLANGES;
}

inline bool isRotatingBoard() {
    return mode() == MatchMode::MODE_EVENT_ROTATING_BOARD;
}

inline int seatCount() {
    return MatchSeats::current().totalUsersInGame;
}

inline bool isSeat(int userId) {
    return userId >= 0 && userId < seatCount();
}

/// This device's seat.
inline int ownSeat() {
    return MatchSeats::current().userId;
}

inline UsersInfo& seat(int userId) {
    UsersInfo* info = MatchSeats::current().getUserInfo(userId);
    if (!info)
        throw std::out_of_range("The match has no such seat");
    return *info;
}

inline UsersInfo& me() {
    return seat(ownSeat());
}

// For the parts that the scene may leave out.

inline bool isActive(const Ref<Node>& optional) {
    return optional && optional->isActive();
}

inline void setActive(const Ref<Node>& optional, bool active) {
    if (optional)
        optional->setActive(active);
}

} // namespace game::match
