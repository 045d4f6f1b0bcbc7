#pragma once

#include "game/core/match_types.h"

namespace game {

/// Which kind of match is next or running: its mode and play type, online or on one device, with a friend, and who won
/// it. `MatchSeats::setGameMode` sets the mode with the seats; the shared state's start-up renews it.
class MatchKind {
public:
    using enum MatchMode;
    using enum PlayType;

    static MatchKind& current() {
        static MatchKind kind;
        return kind;
    }

    /// The event modes force their own play type, which then stays stored.
    PlayType getPlayType() const;
    void setPlayType(PlayType type) { playTypeChanged = type; }

    static inline bool isOnlineGame = false;
    static inline bool isSameDevice = false;
    static inline PlayType playTypeChanged = PlayType::POOL_TYPE;
    static inline bool didYouWonTheGame = false;
    static inline bool useLobbyBoard = true; // ranked online matches play on the arena's board
    MatchMode gameMode = MatchMode::TWO_PLAYER_WITH_AI;
    bool isPlayWithFriendMode = false;
};

} // namespace game
