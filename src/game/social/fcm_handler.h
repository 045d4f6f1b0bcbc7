#pragma once

#include "game/core/stand_in.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace game {

/// The receiver of the push service: it keeps this installation's token, and hands each received message to the push
/// handler once the friend lists are loaded and no other push popup is up.
class FCMHandler {
public:
    static inline StandIn<FCMHandler> instance;
    static inline bool isGameLaunched = false;
    static inline bool isAppFlayerDataRecevice = false;
    /// The most messages that wait for their turn; older ones give way.
    static constexpr std::size_t maxWaiting = 20;

    bool isFirebaseInit = false;
    bool isFirebaseInitiated = false;

    /// Starts the push service, once.
    void start();
    /// The next message that may show now, if any.
    bool takeNext(std::map<std::string, std::string>& message);

    // TODO(social): invite links and the milestone events of the platform's analytics. No link is shared or read.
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

private:
    void onToken(const std::string& token);

    std::deque<std::map<std::string, std::string>> waiting_;
};

} // namespace game
