#pragma once

#include "game/core/stand_in.h"

#include <cstdint>

namespace game {

// TODO(social): the push service's receiver, invite links and milestone events. The service never starts.
class FCMHandler {
public:
    static inline StandIn<FCMHandler> instance;
    static inline bool isGameLaunched = false;
    static inline bool isAppFlayerDataRecevice = false;

    bool isFirebaseInit = false;
    bool isFirebaseInitiated = false;

    /// Shares the player's invite link.
    void share() {}

    void matchesPlayedEvent(std::int64_t /*totalMatches*/, int /*xp*/) {}
    void matchesCompletedEvent(std::int64_t /*totalMatches*/, int /*xp*/) {}
    void matchesCompeletedRepetedEvent(std::int64_t /*totalMatches*/, int /*xp*/) {}
    void ChallengeStarted(int /*level*/) {}
    void ChallengeCompleted(int /*level*/, bool /*isWon*/) {}
    void ChallengeWin(int /*level*/) {}
    void ChallengeLost(int /*level*/) {}
    void ChallengeRetry(int /*level*/) {}
};

} // namespace game
