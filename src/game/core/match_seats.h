#pragma once

#include "game/core/match_types.h"
#include "game/core/users_info.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace game {

/// The seats of the next or running match. The menus set them up and the match reads them; the shared state's start-up
/// renews them.
class MatchSeats {
public:
    static MatchSeats& current() {
        static MatchSeats seats;
        return seats;
    }

    // What the seats need of the online room, which registers it: this device's seat, and whether a bot plays a seat.
    static inline int (*ownOnlineSeat)() = nullptr;
    static inline bool (*isOnlineBot)(int seat) = nullptr;

    /// The only way to change the mode: it rebuilds the seats.
    void setGameMode(MatchMode mode);
    /// For an online mode, the actor mapping and the player cards must be in place first.
    void fillUsersInformation();
    void incrementRematchTurnCounter();
    void resetRematchTurnCounter() { rematchTurnCounter = 0; }

    // --- A pointer is null for a seat that does not exist, and lasts until the seats are rebuilt. ---

    UsersInfo* getUserInfo(int seat);
    UsersInfo* getMyUserInfo() { return getUserInfo(userId); }
    /// For two-seat matches.
    UsersInfo* getOppoenetUserInfo() { return getUserInfo(1 - userId); }
    static int getParterId(int seat) { return seat >= 2 ? seat - 2 : seat + 2; }
    int getMyParterId() const { return getParterId(userId); }
    int getAnyOpponenet() const;
    /// Every seat but this device's, the partner's included.
    std::vector<int> getOpponentsUserID() const;
    /// An online bot that plays against `seat`, or -1.
    int getOpponenetBotId(int seat);
    std::array<std::uint8_t, maxSeats> getUsersConnectionStates();
    void setUsersConnectionStates(std::span<const std::uint8_t> states);

    std::vector<UsersInfo> usersInfo; // in seat order
    int userId = 0;                   // this device's seat
    int totalUsersInGame = 0;
    float gameRoation = 0;      // degrees by which this device turns the board
    int rematchTurnCounter = 0; // the seat that opens the next rematch
    static constexpr int firstMaskingSortingOrder = 99;
    int maskingSortingOrder = firstMaskingSortingOrder;
    // The opponent's puck set and skin, as the room tells them.
    int opponentDefalutPiece = 4;
    int opponentPuckSkinValue = -1; // none

private:
    void drawOnlineSeat(UsersInfo& seat) const;
};

} // namespace game
