#pragma once

#include "game/core/match_types.h"

#include <array>

// Who plays with whom. Seats 0 and 2 are one team, seats 1 and 3 the other; with two seats nobody has a partner.

namespace game::rules {

constexpr bool hasFourSeats(MatchMode mode) {
    using enum MatchMode;
    return mode == FOUR_PLAYER_WITH_AI || mode == FOUR_PLAYER_WITH_ONLINE || mode == FOUR_PLAYER_WITH_SAME_DEVICE;
}

constexpr bool hasTwoSeats(MatchMode mode) {
    using enum MatchMode;
    return mode == TWO_PLAYER_WITH_AI || mode == TWO_PLAYER_WITH_SAME_DEVICE || isOnlineOneOnOne(mode);
}

/// The tutorial and the event levels.
constexpr bool hasOneSeat(MatchMode mode) {
    return !hasTwoSeats(mode) && !hasFourSeats(mode);
}

constexpr int partnerOf(int seat) {
    return seat < 2 ? seat + 2 : seat - 2;
}

constexpr bool areTeamMates(int seat, int other) {
    return other == seat || other == partnerOf(seat);
}

/// The two opposing seats, the lower one first.
constexpr std::array<int, 2> opponentsOf(int seat) {
    return seat % 2 == 0 ? std::array{1, 3} : std::array{0, 2};
}

constexpr int seatAfter(int seat, int seatCount) {
    return seat + 1 < seatCount ? seat + 1 : 0;
}

/// Where a device shows a seat. With two seats the other player is the first opponent.
enum class Panel { Own = 0, FirstOpponent = 1, Partner = 2, SecondOpponent = 3 };

constexpr Panel panelOf(int seat, int ownSeat) {
    if (areTeamMates(ownSeat, seat))
        return seat == ownSeat ? Panel::Own : Panel::Partner;
    return seat == opponentsOf(ownSeat)[0] ? Panel::FirstOpponent : Panel::SecondOpponent;
}

} // namespace game::rules
