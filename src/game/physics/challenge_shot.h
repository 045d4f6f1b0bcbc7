#pragma once

namespace game {

/// The challenge level being played, and what its shot under way has pocketed so far.
struct ChallengeShot {
    /// Renewed by the shared state's start-up.
    static ChallengeShot& current() {
        static ChallengeShot shot;
        return shot;
    }

    static inline int isGotiInPocketForChallenge = 1;
    static inline bool ConsderIsGotiInPocketForChallenge = false;
    static inline int CoinsReduced = 0; // pieces counted for the event score of this shot
    int currentChallangeIndex = -1;
};

} // namespace game
