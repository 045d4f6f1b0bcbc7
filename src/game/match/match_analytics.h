#pragma once

// The analytics events of a match, each with the player's present day, balances and level.

namespace game::match {

/// Also counts the match in the player's statistics.
void reportStart();
void reportEnd(bool won);
/// Once the rewards are paid. Also counts the result in the player's statistics.
void reportResult(bool won);
void reportChallengeRetry();
/// At the end of a challenge level: whether it was completed, then its win with the stars, or its loss.
void reportChallengeEnd(bool isChallengeComplete);
void reportChallengeWin(int stars);
void reportChallengeLose();

// Each does nothing while there is no current event.
void reportRotatingBoardWin();
void reportEventLevelWin();
void reportEventLevelLoss();

} // namespace game::match
