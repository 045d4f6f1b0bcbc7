#pragma once

// The analytics events of a match, each with the player's present day, balances and level.

namespace game::match {

/// Also counts the match in the player's statistics.
void reportStart();
void reportEnd(bool won);
/// Once the rewards are paid. Also counts the result in the player's statistics.
void reportResult(bool won);
void reportChallengeRetry();

// Each does nothing while there is no current event.
void reportRotatingBoardWin();
void reportEventLevelWin();
void reportEventLevelLoss();

} // namespace game::match
