#pragma once

#include "game/core/users_info.h"
#include "game/prelude.h"

// Short questions about the running match's set-up, for the code of this folder.

namespace game::match {

MatchMode mode();
PlayType playType();
bool isOnline();
bool isFreeStyle();
bool isChallenge();
bool isTutorial();
bool isEventChallenge();
bool isRotatingBoard();
int seatCount();
bool isSeat(int userId);
/// This device's seat.
int ownSeat();
/// Throws for a seat that the match does not have.
UsersInfo& seat(int userId);
UsersInfo& me();

// For the parts that the scene may leave out.

inline bool isActive(const Ref<Node>& optional) {
    return optional && optional->isActive();
}

inline void setActive(const Ref<Node>& optional, bool active) {
    if (optional)
        optional->setActive(active);
}

} // namespace game::match
