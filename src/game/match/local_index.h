#pragma once

#include "game/match/rules/seats.h"

// The chat and the profile popup number the players as this device sees them: 0 is its own. With four seats 1 is the
// partner, and 2 and 3 are the opponents in the order of their seats; with two, 1 is the opponent.

namespace game::match {

inline constexpr int ownIndex = 0;

constexpr int seatOfLocalIndex(int index, int ownSeat, int seatCount) {
    if (index == ownIndex)
        return ownSeat;
    if (seatCount < 4)
        return rules::seatAfter(ownSeat, seatCount);
    return index == 1 ? rules::partnerOf(ownSeat) : rules::opponentsOf(ownSeat)[index == 2 ? 0 : 1];
}

constexpr int localIndexOf(int seat, int ownSeat, int seatCount) {
    int index = ownIndex;
    while (index + 1 < seatCount && seatOfLocalIndex(index, ownSeat, seatCount) != seat)
        ++index;
    return index;
}

} // namespace game::match
