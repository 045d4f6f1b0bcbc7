// What every subsystem may ask of the match in progress: whether it is decided, held or cut off, and whose turn it is.
#pragma once

#include "game/core/match_door.h"

namespace engine {
class Component;
}

namespace game {

class MatchStatus {
public:
    static constexpr MatchDoor<MatchStatus> instance{};

    static constexpr int noSeat = -1;

    enum class State { TURN_TO_SHOOT = 0, WAITING_FOR_STRIKE_TO_OVER = 1 };
    using enum State;

    State state = TURN_TO_SHOOT;

    bool isWinLoseOccured = false;
    bool isDisconnected = false; ///< this device has lost the room
    bool isOpponentConnected = true;
    bool isBlockEventsAsUnderTransition = false; ///< no input: a shot, its settling or the board's turn is running
    bool isBlockEventsForMessages = false;       ///< no input and no computer move: a banner or popup is up
    int whichUserIdHasTurn = 0;                  ///< a seat
    int turnSyncCounter = 0;                     ///< counts hand-overs and online shots

    /// The quit popup holds the board, except against a bot, which must seem to play on.
    virtual bool isGamePaused() const = 0;
    /// The match speaks the newer layer of room messages.
    virtual bool canUseNewMultiplayerSystem() const = 0;
    /// Owns the tasks that must end with the match.
    virtual engine::Component& taskOwner() = 0;

protected:
    ~MatchStatus() = default;
};

} // namespace game
